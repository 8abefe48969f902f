/*
 * A layer without content of its own: drawing calls back into the level select, and both hit tests
 * answer no for every point.
 */
#include "screens/level_select/draw_at_position_a.h"

#include "screens/level_select/level_select.h"

DrawAtPositionA::DrawAtPositionA(LevelSelect& levelSelect) : levelSelect_(levelSelect)
{
}

DrawAtPositionA::~DrawAtPositionA() = default;

bool DrawAtPositionA::containsPoint(int, int) const
{
    return false;
}

bool DrawAtPositionA::containsRelativePoint(double, double) const
{
    return false;
}

void DrawAtPositionA::draw()
{
    levelSelect_.drawOverButtons();
}

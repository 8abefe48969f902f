// Frames cut in pieces: the two group boxes, and the corner of the dialog frame.
// Every piece's inner part is painted in exactly the flat colour the widget fills its
// middle with, so the pieces and the fill meet without an edge.
#include "content/tool/widget_art.h"

#include <cmath>

namespace art::widgets {

namespace {

// The group box a screen uses: the widget fills it 14 pixels in with (0.55, 0.56, 0.73).
const Rgba groupFill = hex(0x8c8fba);
const Rgba groupLip = hex(0xaaadd5);
const Rgba groupRim = hex(0x4a4d78);
constexpr NineSizes groupSizes{200, 24, 8};

std::vector<Item> groupModel()
{
    const float s = static_cast<float>(groupSizes.model);
    return {
        {box(2, 2, s - 2, s - 2, 12), Look{groupLip}.as(Finish::Flat).rimmed(groupRim)},
        // A light line inside the rim along the top and left, the lip lit from above.
        {box(3.2f, 3.2f, s - 3.2f, s - 3.2f, 10.8f), newOnly(flat(lighter(groupLip, 0.5f)))},
        {box(4.6f, 4.6f, s - 2.4f, s - 2.4f, 10), newOnly(flat(groupLip))},
        {box(10, 10, s - 10, s - 10, 6), Look{groupFill}.as(Finish::Flat).rimmed(darker(groupFill, 0.3f))},
    };
}

// The lighter group box of the other style, filled with a tile 10 pixels in.
const Rgba lightFill = hex(0xeef0f6);
constexpr NineSizes lightSizes{200, 16, 16};

std::vector<Item> lightModel()
{
    const float s = static_cast<float>(lightSizes.model);
    return {
        {box(2, 2, s - 2, s - 2, 8), Look{palette::mist}.as(Finish::Flat).rimmed(palette::slateDeep)},
        {box(7, 7, s - 7, s - 7, 4), Look{lightFill}.as(Finish::Flat).rimmed(darker(palette::mist, 0.2f))},
    };
}

// Points on a quarter turn around `centre` at `radius`, from `from` to `to` (0 is
// straight up, 1 straight left).
std::vector<Vec2> arc(Vec2 centre, float radius, float from, float to)
{
    constexpr int steps = 24;
    constexpr float quarter = 1.5707963f;
    std::vector<Vec2> path;
    for (int i = 0; i <= steps; ++i) {
        const float a = quarter * (from + (to - from) * static_cast<float>(i) / steps);
        path.push_back({centre.x - radius * std::sin(a), centre.y - radius * std::cos(a)});
    }
    return path;
}

// A band round the corner, continued straight beyond the cell on both sides.
Shape cornerBand(Vec2 centre, float radius, float thickness)
{
    std::vector<Vec2> path{{64, centre.y - radius}};
    for (Vec2 p : arc(centre, radius, 0, 1))
        path.push_back(p);
    path.push_back({centre.x - radius, 64});
    return polyline(std::move(path), thickness);
}

// The dialog frame's top-left corner, 32 square: the window's 2-pixel black and
// 5-pixel orange bands round the corner on a 20-pixel radius. Outside the curve and
// inside the bands it is clear, so a frame without fill stays open; the fill that
// the window lays from 7 pixels in never reaches past the curve.
CellDef windowCorner()
{
    const Vec2 centre{20, 20};
    return {0,
            0,
            32,
            32,
            "gui_window_bigtopleft",
            {
                // The black runs under the orange by a pixel, so no seam shows between them.
                {cornerBand(centre, 18.5f, 3), flat(palette::frameBlack)},
                {cornerBand(centre, 15.5f, 5), flat(palette::frameOrange)},
                // A glint where the light catches the curve; it fades out before the
                // straight bands so they meet the window's flat ones exactly.
                {polyline(arc(centre, 15.2f, 0.3f, 0.7f), 1.6f), newOnly(flat(hex(0xffd9a8, 0.55f)))},
                {polyline(arc(centre, 15.2f, 0.4f, 0.6f), 1.0f), newOnly(flat(hex(0xffffff, 0.5f)))},
            }};
}

} // namespace

std::vector<CellDef> groupBoxCells()
{
    std::vector<CellDef> cells = cutNine(groupModel(), "groupbox_", groupSizes, false);
    for (CellDef& cell : cutNine(lightModel(), "gui_groupbox_", lightSizes, true))
        cells.push_back(std::move(cell));
    return cells;
}

std::vector<CellDef> windowCornerCells()
{
    return {windowCorner()};
}

} // namespace art::widgets

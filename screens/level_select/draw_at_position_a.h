#pragma once
// The level select's top layer, in front of the level buttons: the medals, the glow
// and the frame round the map. The pointer passes through it to the buttons.
#include "framework/ui/window.h"

class LevelSelect;

class DrawAtPositionA : public OGUI::Window {
public:
    // Not owned; the level select owns this window.
    explicit DrawAtPositionA(LevelSelect& levelSelect);
    ~DrawAtPositionA() override;

    bool containsPoint(int px, int py) const override;
    bool containsRelativePoint(double rx, double ry) const override;
    void draw() override;

private:
    LevelSelect& levelSelect_;
};

#pragma once
// Temporary stand-in for the one shared tooltip.

namespace OGUI {

class Tooltip {
public:
    void hide() { shown_ = false; }
    void draw() {}
    bool isShown() const { return shown_; }

private:
    bool shown_ = false;
};

} // namespace OGUI

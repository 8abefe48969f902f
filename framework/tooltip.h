#pragma once
// Temporary stand-in for the one shared tooltip: remembers what it was asked to show.
#include <string>

namespace OGUI {

class Tooltip {
public:
    void show(int x, int y, const std::string& text)
    {
        shown_ = true;
        text_ = text;
    }
    void hide() { shown_ = false; }
    void draw() {}
    bool isShown() const { return shown_; }

private:
    bool shown_ = false;
    std::string text_;
};

} // namespace OGUI

#pragma once
// The one small text box that explains what the pointer rests on. The application
// hides it before every update of the window tree and draws it after the tree, so it
// stays up only while some window keeps showing it in each update.
#include <string>

class Font;

namespace OGUI {

class Tooltip {
public:
    Tooltip();
    virtual ~Tooltip() = default;
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    // x, y: the pointer position in screen pixels.
    virtual void show(int x, int y, const std::string& text);
    // Sizes the box to the text and puts it below the pointer, or above it near the
    // bottom, always 5 pixels inside the screen's sides.
    virtual void place(int x, int y);
    virtual void hide();
    virtual void draw();

    bool isShown() const { return visible_; }
    const std::string& getText() const { return text_; }
    int getX() const { return x_; }
    int getY() const { return y_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

private:
    bool visible_ = false;
    int x_ = 0, y_ = 0;
    std::string text_ = "None";
    int marginX_ = 3, marginY_ = 1;
    int width_ = 0, height_ = 0;
    Font* font_;
};

} // namespace OGUI

#pragma once
// One line of text in the window's font and the label's colour, with an optional
// drop shadow and an optional letter spacing of its own. Its size always follows its
// text, in pixels, so anchored layout keeps it in place as the text changes.
#include "framework/ui/window.h"

#include <string>

namespace OGUI {

class Label : public Window {
public:
    Label();
    ~Label() override;

    // The size follows at the next update.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // The opacity goes to the window's alpha.
    void setColour(double r, double g, double b, double a);
    void setShadow(bool on, int dx, int dy);
    void setShadowColour(double r, double g, double b, double a);
    void setLetterSpacing(bool on, float spacing);
    // With the font's own letter spacing, whatever the label's.
    int getTextWidth() const;

    void update() override;
    void draw() override;
    // A label's size is always in pixels: both flags stay clear.
    void setRelativeSizeFlags(bool width, bool height) override;

private:
    class SpacingScope;

    std::string text_;
    double colour_[3] = {0, 0, 0};
    bool shadowOn_ = false;
    int shadowOffsetX_ = 1, shadowOffsetY_ = 1;
    double shadowColour_[4] = {0.7f, 0.7f, 0.7f, 0.5f};
    bool letterSpacingOn_ = false;
    float letterSpacing_ = 0;
};

} // namespace OGUI

#pragma once
// A block of text wrapped to the box's width in the window's font, aligned left,
// right or centred, optionally centred vertically. A text taller than the box shows
// the scroll bar, moves with it in whole lines and is cut off at the box's edges.
#include "framework/ui/widgets/scrollable.h"

#include <string>

namespace OGUI {

class TextBox : public Scrollable {
public:
    // Across: Anchor::Left, Anchor::Right or Anchor::Centre (anything else draws
    // left-aligned). Down: Anchor::Centre centres a text that fits; anything else
    // puts it at the top.
    TextBox(int horizontalAlignment, int verticalAlignment);
    ~TextBox() override;

    // Measured at the next update.
    void setText(const std::string& text);
    std::string getText() const;
    // Extra pixels between lines.
    void setLineSpacing(int spacing);

    // The font's line height, 1 without a font.
    int getLineHeight() const;
    // The alignment code the paragraph operations take: 0 left, 1 right, 2 centred.
    int getParagraphAlignment() const;
    // The line height the paragraph operations take: the font's plus the spacing.
    float getParagraphLineHeight() const;
    // Screen pixels: the top of the first line as drawn now, scroll offset included.
    int getTextTop() const;
    bool isTextChanged() const { return textChanged_; }

    // Snapped to the nearest whole line, then clamped.
    void setScrollY(int y) override;
    void update() override;
    void draw() override;

private:
    // The width the text wraps to: the view's while the bar is shown, else the box's.
    void measure();
    int measureAt(int width) const;

    std::string text_;
    bool textChanged_ = true;
    int horizontalAlignment_;
    int verticalAlignment_;
    int lineSpacing_ = 0;
    float letterSpacing_ = 0;
    float textColour_[4] = {0, 0, 0, 1};
    // The width of the last measuring, which the drawing wraps to as well.
    int wrapWidth_ = 0;
};

} // namespace OGUI

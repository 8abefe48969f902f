/*
 * Measures a block of text only when its layout is marked stale, then draws it through the font at
 * the stored vertical offset. The setters for text, font and alignments raise layoutNeeded_; the
 * next draw with a font runs layOut, which clears it. Measuring and drawing both take their mode
 * and spacing from paragraphMode and lineHeight, so the measured height matches what is drawn.
 */
#include "screens/results/text_line.h"

#include "framework/gfx/font.h"

namespace {

// The font's own paragraph codes.
constexpr int kFontLeft = 0;
constexpr int kFontRight = 1;
constexpr int kFontCentred = 2;
constexpr int kFontJustified = 3;

} // namespace

void TextLine::setText(const std::string& text)
{
    text_ = text;
    layoutNeeded_ = true;
}

void TextLine::setFont(Font* font)
{
    font_ = font;
    layoutNeeded_ = true;
}

void TextLine::setHorizontalAlignment(int code)
{
    horizontal_ = code;
    layoutNeeded_ = true;
}

void TextLine::setVerticalAlignment(int code)
{
    vertical_ = code;
    layoutNeeded_ = true;
}

void TextLine::setColour(float r, float g, float b, float a)
{
    colour_[0] = r;
    colour_[1] = g;
    colour_[2] = b;
    colour_[3] = a;
}

int TextLine::paragraphMode() const
{
    // The two numberings differ: Centre is 1 here but 2 to the font, so codes are mapped, and
    // unknown ones become left.
    switch (horizontal_) {
    case Left:
        return kFontLeft;
    case Centre:
        return kFontCentred;
    case Right:
        return kFontRight;
    case Justified:
        return kFontJustified;
    default:
        return kFontLeft;
    }
}

float TextLine::lineHeight() const
{
    return static_cast<float>(font_->getLineHeight() + kLineGap);
}

// Measured with the spacing it is drawn with, so the height is what the lines take up.
void TextLine::layOut()
{
    textHeight_ = font_->getParagraphHeight(text_, 0, width_, 0, paragraphMode(), 0, lineHeight());
    switch (vertical_) {
    case Top:
        verticalOffset_ = 0;
        break;
    case Middle:
        // A height of 100 with 40 of text starts 30 down; text taller than the box gives a
        // negative offset.
        verticalOffset_ = (height_ - textHeight_) / 2;
        break;
    case Bottom:
        verticalOffset_ = height_ - textHeight_;
        break;
    default:
        break;
    }
    layoutNeeded_ = false;
}

void TextLine::draw(int x, int y)
{
    // layOut and lineHeight use font_ unchecked, so this test comes first.
    if (!font_)
        return;
    if (layoutNeeded_)
        layOut();
    font_->setColour(colour_[0], colour_[1], colour_[2], colour_[3] * alphaMultiplier_);
    font_->drawParagraph(text_, x, x + width_, y + verticalOffset_, paragraphMode(), 0, lineHeight());
}

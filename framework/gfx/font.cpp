/*
 * Wraps one engine text object, turning the framework's integer positions into the floats the
 * engine takes. The object exists only after load(); until then setters and draws do nothing and
 * measurements answer 1. Height and colour live in the engine object, while the letter spacing is
 * kept here and passed along with each single-line draw or width query.
 */
#include "framework/gfx/font.h"

#include "framework/core/math_helpers.h"
#include "platform/ktrue_text.h"

#include <algorithm>

namespace {

int paragraphAlignment(int alignment)
{
    // Codes outside 0 to 5 become 0, so drawing and measuring treat a bad code alike.
    return alignment >= 0 && alignment <= 5 ? alignment : 0;
}

} // namespace

Font::Font() = default;

// Defined here because destroying the text object needs the complete KTrueText type, which the
// header only declares.
Font::~Font() = default;

void Font::load(const std::string& path, float spacing)
{
    name_ = path;
    // A second load replaces the text object, so height and colour must be set again after it.
    text_ = std::make_unique<KTrueText>(path.c_str());
    letterSpacing_ = roundToInt(spacing);
}

void Font::setPixelHeight(int pixels)
{
    if (text_)
        text_->setPixelHeight(pixels);
}

void Font::setColour(double r, double g, double b, double a)
{
    if (text_)
        text_->setColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}

void Font::setLetterSpacing(float value)
{
    letterSpacing_ = roundToInt(value);
}

int Font::getLineHeight() const
{
    return text_ ? std::max(1, text_->getLineHeight()) : 1;
}

int Font::getTextWidth(const std::string& text) const
{
    if (!text_)
        return 1;
    // Measured with the same letter spacing that the single-line draws use, at scale 1; the
    // fraction is dropped.
    return truncateToInt(text_->getStringWidth(text.c_str(), getLetterSpacing(), 1.0f));
}

void Font::drawText(const std::string& text, int x, int y)
{
    if (text_)
        text_->drawLeft(text.c_str(), static_cast<float>(x), static_cast<float>(y), getLetterSpacing());
}

void Font::drawRight(const std::string& text, int x, int y)
{
    if (text_)
        text_->drawRight(text.c_str(), static_cast<float>(x), static_cast<float>(y), getLetterSpacing());
}

void Font::drawCentred(const std::string& text, int x1, int x2, int y)
{
    if (text_)
        text_->drawCentered(text.c_str(), static_cast<float>(x1), static_cast<float>(x2), static_cast<float>(y),
                            getLetterSpacing());
}

void Font::drawParagraph(const std::string& text, int x1, int x2, int y, int alignment, float spacing, float lineHeight)
{
    // Paragraphs use the spacing passed in, not the font's own letter spacing.
    if (text_)
        text_->drawParagraph(text.c_str(), static_cast<float>(x1), static_cast<float>(x2), static_cast<float>(y),
                             paragraphAlignment(alignment), spacing, lineHeight);
}

int Font::getParagraphHeight(const std::string& text, int x1, int x2, int y, int alignment, float spacing,
                             float lineHeight) const
{
    if (!text_)
        return 1;
    // Pass the same arguments as to drawParagraph(), or the height will not match the text drawn.
    return truncateToInt(text_->getParagraphHeight(text.c_str(), static_cast<float>(x1), static_cast<float>(x2),
                                                   static_cast<float>(y), paragraphAlignment(alignment), spacing,
                                                   lineHeight));
}

#include "framework/ui/label.h"

#include "framework/gfx/font.h"

namespace OGUI {

// The font is shared by every window that uses it: the label's own spacing is put on
// it only while the label measures or draws, then the font's own comes back.
class Label::SpacingScope {
public:
    SpacingScope(Font* font, bool on, float spacing) : font_(on ? font : nullptr)
    {
        if (!font_)
            return;
        saved_ = font_->getLetterSpacing();
        font_->setLetterSpacing(spacing);
    }
    ~SpacingScope()
    {
        if (font_)
            font_->setLetterSpacing(saved_);
    }
    SpacingScope(const SpacingScope&) = delete;
    SpacingScope& operator=(const SpacingScope&) = delete;

private:
    Font* font_;
    float saved_ = 0;
};

Label::Label()
{
    setAlpha(1.0);
    Window::setRelativeSizeFlags(false, false);
}

Label::~Label() = default;

void Label::setText(const std::string& text)
{
    text_ = text;
}

void Label::setColour(double r, double g, double b, double a)
{
    colour_[0] = r;
    colour_[1] = g;
    colour_[2] = b;
    setAlpha(a);
}

void Label::setShadow(bool on, int dx, int dy)
{
    shadowOn_ = on;
    shadowOffsetX_ = dx;
    shadowOffsetY_ = dy;
}

void Label::setShadowColour(double r, double g, double b, double a)
{
    shadowColour_[0] = r;
    shadowColour_[1] = g;
    shadowColour_[2] = b;
    shadowColour_[3] = a;
}

void Label::setLetterSpacing(bool on, float spacing)
{
    letterSpacingOn_ = on;
    letterSpacing_ = spacing;
}

int Label::getTextWidth() const
{
    const Font* font = getFont();
    return font ? font->getTextWidth(text_) : 0;
}

void Label::setRelativeSizeFlags(bool, bool)
{
    Window::setRelativeSizeFlags(false, false);
}

// Sized before the window's own update, so the anchored layout of the same frame
// uses the size of the text.
void Label::update()
{
    Font* font = getFont();
    if (font) {
        const SpacingScope spacing(font, letterSpacingOn_, letterSpacing_);
        setWidth(font->getTextWidth(text_));
        setHeight(font->getLineHeight());
    } else {
        setWidth(0);
        setHeight(0);
    }
    Window::update();
}

void Label::draw()
{
    if (!visible_ || !visibleAtFrameStart_)
        return;
    if (Font* font = getFont()) {
        const SpacingScope spacing(font, letterSpacingOn_, letterSpacing_);
        const double alpha = getEffectiveAlpha();
        if (shadowOn_) {
            const float shadowAlpha = static_cast<float>(shadowColour_[3]) * static_cast<float>(alpha);
            font->setColour(shadowColour_[0], shadowColour_[1], shadowColour_[2], shadowAlpha);
            font->drawText(text_, getScreenLeft() + shadowOffsetX_, getScreenTop() + shadowOffsetY_);
        }
        font->setColour(colour_[0], colour_[1], colour_[2], alpha);
        font->drawText(text_, getScreenLeft(), getScreenTop());
    }
    Window::draw();
}

} // namespace OGUI

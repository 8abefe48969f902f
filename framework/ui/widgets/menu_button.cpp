/*
 * Draws a flat button in the colours of its current state and, with auto size on, fits it to its
 * caption. Each colour setter writes one part of an entry in looks_, and draw picks the entry by
 * state_, so a new colour shows at the next draw. The size is worked out only in setText, so auto
 * size and the font need to be in place before that call.
 */
#include "framework/ui/widgets/menu_button.h"

#include "framework/gfx/font.h"
#include "framework/gfx/shape_drawer.h"

namespace OGUI {

MenuButton::MenuButton() = default;
MenuButton::~MenuButton() = default;

void MenuButton::setText(const std::string& text)
{
    text_ = text;
    Font* font = getFont();
    // Without a font there is nothing to measure; the size stays.
    if (!autoSize_ || !font)
        return;
    // The dash and the 20 pixels are room around the caption: if text and dash measure 86, the
    // button is 106 wide.
    setWidth(font->getTextWidth(text_ + "-") + 20);
    setHeight(font->getLineHeight());
}

void MenuButton::setUpFillColour(float r, float g, float b, float a)
{
    looks_[Up].fill = {r, g, b, a};
}
void MenuButton::setUpBorderColour(float r, float g, float b, float a)
{
    looks_[Up].border = {r, g, b, a};
}
void MenuButton::setUpTextColour(float r, float g, float b, float a)
{
    looks_[Up].text = {r, g, b, a};
}
void MenuButton::setDownFillColour(float r, float g, float b, float a)
{
    looks_[Down].fill = {r, g, b, a};
}
void MenuButton::setDownBorderColour(float r, float g, float b, float a)
{
    looks_[Down].border = {r, g, b, a};
}
void MenuButton::setDownTextColour(float r, float g, float b, float a)
{
    looks_[Down].text = {r, g, b, a};
}
void MenuButton::setOverFillColour(float r, float g, float b, float a)
{
    looks_[Highlighted].fill = {r, g, b, a};
}
void MenuButton::setOverBorderColour(float r, float g, float b, float a)
{
    looks_[Highlighted].border = {r, g, b, a};
}
void MenuButton::setOverTextColour(float r, float g, float b, float a)
{
    looks_[Highlighted].text = {r, g, b, a};
}

MenuButton::Look MenuButton::currentLook() const
{
    // The check relies on Up and Disabled being the first and last index of looks_. The look is
    // returned as a copy, so draw can fade it without changing the stored colours.
    if (state_ < Up || state_ > Disabled)
        return {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    return looks_[state_];
}

void MenuButton::draw()
{
    const int left = getScreenLeft(), top = getScreenTop();
    const int right = getScreenRight(), bottom = getScreenBottom();
    Look look = currentLook();
    const float alpha = static_cast<float>(getEffectiveAlpha());
    look.fill.a *= alpha;
    look.border.a *= alpha;
    look.text.a *= alpha;

    ShapeDrawer* shapes = ShapeDrawer::instance();
    shapes->fillRect(left, top, right, bottom, look.fill.r, look.fill.g, look.fill.b, look.fill.a);
    shapes->drawRect(left, top, right, bottom, look.border.r, look.border.g, look.border.b, look.border.a);
    shapes->drawRect(left + 1, top + 1, right - 1, bottom - 1, look.border.r, look.border.g, look.border.b,
                     look.border.a);

    if (Font* font = getFont()) {
        font->setColour(look.text.r, look.text.g, look.text.b, look.text.a);
        // Half of the spare height goes above the text: a 30 pixel button with a 20 pixel line
        // starts it 5 down.
        const int y = top + (height_ - font->getLineHeight()) / 2;
        const int x = leftAligned_ ? left + LeftInset : left + (width_ - font->getTextWidth(text_)) / 2;
        font->drawText(text_, x, y);
    }
    Window::draw();
}

} // namespace OGUI

/*
 * Draws the plain picture button first, then, if there is a text and the button is pressed or
 * highlighted, the text twice: a black copy as the shadow and a white one over it.
 */
#include "screens/level_select/graphic_button_hover_text.h"

#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"

namespace {

constexpr int kHoverFont = 2;
// The shadow lies one pixel right of and below the text.
constexpr int kShadowOffset = 1;

} // namespace

GraphicButtonHoverText::GraphicButtonHoverText() = default;
GraphicButtonHoverText::~GraphicButtonHoverText() = default;

void GraphicButtonHoverText::setHoverText(const std::string& text)
{
    hoverText_ = text;
}

void GraphicButtonHoverText::draw()
{
    OGUI::GraphicButton::draw();
    if (hoverText_.empty() || (state_ != Down && state_ != Highlighted))
        return;
    Font* font = Fonts::get(kHoverFont);
    if (!font)
        return;
    // The line starts one line height above the button: with the button's top at 100 and 20-pixel
    // lines, at 80.
    const int top = getScreenTop() - font->getLineHeight();
    font->setColour(0, 0, 0, 1);
    font->drawCentred(hoverText_, getScreenLeft() + kShadowOffset, getScreenRight() + kShadowOffset,
                      top + kShadowOffset);
    font->setColour(1, 1, 1, 1);
    font->drawCentred(hoverText_, getScreenLeft(), getScreenRight(), top);
}

/*
 * Lays out and draws a single text box near the pointer. show stores the text and calls place,
 * which measures it with the font and fits the box to the screen size from the window host; draw
 * then uses the stored position and size, so they change only when place runs again.
 */
#include "framework/ui/tooltip.h"

#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/ui/window.h"
#include "framework/ui/window_host.h"

namespace OGUI {

namespace {

// Keeps the box this far inside the screen's edges.
constexpr int kScreenGap = 5;
// The box sits this far below the pointer, clear of the cursor picture.
constexpr int kBelowPointer = 35;
// The gap between box and pointer when the box goes above instead.
constexpr int kAbovePointer = 6;

} // namespace

Tooltip::Tooltip() : font_(Fonts::get(3))
{
}

void Tooltip::show(int x, int y, const std::string& text)
{
    visible_ = true;
    text_ = text;
    place(x, y);
}

void Tooltip::place(int x, int y)
{
    const int textWidth = font_ ? font_->getTextWidth(text_) : 0;
    // Without a font the box keeps a line height of 1 and only its margins, and draw leaves the
    // text out.
    const int lineHeight = font_ ? font_->getLineHeight() : 1;
    width_ = textWidth + 2 * marginX_;
    height_ = lineHeight + 2 * marginY_;

    const WindowHost* host = Window::host();
    const int screenWidth = host->screenWidth();
    const int screenHeight = host->screenHeight();
    x_ = x < kScreenGap ? kScreenGap : x;
    // On an 800 pixel screen a box 106 wide at x 750 would end at 856, past 795, so it moves to
    // 689.
    if (x_ + width_ > screenWidth - kScreenGap)
        x_ = screenWidth - (width_ + kScreenGap);
    y_ = y + kBelowPointer;
    // With the pointer at y 570, a height of 18 and a screen of 600, the box would end at 623,
    // past 595; it goes to 546 and ends 6 pixels above the pointer.
    if (y_ + height_ > screenHeight - kScreenGap)
        y_ = y - height_ - kAbovePointer;
}

void Tooltip::hide()
{
    visible_ = false;
}

void Tooltip::draw()
{
    if (!visible_)
        return;
    ShapeDrawer* shapes = ShapeDrawer::instance();
    const int left = x_ - 1, top = y_ - 1;
    const int right = x_ + width_ + 1, bottom = y_ + height_ + 1;
    shapes->fillRect(left, top, right, bottom, 1.0, 0.96, 0.9, 1.0);
    if (font_) {
        font_->setColour(0, 0, 0, 1);
        font_->drawCentred(text_, x_, x_ + width_, y_ + marginY_);
    }
    shapes->drawRect(left, top, right, bottom, 0, 0, 0.2, 1.0);
}

} // namespace OGUI

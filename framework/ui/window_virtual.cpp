// The window's own virtual coordinate space and its mapping onto screen pixels.
#include "framework/ui/window.h"

#include "framework/core/math_helpers.h"
#include "framework/ui/window_host.h"

namespace OGUI {

namespace {

// v as a share of the virtual extent, times the pixel size. An empty extent maps
// everything onto the window's left or top edge instead of dividing by zero.
double scaled(double v, double extent, int pixels)
{
    // 25 of an extent of 100 over 400 pixels gives 100. A negative extent works as well and
    // mirrors the axis.
    return extent == 0 ? 0.0 : v / extent * pixels;
}

} // namespace

// Depends on the screen position and on the left and top bounds only. That is why their setters
// call it, those for right and bottom do not, and update() repeats it after the layout.
void Window::updateVirtualOrigin()
{
    virtualOriginX_ = getScreenLeft() - virtualLeft_;
    virtualOriginY_ = getScreenTop() - virtualTop_;
}

void Window::setVirtualLeft(double v)
{
    virtualLeft_ = v;
    updateVirtualOrigin();
}

void Window::setVirtualRight(double v)
{
    virtualRight_ = v;
}

void Window::setVirtualTop(double v)
{
    virtualTop_ = v;
    updateVirtualOrigin();
}

void Window::setVirtualBottom(double v)
{
    virtualBottom_ = v;
}
double Window::getVirtualLeft() const
{
    return virtualLeft_;
}
double Window::getVirtualRight() const
{
    return virtualRight_;
}
double Window::getVirtualTop() const
{
    return virtualTop_;
}
double Window::getVirtualBottom() const
{
    return virtualBottom_;
}

int Window::virtualToScreenX(double v) const
{
    return roundToInt(virtualToScreenXExact(v));
}
int Window::virtualToScreenXInt(int v) const
{
    return roundToInt(virtualToScreenXExact(v));
}
int Window::virtualToScreenY(double v) const
{
    return roundToInt(virtualToScreenYExact(v));
}
int Window::virtualToScreenYInt(int v) const
{
    return roundToInt(virtualToScreenYExact(v));
}

// The left bound lands on the window's left edge and the right bound on its right edge. With
// bounds 0 and 1024, width 512 and screen left 100, 256 becomes 128 + 100 = 228.
double Window::virtualToScreenXExact(double v) const
{
    return scaled(v - virtualLeft_, virtualRight_ - virtualLeft_, width_) + getScreenLeft();
}

double Window::virtualToScreenYExact(double v) const
{
    return scaled(v - virtualTop_, virtualBottom_ - virtualTop_, height_) + getScreenTop();
}

// Scales a length, so neither the left bound nor the screen position is added.
double Window::virtualToScreenWidth(double v) const
{
    return scaled(v, virtualRight_ - virtualLeft_, width_);
}

double Window::virtualToScreenHeight(double v) const
{
    return scaled(v, virtualBottom_ - virtualTop_, height_);
}

// Shifts without scaling, one virtual unit for each pixel: with left bound 10 and screen left 100,
// 130 gives 40. It reverses virtualToScreenX only while the virtual extent equals the pixel width.
int Window::screenToVirtualX(int v) const
{
    return roundToInt(v + virtualLeft_ - getScreenLeft());
}
int Window::screenToVirtualY(int v) const
{
    return roundToInt(v + virtualTop_ - getScreenTop());
}
int Window::localToVirtualX(int v) const
{
    return roundToInt(v + virtualLeft_);
}
int Window::localToVirtualY(int v) const
{
    return roundToInt(v + virtualTop_);
}

Vector2 Window::getMouseVirtualPosition() const
{
    return Vector2(screenToVirtualX(host()->mouseX()), screenToVirtualY(host()->mouseY()));
}

// The screen position is added here and taken off again inside the call, so the result depends
// only on x_, y_ and the virtual bounds.
void Window::parentToVirtual(int px, int py, int& vx, int& vy) const
{
    vx = screenToVirtualX(parentToLocalX(px) + getScreenLeft());
    vy = screenToVirtualY(parentToLocalY(py) + getScreenTop());
}

} // namespace OGUI

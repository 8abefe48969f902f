// The anchored layout, the pixel and fraction setters and the frame's layout step.
#include "framework/ui/window.h"

#include "framework/core/frame_timer.h"
#include "framework/core/math_helpers.h"
#include "framework/ui/window_host.h"

namespace OGUI {

namespace {

// A window whose parent (or itself) has no size yet gets fractions of 0 rather
// than infinities that would poison every later layout.
double fractionOf(int v, int whole)
{
    // The cast comes before the division, or 50 of 200 would give 0 instead of 0.25.
    return whole == 0 ? 0.0 : static_cast<double>(v) / whole;
}

double clamped(double v)
{
    return clampDouble(v, 0.0, 1.0);
}

} // namespace

// These conversions measure against the parent's size, as last stored here: 0.25 of a parent 800
// wide is 200. Positions, margins and sizes all go through them.
int Window::relToAbsX(double v) const
{
    return roundToInt(v * parentWidth_);
}
int Window::relToAbsY(double v) const
{
    return roundToInt(v * parentHeight_);
}
int Window::relToAbsWidth(double v) const
{
    return relToAbsX(v);
}
int Window::relToAbsHeight(double v) const
{
    return relToAbsY(v);
}
double Window::absToRelX(int v) const
{
    return fractionOf(v, parentWidth_);
}
double Window::absToRelY(int v) const
{
    return fractionOf(v, parentHeight_);
}
double Window::absToRelWidth(int v) const
{
    return absToRelX(v);
}
double Window::absToRelHeight(int v) const
{
    return absToRelY(v);
}

// The local conversions measure against this window's own size, so the same fraction gives other
// pixels than relToAbsX unless the window is as wide as its parent.
int Window::localRelToAbsX(double v) const
{
    return roundToInt(v * width_);
}
int Window::localRelToAbsY(double v) const
{
    return roundToInt(v * height_);
}
int Window::localRelToAbsWidth(double v) const
{
    return localRelToAbsX(v);
}
int Window::localRelToAbsHeight(double v) const
{
    return localRelToAbsY(v);
}
double Window::localAbsToRelX(int v) const
{
    return fractionOf(v, width_);
}
double Window::localAbsToRelY(int v) const
{
    return fractionOf(v, height_);
}
double Window::localAbsToRelWidth(int v) const
{
    return localAbsToRelX(v);
}
double Window::localAbsToRelHeight(int v) const
{
    return localAbsToRelY(v);
}

// With x_ at 30, 50 in the parent's space is 20 in this window's, and localToParentX reverses it.
int Window::parentToLocalX(int v) const
{
    return v - x_;
}
int Window::parentToLocalY(int v) const
{
    return v - y_;
}
int Window::localToParentX(int v) const
{
    return v + x_;
}
int Window::localToParentY(int v) const
{
    return v + y_;
}
// Relies on the stored origin of the parent, which update() refreshes. After the parent moves,
// screen positions stay at the old place until this window's next update.
int Window::parentToScreenX(int v) const
{
    return v + parentOriginX_;
}
int Window::parentToScreenY(int v) const
{
    return v + parentOriginY_;
}
int Window::computeScreenLeft() const
{
    return parentToScreenX(x_);
}
int Window::computeScreenTop() const
{
    return parentToScreenY(y_);
}
int Window::getScreenX() const
{
    return computeScreenLeft();
}
int Window::getScreenY() const
{
    return computeScreenTop();
}

// Leaves the margins alone. For a Left, Right or Centre anchor layout() works the position out
// again, so a position set here outlasts the next update only with some other anchor value. The
// same holds for setX and setY.
void Window::setRelativePosition(double rx, double ry)
{
    relativeX_ = rx;
    relativeY_ = ry;
    x_ = relToAbsX(rx);
    y_ = relToAbsY(ry);
}

void Window::setX(int v)
{
    x_ = v;
    relativeX_ = absToRelX(v);
}

void Window::setY(int v)
{
    y_ = v;
    relativeY_ = absToRelY(v);
}

// Stores the link only: it neither adds the window to the parent's children nor copies the
// parent's origin and size, which update() does.
void Window::setParent(Window* parent)
{
    parent_ = parent;
}
void Window::setCoverScreen(bool v)
{
    coverScreen_ = v;
}
void Window::setParentOrigin(int x, int y)
{
    parentOriginX_ = x;
    parentOriginY_ = y;
}
// Nothing is laid out again until the next update. If there is a parent, that update replaces
// these values with the parent's, so they last only for a window without one.
void Window::setParentSize(int width, int height)
{
    parentWidth_ = width;
    parentHeight_ = height;
}

void Window::setRelativeSize(double w, double h)
{
    setRelativeWidth(w);
    setRelativeHeight(h);
}

// The pixels come from the parent width known now. Unless relativeWidthFlag_ is set, layout() then
// keeps those pixels and works the fraction out again, so the parent's size has to be set before
// this call.
void Window::setRelativeWidth(double v)
{
    naturalSize_ = false;
    relativeWidth_ = v;
    width_ = relToAbsWidth(v);
}

void Window::setRelativeHeight(double v)
{
    naturalSize_ = false;
    relativeHeight_ = v;
    height_ = relToAbsHeight(v);
}

void Window::setSize(int w, int h)
{
    setWidth(w);
    setHeight(h);
}

// The pixel width is the given value here. If relativeWidthFlag_ is set, layout() recomputes it
// from the fraction stored below, so the window then scales with its parent.
void Window::setWidth(int v)
{
    width_ = v;
    naturalSize_ = false;
    relativeWidth_ = absToRelWidth(v);
}

void Window::setHeight(int v)
{
    height_ = v;
    naturalSize_ = false;
    relativeHeight_ = absToRelHeight(v);
}

void Window::setRelativeMargin(double mx, double my)
{
    setRelativeMarginX(mx);
    setRelativeMarginY(my);
}

// A margin is the distance from the anchored edge, as a share of the parent's size and not of the
// window's own.
void Window::setRelativeMarginX(double v)
{
    relativeMarginX_ = v;
    marginX_ = relToAbsX(v);
}

void Window::setRelativeMarginY(double v)
{
    relativeMarginY_ = v;
    marginY_ = relToAbsY(v);
}

void Window::setMargin(int mx, int my)
{
    setMarginX(mx);
    setMarginY(my);
}

void Window::setMarginX(int v)
{
    marginX_ = v;
    relativeMarginX_ = absToRelX(v);
}

void Window::setMarginY(int v)
{
    marginY_ = v;
    relativeMarginY_ = absToRelY(v);
}

// Sets the margin and not the position, from the width at the time of the call: 200 on a screen
// 1024 wide gives 412. A later change of size does not centre it again, and layout() ignores the
// margin under a Centre anchor.
void Window::centreOnScreenX()
{
    setMarginX((host()->screenWidth() - getWidth()) / 2);
}
void Window::centreOnScreenY()
{
    setMarginY((host()->screenHeight() - getHeight()) / 2);
}

int Window::getX() const
{
    return x_;
}
int Window::getY() const
{
    return y_;
}
int Window::getWidth() const
{
    return width_;
}
int Window::getHeight() const
{
    return height_;
}
int Window::getParentOriginX() const
{
    return parentOriginX_;
}
int Window::getParentOriginY() const
{
    return parentOriginY_;
}
int Window::getParentWidth() const
{
    return parentWidth_;
}
int Window::getParentHeight() const
{
    return parentHeight_;
}
double Window::getRelativeX() const
{
    return relativeX_;
}
double Window::getRelativeY() const
{
    return relativeY_;
}
double Window::getRelativeWidth() const
{
    return relativeWidth_;
}
double Window::getRelativeHeight() const
{
    return relativeHeight_;
}
int Window::getScreenLeft() const
{
    return computeScreenLeft();
}
// One past the last pixel: left 10 and width 20 give 30.
int Window::getScreenRight() const
{
    return getScreenLeft() + width_;
}
int Window::getScreenTop() const
{
    return computeScreenTop();
}
int Window::getScreenBottom() const
{
    return getScreenTop() + height_;
}

void Window::setAlpha(double v)
{
    alpha_ = clamped(v);
}
double Window::getAlpha() const
{
    return alpha_;
}
void Window::setEffectiveAlpha(double v)
{
    effectiveAlpha_ = clamped(v);
}
double Window::getEffectiveAlpha() const
{
    return effectiveAlpha_;
}
void Window::updateEffectiveAlpha()
{
    effectiveAlpha_ = clamped(alpha_ * parentAlpha_);
}

// A set flag makes the fraction the value that is kept and the pixels the derived one, so the
// window follows its parent's size. A cleared flag reverses that. The flag for a position also
// governs the margin on the same axis.
void Window::setRelativePositionFlags(bool x, bool y)
{
    relativeXFlag_ = x;
    relativeYFlag_ = y;
}

void Window::setRelativeSizeFlags(bool width, bool height)
{
    relativeWidthFlag_ = width;
    relativeHeightFlag_ = height;
}

void Window::setAnchors(int horizontal, int vertical)
{
    horizontalAnchor_ = horizontal;
    verticalAnchor_ = vertical;
}

int Window::getHorizontalAnchor() const
{
    return horizontalAnchor_;
}
int Window::getVerticalAnchor() const
{
    return verticalAnchor_;
}

// First brings each pair of pixels and fraction into line, then places the window by its anchors.
// Margins and sizes have to come first, because the Right, Bottom and Centre cases are computed
// from them.
void Window::layout()
{
    if (relativeXFlag_)
        marginX_ = relToAbsX(relativeMarginX_);
    else
        relativeMarginX_ = absToRelX(marginX_);
    if (relativeYFlag_)
        marginY_ = relToAbsY(relativeMarginY_);
    else
        relativeMarginY_ = absToRelY(marginY_);
    if (relativeWidthFlag_)
        width_ = relToAbsWidth(relativeWidth_);
    else
        relativeWidth_ = absToRelWidth(width_);
    if (relativeHeightFlag_)
        height_ = relToAbsHeight(relativeHeight_);
    else
        relativeHeight_ = absToRelHeight(height_);

    switch (horizontalAnchor_) {
    case Anchor::Left:
        relativeX_ = relativeMarginX_;
        x_ = marginX_;
        break;
    case Anchor::Right:
        // With a parent 800 wide, width 200 and margin 50, x_ is 550 and the fraction is 1 - 0.25
        // - 0.0625 = 0.6875, which is the same place.
        relativeX_ = 1 - relativeWidth_ - relativeMarginX_;
        x_ = parentWidth_ - marginX_ - width_;
        break;
    case Anchor::Centre:
        // The margin plays no part in centring.
        relativeX_ = (1 - relativeWidth_) * 0.5;
        x_ = roundToInt((parentWidth_ - width_) * 0.5);
        break;
    // Any other anchor value leaves the position as the setters stored it.
    default:
        break;
    }

    switch (verticalAnchor_) {
    case Anchor::Top:
        relativeY_ = relativeMarginY_;
        y_ = marginY_;
        break;
    case Anchor::Bottom:
        relativeY_ = 1 - relativeHeight_ - relativeMarginY_;
        y_ = parentHeight_ - marginY_ - height_;
        break;
    case Anchor::Centre:
        relativeY_ = (1 - relativeHeight_) * 0.5;
        y_ = roundToInt((parentHeight_ - height_) * 0.5);
        break;
    default:
        break;
    }
}

// The order is fixed by what each step reads: the parent's values feed the layout, the layout
// gives the position, and the virtual origin and the tooltip need that position. The parent should
// be updated before its children, or they work with its previous place and size.
void Window::update()
{
    if (pressed_)
        pressTime_ += FrameTimer::instance()->delta();
    if (parent_) {
        parentOriginX_ = parent_->getScreenX();
        parentOriginY_ = parent_->getScreenY();
        parentWidth_ = parent_->width_;
        parentHeight_ = parent_->height_;
        parentAlpha_ = parent_->getEffectiveAlpha();
    }
    layout();
    updateEffectiveAlpha();
    // Settles the position pair after the anchors. For a window without a known anchor this is
    // what makes a relative position follow the parent's size.
    if (relativeXFlag_)
        x_ = relToAbsX(relativeX_);
    else
        relativeX_ = absToRelX(x_);
    if (relativeYFlag_)
        y_ = relToAbsY(relativeY_);
    else
        relativeY_ = absToRelY(y_);
    updateVirtualOrigin();
    updateTooltipTimer();
    showTooltip();
    // Comes last, so margins or sizes changed by the transition take part in the layout at the
    // next update.
    runTransitionStep();
}

} // namespace OGUI

// Hit testing and the way the pointer travels down the tree. Every call into a
// child may add, remove or delete windows, so a child is looked at again only while
// it is still in the list.
#include "framework/ui/window.h"

#include <cstdint>

namespace OGUI {

namespace {

// Far outside every window: where a blocked window routes its release.
constexpr int kNowhere = -10000;

} // namespace

// Only the direct parent's transition counts here. One running further up the tree, or a hidden
// parent, does not make this window busy.
bool Window::isBusy() const
{
    return (parent_ && parent_->getTransition()) || !visible_ || transition_;
}

// The point is in the parent's coordinates, the same space as x_ and y_. The order of the checks
// matters: ignoring the mouse wins even over being modal, and the hit shape is looked at only for
// a window that is neither modal nor busy.
bool Window::containsPoint(int px, int py) const
{
    if (ignoreMouse_)
        return false;
    // A modal window takes every point wherever it lies, and one that keeps the
    // focus even while it is hidden or in a transition.
    if (modal_)
        return keepsFocus() || !isBusy();
    if (isBusy())
        return false;
    switch (hitShape_) {
    case HitBox:
        // Left and top edges belong to the window, right and bottom do not: with x_ 10 and width_
        // 20 it takes 10 to 29, so windows side by side never share a pixel.
        return px >= x_ && px < x_ + width_ && py >= y_ && py < y_ + height_;
    case HitCircle: {
        // Squaring would turn a negative radius into a positive reach, so it is refused first. A
        // radius of 0 still hits the centre pixel.
        if (hitRadius_ < 0)
            return false;
        // The sums and squares are done in 64 bits because a far point could overflow an int. The
        // rim counts as inside: radius 5 with offsets 3 and 4 compares 25 with 25.
        const int64_t dx = int64_t(px) - (int64_t(x_) + hitCircleX_);
        const int64_t dy = int64_t(py) - (int64_t(y_) + hitCircleY_);
        return dx * dx + dy * dy <= int64_t(hitRadius_) * hitRadius_;
    }
    case HitRect:
        // The rectangle is an offset from the window's top left corner and is not cut to the
        // window's size, so it may be smaller or larger than the window.
        return px >= x_ + hitRectX1_ && px < x_ + hitRectX2_ && py >= y_ + hitRectY1_ && py < y_ + hitRectY2_;
    default:
        return false;
    }
}

// Applies the same gates as containsPoint, but compares fractions of the parent's size. The hit
// shape plays no part, so a window with a hit circle answers for its whole rectangle.
bool Window::containsRelativePoint(double rx, double ry) const
{
    if (ignoreMouse_)
        return false;
    if (modal_)
        return keepsFocus() || !isBusy();
    if (isBusy())
        return false;
    return rx >= relativeX_ && rx < relativeX_ + relativeWidth_ && ry >= relativeY_ &&
           ry < relativeY_ + relativeHeight_;
}

// The centre is measured from the window's top left corner, so the circle moves with the window.
void Window::setHitCircle(int cx, int cy, int r)
{
    hitShape_ = HitCircle;
    hitCircleX_ = cx;
    hitCircleY_ = cy;
    hitRadius_ = r;
}

void Window::setHitRect(int x1, int y1, int x2, int y2)
{
    hitShape_ = HitRect;
    hitRectX1_ = x1;
    hitRectY1_ = y1;
    hitRectX2_ = x2;
    hitRectY2_ = y2;
}

bool Window::isPointOverChild(int x, int y) const
{
    const int lx = parentToLocalX(x);
    const int ly = parentToLocalY(y);
    for (const Window* child : children_)
        if (child->containsPoint(lx, ly))
            return true;
    return false;
}

bool Window::isMouseBlocked() const
{
    return false;
}
bool Window::isPressed() const
{
    return pressed_;
}
void Window::setRaiseOnClick(bool v)
{
    raiseOnClick_ = v;
}
void Window::setIgnoreMouse(bool v)
{
    ignoreMouse_ = v;
}
void Window::setModal(bool v)
{
    modal_ = v;
}

// A blocked window releases its pressed children as if the button went up far away.
void Window::routeReleaseElsewhere(int button)
{
    routeMouseUp(kNowhere, kNowhere, button);
}

// Takes the point in the parent's space and hands it on in its own, so each level subtracts its
// position once. The child gets the move before its enter, which means that windows deeper in the
// tree are entered before the ones that hold them.
void Window::mouseMove(int x, int y, int held, bool moved)
{
    const int lx = parentToLocalX(x);
    const int ly = parentToLocalY(y);
    // Kept as a fraction of the window's size, which showTooltip turns back into pixels: 50 in a
    // window 200 wide is stored as 0.25.
    pointerX_ = localAbsToRelX(lx);
    pointerY_ = localAbsToRelY(ly);
    if (isMouseBlocked()) {
        routeReleaseElsewhere(held);
        return;
    }
    // The list is taken before any handler runs, so the leave loop below covers the children as
    // they were when the move arrived.
    const std::vector<ChildRef> refs = frontToBack();
    const ChildRef hit = hitChild(lx, ly);
    if (hit.window) {
        hit.window->mouseMove(lx, ly, held, moved);
        // The move may have removed or deleted the child, so it must be checked before hovered_ is
        // read.
        if (stillChild(hit) && !hit.window->hovered_)
            hit.window->mouseEnter(lx, ly, held);
    }
    for (const ChildRef& ref : refs)
        if (ref.window != hit.window && stillChild(ref) && ref.window->hovered_)
            ref.window->mouseLeave(lx, ly, held);
}

// Unlike mouseMove, this passes the drag to pressed children and not to the one under the pointer,
// which only has its hover state brought up to date.
void Window::mouseDrag(int x, int y, int held, bool moved)
{
    const int lx = parentToLocalX(x);
    const int ly = parentToLocalY(y);
    pointerX_ = localAbsToRelX(lx);
    pointerY_ = localAbsToRelY(ly);
    if (isMouseBlocked()) {
        routeReleaseElsewhere(held);
        return;
    }
    // Pressed children follow the drag wherever the pointer is.
    for (const ChildRef& ref : frontToBack())
        if (stillChild(ref) && ref.window->isPressed())
            ref.window->mouseDrag(lx, ly, held, moved);

    // The list and the hit are taken afresh, because the drag handlers above may have changed the
    // children.
    const std::vector<ChildRef> refs = frontToBack();
    const ChildRef hit = hitChild(lx, ly);
    if (hit.window && !hit.window->hovered_)
        hit.window->mouseEnter(lx, ly, held);
    for (const ChildRef& ref : refs)
        if (ref.window != hit.window && stillChild(ref) && ref.window->hovered_)
            ref.window->mouseLeave(lx, ly, held);
}

void Window::mouseEnter(int x, int y, int held)
{
    hovered_ = true;
    // Entering with a button held does not start the tooltip delay; mouseReleasedOver starts it
    // once the button goes up over the window.
    if (held == 0)
        startHover();
}

// Leaving is passed down to the hovered children, since they get no further moves through this
// window once the pointer is outside it.
void Window::mouseLeave(int x, int y, int held)
{
    hovered_ = false;
    stopHover();
    if (isMouseBlocked()) {
        routeReleaseElsewhere(held);
        return;
    }
    const int lx = parentToLocalX(x);
    const int ly = parentToLocalY(y);
    for (const ChildRef& ref : frontToBack())
        if (stillChild(ref) && ref.window->hovered_)
            ref.window->mouseLeave(lx, ly, held);
}

void Window::mouseDown(int x, int y, int button)
{
    pressed_ = true;
    pressTime_ = 0;
    // A press resets the tooltip delay, so the time hovered before it does not count afterwards.
    stopHover();
    if (isMouseBlocked()) {
        routeReleaseElsewhere(button);
        return;
    }
    const int lx = parentToLocalX(x);
    const int ly = parentToLocalY(y);
    // The pressed child takes the focus from its siblings along the way.
    ChildRef hit{nullptr, 0};
    // The loop goes on after the hit so that the remaining siblings lose the focus too. With A, B
    // and C from front to back and the point over B, A loses it, B is pressed and then given it,
    // and C loses it. If no child is hit, all of them lose it.
    for (const ChildRef& ref : frontToBack()) {
        if (!stillChild(ref) || ref.window == hit.window)
            continue;
        if (!hit.window && ref.window->containsPoint(lx, ly)) {
            hit = ref;
            ref.window->mouseDown(lx, ly, button);
            if (stillChild(ref))
                ref.window->setFocus(true);
        } else {
            ref.window->setFocus(false);
        }
    }
    // Raising waits until the loop is over, and the child is checked once more because a sibling's
    // focus handler may have removed it.
    if (hit.window && stillChild(hit) && hit.window->raiseOnClick_)
        bringChildToFront(hit.window);
}

void Window::mouseUp(int x, int y, int button)
{
    // Cleared before the release is routed, so handlers further down already see this window as
    // not pressed.
    pressed_ = false;
    pressTime_ = 0;
    routeMouseUp(parentToLocalX(x), parentToLocalY(y), button);
}

void Window::mouseUpOutside(int x, int y, int button)
{
    pressed_ = false;
    pressTime_ = 0;
    routeMouseUp(parentToLocalX(x), parentToLocalY(y), button);
}

// The point must already be in this window's own space. If an unpressed child lies in front of a
// pressed one and both contain the point, the front one gets mouseReleasedOver and the pressed one
// behind it gets mouseUpOutside.
void Window::routeMouseUp(int x, int y, int button)
{
    // The first child under the pointer is released over; every other pressed child
    // is released outside.
    bool released = false;
    for (const ChildRef& ref : frontToBack()) {
        if (!stillChild(ref))
            continue;
        Window* child = ref.window;
        if (child->containsPoint(x, y)) {
            if (child->isPressed()) {
                if (released) {
                    child->mouseUpOutside(x, y, button);
                } else {
                    child->mouseUp(x, y, button);
                    released = true;
                }
            } else if (!released) {
                child->mouseReleasedOver(x, y, button);
                released = true;
            }
        }
        // Catches pressed children that do not contain the point, and any that are still pressed
        // after their own release handler. The handler may also have removed the child, hence the
        // second check.
        if (stillChild(ref) && child->isPressed())
            child->mouseUpOutside(x, y, button);
    }
}

// Reaches windows that were not pressed themselves, following the hit child down one level at a
// time.
void Window::mouseReleasedOver(int x, int y, int button)
{
    startHover();
    const int lx = parentToLocalX(x);
    const int ly = parentToLocalY(y);
    const ChildRef hit = hitChild(lx, ly);
    if (hit.window)
        hit.window->mouseReleasedOver(lx, ly, button);
}

} // namespace OGUI

/*
 * Turns pointer events into a visual state and listener reports. A handler that reports does so
 * before it changes the state: the listener may delete the button, which ends the handler at once,
 * or disable it, which leaves the new state alone. Surviving events go on to Window. Held repeats
 * need both update, which runs the timer, and mouseDrag, which checks it.
 */
#include "framework/ui/widgets/button.h"

#include "framework/core/frame_timer.h"
#include "framework/gfx/mouse_cursor.h"
#include "framework/ui/listener.h"
#include "framework/ui/window_host.h"

namespace OGUI {

Button::Button() = default;

Button::~Button()
{
    *alive_ = false;
}

int Button::restState() const
{
    return (toggleMode_ && toggled_ == 1) ? Down : Up;
}

void Button::showHandCursor()
{
    host()->setCursorKind(MouseCursor::Hand);
}

bool Button::report(void (Listener::*call)(Window*))
{
    if (!listener_)
        return true;
    // The local copy keeps the flag readable after the destructor has cleared it and released the
    // member.
    const std::shared_ptr<bool> alive = alive_;
    (listener_->*call)(this);
    return *alive;
}

bool Button::reportDrag(int x, int y)
{
    if (!listener_)
        return true;
    const std::shared_ptr<bool> alive = alive_;
    listener_->buttonDragged(x, y, this);
    return *alive;
}

void Button::update()
{
    Window::update();
    // The timer also runs during the initial delay, so it is normally past 0.07 when pressTime_
    // passes 0.5 and the first repeat need not wait for another interval.
    if (pressed_)
        repeatTimer_ += FrameTimer::instance()->delta();
}

void Button::mouseMove(int x, int y, int held, bool moved)
{
    if (isEnabled())
        showHandCursor();
    Window::mouseMove(x, y, held, moved);
}

void Button::mouseDrag(int x, int y, int held, bool moved)
{
    if (isEnabled()) {
        const bool over = containsPoint(x, y);
        if (dragCapture_ || over)
            showHandCursor();
        // Drags are reported off the button too; only the cursor and the repeat depend on the
        // position.
        if (!reportDrag(x, y))
            return;
        // The repeat follows the drag, which the application sends every step
        // while the button is held.
        if (pressTime_ > RepeatDelay && repeatTimer_ > RepeatInterval && containsPoint(x, y)) {
            // Reset before the report, as the button may be gone after it. The excess is dropped:
            // with 0.03 second frames a repeat comes every 0.09 seconds.
            repeatTimer_ = 0;
            if (!report(&Listener::buttonRepeat))
                return;
        }
    }
    Window::mouseDrag(x, y, held, moved);
}

void Button::mouseEnter(int x, int y, int held)
{
    if (isEnabled()) {
        // A pointer that comes in with a mouse button held from elsewhere changes nothing.
        if (pressed_)
            state_ = Down;
        else if (held == 0)
            state_ = restState();
    }
    Window::mouseEnter(x, y, held);
}

void Button::mouseLeave(int x, int y, int held)
{
    if (isEnabled() && !(pressed_ && dragCapture_))
        state_ = restState();
    Window::mouseLeave(x, y, held);
}

void Button::mouseDown(int x, int y, int button)
{
    if (isEnabled()) {
        if (!report(&Listener::buttonPressed))
            return;
        // The listener may have disabled the button; it stays so.
        if (isEnabled())
            state_ = Down;
    }
    Window::mouseDown(x, y, button);
}

void Button::mouseUp(int x, int y, int button)
{
    if (isEnabled()) {
        // The listener hears the click before the toggle flips, so it still reads the old value
        // here, and a value it sets is flipped afterwards.
        if (!report(&Listener::buttonClicked))
            return;
        if (isEnabled()) {
            if (toggleMode_)
                toggled_ = toggled_ == 1 ? 0 : 1;
            // The toggle value doubles as the state: 0 is Up, 1 is Down.
            state_ = toggleMode_ ? toggled_ : Up;
        }
    }
    Window::mouseUp(x, y, button);
}

void Button::mouseUpOutside(int x, int y, int button)
{
    if (isEnabled()) {
        if (clickOnReleaseOutside_ && !report(&Listener::buttonClicked))
            return;
        if (isEnabled())
            state_ = restState();
    }
    Window::mouseUpOutside(x, y, button);
}

void Button::mouseReleasedOver(int x, int y, int button)
{
    if (isEnabled())
        state_ = restState();
    Window::mouseReleasedOver(x, y, button);
}

void Button::setToggleMode(bool v)
{
    toggleMode_ = v;
}
bool Button::isToggledOn() const
{
    return toggled_ == 1;
}

void Button::setToggled(bool v)
{
    toggled_ = v ? 1 : 0;
    state_ = toggled_;
}

void Button::setDragCapture(bool v)
{
    dragCapture_ = v;
}
void Button::disable()
{
    state_ = Disabled;
}
void Button::enable()
{
    state_ = Up;
}
bool Button::isEnabled() const
{
    return state_ != Disabled;
}
int Button::getState() const
{
    return state_;
}
void Button::setState(int v)
{
    state_ = v;
}
void Button::setClickOnReleaseOutside(bool v)
{
    clickOnReleaseOutside_ = v;
}
void Button::setListener(Listener* l)
{
    listener_ = l;
}

} // namespace OGUI

// The hover tooltip of a window and the show or hide transition it runs.
#include "framework/ui/window.h"

#include "framework/core/frame_timer.h"
#include "framework/ui/transition.h"
#include "framework/ui/window_host.h"

namespace OGUI {

void Window::setTooltip(bool enabled, std::string text)
{
    tooltipEnabled_ = enabled;
    tooltipText_ = std::move(text);
}

void Window::setTooltipDelay(double seconds)
{
    tooltipDelay_ = seconds;
}
void Window::startHover()
{
    hoverTiming_ = true;
}

void Window::stopHover()
{
    hoverTiming_ = false;
    tooltipTimer_ = 0;
}

void Window::updateTooltipTimer()
{
    if (tooltipEnabled_ && hoverTiming_) {
        tooltipTimer_ += FrameTimer::instance()->delta();
        if (tooltipTimer_ > tooltipDelay_) {
            // It shows where the pointer was when the delay ran out.
            if (!tooltipDue_) {
                tooltipDue_ = true;
                tooltipX_ = pointerX_;
                tooltipY_ = pointerY_;
            }
            return;
        }
    }
    tooltipDue_ = false;
}

void Window::showTooltip()
{
    if (!tooltipDue_)
        return;
    const int x = parentToScreenX(localToParentX(localRelToAbsX(tooltipX_)));
    const int y = parentToScreenY(localToParentY(localRelToAbsY(tooltipY_)));
    host()->showTooltip(x, y, tooltipText_);
}

void Window::setTransition(Transition* t)
{
    // Handing the same transition again must not delete it from under the caller.
    if (t == transition_)
        return;
    Transition* previous = transition_;
    transition_ = t;
    ++transitionsSet_;
    delete previous;
    if (t)
        t->attach(this);
}

Transition* Window::getTransition() const
{
    return transition_;
}
void Window::onTransitionFinished(bool visibleAtEnd)
{
}

void Window::runTransitionStep()
{
    Transition* running = transition_;
    if (!running)
        return;
    if (!running->isFinished()) {
        running->update();
        return;
    }
    // Showing, hiding and the hook may set another transition, which deletes this
    // one; a count of settings tells that apart from a new one at the same address.
    const uint64_t setBefore = transitionsSet_;
    const bool visibleAtEnd = !running->hidesAtEnd();
    running->applyEndVisibility();
    onTransitionFinished(visibleAtEnd);
    if (transitionsSet_ == setBefore) {
        transition_ = nullptr;
        delete running;
    }
}

} // namespace OGUI

/*
 * Runs timed effects on a window and starts a successor on another window when they end. attach
 * prepares the window, each update turns elapsed time into progress from 0 to 1 and applies slides
 * and alpha ramps, and drawOverlay paints the fades from that same progress. The first update to
 * reach full progress marks the transition finished and passes the chained one to the window
 * host's queue. The destructor does the same for a chain not yet passed on, unless the shared
 * teardown flag is set, in which case the chain is deleted.
 */
#include "framework/ui/transition.h"

#include "backend/kptk.h"
#include "framework/core/angles.h"
#include "framework/core/frame_timer.h"
#include "framework/core/math_helpers.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/ui/window.h"
#include "framework/ui/window_host.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace OGUI {

namespace {

// Shared by all transitions; it decides whether a chain is queued or deleted.
bool tearingDown = false;

bool knownType(int code)
{
    return code >= TransitionType::Wait && code <= TransitionType::AlphaOut;
}

bool hidingType(int code)
{
    switch (code) {
    case TransitionType::Hide:
    case TransitionType::WaitHidden:
    case TransitionType::FadeOut:
    case TransitionType::SlideOut:
    case TransitionType::AlphaOut:
        return true;
    default:
        return false;
    }
}

// True when the two angles are less than 90 degrees apart, however many turns lie
// between them.
bool within90(double a, double b)
{
    // 350 and 0 degrees differ by 350, which normalises to -10, so they count as near. Exactly 90
    // degrees apart does not.
    double d = a - b;
    normaliseAngle180(d);
    return std::fabs(d) < 90.0;
}

// The distance along one axis that clears a gap, unbounded along an axis the
// direction does not move on.
double travelFor(double gap, double component)
{
    if (component == 0.0)
        return std::numeric_limits<double>::infinity();
    return std::fabs(gap / component);
}

struct Rect {
    int x, y, width, height;
};

// The area a sliding window must leave: the root window, or the screen while no
// application supplies a root.
Rect rootArea()
{
    WindowHost* host = Window::host();
    if (const Window* root = host->root())
        return {root->getX(), root->getY(), root->getWidth(), root->getHeight()};
    return {0, 0, host->screenWidth(), host->screenHeight()};
}

} // namespace

Transition::Transition() = default;

Transition::~Transition()
{
    Transition* successor = next_;
    Window* target = nextWindow_;
    next_ = nullptr;
    nextWindow_ = nullptr;
    if (!successor)
        return;
    if (tearingDown) {
        discardChain(successor);
        return;
    }
    // A successor without a window is deleted, but its own destructor then makes the same choice
    // for the rest of the chain.
    if (target)
        Window::host()->queueTransition(successor, target);
    else
        delete successor;
}

// Unlinked one by one, so no destructor in the chain hands anything over.
void Transition::discardChain(Transition* first)
{
    while (first) {
        Transition* after = first->next_;
        first->next_ = nullptr;
        first->nextWindow_ = nullptr;
        delete first;
        first = after;
    }
}

void Transition::setTearingDown(bool value)
{
    tearingDown = value;
}
bool Transition::isTearingDown()
{
    return tearingDown;
}

void Transition::setType(int code)
{
    if (!knownType(code)) {
        KPTK::logText("Transition: unknown type %d, it waits its duration and shows the window\n", code);
        code = TransitionType::Wait;
    }
    type_ = code;
    // Only the first type decides the final visibility; setSecondType leaves it alone.
    showsAtEnd_ = !hidingType(code);
}

void Transition::setSecondType(int code)
{
    if (!knownType(code)) {
        KPTK::logText("Transition: unknown second type %d, no second effect\n", code);
        code = TransitionType::Wait;
    }
    secondType_ = code;
}

void Transition::setDuration(double seconds)
{
    if (!std::isfinite(seconds)) {
        KPTK::logText("Transition: duration is not a number of seconds, using %g s\n", kMinimumDuration);
        seconds = kMinimumDuration;
    }
    // The duration is a divisor in update and slide, so it must stay above zero.
    duration_ = seconds <= kMinimumDuration ? kMinimumDuration : seconds;
}

void Transition::setColour(double r, double g, double b)
{
    colour_[0] = r;
    colour_[1] = g;
    colour_[2] = b;
}

void Transition::setSlideAngle(double degrees)
{
    if (!std::isfinite(degrees)) {
        KPTK::logText("Transition: slide angle is not a number, sliding at 0 degrees\n");
        degrees = 0;
    }
    slideAngle_ = degrees;
}

void Transition::setNext(Transition* next)
{
    // Setting the same transition again must stop here, or the code below would delete the one it
    // has just stored.
    if (next == next_)
        return;
    // A loop would make the chain own itself, and walks along it would never end. On refusal the
    // earlier successor stays and the caller keeps the refused one.
    for (const Transition* t = next; t; t = t->next_) {
        if (t == this) {
            KPTK::logText("Transition: a chain may not lead back into itself; the chained transition is refused\n");
            return;
        }
    }
    // The new link is in place before the old successor is deleted, because that destructor may
    // queue a chain of its own.
    Transition* previous = next_;
    next_ = next;
    delete previous;
}

void Transition::setNextWindow(Window* window)
{
    nextWindow_ = window;
}

void Transition::attach(Window* window)
{
    window_ = window;
    if (!window)
        return;
    // Shown even for the hiding types, so that the effect can be seen; applyEndVisibility sets the
    // final state.
    window->setVisible(true);
    if (has(TransitionType::AlphaIn))
        window->setEffectiveAlpha(0);
    // Off the screen until the first update places it.
    if (has(TransitionType::SlideIn))
        window->setY(-2000);
}

void Transition::update()
{
    elapsed_ += FrameTimer::instance()->delta();
    progress_ = std::clamp(elapsed_ / duration_, 0.0, 1.0);
    // No return here: the final step still applies its effects at progress 1, which brings slides
    // and ramps exactly to their end.
    if (progress_ >= 1.0)
        finish();
    // Read once only. Slides move the window, so taking the start again would add each offset to
    // the last.
    if (startPending_ && window_) {
        startX_ = window_->getX();
        startY_ = window_->getY();
        startPending_ = false;
    }
    // Either slot can hold these codes, and they end the transition whatever the duration, even
    // without a window.
    if (has(TransitionType::Show) || has(TransitionType::Hide)) {
        finish();
        return;
    }
    if (!window_)
        return;
    if (has(TransitionType::SlideOut))
        slide(true);
    if (has(TransitionType::SlideIn))
        slide(false);
    // With an alpha of 0.8 and progress 0.25, AlphaIn gives 0.2 and AlphaOut gives 0.6. If both
    // are set, AlphaOut is applied last and wins.
    const double alpha = window_->getAlpha();
    if (has(TransitionType::AlphaIn))
        window_->setEffectiveAlpha(alpha * progress_);
    if (has(TransitionType::AlphaOut))
        window_->setEffectiveAlpha(alpha - alpha * progress_);
}

void Transition::drawOverlay()
{
    if (!window_)
        return;
    double a;
    // FadeOut takes precedence when both fades are set.
    if (has(TransitionType::FadeOut))
        a = progress_;
    else if (has(TransitionType::FadeIn))
        a = 1.0 - progress_;
    else
        return;
    // The overlay covers the parent's whole area, not just this window.
    const int x = window_->getParentOriginX();
    const int y = window_->getParentOriginY();
    ShapeDrawer::instance()->fillRect(x, y, x + window_->getParentWidth(), y + window_->getParentHeight(), colour_[0],
                                      colour_[1], colour_[2], a);
}

void Transition::applyEndVisibility()
{
    if (window_)
        window_->setVisible(showsAtEnd_);
}

void Transition::finish()
{
    finished_ = true;
    handOverChain();
}

// Once handed over the chain is no longer this transition's, so a later finish or the
// destructor cannot hand it over again.
void Transition::handOverChain()
{
    // Without a target window the successor stays owned here, and the destructor deletes it.
    if (!next_ || !nextWindow_ || tearingDown)
        return;
    Transition* successor = next_;
    Window* target = nextWindow_;
    next_ = nullptr;
    nextWindow_ = nullptr;
    Window::host()->queueTransition(successor, target);
}

double Transition::easedProgress() const
{
    const double p = std::clamp(progress_, 0.0, 1.0);
    // At progress 0.25 a slide out has covered 0.0625 of its way and a slide in 0.5. SlideOut in
    // either slot selects the square.
    return has(TransitionType::SlideOut) ? p * p : std::sqrt(p);
}

// The distance along the angle that takes the window from its start position
// entirely outside the root.
double Transition::slideTravel() const
{
    const Rect root = rootArea();
    // The gap runs to the edge the window moves towards: right for angles near 0, otherwise left.
    // In a root 800 wide at x 0, a window starting at x 100 has 700 to go at angle 0.
    const double horizontalGap =
        within90(slideAngle_, 0.0) ? root.x + root.width - startX_ : root.x - (startX_ + window_->getWidth());
    const double verticalGap =
        within90(slideAngle_, 90.0) ? root.y - (startY_ + window_->getHeight()) : root.y + root.height - startY_;
    // Passing one edge is enough to be outside, so the shorter of the two travels counts.
    const double travel =
        std::min(travelFor(horizontalGap, cosDegrees(slideAngle_)), travelFor(verticalGap, sinDeg(slideAngle_)));
    return std::isfinite(travel) ? travel : 0.0;
}

void Transition::slide(bool out)
{
    const double speed = slideTravel() / duration_;
    const double e = easedProgress();
    // The duration cancels out, leaving travel times the eased share. For a travel of 700 at
    // progress 0.5, a slide out is 175 from the start position and a slide in still about 205.
    const double distance = (out ? e : 1.0 - e) * duration_ * speed;
    window_->setX(roundToInt(startX_ + distance * cosDegrees(slideAngle_)));
    // Screen y grows downwards, hence the minus: 90 degrees points up.
    window_->setY(roundToInt(startY_ - distance * sinDeg(slideAngle_)));
}

} // namespace OGUI

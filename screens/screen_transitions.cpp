/*
 * Builds each transition from a pair of types through one helper, make, so the simple ones differ
 * only in the pair and the duration. fadeThroughBlack goes further and chains two of them across
 * two windows.
 */
#include "screens/screen_transitions.h"

#include "framework/ui/transition.h"

namespace screen_transitions {

namespace {

using OGUI::TransitionType;

// Straight up the screen.
constexpr double kUpwards = 90.0;

// The slide angle is set on every transition, also on those whose pair has no slide, so slides in
// and slides out go the same way.
OGUI::Transition* make(int type, int secondType, double seconds)
{
    auto* made = new OGUI::Transition;
    made->setType(type);
    made->setSecondType(secondType);
    made->setDuration(seconds);
    made->setSlideAngle(kUpwards);
    return made;
}

} // namespace

OGUI::Transition* riseIn(double seconds)
{
    return make(TransitionType::AlphaIn, TransitionType::SlideIn, seconds);
}

OGUI::Transition* slideAway(double seconds)
{
    return make(TransitionType::AlphaOut, TransitionType::SlideOut, seconds);
}

OGUI::Transition* alphaIn(double seconds)
{
    return make(TransitionType::AlphaIn, TransitionType::Wait, seconds);
}

OGUI::Transition* alphaOut(double seconds)
{
    return make(TransitionType::AlphaOut, TransitionType::Wait, seconds);
}

OGUI::Transition* fadeToBlack(double seconds)
{
    return make(TransitionType::FadeOut, TransitionType::Wait, seconds);
}

OGUI::Transition* fadeFromBlack(double seconds)
{
    return make(TransitionType::FadeIn, TransitionType::Wait, seconds);
}

// The same pair as riseIn with first and second type swapped; dialogOut below uses the very pair
// of slideAway.
OGUI::Transition* dialogIn(double seconds)
{
    return make(TransitionType::SlideIn, TransitionType::AlphaIn, seconds);
}

OGUI::Transition* dialogOut(double seconds)
{
    return make(TransitionType::AlphaOut, TransitionType::SlideOut, seconds);
}

OGUI::Transition* showAtOnce()
{
    return make(TransitionType::Show, TransitionType::Wait, 0);
}

OGUI::Transition* hideAtOnce()
{
    return make(TransitionType::Hide, TransitionType::Wait, 0);
}

OGUI::Transition* fadeThroughBlack(OGUI::Window* next, double seconds)
{
    OGUI::Transition* first = fadeToBlack(seconds);
    // At the default 0.25 seconds a side the whole switch takes about 0.5 seconds.
    first->setNext(fadeFromBlack(seconds));
    first->setNextWindow(next);
    return first;
}

} // namespace screen_transitions

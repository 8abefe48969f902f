#pragma once
// The transitions screens switch with. Each is freshly made; the window it is set on
// owns it.
namespace OGUI {
class Transition;
}

namespace screen_transitions {

// Dialogs come up from below the screen and leave upwards.
constexpr double kDialogSeconds = 0.3;
// Whole screens take a little longer.
constexpr double kScreenSeconds = 0.5;

// Fading in and sliding up into place.
OGUI::Transition* riseIn(double seconds);
// Sliding up off the screen and fading out; hidden at the end.
OGUI::Transition* slideAway(double seconds);
OGUI::Transition* alphaIn(double seconds);
// Hidden at the end.
OGUI::Transition* alphaOut(double seconds);
// Hidden at the end.
OGUI::Transition* fadeToBlack(double seconds);
OGUI::Transition* fadeFromBlack(double seconds);

} // namespace screen_transitions

#pragma once
// The transitions screens switch with. Each is freshly made; the window it is set on
// owns it.
namespace OGUI {
class Transition;
class Window;
} // namespace OGUI

namespace screen_transitions {

// Dialogs come up from below the screen and leave upwards.
constexpr double kDialogSeconds = 0.3;
// Whole screens take a little longer.
constexpr double kScreenSeconds = 0.5;
// Half of each side of a switch through black.
constexpr double kSwitchSeconds = 0.25;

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

// A dialog opened over a screen slides up into place as it fades in (0.3 s); closing
// fades it out as it slides on upwards, hidden at the end.
OGUI::Transition* dialogIn(double seconds = kDialogSeconds);
OGUI::Transition* dialogOut(double seconds = kDialogSeconds);
// Shown or hidden at the first update; both last the shortest time a transition can.
OGUI::Transition* showAtOnce();
OGUI::Transition* hideAtOnce();
// The usual switch between whole screens: this one fades to black, then the next
// fades in from black on `next` (each `seconds` long). The first is returned.
OGUI::Transition* fadeThroughBlack(OGUI::Window* next, double seconds = kSwitchSeconds);

} // namespace screen_transitions

#pragma once
// What the menus' dialogs share: the dimmed screen behind them and pixel placement
// of their children. A dialog takes every click while it is up by being modal
// (OGUI::Window::setModal): it takes every point while it keeps the focus, and
// otherwise every point while it is shown and settled.
namespace OGUI {
class Window;
}

namespace dialog_rules {

// How dark the screen behind grows, as a fraction of the dialog's own alpha, so the
// dimming fades with the dialog.
constexpr double kDialogDim = 0.75;
constexpr double kPanelDim = 0.5;

// Black over the whole screen at fraction x the window's effective alpha.
void dimScreen(const OGUI::Window& window, double fraction);
// Position and size in pixels; the margin counts from the anchored edges.
void placeAbsolute(OGUI::Window& child, int horizontalAnchor, int verticalAnchor, int marginX, int marginY);

} // namespace dialog_rules

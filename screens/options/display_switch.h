#pragma once
// Switches the running game window into or out of full screen. The display settings
// go through here rather than to the engine window directly, so a test can stand in
// for a switch the system refuses.
#include <functional>

namespace display_switch {

// True when the window now is in the state asked for.
using Switcher = std::function<bool(bool fullscreen)>;

bool setFullscreen(bool fullscreen);
// An empty switcher brings back the engine window's.
void install(Switcher switcher);

} // namespace display_switch

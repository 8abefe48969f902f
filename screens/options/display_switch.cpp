/*
 * Sends a full-screen request to the installed switcher or, while that is empty, to the engine
 * window, and passes back whether it succeeded.
 */
#include "screens/options/display_switch.h"

#include "backend/kwindow_sdl.h"
#include "framework/manager/gui_manager.h"

#include <utility>

namespace display_switch {
namespace {

Switcher& installed()
{
    static Switcher switcher;
    return switcher;
}

bool switchEngineWindow(bool fullscreen)
{
    // The static engine window serves when no manager exists or it holds none; with neither, the
    // answer is false.
    KWindowSDL* window = GuiManager::exists() ? GuiManager::instance()->getWindow() : nullptr;
    if (!window)
        window = GuiManager::engineWindow;
    return window && window->setFullscreen(fullscreen);
}

} // namespace

bool setFullscreen(bool fullscreen)
{
    const Switcher& switcher = installed();
    return switcher ? switcher(fullscreen) : switchEngineWindow(fullscreen);
}

void install(Switcher switcher)
{
    installed() = std::move(switcher);
}

} // namespace display_switch

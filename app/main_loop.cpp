#include "app/main_loop.h"

#include "backend/kwindow_sdl.h"
#include "app/fixed_step_loop.h"
#include "framework/manager/gui_manager.h"

#include <SDL.h>

namespace {

void runFixedStep(KWindowSDL* window)
{
    FixedStepLoop loop;
    do {
        window->pumpEvents();
        const int stepMs = window->getFixedStepMs();
        const FixedStepLoop::Pass pass = loop.advance(SDL_GetTicks(), stepMs, window->getMaxUpdatesPerRender());
        if (pass.update)
            GuiManager::updateFrame();
        if (pass.render) {
            GuiManager::renderFrame();
            window->present(0);
        }
        // Nothing was due: rest until the next step instead of spinning a core.
        if (!pass.update && !pass.render)
            SDL_Delay(static_cast<Uint32>(loop.msUntilDue(stepMs)));
    } while (!window->isQuitRequested());
}

void runVariableStep(KWindowSDL* window)
{
    do {
        window->pumpEvents();
        GuiManager::updateFrame();
        GuiManager::renderFrame();
        window->present(0);
    } while (!window->isQuitRequested());
}

} // namespace

void runMainLoop(KWindowSDL* window)
{
    if (!window)
        return;
    if (window->isFixedStep())
        runFixedStep(window);
    else
        runVariableStep(window);
}

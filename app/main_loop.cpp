/*
 * Drives the game on a window, each pass pumping events before it updates, renders or presents.
 * runMainLoop() picks the fixed or the variable loop; in the fixed one, FixedStepLoop decides from
 * SDL's tick count what a pass does.
 */
#include "app/main_loop.h"

#include "app/fixed_step_loop.h"
#include "backend/kwindow_sdl.h"
#include "framework/manager/gui_manager.h"

#include <SDL.h>

namespace {

void runFixedStep(KWindowSDL& window, const MainLoopSteps& steps)
{
    FixedStepLoop loop;
    do {
        window.pumpEvents();
        // Read once per pass so advance() and msUntilDue() agree on the step: at 20 ms with 5
        // gathered, the idle wait is 15.
        const int stepMs = window.getFixedStepMs();
        const FixedStepLoop::Pass pass = loop.advance(SDL_GetTicks(), stepMs, window.getMaxUpdatesPerRender());
        if (pass.update)
            steps.update();
        if (pass.render) {
            steps.render();
            steps.present();
        }
        // Nothing was due: rest until the next step instead of spinning a core.
        if (!pass.update && !pass.render)
            SDL_Delay(static_cast<Uint32>(loop.msUntilDue(stepMs)));
    } while (!window.isQuitRequested());
}

void runVariableStep(KWindowSDL& window, const MainLoopSteps& steps)
{
    do {
        window.pumpEvents();
        steps.update();
        steps.render();
        steps.present();
    } while (!window.isQuitRequested());
}

} // namespace

MainLoopSteps managerSteps(KWindowSDL& window)
{
    // The lambda keeps a reference, so the window must outlive the returned steps.
    return {&GuiManager::updateFrame, &GuiManager::renderFrame, [&window] { window.present(0); }};
}

void runMainLoop(KWindowSDL* window)
{
    if (window)
        runMainLoop(window, managerSteps(*window));
}

void runMainLoop(KWindowSDL* window, const MainLoopSteps& steps)
{
    if (!window)
        return;
    // Asked once, so changing the window's mode later does not switch loops.
    if (window->isFixedStep())
        runFixedStep(*window, steps);
    else
        runVariableStep(*window, steps);
}

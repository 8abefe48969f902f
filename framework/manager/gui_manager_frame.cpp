// One fixed step and one frame of the application manager.
#include "framework/manager/gui_manager.h"

#include "backend/kwindow_sdl.h"
#include "framework/core/frame_timer.h"
#include "framework/core/timed_calls.h"
#include "framework/gfx/mouse_cursor.h"
#include "framework/manager/game_host.h"
#include "framework/ui/input.h"
#include "framework/ui/label.h"
#include "framework/ui/tooltip.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/window.h"

#include <cstdio>

void GuiManager::updateFrame()
{
    instance()->update();
}

void GuiManager::renderFrame()
{
    instance()->render();
}

void GuiManager::update()
{
    // Ticked first, because the delta and the frame rate read further down come from this timer.
    FrameTimer::instance()->tick();
    game().updateOnlineServices(steam);
    Input::instance()->update();
    game().updateWebRequests();
    // A clear request and a cursor kind last for one step; whoever wants to keep them must ask
    // again in each.
    clearRequested = false;
    cursor->setKind(MouseCursor::Arrow);
    TimedCalls::instance()->update();
    attachQueuedTransitions();
    game().addPlayTime();
    tooltip->hide();
    game().updateParticleLayer(particles);
    // While the window is inactive the mouse fields keep their values, so no press, release or
    // move is sent.
    if (isWindowActive())
        dispatchMouse();
    if (fpsLabel->isVisible()) {
        char text[64];
        std::snprintf(text, sizeof text, "%f", FrameTimer::instance()->fps());
        fpsLabel->setText(text);
    }
    // Visibility is derived from the text in every step, so setMessage("") is enough to hide the
    // box.
    messageBox->setVisible(!messageBox->getText().empty());
    root->updateAll();
    game().updateMusic(FrameTimer::instance()->delta());
    // Copied at the end of the step, so the next dispatchMouse() compares against what this one
    // saw.
    prevMouseX = mouseX;
    prevMouseY = mouseY;
    prevLeftDown = leftDown;
    firstUpdateDone = 1;
}

void GuiManager::render()
{
    window->resetView();
    // Without a clear request the screens paint over the previous frame.
    if (clearRequested) {
        window->setClearColor(static_cast<float>(clearColour[0]), static_cast<float>(clearColour[1]),
                              static_cast<float>(clearColour[2]), 1.0f);
        window->setView(0, 0, 0, 1.0f, true);
    }
    // Drawn from back to front: windows, particles, tooltip, and the cursor above them.
    root->draw();
    game().drawParticleLayer(particles);
    tooltip->draw();
    cursor->draw();
}

void GuiManager::attachQueuedTransitions()
{
    while (!pendingTargets.empty()) {
        OGUI::Window* target = pendingTargets.front();
        OGUI::Transition* transition = pendingTransitions.front();
        // Both entries are removed before the call, so a transition queued from inside
        // setTransition() lands behind the rest and is attached by this same loop.
        pendingTargets.pop_front();
        pendingTransitions.pop_front();
        target->setTransition(transition);
    }
}

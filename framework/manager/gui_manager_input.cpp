// Input reaching the window tree: engine events as they arrive, and the mouse once
// per step.
#include "framework/manager/gui_manager.h"

#include "backend/engine_event.h"
#include "framework/gfx/mouse_cursor.h"
#include "framework/manager/game_host.h"
#include "framework/ui/event.h"
#include "framework/ui/input.h"
#include "framework/ui/key_index.h"
#include "framework/ui/label.h"
#include "framework/ui/window.h"

bool GuiManager::onEvent(const EngineEvent* event)
{
    if (!event)
        return true;
    const OGUI::Event built(event);
    // The callback is registered inside the constructor, so events can arrive before the manager
    // exists; calling instance() for them would create another. After requestQuit() they are
    // dropped as well.
    if (!exists() || instance()->quitRequested)
        return true;
    GuiManager* self = instance();
    Input* input = Input::instance();

    // Tab + 1 shows and hides the frame rate.
    if (built.type == OGUI::EventKeyDown && input->isKeyDown(keyIndex(KeyTab)) && built.key == keyIndex(Key1))
        self->fpsLabel->setVisible(!self->fpsLabel->isVisible());
    // Left changes are queued and become mouse calls in dispatchMouse(); the right button's state
    // is set directly.
    if (built.type == OGUI::EventButtonDown) {
        if (built.button == OGUI::ButtonLeft)
            input->queueMouseDown();
        else if (built.button == OGUI::ButtonRight)
            input->rightButtonDown();
    } else if (built.type == OGUI::EventButtonUp) {
        if (built.button == OGUI::ButtonLeft)
            input->queueMouseUp();
        else if (built.button == OGUI::ButtonRight)
            input->rightButtonUp();
    }
    self->root->handleEvent(&built);
    game().passEvent(&built);
    return true;
}

// Presses, releases and border crossings are found by comparing this step's mouse with the
// previous step's.
void GuiManager::dispatchMouse()
{
    Input* input = Input::instance();
    mouseX = input->getMouseX();
    mouseY = input->getMouseY();
    cursor->setPosition(mouseX, mouseY);
    leftDown = input->isLeftButtonDown();

    // The right and bottom edges are excluded: at a width of 1024, x 1023 is inside and 1024 is
    // not.
    auto inside = [this](int x, int y) { return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight; };
    const bool isInside = inside(mouseX, mouseY);
    const bool wasInside = inside(prevMouseX, prevMouseY);

    if (leftDown && !prevLeftDown && isInside)
        root->mouseDown(mouseX, mouseY, OGUI::ButtonLeft);
    // A release is passed on only if the tree holds a press, so one that began outside is ignored.
    // Pressed at x 10 and let go at x -5, it arrives as mouseUpOutside().
    if (prevLeftDown && !leftDown && root->isPressed()) {
        if (isInside)
            root->mouseUp(mouseX, mouseY, OGUI::ButtonLeft);
        else
            root->mouseUpOutside(mouseX, mouseY, OGUI::ButtonLeft);
    }
    const bool moved = mouseX != prevMouseX || mouseY != prevMouseY;
    // A drag has no inside test, so it goes on beyond the edge of the window.
    if (leftDown) {
        if (root->isPressed())
            root->mouseDrag(mouseX, mouseY, OGUI::ButtonLeft, moved);
    } else if (isInside) {
        // Sent in steps without movement too, with moved as false.
        root->mouseMove(mouseX, mouseY, 0, moved);
    }
    // When the mouse comes in with the button up, mouseMove() has already been sent in this step.
    if (isInside && !wasInside)
        root->mouseEnter(mouseX, mouseY, leftDown);
    if (!isInside && wasInside)
        root->mouseLeave(mouseX, mouseY, leftDown);
}

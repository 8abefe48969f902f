/*
 * Passes the window tree's requests straight on to the GUI manager, or to the game object reached
 * through GuiManager::game(). The configured size comes from the display settings and the other
 * size from the manager, so callers should not assume the two agree. No answer is cached here, so
 * each call reflects the state at that moment.
 */
#include "framework/manager/gui_window_host.h"

#include "framework/gfx/mouse_cursor.h"
#include "framework/manager/game_host.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/tooltip.h"

int GuiWindowHost::configuredScreenWidth() const
{
    return GuiManager::game().displaySettings().width;
}

int GuiWindowHost::configuredScreenHeight() const
{
    return GuiManager::game().displaySettings().height;
}

int GuiWindowHost::screenWidth() const
{
    return manager_->getScreenWidth();
}

int GuiWindowHost::screenHeight() const
{
    return manager_->getScreenHeight();
}

int GuiWindowHost::mouseX() const
{
    return manager_->getMouseX();
}

int GuiWindowHost::mouseY() const
{
    return manager_->getMouseY();
}

// The root is built before the tooltip and the cursor exist.
void GuiWindowHost::showTooltip(int x, int y, const std::string& text)
{
    // With no tooltip yet the request is dropped, not kept for later.
    if (OGUI::Tooltip* tooltip = manager_->getTooltip())
        tooltip->show(x, y, text);
}

void GuiWindowHost::setCursorKind(int kind)
{
    // A kind set before the cursor exists is lost in the same way, so it has to be set again
    // afterwards.
    if (MouseCursor* cursor = manager_->getMouseCursor())
        cursor->setKind(kind);
}

void GuiWindowHost::queueTransition(OGUI::Transition* transition, OGUI::Window* target)
{
    manager_->queueTransition(transition, target);
}

OGUI::Window* GuiWindowHost::root() const
{
    return manager_->getRoot();
}

bool GuiWindowHost::isGamepadTextInputShown() const
{
    // The game answers, but it needs the Steam object that the manager holds.
    return GuiManager::game().isGamepadTextInputShown(manager_->getSteam());
}

void GuiWindowHost::showGamepadTextInput(int x, int y, int width, int height)
{
    GuiManager::game().showGamepadTextInput(manager_->getSteam(), x, y, width, height);
}

/*
 * Answers what windows ask of their host by forwarding to the GuiManager behind manager_, which
 * must be set before those calls. Only the configured screen size comes from elsewhere, the
 * Options singleton. The tooltip, the cursor and the Steam client may be absent: calls that need
 * them then do nothing or answer false.
 */
#include "app/gui_window_host.h"

#include "app/gui_manager.h"
#include "framework/gfx/mouse_cursor.h"
#include "framework/ui/tooltip.h"
#include "gameplay/gameplay_standins.h"
#include "online/online_standins.h"

// The width held in the settings, which need not equal the manager's own figure that screenWidth()
// returns.
int GuiWindowHost::configuredScreenWidth() const
{
    return Options::instance()->getScreenWidth();
}

int GuiWindowHost::configuredScreenHeight() const
{
    return Options::instance()->getScreenHeight();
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
    if (OGUI::Tooltip* tooltip = manager_->getTooltip())
        tooltip->show(x, y, text);
}

void GuiWindowHost::setCursorKind(int kind)
{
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
    OGUI::OstrelSteamworks* steam = manager_->getSteam();
    // Without a Steam client no text input can be showing, so the answer is false.
    return steam && steam->isTextInputShown();
}

void GuiWindowHost::showGamepadTextInput(int x, int y, int width, int height)
{
    if (OGUI::OstrelSteamworks* steam = manager_->getSteam())
        steam->showTextInput(x, y, width, height);
}

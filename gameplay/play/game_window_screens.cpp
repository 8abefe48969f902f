// Finding the screens the play screen hands its results to.
#include "gameplay/play/game_window.h"

#include "backend/kptk.h"
#include "framework/manager/gui_manager.h"

// The screens are the play screen's siblings in the manager's root; without a manager
// (tools and tests) the play screen's own parent is asked in the same way.
OGUI::Window* GameWindow::findScreen(const char* name) const
{
    OGUI::Window* screen = nullptr;
    if (GuiManager::exists())
        screen = GuiManager::instance()->findWindow(name);
    else if (getParent())
        screen = getParent()->findChild(name);
    if (!screen)
        KPTK::logText("Play screen: there is no window \"%s\"", name);
    return screen;
}

void GameWindow::raiseScreen(const char* name)
{
    if (GuiManager::exists())
        GuiManager::instance()->raiseWindow(name);
    else if (getParent())
        getParent()->raiseChildByName(name);
}

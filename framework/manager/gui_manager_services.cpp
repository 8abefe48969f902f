// What screens ask of the application manager: windows by name, transitions,
// quitting and the clear colour.
#include "framework/manager/gui_manager.h"

#include "backend/kwindow_sdl.h"
#include "framework/manager/game_host.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/window.h"

OGUI::Window* GuiManager::findWindow(const std::string& name) const
{
    return root->findChild(name);
}

void GuiManager::addWindow(OGUI::Window* child)
{
    root->addChild(child);
}

void GuiManager::raiseWindow(const std::string& name)
{
    root->raiseChildByName(name);
}

void GuiManager::queueRaise(OGUI::Window* child)
{
    root->queueRaise(child);
}

// The two lists are parallel: entry n of one belongs to entry n of the other, so they must grow
// and shrink together. Nothing is attached until attachQueuedTransitions() runs.
void GuiManager::queueTransition(OGUI::Transition* transition, OGUI::Window* target)
{
    pendingTransitions.push_back(transition);
    pendingTargets.push_back(target);
}

void GuiManager::cacheSpecialWindows()
{
    // From here on drawLoadingBar() returns at once and cannot paint over the screens.
    loadingFinished = true;
    game().endLoading();
    // Looked up once, so the window must be in the tree before this call.
    gameWindow = root->findChild("gamewindow");
}

void GuiManager::requestQuit()
{
    // Makes onEvent() ignore whatever still arrives.
    quitRequested = true;
    window->terminate();
}

bool GuiManager::isWindowActive()
{
    // Without a manager the window counts as active, and the short circuit keeps instance() from
    // creating one.
    return !exists() || instance()->window->isActive();
}

void GuiManager::setClearColour(double r, double g, double b)
{
    clearColour[0] = r;
    clearColour[1] = g;
    clearColour[2] = b;
    clearRequested = true;
}

void GuiManager::resetClearColour()
{
    // This still requests a clear, to black, and does not cancel one.
    setClearColour(getDefaultClearRed(), getDefaultClearGreen(), getDefaultClearBlue());
}

double GuiManager::screenToVirtualX(double x) const
{
    // The fraction is cut off first, so 10.9 is converted as 10.
    return root->screenToVirtualX(static_cast<int>(x));
}

double GuiManager::screenToVirtualY(double y) const
{
    return root->screenToVirtualY(static_cast<int>(y));
}

void GuiManager::setMessage(const std::string& text)
{
    // The box appears or disappears in the next update().
    messageBox->setText(text);
}

#include "screens/results/comic_window.h"

#include "backend/kptk.h"
#include "framework/manager/gui_manager.h"
#include "gameplay/play/game_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_transitions.h"

ComicWindow::ComicWindow()
{
    setName(screen_names::kComic);
    setKeepFocus(false);
    setRaiseOnClick(false);
    setIgnoreMouse(true);
}

ComicWindow::~ComicWindow() = default;

void ComicWindow::update()
{
    OGUI::Window::update();
    if (keepsFocus())
        goOn();
}

void ComicWindow::goOn()
{
    setKeepFocus(false);
    setTransition(nullptr);
    setVisible(false);
    if (endComic_)
        showWhatFollowsTheEnd();
    else
        startLevel();
}

void ComicWindow::startLevel()
{
    GameWindow* play = play_ ? play_ : findScreenAs<GameWindow>(GameWindow::kName);
    if (!play) {
        KPTK::logText("Comic: no play screen to go on to");
        return;
    }
    play->setVisible(true);
    play->setKeepFocus(true);
    play->setStopped(false);
}

// The victory window holds the level's result already; it saves it when it is up.
void ComicWindow::showWhatFollowsTheEnd()
{
    OGUI::Window* credits = GuiManager::exists() ? GuiManager::instance()->findWindow(screen_names::kCredits) : nullptr;
    const char* next = credits ? screen_names::kCredits : screen_names::kVictory;
    OGUI::Window* screen = credits ? credits : findScreen(next);
    if (!screen)
        return;
    screen->setTransition(screen_transitions::riseIn(screen_transitions::kScreenSeconds));
    screen->setKeepFocus(true);
    raiseScreen(next);
}

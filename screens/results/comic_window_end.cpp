// Where the comic goes after its last page.
#include "backend/kptk.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/transition.h"
#include "gameplay/play/game_window.h"
#include "screens/results/after_the_end.h"
#include "screens/results/comic_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

void ComicWindow::finish()
{
    OGUI::Transition* leaving = screen_transitions::alphaOut(kPageSeconds);
    setTransition(leaving);
    setKeepFocus(false);
    if (endComic_)
        showCredits(*leaving);
    else
        startLevel();
}

// The play screen is shown at once beneath the fading comic and runs without another
// click.
void ComicWindow::startLevel()
{
    GameWindow* play = play_ ? play_ : findScreenAs<GameWindow>(GameWindow::kName);
    if (!play) {
        KPTK::logText("Comic: no play screen to start after the comic");
        return;
    }
    // A fade left over from leaving the last level would hide this one.
    play->setTransition(nullptr);
    play->setVisible(true);
    play->setKeepFocus(true);
    play->setStopped(false);
}

void ComicWindow::showCredits(OGUI::Transition& leaving)
{
    OGUI::Window* credits = GuiManager::exists() ? GuiManager::instance()->findWindow(screen_names::kCredits) : nullptr;
    if (!credits) {
        KPTK::logText("Comic: no credits after the end comic; the victory window follows it");
        after_the_end::showVictory(leaving);
        return;
    }
    credits->setTransition(screen_transitions::alphaIn(kPageSeconds));
    credits->setKeepFocus(true);
}

#include "screens/options/options_window.h"

#include "backend/kptk.h"
#include "gameplay/play/game_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

OptionsWindow::OptionsWindow() : PlaceholderScreen(screen_names::kOptions, "options", screen_names::kMainMenu)
{
}

void OptionsWindow::setReturnMode(int mode)
{
    returnMode_ = mode;
    if (mode == ToMainMenu)
        setReturnTo(screen_names::kMainMenu);
    else if (mode == ToPauseMenu)
        setReturnTo(screen_names::kPause);
}

void OptionsWindow::goBack()
{
    if (returnMode_ == ToMainMenu) {
        PlaceholderScreen::goBack();
    } else if (returnMode_ == ToPauseMenu) {
        backToPausedLevel();
    } else {
        KPTK::logText("Options: no way back for return mode %d", returnMode_);
    }
}

// The pause menu hid the stopped level on the way here; both come back, the level
// with its pictures loaded again and still stopped until the menu resumes it.
void OptionsWindow::backToPausedLevel()
{
    auto* play = findScreenAs<GameWindow>(GameWindow::kName);
    if (!play || !findScreen(screen_names::kPause))
        return;
    play->reloadLevelImages();
    play->setKeepFocus(true);
    if (!play->isVisible())
        play->setTransition(screen_transitions::fadeFromBlack(screen_transitions::kSwitchSeconds));
    PlaceholderScreen::goBack();
}

void OptionsWindow::draw()
{
    if (!drawSuppressed_)
        PlaceholderScreen::draw();
}

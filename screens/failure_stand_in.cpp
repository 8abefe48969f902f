/*
 * Offers two ways on from a lost level: retry and quit. The button clicked is told apart by its
 * position in the dialog; quitting closes the dialog and returns to the panel, while retrying
 * reloads the level through the game window and falls back to the panel when that fails.
 */
#include "screens/failure_stand_in.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/level.h"
#include "screens/screen_lookup.h"
#include "screens/screen_transitions.h"

namespace {

constexpr double kMenuLoopFadeOut = 0.3;

std::string text(const char* key)
{
    return StringTable::instance()->get(key);
}

const char* reasonKey(FailureReason reason)
{
    switch (reason) {
    case FailureReason::Eaten:
        return "failureeaten";
    case FailureReason::TimeOut:
        return "failuretimeout";
    case FailureReason::NothingSmaller:
        return "failurenothingsmaller";
    }
    // A value outside the cases gives null, which setReason takes as a sign to leave the message
    // alone.
    return nullptr;
}

} // namespace

FailureStandIn::FailureStandIn() : StandInDialog(screen_names::kFailure, text("failurewindowtitle"))
{
    // The order matters: getRetryButton takes button 0 and getQuitButton button 1.
    addButton(text("retry"));
    addButton(text("backtopanel"));
}

FailureStandIn::~FailureStandIn() = default;

void FailureStandIn::setReason(FailureReason reason)
{
    if (const char* key = reasonKey(reason))
        setMessage(text(key));
}

void FailureStandIn::update()
{
    if (isVisible())
        clearBehind();
    StandInDialog::update();
}

void FailureStandIn::buttonClicked(OGUI::Window* sender)
{
    if (sender == getRetryButton()) {
        retry();
    } else if (sender == getQuitButton()) {
        close(screen_transitions::slideAway(screen_transitions::kDialogSeconds));
        returnToPanel();
    }
}

// The same level again, without its opening comic and with the music it had.
void FailureStandIn::retry()
{
    // The dialog closes before the outcome is known, so the failing path below has to lead to the
    // panel itself.
    close(screen_transitions::alphaOut(screen_transitions::kScreenSeconds));
    auto* play = findScreenAs<GameWindow>(GameWindow::kName);
    const Level* level = play ? play->getLevel() : nullptr;
    // Taken before the reload replaces the level they come from.
    const std::string file = level ? play->getLevelFileName() : "";
    const GameMode mode = level ? level->getMode() : GameMode::Casual;
    // An empty name covers a missing window and a missing level alike, and testing it first keeps
    // play from being used while null. The Casual fallback therefore never reaches loadLevel.
    if (file.empty() || !play->loadLevel(file, mode)) {
        KPTK::logText("Failure: the level could not be loaded again; back to the welcome panel");
        returnToPanel();
        return;
    }
    IntroLoop::instance()->fadeOut(kMenuLoopFadeOut);
    MusicSystem::instance()->setJukeboxOn(true);
    play->setTransition(screen_transitions::fadeFromBlack(screen_transitions::kScreenSeconds));
    play->setKeepFocus(true);
    play->setStopped(false);
}

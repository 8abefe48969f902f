#include "screens/results/failure_window.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/level.h"
#include "screens/results/back_to_menus.h"
#include "screens/screen_lookup.h"
#include "screens/screen_transitions.h"

namespace {

constexpr double kMenuLoopFadeOut = 0.3;
constexpr const char* kLevelSelectCaption = "Level Select";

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
    return nullptr;
}

} // namespace

FailureWindow::FailureWindow() : StandInDialog(screen_names::kFailure, text("failurewindowtitle"))
{
    addButton(text("retry"));
    addButton(kLevelSelectCaption);
}

FailureWindow::~FailureWindow() = default;

void FailureWindow::setReason(FailureReason reason)
{
    if (const char* key = reasonKey(reason))
        setMessage(text(key));
}

void FailureWindow::update()
{
    if (isVisible())
        clearBehind();
    StandInDialog::update();
}

void FailureWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == getRetryButton())
        retry();
    else if (sender == getQuitButton())
        backToLevelSelect();
}

void FailureWindow::retry()
{
    auto* play = findScreenAs<GameWindow>(GameWindow::kName);
    const Level* level = play ? play->getLevel() : nullptr;
    // Taken before the reload replaces the level they come from.
    const std::string file = level ? play->getLevelFileName() : "";
    const GameMode mode = level ? level->getMode() : GameMode::Casual;
    if (file.empty() || !play->loadLevel(file, mode)) {
        KPTK::logText("Failure: the level could not be loaded again; back to the level select");
        backToLevelSelect();
        return;
    }
    close(screen_transitions::alphaOut(screen_transitions::kScreenSeconds));
    IntroLoop::instance()->fadeOut(kMenuLoopFadeOut);
    MusicSystem::instance()->setJukeboxOn(true);
    play->setTransition(screen_transitions::fadeFromBlack(screen_transitions::kScreenSeconds));
    play->setKeepFocus(true);
    play->setStopped(false);
}

// The dialog slides away in front of the level select as that fades in.
void FailureWindow::backToLevelSelect()
{
    if (!::backToLevelSelect())
        return;
    close(screen_transitions::slideAway(screen_transitions::kDialogSeconds));
    if (GuiManager::exists())
        GuiManager::instance()->queueRaise(this);
}

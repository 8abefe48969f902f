// The pause menu's ways on: back into the level as it was or afresh, over to the
// options and back, or out of the level to a menu.
#include "framework/manager/gui_manager.h"
#include "framework/ui/transition.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/play/game_window.h"
#include "screens/options/options_window.h"
#include "screens/results/game_paused.h"
#include "screens/results/level_exits.h"
#include "screens/results/load_failed_notice.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

using screen_transitions::kScreenSeconds;
using screen_transitions::kSwitchSeconds;

constexpr double kMenuLoopFadeIn = 0.5;
constexpr double kLevelMusicFadeOut = 0.3;

// The level vanishes, without an effect of its own, as the menu over it has faded to
// black; then the options fade in from black.
OGUI::Transition* hideLevelThenShow(OGUI::Window* options)
{
    auto* hide = new OGUI::Transition;
    hide->setType(OGUI::TransitionType::WaitHidden);
    hide->setDuration(kSwitchSeconds);
    hide->setNext(screen_transitions::fadeFromBlack(kSwitchSeconds));
    hide->setNextWindow(options);
    return hide;
}

void backToMenuMusic()
{
    IntroLoop::instance()->fadeIn(kMenuLoopFadeIn);
    MusicSystem::instance()->fadeOut(kLevelMusicFadeOut);
    MusicSystem::instance()->setJukeboxOn(false);
}

} // namespace

GameWindow* GamePaused::playScreen()
{
    return findScreenAs<GameWindow>(GameWindow::kName);
}

void GamePaused::close()
{
    setTransition(screen_transitions::dialogOut());
    setKeepFocus(false);
}

// The music was never stopped, so it plays on.
void GamePaused::resume()
{
    GameWindow* play = playScreen();
    if (!play)
        return;
    close();
    play->setKeepFocus(true);
    play->setStopped(false);
}

// Loaded before anything moves, so a level that will not load never leaves the
// player in an empty world.
void GamePaused::restart()
{
    GameWindow* play = playScreen();
    if (!play)
        return;
    if (!level_exits::loadLevelAgain(*play)) {
        leaveLevelFor(findScreen(level_exits::menuFor(mode_)));
        notice_->show();
        return;
    }
    close();
    play->setKeepFocus(true);
    play->setStopped(false);
}

// The level stays stopped all the while; the options bring it and this menu back.
void GamePaused::openOptions()
{
    auto* options = findScreenAs<OptionsWindow>(screen_names::kOptions);
    GameWindow* play = playScreen();
    if (!options || !play)
        return;
    play->setKeepFocus(false);
    options->setReturnMode(OptionsWindow::ToPauseMenu);
    options->setKeepFocus(true);
    setTransition(screen_transitions::fadeToBlack(kSwitchSeconds));
    setKeepFocus(false);
    play->setTransition(hideLevelThenShow(options));
}

// Not refreshed: a paused level changes no result. The level select keeps the mode
// it was last shown in.
void GamePaused::toLevelSelect()
{
    leaveLevelFor(findScreen(level_exits::menuFor(mode_)));
}

void GamePaused::toMainMenu()
{
    leaveLevelFor(findScreen(screen_names::kMainMenu));
}

void GamePaused::leaveLevelFor(OGUI::Window* target)
{
    if (!target)
        return;
    setTransition(level_exits::slideOffUpwards());
    setKeepFocus(false);
    if (GameWindow* play = playScreen()) {
        play->setTransition(screen_transitions::fadeToBlack(kScreenSeconds));
        play->setKeepFocus(false);
    }
    raiseScreen(target->getName());
    target->setTransition(screen_transitions::alphaIn(kScreenSeconds));
    target->setKeepFocus(true);
    backToMenuMusic();
}

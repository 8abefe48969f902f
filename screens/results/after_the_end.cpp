/*
 * Passes the game on from its closing screen. showVictory() chains the victory window to the
 * leaving transition, or falls back to backToMenus() with the mode and level read from the play
 * screen.
 */
#include "screens/results/after_the_end.h"

#include "backend/kptk.h"
#include "framework/ui/transition.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/play/game_window.h"
#include "screens/results/back_to_menus.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace after_the_end {

namespace {

void handMusicToMenus()
{
    if (IntroLoop::exists())
        IntroLoop::instance()->fadeIn(kMenuLoopFadeIn);
    if (MusicSystem::exists()) {
        MusicSystem::instance()->fadeOut(kLevelMusicFadeOut);
        MusicSystem::instance()->setJukeboxOn(false);
    }
}

void backToTheLevelsMenu()
{
    KPTK::logText("The end: no victory window; back to the menus");
    auto* play = findScreenAs<GameWindow>(GameWindow::kName);
    // Without a play screen the defaults, Timed and an empty name, lead to the level select with
    // no following level picked.
    const GameMode mode = play ? play->getMode() : GameMode::Timed;
    const std::string level = play ? play->getLevelFileName() : std::string();
    // backToMenus() brings the menu music back itself; only when it finds no menu is that left to
    // do here.
    if (!backToMenus(mode, level))
        handMusicToMenus();
}

} // namespace

void showVictory(OGUI::Transition& leaving)
{
    OGUI::Window* victory = findScreen(screen_names::kVictory);
    if (!victory) {
        backToTheLevelsMenu();
        return;
    }
    victory->setKeepFocus(true);
    leaving.setNext(screen_transitions::riseIn(kVictorySeconds));
    leaving.setNextWindow(victory);
    handMusicToMenus();
}

} // namespace after_the_end

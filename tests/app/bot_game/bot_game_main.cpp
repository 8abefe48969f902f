// The game as the whole-game content test runs it: the same game, whose levels play
// themselves. While a level is under way the scripted player of the level tests
// steers the goo, through the same input a player's hands give; everything else (the
// menus, the tips, the comics) waits for the test's clicks. Built with the tests only
// and never installed.
//
// Two things set it apart from the game a player runs, both so that a test on a busy
// machine sees what a quiet one would:
// - a level in play runs on a fixed step per frame, as the headless level tests do,
//   so a slow frame slows the level down instead of making the scripted player's
//   hands coarser, and the loop runs those steps as fast as the frames are drawn, so
//   on a quick machine the level plays faster than the clock;
// - the log tells each change of the screens shown at rest (see shown_screens.h), so
//   the test waits for a screen instead of guessing how long it takes to come.
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "framework/core/frame_timer.h"
#include "framework/manager/gui_manager.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/level.h"
#include "gameplay/play/replay_feed.h"
#include "tests/app/bot_game/shown_screens.h"
#include "tests/gameplay/play/scripted_player.h"

#include <SDL.h>
#include <SDL_main.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The length of the game loop's own fixed step.
constexpr double kPlayStep = 0.016;
constexpr double kMsPerSecond = 1000.0;
// How often the loop may run a step of a level in play: as often as it can.
constexpr int kFastLoopMs = 1;

struct Bot {
    std::unique_ptr<ReplayFeed> feed;
    std::unique_ptr<ScriptedPlayer> player;
    // The level played last, told once it is decided so the test can wait for it.
    GameWindow* played = nullptr;
    uint32_t startedMs = 0;
    std::string shown;
    // The loop's own pace, put back between levels.
    int loopMs = 0;
    int updatesPerRender = 0;
};

Bot bot;

GameWindow* shownGameWindow()
{
    auto* play = dynamic_cast<GameWindow*>(GuiManager::instance()->findWindow(GameWindow::kName));
    return play && play->isVisible() ? play : nullptr;
}

void tellTheEnd(GameWindow& play)
{
    // A lost level says how far the goo got, so a test's log shows a near miss from a stall.
    const Entity* goo = play.getPlayer();
    char reached[64];
    if (goo)
        std::snprintf(reached, sizeof reached, "the goo at %.0f of %.0f", goo->getArea(),
                      play.getLevel()->getVictorySize());
    else
        std::snprintf(reached, sizeof reached, "the goo eaten");
    KPTK::logText("Bot: %s %s after %.1f s (%.1f s on the clock; %s)", play.isWon() ? "won" : "lost",
                  play.getLevelFileName().c_str(), play.getElapsed(), (SDL_GetTicks() - bot.startedMs) / kMsPerSecond,
                  reached);
}

// A level leaves play before it is decided where the goo is eaten: its last moments
// play out first. The end is told once it comes, unless the level was left undecided.
void tellTheEndOnceDecided()
{
    if (!bot.played)
        return;
    GameWindow* play = shownGameWindow();
    if (play != bot.played) {
        bot.played = nullptr;
        return;
    }
    if (!play->isWon() && !play->isFailed())
        return;
    tellTheEnd(*play);
    bot.played = nullptr;
}

void tellWhatIsShown()
{
    const std::string now = shownScreens();
    if (now.empty() || now == bot.shown)
        return;
    bot.shown = now;
    KPTK::logText("Bot: showing %s", now.c_str());
}

// The level is under way: shown, its tip gone, neither won nor lost.
GameWindow* levelInPlay()
{
    GameWindow* play = shownGameWindow();
    if (!play || play->isStopped() || play->isTipWaiting() || play->isWon() || play->isFailed() || !play->getPlayer())
        return nullptr;
    return play;
}

void handsOff()
{
    tellTheEndOnceDecided();
    if (!bot.feed)
        return;
    // Between levels the menus get the real mouse and the clock.
    bot.feed.reset();
    bot.player.reset();
    FrameTimer::instance()->setFixedStep(0.0);
    if (bot.loopMs > 0)
        GuiManager::instance()->getWindow()->setFixedStep(true, bot.loopMs, bot.updatesPerRender);
    bot.loopMs = 0;
}

void handsOn(GameWindow& play)
{
    bot.feed = std::make_unique<ReplayFeed>(play);
    bot.player = std::make_unique<ScriptedPlayer>(ScriptedPlayer::Style::Hunter, ScriptedPlayer::Hand::Mouse);
    bot.startedMs = SDL_GetTicks();
    FrameTimer::instance()->setFixedStep(kPlayStep);
    KWindowSDL* window = GuiManager::instance()->getWindow();
    if (window && window->isFixedStep()) {
        bot.loopMs = window->getFixedStepMs();
        bot.updatesPerRender = window->getMaxUpdatesPerRender();
        window->setFixedStep(true, kFastLoopMs, bot.updatesPerRender);
    }
}

} // namespace

extern "C" void glomBotStep()
{
    tellWhatIsShown();
    GameWindow* play = levelInPlay();
    if (!play) {
        handsOff();
        return;
    }
    bot.played = play;
    if (!bot.feed)
        handsOn(*play);
    bot.feed->feed(bot.player->decide(*play));
}

int main(int argc, char** argv)
{
    const int status = SDL_main(argc, argv);
    // A level left up at the exit has no window left to hand events to.
    bot.feed.release();
    bot.player.reset();
    return status;
}

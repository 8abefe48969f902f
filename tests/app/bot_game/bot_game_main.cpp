// The game as the whole-game content test runs it: the same game, whose levels play
// themselves. While a level is under way the scripted player of the level tests
// steers the goo, through the same input a player's hands give; everything else (the
// menus, the tips, the comics) waits for the test's clicks. Built with the tests only
// and never installed.
#include "backend/kptk.h"
#include "framework/manager/gui_manager.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/replay_feed.h"
#include "tests/gameplay/play/scripted_player.h"

#include <SDL_main.h>

#include <memory>

namespace {

struct Bot {
    std::unique_ptr<ReplayFeed> feed;
    std::unique_ptr<ScriptedPlayer> player;
    // The level played last, told once when it ends so the test can wait for it.
    GameWindow* played = nullptr;
};

Bot bot;

void tellTheEnd(GameWindow& play)
{
    if (play.isWon() || play.isFailed())
        KPTK::logText("Bot: %s %s after %.1f s", play.isWon() ? "won" : "lost", play.getLevelFileName().c_str(),
                      play.getElapsed());
}

// The level is under way: shown, its tip gone, neither won nor lost.
GameWindow* levelInPlay()
{
    auto* play = dynamic_cast<GameWindow*>(GuiManager::instance()->findWindow(GameWindow::kName));
    if (!play || !play->isVisible() || play->isStopped() || play->isTipWaiting() || play->isWon() ||
        play->isFailed() || !play->getPlayer())
        return nullptr;
    return play;
}

} // namespace

extern "C" void glomBotStep()
{
    GameWindow* play = levelInPlay();
    if (!play) {
        if (bot.played)
            tellTheEnd(*bot.played);
        bot.played = nullptr;
        // Hands off between levels, so the menus get the real mouse.
        bot.feed.reset();
        bot.player.reset();
        return;
    }
    bot.played = play;
    if (!bot.feed) {
        bot.feed = std::make_unique<ReplayFeed>(*play);
        bot.player = std::make_unique<ScriptedPlayer>(ScriptedPlayer::Style::Hunter, ScriptedPlayer::Hand::Mouse);
    }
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

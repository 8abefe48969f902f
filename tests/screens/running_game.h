#pragma once
// The whole game set up headless as the program sets it up, with its real screens,
// levels and art, stepped a fixed time at a time and shut down at the end. Clicks go
// through the application manager as a player's would.
#include "framework/manager/game_host.h"
#include "framework/ui/label.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/level.h"
#include "gameplay/play/tip_window.h"
#include "screens/game_setup.h"
#include "screens/level_select/level_select.h"
#include "screens/level_select/level_select_entry.h"
#include "screens/level_select/play_level_window.h"
#include "screens/players/enter_name_window.h"
#include "screens/results/comic_window.h"
#include "screens/results/failure_window.h"
#include "screens/results/game_paused.h"
#include "screens/results/victory_window.h"
#include "screens/screen_names.h"
#include "screens/start/confirm_exit_window.h"
#include "screens/start/logo_screens.h"
#include "screens/start/main_menu.h"
#include "tests/screens/screen_fixture.h"
#include "world/particles/particle_pool.h"

#include <gtest/gtest.h>

#include <string>

// The game's part of each step that the screens rely on: its set-up and teardown,
// the screen particles and the two music players.
class WholeGame : public GameHost {
public:
    void setUpGame() override { ::setUpGame(); }
    void tearDownGame() override { ::tearDownGame(); }
    ParticlePool* createParticleLayer(OGUI::Window* layer, int capacity) override
    {
        return new ParticlePool(layer, capacity);
    }
    void destroyParticleLayer(ParticlePool* particles) override { delete particles; }
    void updateMusic(double seconds) override
    {
        IntroLoop::instance()->update(seconds);
        MusicSystem::instance()->update(seconds);
    }
    void passEvent(const OGUI::Event* event) override { passEventToCheats(event); }
};

class RunningGameTest : public ScreenTest {
protected:
    void SetUp() override
    {
        startAt(1024, 768);
        if (HasFatalFailure())
            return;
        findScreens();
    }

    GameHost& host() override { return wholeGame; }

    void findScreens()
    {
        logo = screen<LogoScreens>(screen_names::kLogo);
        menu = screen<MainMenu>(screen_names::kMainMenu);
        levels = screen<LevelSelect>(screen_names::kLevelSelect);
        nameEntry = screen<EnterNameWindow>(screen_names::kEnterName);
        play = screen<GameWindow>(GameWindow::kName);
        pause = screen<GamePaused>(screen_names::kPause);
        victory = screen<VictoryWindow>(screen_names::kVictory);
        failure = screen<FailureWindow>(screen_names::kFailure);
        exitDialog = screen<ConfirmExitWindow>(screen_names::kConfirmExit);
        comic = screen<ComicWindow>(screen_names::kComic);
        ASSERT_TRUE(logo && menu && levels && nameEntry && play && pause && victory && failure && exitDialog && comic);
    }

    template <class T> static T* screen(const char* name)
    {
        return dynamic_cast<T*>(GuiManager::instance()->findWindow(name));
    }

    static bool gone(const OGUI::Window* w) { return !w->isVisible(); }

    // The logo skipped with a click, and the main menu up and holding the keyboard.
    void reachTheMainMenu()
    {
        ASSERT_TRUE(stepUntil([this] { return settled(logo); }));
        click(logo);
        ASSERT_TRUE(stepUntil([this] { return settled(menu) && gone(logo); }));
        // The click that skipped the logo lay over the Play button; it is not a click there.
        step(10);
        ASSERT_TRUE(gone(nameEntry) && gone(levels));
    }

    // From the main menu: Play, a first player's name, and the level select in the
    // timed game.
    void nameTheFirstPlayer(const std::string& name)
    {
        click(menu->getPlayButton());
        ASSERT_TRUE(stepUntil([this] { return settled(nameEntry); }));
        type(name);
        pressKey(KeyReturn);
        ASSERT_TRUE(stepUntil([this] { return settled(levels) && gone(nameEntry); }));
    }

    // The level's button on the map, then Play on its panel.
    void playFromTheMap(int levelIndex)
    {
        click(levels->getEntry(levelIndex).button.get());
        PlayLevelWindow* panel = levels->getPlayLevelPanel();
        ASSERT_TRUE(stepUntil([panel] { return settled(panel); }));
        click(panel->getPlayButton());
        readTheComic();
        ASSERT_TRUE(stepUntil([this] { return settled(play) && gone(levels); }));
        if (play->isTipWaiting())
            play->getTipWindow().dismiss();
        ASSERT_TRUE(stepUntil([this] { return !play->isTipWaiting() && play->getElapsed() > 0; }));
    }

    // A level's opening comic read page by page with its arrow, until the level shows.
    void readTheComic()
    {
        constexpr int kMostPages = 10;
        for (int page = 0; page < kMostPages && !play->isVisible(); ++page) {
            if (!stepUntil([this] { return settled(comic) || play->isVisible(); }))
                break;
            if (play->isVisible())
                break;
            // A page slides in before the arrow takes a click.
            stepFor(0.6);
            click(comic->getArrowButton());
        }
    }

    WholeGame wholeGame;
    LogoScreens* logo = nullptr;
    MainMenu* menu = nullptr;
    LevelSelect* levels = nullptr;
    EnterNameWindow* nameEntry = nullptr;
    GameWindow* play = nullptr;
    GamePaused* pause = nullptr;
    VictoryWindow* victory = nullptr;
    FailureWindow* failure = nullptr;
    ConfirmExitWindow* exitDialog = nullptr;
    ComicWindow* comic = nullptr;
};

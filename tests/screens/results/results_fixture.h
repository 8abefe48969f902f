#pragma once
// The play screen with the menus a level returns to: the real level select and
// endurance menu, a plain main menu, and the result and pause windows over them. The
// levels are small ones written into the test's folder, started from their menu as the
// player would, and lost as the play screen loses them.
#include "framework/data/paths.h"
#include "framework/ui/transition.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/level_table.h"
#include "gameplay/records/profile_changes.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/level_select/level_select.h"
#include "screens/level_start.h"
#include "screens/results/failure_window.h"
#include "screens/results/game_paused.h"
#include "screens/results/load_failed_notice.h"
#include "screens/results/victory_window.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/test_folder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

// A whole-screen window under a screen's name.
class PlainScreen : public OGUI::Window {
public:
    explicit PlainScreen(const char* name)
    {
        setName(name);
        setRelativePositionFlags(true, true);
        setRelativeSizeFlags(true, true);
        setRelativeMargin(0, 0);
        setRelativeSize(1.0, 1.0);
    }
};

class ResultsTest : public ScreenTest {
protected:
    // What a level with a time limit of one second needs to be lost, with some room.
    static constexpr double kTimeOutSeconds = 4.0;

    void SetUp() override
    {
        ScreenTest::SetUp();
        play = add<GameWindow>();
        mainMenu = add<PlainScreen>(screen_names::kMainMenu);
        levelSelect = add<LevelSelect>();
        endurance = add<EnduranceMenu>();
        pause = add<GamePaused>();
        victory = add<VictoryWindow>();
        failure = add<FailureWindow>();
        createPlayer("Tester");
        choosePlayer("Tester");
        levelSelect->setMode(static_cast<int>(GameMode::Timed));
        play->setLevelsFolder(testFolder());
    }

    static const std::string& firstLevel() { return mainLevels().front().file; }
    static const std::string& firstEndurance() { return enduranceLevels().front(); }
    static bool userFileExists(const char* name)
    {
        return std::filesystem::exists(Paths::instance()->userFolder() + name);
    }
    static const char* modeName(GameMode mode)
    {
        switch (mode) {
        case GameMode::Casual:
            return "casual";
        case GameMode::Timed:
            return "timed";
        case GameMode::Endurance:
            return "endurance";
        }
        return "?";
    }

    // A small level under the file's name; attributes go on the level element and
    // children after the goo.
    static void writeLevel(const std::string& file, const std::string& attributes = "",
                           const std::string& children = "")
    {
        writeText(testFolder() + file,
                  "<level width=\"1000\" height=\"600\" " + attributes + "><goo/>" + children + "</level>");
    }
    static void removeLevel(const std::string& file) { std::remove((testFolder() + file).c_str()); }

    // Started from its menu as the player would, and running.
    void playLevel(const std::string& file, GameMode mode, const std::string& attributes = "",
                   const std::string& children = "")
    {
        writeLevel(file, attributes, children);
        ASSERT_TRUE(startLevel(*play, file, mode));
        ASSERT_TRUE(stepUntil([this] { return settled(play); }));
    }

    // A level that runs out of time a second after it starts, played until the
    // failure window has come up over it.
    void loseByTimeOut(const std::string& file, GameMode mode)
    {
        playLevel(file, mode, R"(timelimit="1" timelimitta="1")");
        ASSERT_TRUE(stepUntil([this] { return settled(failure); }, kTimeOutSeconds));
    }

    // As the play screen leaves a lost level, without waiting for it: faded out and
    // stopped, the window risen.
    void loseLevel()
    {
        play->setStopped(true);
        play->setVisible(false);
        failure->setReason(FailureReason::TimeOut);
        failure->setKeepFocus(true);
        failure->setTransition(screen_transitions::riseIn(GameWindow::kResultDelay));
        ASSERT_TRUE(stepUntil([this] { return settled(failure); }));
    }

    // The pause menu opened over the running level, as a pause key opens it, and settled.
    void pauseLevel()
    {
        play->pauseGame();
        ASSERT_TRUE(play->isStopped());
        ASSERT_TRUE(stepUntil([this] { return settled(pause); }));
    }

    // The menu came up in front, holding the keyboard, over a level that has gone.
    void expectBackAt(OGUI::Window* menu)
    {
        ASSERT_NE(menu->getTransition(), nullptr);
        EXPECT_EQ(menu->getTransition()->getType(), OGUI::TransitionType::FadeIn);
        EXPECT_TRUE(menu->keepsFocus());
        step();
        EXPECT_TRUE(inFrontOf(menu, play));
        EXPECT_TRUE(stepUntil([this, menu] { return settled(menu) && !play->isVisible(); }));
        EXPECT_TRUE(play->isStopped());
        EXPECT_FALSE(play->keepsFocus());
        EXPECT_TRUE(IntroLoop::instance()->isPlaying()) << "the menu music is back";
        EXPECT_FALSE(IntroLoop::instance()->isFadingOut());
    }

    static void expectTransition(const OGUI::Window* w, int type, int secondType, double seconds)
    {
        const OGUI::Transition* t = w->getTransition();
        ASSERT_NE(t, nullptr) << w->getName();
        EXPECT_EQ(t->getType(), type) << w->getName();
        EXPECT_EQ(t->getSecondType(), secondType) << w->getName();
        EXPECT_DOUBLE_EQ(t->getDuration(), seconds) << w->getName();
    }

    // Both children of the root, a drawn over b.
    static bool inFrontOf(const OGUI::Window* a, const OGUI::Window* b)
    {
        const auto& order = GuiManager::instance()->getRoot()->children();
        const auto at = [&order](const OGUI::Window* w) { return std::find(order.begin(), order.end(), w); };
        return at(a) < at(b) && at(b) != order.end();
    }

    // Hidden and without the keyboard, as before the level was started from it.
    static void putAway(OGUI::Window* w)
    {
        w->setTransition(nullptr);
        w->setKeepFocus(false);
        w->setVisible(false);
    }

    GameWindow* play = nullptr;
    PlainScreen* mainMenu = nullptr;
    LevelSelect* levelSelect = nullptr;
    EnduranceMenu* endurance = nullptr;
    GamePaused* pause = nullptr;
    VictoryWindow* victory = nullptr;
    FailureWindow* failure = nullptr;
};

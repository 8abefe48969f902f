#pragma once
// The play screen with the menus a level returns to: the real level select and
// endurance menu, a plain main menu, and the result and pause windows over them. The
// levels are small ones written into the test's folder.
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
#include "screens/results/victory_window.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/test_folder.h"

#include <algorithm>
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

    // A small level under the file's name, started from its menu as the player would.
    void playLevel(const std::string& file, GameMode mode)
    {
        writeText(testFolder() + file, "<level width=\"1000\" height=\"600\"><goo/></level>");
        ASSERT_TRUE(startLevel(*play, file, mode));
        ASSERT_TRUE(stepUntil([this] { return settled(play); }));
    }

    // As the play screen leaves a lost level: faded out and stopped, the window risen.
    void loseLevel()
    {
        play->setStopped(true);
        play->setVisible(false);
        failure->setReason(FailureReason::TimeOut);
        failure->setKeepFocus(true);
        failure->setTransition(screen_transitions::riseIn(GameWindow::kResultDelay));
        ASSERT_TRUE(stepUntil([this] { return settled(failure); }));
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

    // Both children of the root, a drawn over b.
    static bool inFrontOf(const OGUI::Window* a, const OGUI::Window* b)
    {
        const auto& order = GuiManager::instance()->getRoot()->children();
        const auto at = [&order](const OGUI::Window* w) { return std::find(order.begin(), order.end(), w); };
        return at(a) < at(b) && at(b) != order.end();
    }

    GameWindow* play = nullptr;
    PlainScreen* mainMenu = nullptr;
    LevelSelect* levelSelect = nullptr;
    EnduranceMenu* endurance = nullptr;
    GamePaused* pause = nullptr;
    VictoryWindow* victory = nullptr;
    FailureWindow* failure = nullptr;
};

// The codes that act on screens, on a running manager (with the framework's empty game)
// holding a play screen and stand-ins for the screens the codes reach by name.
#include "framework/manager/gui_manager.h"
#include "framework/ui/event.h"
#include "framework/ui/window.h"
#include "gameplay/play/game_window.h"
#include "gameplay/settings/cheat_screen.h"
#include "gameplay/settings/cheats.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Both a window the manager can find by name and a CheatScreen the codes can call. It writes down
// each call in order, so a test can compare the whole list and also see calls that should not have
// come.
class CalledScreen : public OGUI::Window, public CheatScreen {
public:
    explicit CalledScreen(const char* name) { setName(name); }
    void refresh() override { calls.push_back("refresh"); }
    void writeMedalTimes() override { calls.push_back("writeMedalTimes"); }
    void showVersionLabel(bool shown) override { calls.push_back(shown ? "showVersion" : "hideVersion"); }
    void enableAll() override { calls.push_back("enableAll"); }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// The fixture owns the screens and the play window and gives the manager plain pointers to them.
// They therefore have to be taken out of the root before the manager shuts down.
class ScreenCodesTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        ASSERT_NE(GuiManager::init(""), nullptr);
        // The order fixes the indexes used by callsOf(): 0 is the level select, 1 the endurance
        // menu, 2 the main menu and 3 the cheats window.
        for (const char* name : {"levelselect", "endurancemenu", "mainmenu", "cheatswindow"})
            screens.push_back(std::make_unique<CalledScreen>(name));
        for (auto& screen : screens)
            GuiManager::instance()->addWindow(screen.get());
        GuiManager::instance()->addWindow(&play);
    }

    void TearDown() override
    {
        Cheats::destroy();
        // Taken out one by one before the shutdown, while both the root and the windows still
        // exist.
        for (auto& screen : screens)
            GuiManager::instance()->getRoot()->removeChild(screen.get());
        GuiManager::instance()->getRoot()->removeChild(&play);
        GuiManager::shutdown();
    }

    // Sends the text as single character events, so a code takes effect on its last letter. The
    // first call also makes the Cheats instance if there is none yet.
    static void type(const std::string& text)
    {
        OGUI::Event event(nullptr);
        event.type = OGUI::EventCharacter;
        for (char character : text) {
            event.character = character;
            Cheats::instance()->onKeyEvent(event);
        }
    }

    const Calls& callsOf(std::size_t index) const { return screens[index]->calls; }

    std::vector<std::unique_ptr<CalledScreen>> screens;
    GameWindow play;
};

TEST_F(ScreenCodesTest, EachCodeReachesItsScreens)
{
    type("levels");
    EXPECT_TRUE(Cheats::instance()->areAllLevelsUnlocked());
    type("writexml");
    type("version");
    type("cheats");
    EXPECT_TRUE(Cheats::instance()->areAllCheatsUnlocked());
    // "levels" refreshes both menus that list levels, while "writexml" reaches the level select
    // alone. The lists must match exactly, so the other codes may not have called these screens.
    EXPECT_EQ(callsOf(0), (Calls{"refresh", "writeMedalTimes"}));
    EXPECT_EQ(callsOf(1), Calls{"refresh"});
    EXPECT_EQ(callsOf(2), Calls{"showVersion"});
    EXPECT_EQ(callsOf(3), Calls{"enableAll"});
}

TEST_F(ScreenCodesTest, TheTimerGivesBackHalfTheLevelsTimeAndGrowingNeedsAPlayer)
{
    // Half of 30 is 15.
    play.setElapsed(30.0);
    type("timer");
    EXPECT_DOUBLE_EQ(play.getElapsed(), 15.0);
    // The timer is not a switch that stays on, yet using it latches just like a play cheat.
    EXPECT_FALSE(Cheats::instance()->progressCanBeSaved());

    // Removes the timer's latch, so the question at the end shows only what the two growing codes
    // did.
    Cheats::instance()->clearCheated();
    type("bigger");
    type("increase");
    EXPECT_TRUE(Cheats::instance()->progressCanBeSaved()) << "no level is loaded, so no player grew";
}

} // namespace

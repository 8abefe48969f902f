// The game's start and end in their fixed order: the services, then the 22 screens
// made once under their names and stacked in that order with only the logo up; at
// the end the player's files saved before any screen or service goes, the screens
// deleted in their own order, the manager after the services and the store last.
#include "screens/game_services.h"
#include "screens/screen_registry.h"
#include "tests/screens/running_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kScreens = {
    "logoscreens",          "mainmenu",         "gamewindow",      "levelselect",
    "gamepaused",           "splashad",         "comicwindow",     "creditswindow",
    "victorywindow",        "failurewindow",    "entitygallery",   "optionswindow",
    "displaywindow",        "soundwindow",      "controlswindow",  "cheatswindow",
    "displayconfirmwindow", "endurancemenu",    "enternamewindow", "changeplayerwindow",
    "deleteplayerwindow",   "confirmexitwindow"};

class SetUpOrder : public RunningGameTest {
protected:
    void SetUp() override
    {
        setServiceTrace([this](const char* what) { trace.emplace_back(what); });
        RunningGameTest::SetUp();
    }
    void TearDown() override
    {
        RunningGameTest::TearDown();
        setServiceTrace(nullptr);
    }

    // The traced steps that start with prefix, in order, without it.
    std::vector<std::string> steps(const std::string& prefix) const
    {
        std::vector<std::string> picked;
        for (const std::string& step : trace) {
            if (step.rfind(prefix, 0) == 0)
                picked.push_back(step.substr(prefix.size()));
        }
        return picked;
    }

    size_t positionOf(const std::string& step) const
    {
        return static_cast<size_t>(std::find(trace.begin(), trace.end(), step) - trace.begin());
    }

    std::vector<std::string> trace;
};

TEST_F(SetUpOrder, ServicesThenEveryScreenOnceWithTheLogoUp)
{
    const std::vector<std::string> services = {
        "store client", "engine window",       "DisplayModeList", "Options",   "Cheats",
        "SplashAds",    "application manager", "LevelProgress",   "IntroLoop", "SoundBank",
    };
    std::vector<std::string> made = steps("make ");
    made.erase(
        std::remove_if(made.begin(), made.end(), [](const std::string& s) { return s.rfind("screen ", 0) == 0; }),
        made.end());
    EXPECT_EQ(made, services);
    EXPECT_EQ(steps("make screen "), kScreens);
    EXPECT_LT(positionOf("make SoundBank"), positionOf("make screen logoscreens"));

    // Each screen added in front of the ones before it: the root lists its children
    // from the front.
    std::vector<std::string> stacked;
    for (OGUI::Window* child : GuiManager::instance()->getRoot()->children()) {
        if (std::find(kScreens.begin(), kScreens.end(), child->getName()) != kScreens.end())
            stacked.insert(stacked.begin(), child->getName());
    }
    EXPECT_EQ(stacked, kScreens);
    for (const std::string& name : kScreens) {
        SCOPED_TRACE(name);
        OGUI::Window* made = GuiManager::instance()->findWindow(name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->isVisible(), name == "logoscreens");
    }
    EXPECT_TRUE(IntroLoop::instance()->isPlaying()) << "the menu music starts with the logo";
}

TEST_F(SetUpOrder, SavesFirstThenScreensThenServicesThenTheStore)
{
    trace.clear();
    GuiManager::shutdown();
    const std::vector<std::string> saves = {"Options", "EatenEntities", "LevelProgress", "PlayerProfiles"};
    EXPECT_EQ(steps("save "), saves);
    EXPECT_EQ(steps("delete screen "), ScreenRegistry::shutdownOrder());
    const std::vector<std::string> destroyed = {"HttpRequests",       "PlayerProfiles", "Options",       "Cheats",
                                                "DisplayModeList",    "LevelCatalogue", "LevelProgress", "SizeUnits",
                                                "MusicSystem",        "IntroLoop",      "SoundBank",     "SplashAds",
                                                "application manager"};
    EXPECT_EQ(steps("destroy "), destroyed);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "shut down store client");
    EXPECT_LT(positionOf("save PlayerProfiles"), positionOf("delete screen logoscreens"));
    EXPECT_LT(positionOf("delete screen confirmexitwindow"), positionOf("destroy HttpRequests"));
}

} // namespace

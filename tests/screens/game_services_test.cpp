// The services start and stop in the order the screens rely on: the options before
// the window they size, the profiles and progress after it, and at the end the
// records saved before anything is destroyed and the manager destroyed last.
#include "screens/game_services.h"

#include "tests/screens/screen_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GameServicesTest : public ScreenTest {
protected:
    void SetUp() override
    {
        setServiceTrace([this](const char* what) { order.emplace_back(what); });
        startAt(1024, 768);
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        setServiceTrace(nullptr);
    }

    std::vector<std::string> order;
};

TEST_F(GameServicesTest, StartInTheirOrder)
{
    const std::vector<std::string> expected = {
        "make store client", "make engine window", "make DisplayModeList", "make Options",   "make Cheats",
        "make SplashAds",    "make LevelProgress", "make IntroLoop",       "make SoundBank",
    };
    std::vector<std::string> made(order.begin(), order.begin() + std::min(order.size(), expected.size()));
    EXPECT_EQ(made, expected);
}

TEST_F(GameServicesTest, SaveThenStopInTheirOrder)
{
    order.clear();
    saveTheGame();
    GuiManager::shutdown();
    const std::vector<std::string> expected = {
        "save Options",           "save LevelProgress",    "save PlayerProfiles", "destroy HttpRequests",
        "destroy PlayerProfiles", "destroy Options",       "destroy Cheats",      "destroy DisplayModeList",
        "destroy LevelCatalogue", "destroy LevelProgress", "destroy SizeUnits",   "destroy MusicSystem",
        "destroy IntroLoop",      "destroy SoundBank",     "destroy SplashAds",   "destroy application manager",
    };
    EXPECT_EQ(order, expected);
}

} // namespace

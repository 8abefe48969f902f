// The whole game on its second run, set up and torn down as the program does it,
// against the loopback server: the main menu opens the advertisement, Escape brings
// the menu back, a link quits the game and opens only once the game has closed; and
// a game whose build names no server never touches the network.
#include "screens/game_services.h"
#include "tests/screens/online/advert_fixture.h"
#include "tests/screens/running_game.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class WholeGameWithFeed : public WholeGame {
public:
    void updateOnlineServices(OGUI::OstrelSteamworks*) override { SplashAds::instance()->update(); }
    void updateWebRequests() override { HttpRequests::instance()->update(); }
};

class SecondRun : public RunningGameTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ads.server.isRunning());
        if (withServer)
            ads.point();
        setServiceTrace([this](const char* step) { stepTimes[step] = wallClockSeconds(); });
        rememberOneEarlierRun();
        RunningGameTest::SetUp();
        if (HasFatalFailure())
            return;
        advert = screen<SplashAdWindow>(screen_names::kSplashAd);
        ASSERT_NE(advert, nullptr);
    }

    void TearDown() override
    {
        RunningGameTest::TearDown();
        setServiceTrace(nullptr);
    }

    GameHost& host() override { return feedGame; }

    // The logo skipped; the menu opens the advertisement as soon as it is up.
    void skipTheLogoToTheAdvert()
    {
        ASSERT_TRUE(stepUntil([this] { return settled(logo); }));
        click(logo);
        ASSERT_TRUE(stepUntil([this] { return settled(advert); }, 10.0)) << "no advertisement on the second run";
        stepFor(SplashAdWindow::kInputGuardSeconds + kStep);
    }

    bool withServer = true;
    AdvertServer ads;
    FakeOpener opener{std::string(std::getenv("HOME")) + "/opener"};
    WholeGameWithFeed feedGame;
    SplashAdWindow* advert = nullptr;
    std::map<std::string, double> stepTimes;
};

TEST_F(SecondRun, TheAdvertShowsAndEscapeReturnsToTheMainMenu)
{
    skipTheLogoToTheAdvert();
    EXPECT_FALSE(menu->isVisible());
    pressKey(KeyEscape);
    ASSERT_TRUE(stepUntil([this] { return settled(menu) && !advert->isVisible(); }));
    EXPECT_TRUE(menu->keepsFocus());
    EXPECT_EQ(SplashAds::instance()->getState(), SplashAds::Done);
    EXPECT_EQ(SplashAds::instance()->getPicture(), nullptr);
    // Play still leads on from the menu.
    click(menu->getPlayButton());
    EXPECT_TRUE(stepUntil([this] { return settled(nameEntry); }));
    GuiManager::shutdown();
    EXPECT_TRUE(opener.calls().empty());
}

// The link opens after the manager (and SDL with it) has gone, and the store client
// is shut down only after the pause that follows.
TEST_F(SecondRun, ALinkQuitsTheGameAndOpensOnceItHasClosed)
{
    skipTheLogoToTheAdvert();
    ASSERT_EQ(advert->getRegionButtons().size(), 2u);
    click(advert->getRegionButtons()[1].get());
    ASSERT_TRUE(stepUntil([this] { return window->isQuitRequested(); }));
    GuiManager::shutdown();

    const std::vector<OpenedLink> opened = opener.calls(1, 5.0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].address, kAdLink);
    ASSERT_TRUE(stepTimes.count("destroy application manager") && stepTimes.count("shut down store client"));
    EXPECT_GT(opened[0].at, stepTimes["destroy application manager"]);
    EXPECT_GE(stepTimes["shut down store client"] - opened[0].at, 1.9);
}

class SecondRunWithoutServer : public SecondRun {
protected:
    void SetUp() override
    {
        withServer = false;
        SecondRun::SetUp();
    }
};

TEST_F(SecondRunWithoutServer, TheShippedBuildMakesNoRequest)
{
    if (!SplashAds::buildBaseUrl().empty())
        GTEST_SKIP() << "this build names a splash server";
    reachTheMainMenu();
    stepFor(1.0);
    EXPECT_EQ(SplashAds::instance()->getState(), SplashAds::Idle);
    EXPECT_FALSE(HttpRequests::instance()->isNetworkStarted());
    EXPECT_FALSE(advert->isVisible());
    EXPECT_TRUE(ads.server.requests().empty());
}

} // namespace

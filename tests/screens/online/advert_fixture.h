#pragma once
// The second run of the game, as far as the advertisement goes: a loopback server
// offers one advertisement (a red picture with a region that continues and one that
// opens a link), the settings remember one earlier run, and the services run with the
// feed and its requests stepped as the game steps them. The main menu and the
// advertisement window are the real ones; a fake link opener is first on PATH.
#include "framework/data/paths.h"
#include "framework/ui/widgets/button.h"
#include "online/ads/splash_ads.h"
#include "online/web/http_requests.h"
#include "screens/online/splash_ad_window.h"
#include "screens/start/main_menu.h"
#include "tests/online/web/loopback_permit.h"
#include "tests/online/web/loopback_server.h"
#include "tests/screens/online/fake_opener.h"
#include "tests/screens/online/loopback_feed.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/picture_files.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

inline constexpr int kAdWidth = 200;
inline constexpr int kAdHeight = 100;
inline constexpr const char* kAdLink = "https://example.com/other-game?from=glomworld";

// Left half continues, right half opens the link; a "file:" region the feed drops.
inline std::string advertList(const std::string& link = kAdLink)
{
    return "<splashes><splash splashname=\"other\" url=\"ad.bmp\" showtimes=\"100\"><buttons>"
           "<button x1=\"0\" y1=\"0\" x2=\"100\" y2=\"100\" action=\"continue\"/>"
           "<button x1=\"100\" y1=\"0\" x2=\"200\" y2=\"100\" action=\"url\" url=\"" +
           link +
           "\"/>"
           "<button x1=\"0\" y1=\"0\" x2=\"50\" y2=\"50\" action=\"url\" url=\"file:///etc/passwd\"/>"
           "</buttons></splash></splashes>";
}

// The settings of a game that has been started once before.
inline void rememberOneEarlierRun()
{
    std::ofstream(Paths::instance()->userFolder() + "options.xml")
        << "<options ver13=\"true\"><display numruns=\"1\"/></options>";
}

// A loopback server with the advertisement on it, for the whole test.
class AdvertServer {
public:
    AdvertServer()
    {
        const Bytes picture = encodePicture(Picture(kAdWidth, kAdHeight, kRed), "bmp", 3);
        server.route("/splash_release.xml", LoopbackServer::ok(advertList()));
        server.route("/ad.bmp", LoopbackServer::ok(std::string(picture.begin(), picture.end())));
        allowLoopbackHttp(true);
    }
    ~AdvertServer() { setLoopbackSplashServer(""); }
    AdvertServer(const AdvertServer&) = delete;
    AdvertServer& operator=(const AdvertServer&) = delete;

    void point() { setLoopbackSplashServer(server.url("/")); }

    LoopbackServer server;
};

// The services with the feed's share of each step, which the game binding gives it.
class AdvertServices : public ScreensOnlyGame {
public:
    void updateOnlineServices(OGUI::OstrelSteamworks*) override { SplashAds::instance()->update(); }
    void updateWebRequests() override { HttpRequests::instance()->update(); }
};

class AdvertTest : public ScreenTest {
protected:
    void SetUp() override { startSecondRunAt(1024, 768); }

    void startSecondRunAt(int width, int height)
    {
        ASSERT_TRUE(ads.server.isRunning());
        ads.point();
        rememberOneEarlierRun();
        services.width = width;
        services.height = height;
        services.beforeStop = [this] { deleteScreens(); };
        startAt(width, height);
        if (HasFatalFailure())
            return;
        menu = add<MainMenu>();
        advert = add<SplashAdWindow>();
        showNow(menu);
    }

    GameHost& host() override { return services; }

    // The main menu has opened the advertisement and it has come to rest.
    void waitForTheAdvert()
    {
        ASSERT_TRUE(stepUntil([this] { return settled(advert); }, 10.0)) << "the advertisement never came up";
    }

    // Clicks and Escape count from now on.
    void passTheGuard() { stepFor(SplashAdWindow::kInputGuardSeconds + kStep); }

    OGUI::Button* region(size_t index) const { return advert->getRegionButtons().at(index).get(); }

    static bool pictureReleased() { return SplashAds::instance()->getPicture() == nullptr; }

    AdvertServer ads;
    FakeOpener opener{std::string(std::getenv("HOME")) + "/opener"};
    AdvertServices services;
    MainMenu* menu = nullptr;
    SplashAdWindow* advert = nullptr;
};

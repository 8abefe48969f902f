#pragma once
// Runs of the game as far as the advertisement feed goes, against the loopback
// server: each run counts itself in the settings, makes a new feed on the server,
// steps it until it settles and, when its picture is ready, shows and hides it as
// the main menu and the advertisement window would. A headless window gives the
// pictures their textures.
#include "framework/data/paths.h"
#include "online/ads/splash_ads.h"
#include "tests/gameplay/settings/fake_desktop.h"
#include "tests/online/web/web_fixture.h"
#include "tests/support/picture_files.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_folder.h"

#include <memory>
#include <string>

class SplashFeedTest : public WebTest {
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        ASSERT_TRUE(openHeadlessWindow(kWindowSize, window));
    }

    void TearDown() override
    {
        feed.reset();
        WebTest::TearDown();
        desktop.reset();
        window.reset();
        // The next test has a user folder of its own.
        Paths::destroyInstance();
    }

    // One run; returns the state the feed settled in before anything was shown.
    int runGame(bool showWhenReady = true)
    {
        feed.reset();
        HttpRequests::destroy();
        countRun();
        feed = std::make_unique<SplashAds>(server.url("/"));
        settle();
        const int settled = feed->getState();
        if (showWhenReady && feed->isReady()) {
            feed->markShown();
            feed->releaseAd();
        }
        return settled;
    }

    // The settings made afresh, which counts one more start of the game.
    void countRun()
    {
        desktop = std::make_unique<FakeDesktop>(1920, 1080, std::vector<DisplayModeInfo>{reported(1920, 1080, 32)});
        Options::instance();
    }

    void settle()
    {
        stepUntil([&] { return !isFetching(); }, [&] { feed->update(); });
    }

    bool isFetching() const
    {
        return feed->getState() == SplashAds::FetchingList || feed->getState() == SplashAds::FetchingPicture;
    }

    void serveList(const std::string& splashes) { server.route("/splash_release.xml", LoopbackServer::ok(splashes)); }
    void servePicture(const std::string& path, const Bytes& bytes)
    {
        server.route("/" + path, LoopbackServer::ok(std::string(bytes.begin(), bytes.end())));
    }

    const SplashShownRecord* shown(const std::string& name) const
    {
        for (auto it = feed->getShownRecords().rbegin(); it != feed->getShownRecords().rend(); ++it) {
            if (it->name == name)
                return &*it;
        }
        return nullptr;
    }

    std::string shownStatePath() const { return Paths::instance()->userFolder() + "splashads.xml"; }

    static constexpr int kWindowSize = 64;

    std::unique_ptr<KWindowSDL> window;
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<SplashAds> feed;
};

// A BMP of that size, padded with zeros at its end to exactly fileBytes.
inline Bytes pictureFile(int width, int height, size_t fileBytes = 0)
{
    Bytes bytes = encodePicture(Picture(width, height, kRed), "bmp", 3);
    if (fileBytes) {
        EXPECT_LE(bytes.size(), fileBytes);
        bytes.resize(fileBytes, 0);
    }
    return bytes;
}

inline std::string splash(const std::string& name, const std::string& url, const std::string& attributes = "",
                          const std::string& children = "")
{
    return "<splash splashname=\"" + name + "\" url=\"" + url + "\" " + attributes + ">" + children + "</splash>";
}

inline std::string splashes(const std::string& inside)
{
    return "<splashes>" + inside + "</splashes>";
}

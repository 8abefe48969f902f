// The display the settings choose: the default rule, the stored mode's check and the
// layout sizes that follow from the running display.
#include "gameplay/settings/options.h"

#include "framework/data/paths.h"
#include "tests/gameplay/settings/fake_desktop.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// This is the file that Options loads and saves; removing it makes the next Options a first start.
std::string optionsPath()
{
    return Paths::instance()->userFolder() + "options.xml";
}

// The last three fields are the expected choice. Its depth is the full-screen depth, since a
// default display is not windowed.
struct DefaultCase {
    const char* what;
    int desktopWidth;
    int desktopHeight;
    std::vector<DisplayModeInfo> modes;
    int width;
    int height;
    int depth;
};

// The desktop's shape decides the order of the candidates, and a candidate offered at 16 bits
// beats a later one at 32. On 1680 x 1050, full HD at 16 bits therefore wins over 1366 x 768 at
// 32, even though it is larger than the desktop. The desktop's own size is not a candidate in
// itself: 1600 x 1200 is offered twice here and not taken.
TEST(DefaultDisplay, AFirstStartPicksTheFirstOfferedCandidate)
{
    const DefaultCase cases[] = {
        {"a full-HD desktop offering its own size",
         1920,
         1080,
         {reported(1920, 1080, 32), reported(1024, 768, 32)},
         1920,
         1080,
         32},
        {"a 5:4 desktop skips the widescreen candidates",
         1280,
         1024,
         {reported(1920, 1080, 32), reported(1366, 768, 32), reported(1024, 768, 32)},
         1024,
         768,
         32},
        {"a 1440 x 900 desktop offering its size only at 16 bits",
         1440,
         900,
         {reported(1440, 900, 16), reported(1024, 768, 32)},
         1440,
         900,
         16},
        {"a 1280 x 800 desktop prefers its own size to full HD",
         1280,
         800,
         {reported(1920, 1080, 32), reported(1280, 800, 32)},
         1280,
         800,
         32},
        {"a 1366 x 768 desktop takes its own size at 16 bits",
         1366,
         768,
         {reported(1366, 768, 16), reported(1024, 768, 32)},
         1366,
         768,
         16},
        {"a 16:10 desktop takes full HD at 16 bits before 1366 x 768",
         1680,
         1050,
         {reported(1366, 768, 32), reported(1920, 1080, 16)},
         1920,
         1080,
         16},
        {"a widescreen desktop without full HD takes 1366 x 768",
         2560,
         1440,
         {reported(1024, 768, 32), reported(1366, 768, 32)},
         1366,
         768,
         32},
        {"a 4:3 desktop takes 800 x 600 before 1366 x 768",
         1600,
         1200,
         {reported(1366, 768, 32), reported(800, 600, 16)},
         800,
         600,
         16},
        {"a 4:3 desktop takes 1366 x 768 when nothing else fits",
         1600,
         1200,
         {reported(1366, 768, 16), reported(1600, 1200, 32)},
         1366,
         768,
         16},
        {"no candidate offered: 800 x 600 at 32 bits all the same",
         1600,
         1200,
         {reported(1600, 1200, 32)},
         800,
         600,
         32},
        {"nothing reported on a small desktop: its fallback mode", 1024, 600, {}, 800, 600, 32},
        {"nothing reported on a large desktop: its fallback mode", 1920, 1080, {}, 1024, 768, 32},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Options writes its file to the user folder, so a leftover would turn this case into a
        // later start. It has to go before instance() reads it.
        std::remove(optionsPath().c_str());
        FakeDesktop desktop(c.desktopWidth, c.desktopHeight, c.modes);
        const Options* options = Options::instance();

        // The running display and the saved one are separate sets of values. A first start must
        // fill both with the same choice.
        EXPECT_EQ(options->getScreenWidth(), c.width);
        EXPECT_EQ(options->getScreenHeight(), c.height);
        EXPECT_EQ(options->getWindowDepth(), c.depth);
        EXPECT_FALSE(options->isVsync());
        EXPECT_FALSE(options->isWindowed());
        EXPECT_EQ(options->getSavedWidth(), c.width);
        EXPECT_EQ(options->getSavedHeight(), c.height);
        EXPECT_EQ(options->getSavedDepth(), c.depth);
        EXPECT_FALSE(options->getSavedVsync());
        EXPECT_FALSE(options->getSavedWindowed());
        // A count of one confirms that no earlier options file was read.
        EXPECT_EQ(options->getNumRuns(), 1);
    }
}

// The bounds run from 800 x 600 to 4096 x 2160, both ends included. Full screen ignores the
// desktop's size, so even a 0 x 0 desktop allows 800 x 600. A window must also fit: at 600 high it
// needs 630, which is why a desktop height of 620 fails and 630 passes.
TEST(AllowedResolution, HoldsTheBoundsAndTheDesktopForWindows)
{
    struct Case {
        int desktopWidth;
        int desktopHeight;
        int width;
        int height;
        bool windowed;
        bool allowed;
    };
    const Case cases[] = {
        {1024, 620, 800, 600, false, true},     {1024, 620, 800, 600, true, false},
        {1024, 630, 800, 600, true, true},      {1024, 630, 1025, 600, true, false},
        {8192, 4320, 4096, 2160, false, true},  {8192, 4320, 4096, 2160, true, true},
        {8192, 4320, 4097, 2160, false, false}, {8192, 4320, 4096, 2161, false, false},
        {8192, 4320, 799, 600, false, false},   {8192, 4320, 800, 599, true, false},
        {8192, 4320, -800, -600, false, false}, {8192, 4320, 2147483647, 2147483647, true, false},
        {0, 0, 800, 600, false, true},
    };
    for (const Case& c : cases) {
        FakeDesktop desktop(c.desktopWidth, c.desktopHeight);
        EXPECT_EQ(Options::isAllowedResolution(c.width, c.height, c.windowed), c.allowed)
            << c.width << "x" << c.height << (c.windowed ? " windowed" : " full screen") << " on " << c.desktopWidth
            << "x" << c.desktopHeight;
    }
}

TEST(StoredDisplay, AModeTheDesktopNoLongerOffersGivesWayToTheDefault)
{
    {
        // The block ends the first run before the second begins. The fake's destructor destroys
        // Options, so the later instance() has to read the file, and it also uninstalls the
        // desktop. Were the two fakes alive together, the first one's end would remove the second.
        FakeDesktop desktop(1920, 1080, {reported(1920, 1080, 32), reported(1280, 720, 32)});
        Options* options = Options::instance();
        // 2560 x 1440 lies within the allowed bounds, so it is turned down because this desktop
        // does not report it.
        options->setSavedWidth(2560);
        options->setSavedHeight(1440);
        options->setSavedVsync(true);
        options->save();
    }
    FakeDesktop desktop(1920, 1080, {reported(1920, 1080, 32), reported(1280, 720, 32)});
    // The stored mode is checked while Options is created, so the capture must start before
    // instance().
    LogCapture log;
    const Options* options = Options::instance();
    EXPECT_TRUE(log.contains("failed resolution, setting to default"));
    EXPECT_EQ(options->getScreenWidth(), 1920);
    EXPECT_EQ(options->getScreenHeight(), 1080);
    // The default replaces the whole display, not just its size: vsync was stored as true and
    // comes back off. The saved width is corrected as well, so the rejected mode does not stay in
    // the settings.
    EXPECT_FALSE(options->isVsync());
    EXPECT_EQ(options->getSavedWidth(), 1920);
}

TEST(StoredDisplay, AWindowTooLargeForTheDesktopGivesWayToTheDefault)
{
    {
        FakeDesktop desktop(1920, 1080, {reported(1920, 1080, 32), reported(1280, 720, 32)});
        Options* options = Options::instance();
        // The desktop reports this size, so it would pass for full screen. As a window it needs
        // 1080 + 30 = 1110 pixels of height and has 1080. The default that replaces it is full
        // screen, hence the depth of 32 instead of the -1 of a window.
        options->setSavedWidth(1920);
        options->setSavedHeight(1080);
        options->setSavedWindowed(true);
        options->save();
    }
    FakeDesktop desktop(1920, 1080, {reported(1920, 1080, 32), reported(1280, 720, 32)});
    LogCapture log;
    const Options* options = Options::instance();
    EXPECT_TRUE(log.contains("failed resolution, setting to default"));
    EXPECT_FALSE(options->isWindowed());
    EXPECT_EQ(options->getWindowDepth(), 32);
}

TEST(StoredDisplay, AWindowThatFitsIsKept)
{
    {
        FakeDesktop desktop(1920, 1080, {reported(1280, 720, 32)});
        Options* options = Options::instance();
        // 720 + 30 = 750 fits in 1080, and the mode is reported, so the stored window passes both
        // checks.
        options->setSavedWidth(1280);
        options->setSavedHeight(720);
        options->setSavedWindowed(true);
        options->save();
    }
    FakeDesktop desktop(1920, 1080, {reported(1280, 720, 32)});
    const Options* options = Options::instance();
    EXPECT_TRUE(options->isWindowed());
    // A windowed display gives -1 as its depth, whatever depths the mode was reported with.
    EXPECT_EQ(options->getWindowDepth(), -1);
    EXPECT_EQ(options->getScreenWidth(), 1280);
}

// A screen is small when it is under 1024 wide or under 768 high: 1280 x 720 fails by height and
// 1023 x 768 by width. Small screens use 800 x 600 for everything. The others use 1024 x 768, with
// a wide width that follows the screen up to 1366: 1280 stays 1280, and 1920 becomes 1366.
TEST(Layout, FollowsTheRunningDisplay)
{
    FakeDesktop desktop(1920, 1080);
    Options* options = Options::instance();
    struct Case {
        int width;
        int height;
        bool small;
        int layoutWidth;
        int layoutHeight;
        int wideWidth;
    };
    const Case cases[] = {
        {1920, 1080, false, 1024, 768, 1366}, {1280, 800, false, 1024, 768, 1280}, {1280, 720, true, 800, 600, 800},
        {1024, 768, false, 1024, 768, 1024},  {1023, 768, true, 800, 600, 800},    {1366, 768, false, 1024, 768, 1366},
        {800, 600, true, 800, 600, 800},
    };
    for (const Case& c : cases) {
        // The layout is asked from the same Options object after each change, so its sizes must
        // follow the running display without a reload.
        options->setRunningDisplay(c.width, c.height, false);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(options->isSmallScreen(), c.small);
        EXPECT_EQ(options->getLayoutWidth(), c.layoutWidth);
        EXPECT_EQ(options->getLayoutHeight(), c.layoutHeight);
        EXPECT_EQ(options->getWideLayoutWidth(), c.wideWidth);
    }
}

TEST(RunningDisplay, OnlyTheWindowedFlagChangesWhileRunning)
{
    FakeDesktop desktop(1920, 1080, {reported(1920, 1080, 32)});
    Options* options = Options::instance();
    // The setters for saved values leave the running display alone, so the width stays 1920 and
    // the depth 32.
    options->setSavedWidth(1280);
    options->setSavedDepth(16);
    EXPECT_EQ(options->getScreenWidth(), 1920);
    EXPECT_EQ(options->getWindowDepth(), 32);

    // This works the other way round: the running flag changes at once, which turns the depth from
    // 32 to -1, while the saved flag keeps its old value.
    options->setWindowed(true);
    EXPECT_TRUE(options->isWindowed());
    EXPECT_EQ(options->getWindowDepth(), -1);
    EXPECT_FALSE(options->getSavedWindowed());
}

} // namespace

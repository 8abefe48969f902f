/*
 * Checks how the display-mode list turns the modes a desktop reports into one list for full screen
 * and one for windows. The tests install a FakeDesktop with a chosen size and chosen reports, then
 * call instance(), which enumerates them through the static callback. The fake must be installed
 * first, since the list is filled when it is created, and its destructor drops the list again, so
 * pointers to it last no longer than the fake. Results are compared as text made by describe(),
 * which shows order and depths together.
 */
#include "gameplay/settings/display_mode_list.h"

#include "tests/gameplay/settings/fake_desktop.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Modes = DisplayModeList::Modes;

// An entry reads like "1920x1080 16 32; ", with 16 before 32 whatever order they were reported in.
// An empty list gives an empty string.
std::string describe(const Modes& modes)
{
    std::string text;
    for (const DisplayMode& mode : modes) {
        text += std::to_string(mode.width) + "x" + std::to_string(mode.height);
        text += mode.has16 ? " 16" : "";
        text += mode.has32 ? " 32" : "";
        text += "; ";
    }
    return text;
}

// The last two fields are the expected describe() texts; an empty windowed text means that no mode
// may be offered for a window.
struct ListCase {
    const char* what;
    int desktopWidth;
    int desktopHeight;
    std::vector<DisplayModeInfo> reports;
    const char* fullscreen;
    const char* windowed;
};

TEST(DisplayModeList, CollectsTheDesktopsModes)
{
    // Windowed modes must also leave 30 pixels of height: on the 1366 x 768 desktop, 720 + 30 =
    // 750 fits but 768 + 30 = 798 does not. When no full-screen mode is left, a single fallback at
    // 32 bits is put in that list alone, sized by the desktop: 800 x 600 for 1024 x 600, but 1024
    // x 768 for 1920 x 1080.
    const ListCase cases[] = {
        {"one resolution at two depths is one entry with both",
         2560,
         1440,
         {reported(1920, 1080, 32), reported(1920, 1080, 16)},
         "1920x1080 16 32; ",
         "1920x1080 16 32; "},
        {"modes keep the order first reported; repeats only add depths",
         2560,
         1440,
         {reported(1280, 720, 16), reported(1024, 768, 32), reported(1280, 720, 16), reported(1024, 768, 32),
          reported(1280, 720, 32)},
         "1280x720 16 32; 1024x768 32; ",
         "1280x720 16 32; 1024x768 32; "},
        {"a depth other than 16 or 32 lists nothing",
         1920,
         1080,
         {reported(1024, 768, 8), reported(1280, 720, 24)},
         "1024x768 32; ",
         ""},
        {"a resolution first seen at an unkept depth is listed when a kept one comes",
         1920,
         1080,
         {reported(1280, 720, 8), reported(1280, 720, 32)},
         "1280x720 32; ",
         "1280x720 32; "},
        {"too small a mode is listed nowhere, and the fallback takes its place",
         1920,
         1080,
         {reported(640, 480, 32), reported(800, 599, 32), reported(799, 600, 32)},
         "1024x768 32; ",
         ""},
        {"the desktop's own size leaves no room for a title bar in a window",
         1366,
         768,
         {reported(1366, 768, 32), reported(1280, 720, 32)},
         "1366x768 32; 1280x720 32; ",
         "1280x720 32; "},
        {"sizes beyond the largest allowed are listed nowhere",
         8192,
         4320,
         {reported(4096, 2160, 32), reported(4097, 2160, 32), reported(4096, 2161, 32)},
         "4096x2160 32; ",
         "4096x2160 32; "},
        {"nothing reported on a small desktop falls back to 800 x 600", 1024, 600, {}, "800x600 32; ", ""},
        {"nothing reported on a large desktop falls back to 1024 x 768", 1920, 1080, {}, "1024x768 32; ", ""},
        {"a desktop of no size still gets a mode", 0, 0, {}, "800x600 32; ", ""},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The fake lives for one pass of the loop. Its end destroys the list, so the next
        // instance() enumerates the next case's reports instead of returning the old modes.
        FakeDesktop desktop(c.desktopWidth, c.desktopHeight, c.reports);
        const DisplayModeList* list = DisplayModeList::instance();
        EXPECT_EQ(describe(list->fullscreenModes()), c.fullscreen);
        EXPECT_EQ(describe(list->windowedModes()), c.windowed);
        EXPECT_EQ(list->desktopWidth(), c.desktopWidth);
        EXPECT_EQ(list->desktopHeight(), c.desktopHeight);
    }
}

TEST(DisplayModeList, TheFallbackIsLoggedAndGivesNoWindowedMode)
{
    LogCapture log;
    FakeDesktop desktop(1920, 1080);
    // 1024 x 768 would fit in a window here, as 768 + 30 = 798 is below 1080. It is missing
    // because the fallback is not added to the windowed list, not for lack of room.
    EXPECT_FALSE(DisplayModeList::instance()->hasMode(1024, 768, DisplayModeList::anyDepth, true));
    EXPECT_TRUE(DisplayModeList::instance()->hasMode(1024, 768, 32, false));
    EXPECT_TRUE(log.contains("no usable full-screen mode"));
}

// The widths run from 800 to 949. The first hundred fill the list, so 899 is the last one kept and
// 900 is dropped.
TEST(DisplayModeList, KeepsAHundredResolutionsYetStillRecordsDepthsOfListedOnes)
{
    std::vector<DisplayModeInfo> reports;
    const int reportedCount = 150;
    for (int i = 0; i < reportedCount; ++i)
        reports.push_back(reported(800 + i, 600, 32));
    // This report arrives when the list is full. It must still add its depth to the 800 x 600
    // entry, so the limit may stop new resolutions but not the search for listed ones.
    reports.push_back(reported(800, 600, 16));
    // The desktop is large enough for the whole range in a window, so the windowed list reaches
    // the same limit.
    FakeDesktop desktop(4096, 2160, reports);

    const DisplayModeList* list = DisplayModeList::instance();
    ASSERT_EQ(list->fullscreenModes().size(), DisplayModeList::maxModes);
    ASSERT_EQ(list->windowedModes().size(), DisplayModeList::maxModes);
    EXPECT_EQ(list->fullscreenModes().back().width, 800 + 99);
    EXPECT_FALSE(list->hasMode(800 + 100, 600, DisplayModeList::anyDepth, false));
    EXPECT_TRUE(list->hasMode(800, 600, 16, false));
    EXPECT_TRUE(list->hasMode(800, 600, 16, true));
}

// findMode() works on the list it is given, so no desktop is installed. anyDepth is a value of its
// own: a depth of 0 or 24 is looked up as such and finds nothing.
TEST(DisplayModeList, FindsAResolutionByDepth)
{
    // has32 is left at its default, which must be false for the 32-bit lookup below to fail.
    DisplayMode only16;
    only16.width = 1024;
    only16.height = 768;
    only16.has16 = true;
    const Modes list = {only16};
    struct Case {
        int width;
        int height;
        int depth;
        bool found;
    };
    const Case cases[] = {
        {1024, 768, DisplayModeList::anyDepth, true},
        {1024, 768, 16, true},
        {1024, 768, 32, false},
        {1024, 768, 24, false},
        {1024, 768, 0, false},
        {768, 1024, DisplayModeList::anyDepth, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayModeList::findMode(c.width, c.height, c.depth, list), c.found)
            << c.width << "x" << c.height << " at " << c.depth;
    EXPECT_FALSE(DisplayModeList::findMode(1024, 768, DisplayModeList::anyDepth, Modes{}));
}

TEST(DisplayModeList, IgnoresReportsOutsideItsOwnEnumeration)
{
    FakeDesktop desktop(1920, 1080, {reported(1280, 720, 32)});
    const DisplayModeList* list = DisplayModeList::instance();
    // instance() has finished its enumeration by now, so this report is out of turn although its
    // size and depth are usable. The callback still returns true, for a null pointer as well, and
    // leaves the list as it was.
    const DisplayModeInfo late = reported(1600, 900, 32);
    EXPECT_TRUE(DisplayModeList::onModeReported(&late));
    EXPECT_TRUE(DisplayModeList::onModeReported(nullptr));
    EXPECT_EQ(describe(list->fullscreenModes()), "1280x720 32; ");
}

} // namespace

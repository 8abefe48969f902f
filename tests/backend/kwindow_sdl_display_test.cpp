/*
 * Checks what KWindowSDL reports about the desktop by asking SDL the same questions and comparing
 * the answers. Fixture tests run with SDL started; the plain TEST cases leave its video off, so
 * SDL's display calls fail and the fallbacks show. The enumeration tests share one callback and
 * its variables, so both clear the list before they run.
 */
#include "tests/backend/kwindow_sdl_fixture.h"
#include "tests/support/log_capture.h"

#include <vector>

TEST(KWindowSDLDesktop, FallbacksWhenSdlCannotTell)
{
    KWindowSDL window; // SDL's video is not started
    LogCapture log;
    EXPECT_EQ(window.getDesktopWidth(), 1920);
    EXPECT_EQ(window.getDesktopHeight(), 1080);
    EXPECT_EQ(window.getDesktopRefreshRate(), 60);
    // The size is far beyond the 1920 by 1080 fallback, so an unknown desktop counts as big enough
    // and is not compared with it.
    EXPECT_TRUE(window.fitsDesktop(100000, 100000));
    EXPECT_EQ(log.count("SDL_GetDesktopDisplayMode failed: "), 4);
}

TEST_F(KWindowSDLTest, DesktopIsDisplayZerosMode)
{
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
    EXPECT_EQ(window->getDesktopWidth(), mode.w);
    EXPECT_EQ(window->getDesktopHeight(), mode.h);
    EXPECT_EQ(window->getDesktopRefreshRate(), mode.refresh_rate);
}

TEST_F(KWindowSDLTest, FitsDesktopLeavesRoomForATitleBar)
{
    const int w = window->getDesktopWidth();
    const int h = window->getDesktopHeight();
    // Thirty rows are kept free but no columns: on a desktop 768 high, 738 fits and 739 does not.
    EXPECT_TRUE(window->fitsDesktop(w, h - 30));
    EXPECT_FALSE(window->fitsDesktop(w, h - 29));
    EXPECT_FALSE(window->fitsDesktop(w + 1, h - 30));
    EXPECT_TRUE(window->fitsDesktop(800, 600));
}

namespace {
std::vector<DisplayModeInfo> reported;
bool keepGoing = true;

bool onMode(const DisplayModeInfo* mode)
{
    reported.push_back(*mode);
    return keepGoing;
}
} // namespace

TEST_F(KWindowSDLTest, EnumeratesDisplayModesWith24BitsAs32)
{
    const int count = SDL_GetNumDisplayModes(0);
    ASSERT_GT(count, 0);
    reported.clear();
    keepGoing = false; // the answer does not stop the enumeration
    EXPECT_EQ(window->enumerateDisplayModes(&onMode), 0);
    ASSERT_EQ(static_cast<int>(reported.size()), count);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        ASSERT_EQ(SDL_GetDisplayMode(0, i, &mode), 0);
        const int bits = SDL_BITSPERPIXEL(mode.format);
        EXPECT_EQ(reported[i].width, mode.w);
        EXPECT_EQ(reported[i].height, mode.h);
        // SDL counts colour bits, so a format with 8 bits per channel stored in four bytes reports
        // 24.
        EXPECT_EQ(reported[i].bitsPerPixel, bits == 24 ? 32 : bits);
        EXPECT_EQ(reported[i].refreshRate, mode.refresh_rate);
    }
    keepGoing = true;
    // The callback's answer shows in the result: false gave 0 above, true gives 1.
    EXPECT_EQ(window->enumerateDisplayModes(&onMode), 1);
}

TEST(KWindowSDLDesktop, NoDisplayGivesSdlsNegativeCount)
{
    KWindowSDL window;
    LogCapture log;
    reported.clear();
    EXPECT_LT(window.enumerateDisplayModes(&onMode), 0);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(log.contains("SDL_GetNumDisplayModes failed: "));
}

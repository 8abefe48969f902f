/*
 * Covers the log output, the creation of windows and pictures, the render driver hint and the
 * naming of high-resolution files. The renderer type and SDL's hints are global, so the tests that
 * depend on them set or reset them first. Log lines are read through a capture that lives as long
 * as its test.
 */
#include "backend/kgraphic_sdl.h"
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

TEST(KPTKLog, PercentInsideTheTextIsPrintedAsWritten)
{
    LogCapture log;
    // The text is formatted once. If the result were used as a format again, its %d and %s would
    // read arguments that do not exist.
    KPTK::logText("%s", "levels/level%d_%s.xml");
    KPTK::logText("loaded %d of %s", 3, "100%");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "levels/level%d_%s.xml");
    EXPECT_EQ(log.lines()[1], "loaded 3 of 100%");
}

TEST(KPTKLog, LongLineIsCutAt2047Characters)
{
    LogCapture log;
    const std::string longText(3000, 'x');
    KPTK::logText("%s", longText.c_str());
    // The remaining 953 characters are dropped, not carried over to a second line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], std::string(2047, 'x'));
}

TEST(KPTKLog, EnableLogOnlyWritesItsStubLine)
{
    LogCapture log;
    KPTK::enableLog("/nonexistent/verboselog.txt", "Glomworld", "1", false);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "!!!KPTK::enableLog stub.");
}

TEST(KPTKFactory, PicturesNeedAWindowOfRendererTypeZero)
{
    // Set by hand because the value is static and an earlier window may have changed it.
    KPTK::rendererType = -1;
    EXPECT_EQ(KPTK::newGraphic(), nullptr);
    EXPECT_EQ(KPTK::newWindow(1), nullptr);
    EXPECT_EQ(KPTK::rendererType, -1);

    // Creating a window of type 0 records the type, and that is what lets newGraphic succeed
    // afterwards. The picture is declared later, so it is destroyed before the window.
    std::unique_ptr<KWindowSDL> window(KPTK::newWindow(0));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(KPTK::rendererType, 0);
    EXPECT_EQ(window->getSDLWindow(), nullptr); // made, not opened
    std::unique_ptr<KGraphicSDL> picture(KPTK::newGraphic());
    EXPECT_NE(picture, nullptr);
}

TEST(KPTKRenderDriver, HintsTheChosenDriver)
{
    SDL_ResetHints();
    KPTK::setRenderDriver(0);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_DRIVER), "opengl");
    KPTK::setRenderDriver(1);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_DRIVER), "direct3d");
    // An unknown number leaves the previous choice in place.
    KPTK::setRenderDriver(7);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_DRIVER), "direct3d");
}

TEST(KPTKRenderDriver, RefusedHintIsLogged)
{
    // An environment override makes SDL refuse the hint.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    LogCapture log;
    KPTK::setRenderDriver(0);
    KPTK::setRenderDriver(1);
    // Removed before the first assertion, so a failure cannot leave the override behind for other
    // tests.
    unsetenv("SDL_RENDER_DRIVER");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "render_driver opengl not supported");
    EXPECT_EQ(log.lines()[1], "render_driver direct3d not supported");
}

TEST(MakeHiResName, PutsThePrefixBeforeTheFilePart)
{
    struct Case {
        const char* path;
        const char* expected;
    };
    // Whichever slash comes last, forward or backward, marks the start of the file part. Without a
    // file part the prefix simply ends the name.
    const Case cases[] = {
        {"graphics/ball.png", "graphics/ipad3res_ball.png"},
        {"ball.png", "ipad3res_ball.png"},
        {"assets\\graphics/ball.png", "assets\\graphics/ipad3res_ball.png"},
        {"assets/graphics\\ball.png", "assets/graphics\\ipad3res_ball.png"},
        {"graphics/", "graphics/ipad3res_"},
        {"", "ipad3res_"},
    };
    for (const Case& c : cases) {
        char out[64];
        makeHiResName(out, sizeof out, c.path);
        EXPECT_STREQ(out, c.expected) << c.path;
    }
}

TEST(MakeHiResName, NeverWritesPastTheOutputBuffer)
{
    char out[12];
    std::memset(out, '#', sizeof out);
    // A size of 8 holds seven characters and the terminator. The byte after it must keep its mark.
    makeHiResName(out, 8, "graphics/ball.png");
    EXPECT_STREQ(out, "graphic");
    EXPECT_EQ(out[8], '#');

    // One byte has room for the terminator alone; with size 0, below, not even that may be
    // written.
    makeHiResName(out, 1, "graphics/ball.png");
    EXPECT_STREQ(out, "");

    out[0] = '#';
    makeHiResName(out, 0, "graphics/ball.png");
    EXPECT_EQ(out[0], '#');

    // A null path is treated like an empty one.
    makeHiResName(out, sizeof out, nullptr);
    EXPECT_STREQ(out, "ipad3res_");
}

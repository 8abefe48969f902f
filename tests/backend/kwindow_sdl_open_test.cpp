/*
 * Opens windows on SDL's headless driver and checks what opening sets up, what drawing leaves in
 * the pixels and what deleting the window takes down. Opening publishes shared state through
 * KWindowSDL's static members and KMiscTools, and deletion clears it, so one window must be gone
 * before the next test starts. The plain TEST cases change environment variables first and then
 * start SDL, an order the fixture's SetUp would not allow.
 */
#include "backend/engine_input.h"
#include "backend/kmisc_tools.h"
#include "tests/backend/kwindow_sdl_fixture.h"
#include "tests/support/log_capture.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

TEST_F(KWindowSDLTest, OpensInTheOffscreenDriverAndDeletingEndsSdl)
{
    ASSERT_TRUE(open(320, 240));
    EXPECT_EQ(KWindowSDL::current, window.get());
    EXPECT_NE(window->getSDLWindow(), nullptr);
    ASSERT_NE(window->getRenderer(), nullptr);
    EXPECT_EQ(window->getWidth(), 320);
    EXPECT_EQ(window->getHeight(), 240);

    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(window->getRenderer(), &info), 0);
    EXPECT_STREQ(KMiscTools::rendererName(), info.name);
    // Mix_QuerySpec returns how many times the audio device has been opened, so 1 means once and
    // 0, after deletion, means closed.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1);

    window.reset();
    EXPECT_EQ(KWindowSDL::current, nullptr);
    EXPECT_EQ(KWindowSDL::whiteTexture, nullptr);
    EXPECT_STREQ(KMiscTools::rendererName(), "RendererNA");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
    // The audio device opened with the window is closed with it.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

TEST_F(KWindowSDLTest, WhiteTextureIsOneOpaqueWhitePixel)
{
    ASSERT_TRUE(open());
    SDL_Texture* white = KWindowSDL::whiteTexture;
    ASSERT_NE(white, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(white, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    // Starts as the opposite of the expected mode, so a query that fills in nothing fails the
    // test.
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(white, &scale);
    EXPECT_EQ(scale, SDL_ScaleModeNearest);

    SDL_Renderer* renderer = window->getRenderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // The single pixel is stretched over columns and rows 4 to 11: (6, 6) lies inside, (1, 1)
    // keeps the black clear.
    const SDL_Rect spot{4, 4, 8, 8};
    SDL_RenderCopy(renderer, white, nullptr, &spot);
    EXPECT_EQ(readPixel(renderer, 6, 6), kWhite);
    EXPECT_EQ(readPixel(renderer, 1, 1), kBlack);
}

TEST_F(KWindowSDLTest, VsyncWishBecomesTheRendererHint)
{
    // Has to be set before opening, because SDL reads the hint when the renderer is created.
    // TearDown sets the static back to false.
    KWindowSDL::vsyncWanted = true;
    ASSERT_TRUE(open());
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_VSYNC), "1");
}

TEST_F(KWindowSDLTest, OpeningTwiceIsRefused)
{
    ASSERT_TRUE(open());
    SDL_Window* first = window->getSDLWindow();
    // Created after the first opening, so the one line counted belongs to the refused second call.
    LogCapture log;
    EXPECT_FALSE(open());
    EXPECT_EQ(window->getSDLWindow(), first);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(KWindowSDLTest, ClearUsesTheClearColourBytes)
{
    ASSERT_TRUE(open());
    // 0.5 * 255 is 127.5 and is cut to 127, not rounded to 128; the negative channel is clamped to
    // 0.
    window->setClearColor(1.0f, 0.5f, -0.2f, 1.0f);
    window->setView(0.0f, 0.0f, 0.0f, 1.0f, true);
    EXPECT_EQ(readPixel(window->getRenderer(), 10, 10), (Rgba{255, 127, 0, 255}));

    window->setClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    window->setView(0.0f, 0.0f, 0.0f, 1.0f, false); // no clear asked: pixels stay
    EXPECT_EQ(readPixel(window->getRenderer(), 10, 10), (Rgba{255, 127, 0, 255}));
}

TEST_F(KWindowSDLTest, ClipIsInWindowPixelsAndTruncated)
{
    ASSERT_TRUE(open());
    SDL_Renderer* renderer = window->getRenderer();
    window->setView(50.0f, 50.0f, 30.0f, 2.0f, false); // the clip ignores the view
    // The arguments are two corners, not a corner and a size: 110.9 - 10.7 gives width 100 and
    // 70.5 - 20.2 gives height 50 after truncation.
    window->setClip(true, 10.7f, 20.2f, 110.9f, 70.5f);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    EXPECT_EQ(clip.x, 10);
    EXPECT_EQ(clip.y, 20);
    EXPECT_EQ(clip.w, 100);
    EXPECT_EQ(clip.h, 50);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer));

    window->setClip(false, 0, 0, 0, 0);
    EXPECT_FALSE(SDL_RenderIsClipEnabled(renderer));
}

TEST(KWindowSDLOpen, WithoutAnAudioDeviceTheWindowStillOpens)
{
    // Copied into a string, because setenv may invalidate the pointer getenv returned.
    const std::string savedDriver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    ASSERT_TRUE(startSdl());
    LogCapture log;
    auto window = std::unique_ptr<KWindowSDL>(KPTK::newWindow(0));
    // Sound is optional: the mixer's failure is logged and openWindow still returns true.
    EXPECT_TRUE(window->openWindow(320, 240, -1, true, "silent", 0));
    EXPECT_TRUE(log.contains("SDL_mixer could not initialize! SDL_mixer Error: "));
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_NE(KWindowSDL::whiteTexture, nullptr);
    window.reset();
    setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
}

TEST(KWindowSDLOpen, WithoutARendererOpeningFailsButTheWindowIsCurrent)
{
    // No GL library: the accelerated renderers cannot start.
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so", 1);
    setenv("SDL_OPENGL_LIBRARY", "/nonexistent/libGL.so", 1);
    ASSERT_TRUE(startSdl());
    LogCapture log;
    auto window = std::unique_ptr<KWindowSDL>(KPTK::newWindow(0));
    EXPECT_FALSE(window->openWindow(320, 240, -1, true, "no renderer", 0));
    EXPECT_TRUE(log.contains("Renderer could not be created! SDL Error: "));
    // The missing renderer does not end opening at once: the texture is still tried, current is
    // set and the key tables are built although the result is false.
    EXPECT_TRUE(log.contains("Unable to create white texture! SDL Error: "));
    EXPECT_FALSE(log.contains("SDL_mixer"));
    EXPECT_EQ(KWindowSDL::current, window.get());
    EXPECT_EQ(KWindowSDL::whiteTexture, nullptr);
    EXPECT_EQ(window->getRenderer(), nullptr);
    EXPECT_STREQ(KMiscTools::rendererName(), "RendererNA");
    EXPECT_EQ(KInput::engineKeyForScancode(SDL_SCANCODE_A), 25); // input is set up all the same
    window.reset();
    EXPECT_EQ(KWindowSDL::current, nullptr);
    unsetenv("SDL_VIDEO_EGL_DRIVER");
    unsetenv("SDL_OPENGL_LIBRARY");
}

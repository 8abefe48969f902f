#pragma once
// The screen the pixel tests draw on and read back: a headless size x size window on
// SDL's OpenGL renderer (the software renderer rounds differently, so what it shows
// proves nothing), SDL started with the subsystems the game starts.
//
// Header only, unlike the rest of tests/support: the platform tests link the support
// library without the back-end.
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "tests/support/pixels.h"
#include "tests/support/system_libraries.h"
#include "tests/support/test_folder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

inline constexpr Uint32 kGameSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

inline testing::AssertionResult startSdl()
{
    keepSystemLibrariesLoaded();
    if (SDL_Init(kGameSubsystems) != 0)
        return testing::AssertionFailure() << "SDL_Init: " << SDL_GetError();
    return testing::AssertionSuccess();
}

// The renderer's current target, read before presenting.
inline Picture readPixels(SDL_Renderer* renderer, int width, int height)
{
    Picture screen(width, height);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, screen.pixels.data(),
                                   width * static_cast<int>(sizeof(Rgba))),
              0)
        << SDL_GetError();
    return screen;
}

inline Rgba readPixel(SDL_Renderer* renderer, int x, int y)
{
    const SDL_Rect one{x, y, 1, 1};
    Rgba pixel;
    EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(Rgba)), 0) << SDL_GetError();
    return pixel;
}

inline void clearScreen(SDL_Renderer* renderer, Rgba colour)
{
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
    SDL_RenderClear(renderer);
}

inline testing::AssertionResult openHeadlessWindow(int size, std::unique_ptr<KWindowSDL>& window)
{
    if (testing::AssertionResult started = startSdl(); !started)
        return started;
    window.reset(KPTK::newWindow(0));
    if (!window || !window->openWindow(size, size, -1, true, "Glomworld test", 0))
        return testing::AssertionFailure() << "no window: " << SDL_GetError();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(window->getRenderer(), &info) != 0)
        return testing::AssertionFailure() << "no renderer: " << SDL_GetError();
    if (std::strcmp(info.name, "software") == 0)
        return testing::AssertionFailure() << "only the software renderer is available";
    return testing::AssertionSuccess();
}

// A black kSize x kSize screen and the test folder for the pictures drawn on it.
class RenderTest : public testing::Test {
protected:
    static constexpr int kSize = 256;

    void SetUp() override
    {
        ASSERT_TRUE(openHeadlessWindow(kSize, window));
        folder = testFolder();
        clear(kBlack);
    }

    // Whatever holds a texture goes before the window, which takes the renderer.
    void TearDown() override { window.reset(); }

    void clear(Rgba colour) { clearScreen(window->getRenderer(), colour); }
    Picture readScreen() { return readPixels(window->getRenderer(), kSize, kSize); }
    Rgba pixel(int x, int y) { return readPixel(window->getRenderer(), x, y); }
    // The box around what differs from the background; empty when nothing does.
    Box paintedBox(Rgba background = kBlack) { return readScreen().paintedBox(background); }

    std::unique_ptr<KWindowSDL> window;
    std::string folder;
};

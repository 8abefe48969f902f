#pragma once
// The window the pixel tests draw on: size x size, windowed, on SDL's OpenGL
// renderer (the software renderer rounds differently, so what it shows proves
// nothing). SDL is started with the subsystems the game starts.
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "tests/support/system_libraries.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

inline testing::AssertionResult openHeadlessWindow(int size, std::unique_ptr<KWindowSDL>& window)
{
    keepSystemLibrariesLoaded();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0)
        return testing::AssertionFailure() << "SDL_Init: " << SDL_GetError();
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

// The test's own fresh folder (the test entry points HOME at it), ending with '/'.
inline std::string testFolder()
{
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "/tmp") + "/";
}

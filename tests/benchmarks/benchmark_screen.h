#pragma once
// What every drawing benchmark starts with: the headless drivers, an open engine
// window of the given size and a fresh folder for the pictures it draws from.
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

// False when no window could be opened; folder ends in '/', empty when none was made.
inline bool openBenchmarkScreen(int width, int height, std::unique_ptr<KWindowSDL>& window, std::string& folder)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    window.reset(KPTK::newWindow(0));
    const bool opened = window && window->openWindow(width, height, -1, true, "Glomworld benchmark", 0);
    char pattern[] = "/tmp/glombench-XXXXXX";
    if (const char* made = mkdtemp(pattern))
        folder = std::string(made) + "/";
    return opened;
}

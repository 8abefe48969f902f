// Desktop and display-mode queries, and full screen.
#include "backend/kwindow_sdl.h"

#include "backend/kptk.h"

bool KWindowSDL::desktopMode(SDL_DisplayMode& mode)
{
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
        return true;
    KPTK::logText("SDL_GetDesktopDisplayMode failed: %s", SDL_GetError());
    return false;
}

int KWindowSDL::getDesktopWidth()
{
    SDL_DisplayMode mode;
    return desktopMode(mode) ? mode.w : 1920;
}

int KWindowSDL::getDesktopHeight()
{
    SDL_DisplayMode mode;
    return desktopMode(mode) ? mode.h : 1080;
}

int KWindowSDL::getDesktopRefreshRate()
{
    SDL_DisplayMode mode;
    return desktopMode(mode) ? mode.refresh_rate : 60;
}

// A windowed size must leave room for the title bar.
bool KWindowSDL::fitsDesktop(int width, int height)
{
    SDL_DisplayMode mode;
    if (!desktopMode(mode))
        return true;
    return mode.w >= width && mode.h >= height + 30;
}

int KWindowSDL::enumerateDisplayModes(DisplayModeCallback callback)
{
    const int count = SDL_GetNumDisplayModes(0);
    if (count < 0)
        KPTK::logText("SDL_GetNumDisplayModes failed: %s", SDL_GetError());
    int result = count;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0) {
            KPTK::logText("SDL_GetDisplayMode failed: %s", SDL_GetError());
            continue;
        }
        int bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
        if (bits == 24)
            bits = 32;
        const DisplayModeInfo info{mode.w, mode.h, bits, mode.refresh_rate};
        if (callback)
            result = callback(&info) ? 1 : 0;
    }
    return result;
}

bool KWindowSDL::setFullscreen(bool on)
{
    if (!sdlWindow_)
        return false;
    return SDL_SetWindowFullscreen(sdlWindow_, on ? SDL_WINDOW_FULLSCREEN : 0) == 0;
}

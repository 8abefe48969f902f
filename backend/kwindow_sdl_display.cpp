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

// Exact sizes only: SDL's closest mode may be another size, and a driver that lists a
// mode of no size takes any size without showing it full screen.
bool KWindowSDL::displayListsMode(int width, int height)
{
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0 && mode.w == width && mode.h == height)
            return true;
    }
    return false;
}

// Asked for a mode the display lacks, SDL switches to another one, and the picture
// lands in a corner of the screen (or, where nothing makes the window full screen,
// partly off it). The desktop's own size is always there to cover, scaled.
KWindowSDL::WindowShape KWindowSDL::windowShapeFor(int width, int height, bool windowed)
{
    if (windowed)
        return {width, height, 0};
    SDL_DisplayMode desktop;
    if (!desktopMode(desktop) || (desktop.w == width && desktop.h == height) || displayListsMode(width, height))
        return {width, height, SDL_WINDOW_FULLSCREEN};
    KPTK::logText("The display has no %dx%d mode; the game is scaled to the desktop's %dx%d", width, height, desktop.w,
                  desktop.h);
    return {desktop.w, desktop.h, SDL_WINDOW_FULLSCREEN_DESKTOP};
}

// Over the desktop the game still draws, and reads the pointer, in its own size: SDL
// scales the picture into the middle, between even bars, and maps the pointer back.
void KWindowSDL::scalePictureToWindow(bool scaled)
{
    if (!renderer_)
        return;
    const bool fits = scaled && width_ > 0 && height_ > 0;
    if (SDL_RenderSetLogicalSize(renderer_, fits ? width_ : 0, fits ? height_ : 0) != 0)
        KPTK::logText("The picture could not be fitted to the window: %s", SDL_GetError());
}

bool KWindowSDL::setFullscreen(bool on)
{
    if (!sdlWindow_)
        return false;
    if (on) {
        const Uint32 flag = windowShapeFor(width_, height_, false).fullscreenFlag;
        const bool entered = SDL_SetWindowFullscreen(sdlWindow_, flag) == 0;
        scalePictureToWindow(entered && flag == SDL_WINDOW_FULLSCREEN_DESKTOP);
        return entered;
    }
    const bool left = SDL_SetWindowFullscreen(sdlWindow_, 0) == 0;
    // A window opened over the desktop keeps the desktop's size when it leaves.
    SDL_SetWindowSize(sdlWindow_, width_, height_);
    scalePictureToWindow(false);
    return left;
}

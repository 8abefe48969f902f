// Setting input up, and the mouse: position, relative motion, cursor, warping.
#include "backend/engine_input.h"

#include "backend/kwindow_sdl.h"

#include <SDL.h>

namespace KInput {
namespace {

int relativeX = 0;
int relativeY = 0;
// Motion gathered before relative mode was switched on never reaches the game.
bool dropNextReading = false;
RelativeMotionSource relativeSource = nullptr;

} // namespace

void initInput()
{
    clearKeyStates();
    resetControllers();
    rescanControllers();
}

int16_t getMouseX()
{
    int x = 0;
    SDL_GetMouseState(&x, nullptr);
    return static_cast<int16_t>(x);
}

int16_t getMouseY()
{
    int y = 0;
    SDL_GetMouseState(nullptr, &y);
    return static_cast<int16_t>(y);
}

void updateRelativeMouse()
{
    if (relativeSource)
        relativeSource(&relativeX, &relativeY);
    else
        SDL_GetRelativeMouseState(&relativeX, &relativeY);
    if (dropNextReading) {
        relativeX = 0;
        relativeY = 0;
        dropNextReading = false;
    }
}

void setRelativeMotionSource(RelativeMotionSource source)
{
    relativeSource = source;
}

int getRelativeMouseX()
{
    return relativeX;
}

int getRelativeMouseY()
{
    return relativeY;
}

void setRelativeMouseMode(bool on)
{
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
    if (on)
        dropNextReading = true;
}

bool isRelativeMouseMode()
{
    return SDL_GetRelativeMouseMode() == SDL_TRUE;
}

void showMouseCursor()
{
    SDL_ShowCursor(1);
}

void hideMouseCursor()
{
    SDL_ShowCursor(0);
}

void warpMouseToWindowCentre()
{
    KWindowSDL* window = KWindowSDL::current;
    if (!window || !window->getSDLWindow())
        return;
    SDL_WarpMouseInWindow(window->getSDLWindow(), window->getWidth() / 2, window->getHeight() / 2);
}

} // namespace KInput

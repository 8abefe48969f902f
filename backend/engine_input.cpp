// Setting input up, and the mouse: position, relative motion, cursor, warping.
#include "backend/engine_input.h"

#include "backend/kwindow_sdl.h"

#include <SDL.h>

#include <cmath>

namespace KInput {
namespace {

int relativeX = 0;
int relativeY = 0;
// Motion gathered before relative mode was switched on never reaches the game.
bool dropNextReading = false;
RelativeMotionSource relativeSource = nullptr;

// SDL reports the pointer in window pixels; the game's picture may be scaled into the
// window between bars (a full screen in a mode the display lacks). Mouse events
// arrive already mapped by the renderer, so the position read here must agree.
SDL_FPoint pointerInGame()
{
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    SDL_FPoint point{static_cast<float>(x), static_cast<float>(y)};
    KWindowSDL* window = KWindowSDL::current;
    if (window && window->getRenderer())
        SDL_RenderWindowToLogical(window->getRenderer(), x, y, &point.x, &point.y);
    return point;
}

int16_t gameCoordinate(float value)
{
    return static_cast<int16_t>(static_cast<int>(std::floor(value)));
}

} // namespace

void initInput()
{
    clearKeyStates();
    resetControllers();
    rescanControllers();
}

int16_t getMouseX()
{
    return gameCoordinate(pointerInGame().x);
}

int16_t getMouseY()
{
    return gameCoordinate(pointerInGame().y);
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
    // In window pixels: the window may be larger than the game's picture.
    int width = 0, height = 0;
    SDL_GetWindowSize(window->getSDLWindow(), &width, &height);
    SDL_WarpMouseInWindow(window->getSDLWindow(), width / 2, height / 2);
}

} // namespace KInput

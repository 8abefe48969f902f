/*
 * Fills solid rectangles through the current window's SDL renderer, with colour parts given as
 * fractions from 0 to 1. The single drawer is built on first use; destroyInstance frees it, and a
 * later instance() call builds another, so don't keep the pointer across that.
 */
#include "framework/shape_drawer.h"

#include "backend/kwindow_sdl.h"

#include <SDL.h>

#include <memory>

namespace {
std::unique_ptr<ShapeDrawer> drawer;

Uint8 toByte(double v)
{
    if (v >= 1.0)
        return 255;
    if (v <= 0.0)
        return 0;
    // Just under 256, so truncation spreads the range almost evenly over 0 to 255: 0.5 gives 127.
    return static_cast<Uint8>(v * 255.999);
}
} // namespace

ShapeDrawer* ShapeDrawer::instance()
{
    if (!drawer)
        drawer = std::make_unique<ShapeDrawer>();
    return drawer.get();
}

void ShapeDrawer::destroyInstance()
{
    drawer.reset();
}

void ShapeDrawer::fillRect(double x1, double y1, double x2, double y2, double r, double g, double b, double a)
{
    KWindowSDL* window = KWindowSDL::current;
    SDL_Renderer* renderer = window ? window->getRenderer() : nullptr;
    if (!renderer)
        return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, toByte(r), toByte(g), toByte(b), toByte(a));
    // SDL wants a width and height, not a second corner: x from 10 to 30 becomes width 20.
    const SDL_FRect rect{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                         static_cast<float>(y2 - y1)};
    SDL_RenderFillRectF(renderer, &rect);
}

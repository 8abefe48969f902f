// The world transform, clear and clip of the engine window.
#include "backend/kwindow_sdl.h"

#include "backend/pixel_coordinate.h"

#include <cmath>

namespace {
Uint8 colourByte(float v)
{
    if (v >= 1.0f)
        return 255;
    if (v <= 0.0f)
        return 0;
    return static_cast<Uint8>(v * 255.999f);
}
} // namespace

void KWindowSDL::setClearColor(float r, float g, float b, float a)
{
    clearColour_[0] = r;
    clearColour_[1] = g;
    clearColour_[2] = b;
    clearColour_[3] = a;
}

void KWindowSDL::setView(float x, float y, float degrees, float zoom, bool clear)
{
    // The factor is pi / 180. As y grows downward, a positive angle turns the picture clockwise.
    const float r = degrees * 0.0174533f;
    const float cosine = std::cos(r);
    const float sine = std::sin(r);
    world_.a = zoom * cosine;
    world_.b = -zoom * sine;
    world_.tx = x;
    world_.c = zoom * sine;
    world_.d = zoom * cosine;
    world_.ty = y;
    // The transform is already stored here, so it takes effect even without a renderer or a clear.
    if (!clear || !renderer_)
        return;
    SDL_SetRenderDrawColor(renderer_, colourByte(clearColour_[0]), colourByte(clearColour_[1]),
                           colourByte(clearColour_[2]), colourByte(clearColour_[3]));
    // SDL clears the whole target and ignores the clip rectangle.
    SDL_RenderClear(renderer_);
}

void KWindowSDL::resetView()
{
    setView(0.0f, 0.0f, 0.0f, 1.0f, false);
}

// Text drawing builds its matrices with y growing upward; the window's y grows downward.
void KWindowSDL::setViewMatrix(const Matrix4& m)
{
    // The offsets sit in elements 12 and 13. Flipping y on both input and output negates b, c and
    // ty once, while d is negated twice and keeps its sign.
    world_.a = m[0];
    world_.b = -m[4];
    world_.tx = m[12];
    world_.c = -m[1];
    world_.d = m[5];
    world_.ty = -m[13];
}

void KWindowSDL::setClip(bool on, float x1, float y1, float x2, float y2)
{
    if (!renderer_)
        return;
    if (!on) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL wants a corner and a size. The size is the difference of the original corners, so 10.5
    // and 20.25 pass 9.75 to the conversion, not the gap between two converted corners.
    const SDL_Rect rect{truncatedPixel(x1), truncatedPixel(y1), truncatedPixel(double(x2) - x1),
                        truncatedPixel(double(y2) - y1)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void KWindowSDL::present(int)
{
    if (renderer_)
        SDL_RenderPresent(renderer_);
}

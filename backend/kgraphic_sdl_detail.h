#pragma once
// What the picture's source files share: the open window's renderer and world
// transform, the local transform of a blit, and the small conversions of the draws.
#include "backend/kgraphic_sdl.h"
#include "backend/kwindow_sdl.h"

#include <cstdint>

namespace kgraphic {

// A 2 x 3 matrix mapping (x, y) to (a*x + b*y + tx, c*x + d*y + ty).
struct Transform {
    float a = 1, b = 0, tx = 0;
    float c = 0, d = 1, ty = 0;

    SDL_FPoint apply(float x, float y) const { return {a * x + b * y + tx, c * x + d * y + ty}; }
    // This matrix applied after `first`.
    Transform after(const Transform& first) const
    {
        return {a * first.a + b * first.c, a * first.b + b * first.d, a * first.tx + b * first.ty + tx,
                c * first.a + d * first.c, c * first.b + d * first.d, c * first.tx + d * first.ty + ty};
    }
};

inline SDL_Renderer* renderer()
{
    return KWindowSDL::current ? KWindowSDL::current->getRenderer() : nullptr;
}

inline Transform world()
{
    if (!KWindowSDL::current)
        return {};
    const KWindowSDL::WorldTransform& w = KWindowSDL::current->worldTransform();
    return {w.a, w.b, w.tx, w.c, w.d, w.ty};
}

// The engine passes integer destinations as 32-bit values of which the low 16 bits count.
inline float lowWord(int value)
{
    return static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF)));
}

// The byte of a colour component, or of a draw's alpha times the picture's blit
// alpha; not-a-number counts as 0.
inline uint8_t effectiveAlphaByte(float value)
{
    if (value >= 1.0f)
        return 255;
    if (!(value > 0.0f))
        return 0;
    return static_cast<uint8_t>(value * 255.999f);
}

inline SDL_Vertex vertex(SDL_FPoint position, SDL_Color colour, float u, float v)
{
    return {position, colour, {u, v}};
}

} // namespace kgraphic

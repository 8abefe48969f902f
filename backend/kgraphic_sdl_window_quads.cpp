// Textured quads placed in window pixels, past the world transform.
#include "backend/kgraphic_sdl.h"

#include "backend/kgraphic_sdl_detail.h"

#include <utility>

using kgraphic::vertex;

// Source corners beyond the picture's size repeat it when the wrap mode is repeat.
int KGraphicSDL::blitArbitraryQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4,
                                   float sy4, float dx1, float dy1, float dx2, float dy2, float dx3, float dy3,
                                   float dx4, float dy4)
{
    // SDL_SetError returns -1, so the caller gets an error code and the size check keeps the
    // divisions below from hitting zero.
    if (!usableTexture() || width_ <= 0 || height_ <= 0)
        return SDL_SetError("the picture has no texture");
    const SDL_Color c{red_, green_, blue_, alphaByte_};
    // The third and fourth points change places: the points go round the quad, while the corners
    // are listed row by row. Source x 96 in a picture 64 wide gives u = 1.5, half a repeat past
    // the edge.
    const SDL_Vertex corners[4] = {
        vertex({dx1, dy1}, c, sx1 / width_, sy1 / height_), vertex({dx2, dy2}, c, sx2 / width_, sy2 / height_),
        vertex({dx4, dy4}, c, sx4 / width_, sy4 / height_), vertex({dx3, dy3}, c, sx3 / width_, sy3 / height_)};
    return drawQuad(corners);
}

void KGraphicSDL::blitStretchRect(float sx1, float sy1, float sx2, float sy2, float dx1, float dy1, float dx2,
                                  float dy2, float alpha, float, bool flipX, bool flipY, float, float)
{
    if (alpha <= 0)
        return;
    // Combined with the alpha from setBlitColor: 0.5 here and 0.5 there draw at 0.25. It is stored
    // even if the texture check below then stops the draw.
    storeEffectiveAlpha(alpha);
    if (!usableTexture() || width_ <= 0 || height_ <= 0)
        return;
    const float tu1 = sx1 / width_, tv1 = sy1 / height_;
    const float tu2 = sx2 / width_, tv2 = sy2 / height_;
    float left = dx1, right = dx2, top = dy1, bottom = dy2;
    // Only the destination edges swap; the texture coordinates stay with their corners, which
    // mirrors the image inside the same box.
    if (flipX)
        std::swap(left, right);
    if (flipY)
        std::swap(top, bottom);
    const SDL_Color c{red_, green_, blue_, alphaByte_};
    const SDL_Vertex corners[4] = {vertex({left, top}, c, tu1, tv1), vertex({right, top}, c, tu2, tv1),
                                   vertex({left, bottom}, c, tu1, tv2), vertex({right, bottom}, c, tu2, tv2)};
    drawQuad(corners);
}

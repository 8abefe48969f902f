// Blits of a source rectangle through the world transform: upright, rotated and zoomed,
// with flips and a pivot.
#include "backend/kgraphic_sdl.h"

#include "backend/kgraphic_sdl_detail.h"
#include "backend/kptk.h"
#include "backend/textured_quads.h"

#include <cmath>
#include <utility>

using kgraphic::lowWord;
using kgraphic::vertex;

// A picture without texture (say, one whose file did not decode) draws nothing; SDL
// would otherwise fill the quad in the vertex colour.
int KGraphicSDL::drawQuad(const SDL_Vertex (&corners)[4])
{
    SDL_Texture* texture = usableTexture();
    SDL_Renderer* renderer = kgraphic::renderer();
    // drawLocalQuad and blitQuadMatrix have checked the texture and the size already; the renderer
    // is checked only here. SDL_SetError stores the message for SDL_GetError and returns -1.
    if (!texture || !renderer || width_ <= 0 || height_ <= 0)
        return SDL_SetError("the picture has no texture");
    return renderWrappedQuad(renderer, texture, corners, textureWrapFromMode(wrapMode_));
}

void KGraphicSDL::drawLocalQuad(float sx1, float sy1, float sx2, float sy2, const kgraphic::Transform& local, float lx,
                                float ly, bool flipX, bool flipY, const SDL_Color* cornerColours)
{
    // Must come before the divisions below: a zero width or height would give infinite or
    // not-a-number texture coordinates.
    if (!usableTexture() || width_ <= 0 || height_ <= 0)
        return;
    const float tu1 = sx1 / width_, tv1 = sy1 / height_;
    const float tu2 = sx2 / width_, tv2 = sy2 / height_;
    // The size is the source's own; zoom and turn come from the matrix alone.
    float left = lx, right = lx + (sx2 - sx1);
    float top = ly, bottom = ly + (sy2 - sy1);
    // Swaps positions and leaves the texture coordinates as they are, so the quad covers the same
    // area with its content mirrored. A corner colour stays with its texture corner and moves
    // along with it.
    if (flipX)
        std::swap(left, right);
    if (flipY)
        std::swap(top, bottom);
    // The local matrix acts first and the world transform second. The other way round, the world's
    // shift would be turned and zoomed by the blit.
    const kgraphic::Transform m = kgraphic::world().after(local);
    const SDL_Color blit{red_, green_, blue_, alphaByte_};
    const SDL_Color* c = cornerColours;
    const SDL_Vertex corners[4] = {vertex(m.apply(left, top), c ? c[0] : blit, tu1, tv1),
                                   vertex(m.apply(right, top), c ? c[1] : blit, tu2, tv1),
                                   vertex(m.apply(left, bottom), c ? c[2] : blit, tu1, tv2),
                                   vertex(m.apply(right, bottom), c ? c[3] : blit, tu2, tv2)};
    // The result is dropped because the blits return nothing; a failure shows only in
    // SDL_GetError.
    drawQuad(corners);
}

// Turns and zooms about the rectangle's centre moved by (cx, cy); positive degrees
// turn counter-clockwise on a screen whose y grows downward.
void KGraphicSDL::drawRotated(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees,
                              float zoomX, float zoomY, float alpha, bool flipX, bool flipY, float cx, float cy)
{
    // Leaves before storeEffectiveAlpha, so a skipped draw does not change alphaByte_.
    if (zoomX <= 0 || alpha <= 0)
        return;
    // The pivot measured from the rectangle's top left corner: a source of 32 x 16 with cx and cy
    // at 0 gives (16, 8).
    const float px = (sx2 - sx1) * 0.5f + cx;
    const float py = (sy2 - sy1) * 0.5f + cy;
    // Degrees to radians, negated because this matrix turns clockwise for a positive angle when y
    // grows downward. For 90 degrees the sine is about -1, and the point (16, 0) right of the
    // pivot goes to (0, -16), above it.
    const double r = -static_cast<double>(degrees) * 0.0174533;
    const float cosine = static_cast<float>(std::cos(r));
    const float sine = static_cast<float>(std::sin(r));
    // The zoom acts before the turn, so zoomX stretches along the picture's own width. The shift
    // puts the pivot at (dx + px, dy + py), where it stays at any zoom: 32 units at dx 100 with
    // zoom 2 and no turn cover 84 to 148 around 116.
    const kgraphic::Transform local{zoomX * cosine, -zoomY * sine, dx + px, zoomX * sine, zoomY * cosine, dy + py};
    // Has to precede drawLocalQuad, which copies alphaByte_ into the vertices.
    storeEffectiveAlpha(alpha);
    // Starting the quad at (-px, -py) puts the pivot at the origin, the point the matrix turns and
    // zooms about.
    drawLocalQuad(sx1, sy1, sx2, sy2, local, -px, -py, flipX, flipY, nullptr);
}

void KGraphicSDL::blitAlphaRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX, bool flipY)
{
    // The default Transform is the identity, so only the world transform moves the quad. lowWord
    // folds the destination into a signed 16-bit range: 65535 becomes -1 and 70000 becomes 4464.
    drawLocalQuad(sx1, sy1, sx2, sy2, kgraphic::Transform{}, lowWord(dx), lowWord(dy), flipX, flipY, nullptr);
}

void KGraphicSDL::blitAlphaRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees, float zoom,
                                  float alpha, bool flipX, bool flipY, float cx, float cy)
{
    drawRotated(sx1, sy1, sx2, sy2, lowWord(dx), lowWord(dy), degrees, zoom, zoom, alpha, flipX, flipY, cx, cy);
}

void KGraphicSDL::blitAlphaRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees,
                                   float zoom, float alpha, bool flipX, bool flipY, float cx, float cy)
{
    // Float destinations keep their fraction and full range; they do not go through lowWord.
    drawRotated(sx1, sy1, sx2, sy2, dx, dy, degrees, zoom, zoom, alpha, flipX, flipY, cx, cy);
}

void KGraphicSDL::blitAlphaRectFxXYF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees,
                                     float zoomX, float zoomY, float alpha, bool flipX, bool flipY, float cx, float cy)
{
    drawRotated(sx1, sy1, sx2, sy2, dx, dy, degrees, zoomX, zoomY, alpha, flipX, flipY, cx, cy);
}

void KGraphicSDL::blitRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees, float zoom,
                             bool flipX, bool flipY, float cx, float cy)
{
    // drawRotated would refuse this zoom as well, but checking here also keeps the log line from
    // being written for a blit that draws nothing.
    if (zoom <= 0)
        return;
    KPTK::logText("!!!KGraphicSDL::blitRectFx stub.");
    blitAlphaRectFx(sx1, sy1, sx2, sy2, dx, dy, degrees, zoom, 1.0f, flipX, flipY, cx, cy);
}

void KGraphicSDL::blitRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY)
{
    KPTK::logText("!!!KGraphicSDL::blitRectF stub.");
    // With 0 degrees and zoom 1 the pivot cancels out, so the top left corner lands at (dx, dy)
    // before the world transform, apart from float rounding.
    blitAlphaRectFxF(sx1, sy1, sx2, sy2, dx, dy, 0, 1.0f, 1.0f, flipX, flipY, 0, 0);
}

void KGraphicSDL::blitRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees, float zoom,
                              bool flipX, bool flipY, float cx, float cy)
{
    if (zoom <= 0)
        return;
    KPTK::logText("!!!KGraphicSDL::blitRectFxF stub.");
    blitAlphaRectFxF(sx1, sy1, sx2, sy2, dx, dy, degrees, zoom, 1.0f, flipX, flipY, cx, cy);
}

void KGraphicSDL::blitAlphaRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX, bool flipY)
{
    KPTK::logText("!!!KGraphicSDL::blitAlphaRectF stub.");
    blitAlphaRectFxF(sx1, sy1, sx2, sy2, dx, dy, 0, 1.0f, 1.0f, flipX, flipY, 0, 0);
}

void KGraphicSDL::blitSplicedRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees,
                                    float zoom, bool flipX, bool flipY, float cx, float cy)
{
    // Folds the destination here because the float version takes it as it comes.
    blitSplicedRectFxF(sx1, sy1, sx2, sy2, lowWord(dx), lowWord(dy), degrees, zoom, flipX, flipY, cx, cy);
}

void KGraphicSDL::blitSplicedAlphaRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees,
                                         float zoom, float alpha, bool flipX, bool flipY, float cx, float cy)
{
    blitSplicedAlphaRectFxF(sx1, sy1, sx2, sy2, lowWord(dx), lowWord(dy), degrees, zoom, alpha, flipX, flipY, cx, cy);
}

void KGraphicSDL::blitSplicedAlphaRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees,
                                          float zoom, float alpha, bool flipX, bool flipY, float cx, float cy)
{
    KPTK::logText("!!!KGraphicSDL::blitSplicedAlphaRectFxF stub.");
    // Draws the same as blitAlphaRectFxF; the log line is the only difference.
    blitAlphaRectFxF(sx1, sy1, sx2, sy2, dx, dy, degrees, zoom, alpha, flipX, flipY, cx, cy);
}

// Untextured lines, rectangles and quads; they draw whether the picture has a texture or not.
#include "backend/kgraphic_sdl.h"
#include "backend/pixel_coordinate.h"

#include "backend/kgraphic_sdl_detail.h"

#include <algorithm>
#include <cmath>

using kgraphic::vertex;

namespace {

// Draw colour for the renderer's own line and rectangle calls.
bool prepareSolid(SDL_Renderer* renderer, float r, float g, float b, float a)
{
    if (!renderer)
        return false;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, KGraphicSDL::colourByte(r), KGraphicSDL::colourByte(g), KGraphicSDL::colourByte(b),
                           KGraphicSDL::colourByte(a));
    return true;
}

SDL_Color solid(float r, float g, float b, float a)
{
    return {KGraphicSDL::colourByte(r), KGraphicSDL::colourByte(g), KGraphicSDL::colourByte(b),
            KGraphicSDL::colourByte(a)};
}

} // namespace

void KGraphicSDL::drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a)
{
    if (a <= 0)
        return;
    SDL_Renderer* renderer = kgraphic::renderer();
    if (prepareSolid(renderer, r, g, b, a))
        SDL_RenderDrawLineF(renderer, x1, y1, x2, y2);
}

// A turn in the world transform moves the corners; the rectangle stays upright.
void KGraphicSDL::fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a)
{
    if (a <= 0)
        return;
    SDL_Renderer* renderer = kgraphic::renderer();
    if (!prepareSolid(renderer, r, g, b, a))
        return;
    const kgraphic::Transform w = kgraphic::world();
    const SDL_FPoint p1 = w.apply(x1, y1);
    const SDL_FPoint p2 = w.apply(x2, y2);
    SDL_Rect rect{truncatedPixel(p1.x), truncatedPixel(p1.y), truncatedPixel(p2.x - p1.x), truncatedPixel(p2.y - p1.y)};
    // The same box with its corners the other way round.
    if (rect.w < 0) {
        rect.x += rect.w;
        rect.w = -rect.w;
    }
    if (rect.h < 0) {
        rect.y += rect.h;
        rect.h = -rect.h;
    }
    SDL_RenderFillRect(renderer, &rect);
}

// Colours in the order top-left, top-right, bottom-left, bottom-right; the points go
// round the quad (p1 top-left, p2 top-right, p3 bottom-right, p4 bottom-left).
void KGraphicSDL::fillWhiteQuad(const float (&p)[8], const SDL_Color (&colours)[4], float alpha)
{
    SDL_Renderer* renderer = kgraphic::renderer();
    if (alpha <= 0 || !renderer || !KWindowSDL::whiteTexture)
        return;
    const kgraphic::Transform w = kgraphic::world();
    const SDL_Vertex corners[4] = {
        vertex(w.apply(p[0], p[1]), colours[0], 0, 0), vertex(w.apply(p[2], p[3]), colours[1], 1, 0),
        vertex(w.apply(p[6], p[7]), colours[2], 0, 1), vertex(w.apply(p[4], p[5]), colours[3], 1, 1)};
    static const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer, KWindowSDL::whiteTexture, corners, 4, indices, 6);
}

void KGraphicSDL::fillQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float r,
                           float g, float b, float a)
{
    const SDL_Color c = solid(r, g, b, a);
    fillWhiteQuad({x1, y1, x2, y2, x3, y3, x4, y4}, {c, c, c, c}, a);
}

void KGraphicSDL::fillQuadGradient(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                   float r1, float g1, float b1, float a1, float r2, float g2, float b2, float a2,
                                   float r3, float g3, float b3, float a3, float r4, float g4, float b4, float a4)
{
    fillWhiteQuad({x1, y1, x2, y2, x3, y3, x4, y4},
                  {solid(r1, g1, b1, a1), solid(r2, g2, b2, a2), solid(r3, g3, b3, a3), solid(r4, g4, b4, a4)}, a1);
}

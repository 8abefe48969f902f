// Blits and meshes through a matrix the caller gives, then the world transform.
#include "backend/kgraphic_sdl.h"

#include "backend/kgraphic_sdl_detail.h"
#include "backend/textured_quads.h"

#include <vector>

using kgraphic::vertex;

namespace {

// Turns four floats into bytes, or null into opaque white. The values 1, 0.5, 0, 1 give 255, 127,
// 0, 255, as 0.5 x 255.999 is cut down to 127.
SDL_Color cornerColour(const float* rgba)
{
    if (!rgba)
        return {255, 255, 255, 255};
    return {KGraphicSDL::colourByte(rgba[0]), KGraphicSDL::colourByte(rgba[1]), KGraphicSDL::colourByte(rgba[2]),
            KGraphicSDL::colourByte(rgba[3])};
}

// Tells whether a mesh can skip the wrap layer. `count` is in vertices, two floats each. The
// negated test makes not-a-number count as outside, and an empty mesh counts as inside.
bool coordinatesWithinTexture(const float* uv, int count)
{
    for (int i = 0; i < count * 2; ++i)
        if (!(uv[i] >= 0.0f && uv[i] <= 1.0f))
            return false;
    return true;
}

} // namespace

void KGraphicSDL::blitAlphaRectMatrix(float sx1, float sy1, float sx2, float sy2, float m0, float m1, float m2,
                                      float m3, float m4, float m5, float alpha)
{
    if (alpha <= 0)
        return;
    // Must run before drawLocalQuad, which takes the vertex alpha from alphaByte_.
    storeEffectiveAlpha(alpha);
    // The quad starts at (0, 0), so the matrix carries the position as well as the turn and zoom.
    drawLocalQuad(sx1, sy1, sx2, sy2, kgraphic::Transform{m0, m1, m2, m3, m4, m5}, 0, 0, false, false, nullptr);
}

// The corner colours replace the blit colour; alpha only decides whether to draw.
void KGraphicSDL::blitRectMatrixCorners(float sx1, float sy1, float sx2, float sy2, float m0, float m1, float m2,
                                        float m3, float m4, float m5, float alpha, const float* colour1,
                                        const float* colour2, const float* colour3, const float* colour4)
{
    if (alpha <= 0)
        return;
    const SDL_Color corners[4] = {cornerColour(colour1), cornerColour(colour2), cornerColour(colour3),
                                  cornerColour(colour4)};
    // No alpha is stored first, because with corner colours given the blit colour does not reach
    // the vertices; alphaByte_ keeps its value.
    drawLocalQuad(sx1, sy1, sx2, sy2, kgraphic::Transform{m0, m1, m2, m3, m4, m5}, 0, 0, false, false, corners);
}

void KGraphicSDL::blitQuadMatrix(float sx1, float sy1, float sx2, float sy2, float m0, float m1, float m2, float m3,
                                 float m4, float m5, float x1, float y1, float x2, float y2, float x3, float y3,
                                 float x4, float y4, float, float, float, float alpha)
{
    if (alpha <= 0)
        return;
    // Stored before the texture is checked, so alphaByte_ changes even when nothing is drawn.
    storeEffectiveAlpha(alpha);
    if (!usableTexture() || width_ <= 0 || height_ <= 0)
        return;
    // The source rectangle only sets the texture coordinates here; the quad's size and shape come
    // from the four points.
    const float tu1 = sx1 / width_, tv1 = sy1 / height_;
    const float tu2 = sx2 / width_, tv2 = sy2 / height_;
    const kgraphic::Transform m = kgraphic::world().after(kgraphic::Transform{m0, m1, m2, m3, m4, m5});
    const SDL_Color c{red_, green_, blue_, alphaByte_};
    // Points 3 and 4 change places: the caller goes round the quad, while drawQuad wants both top
    // corners, then the bottom left and the bottom right.
    const SDL_Vertex corners[4] = {vertex(m.apply(x1, y1), c, tu1, tv1), vertex(m.apply(x2, y2), c, tu2, tv1),
                                   vertex(m.apply(x4, y4), c, tu1, tv2), vertex(m.apply(x3, y3), c, tu2, tv2)};
    drawQuad(corners);
}

// Transforms the positions into the mesh's output array, then draws directly or through the wrap
// layer. The vertex colours are the mesh's own; the picture's blit colour and alpha are not used.
int KGraphicSDL::drawMeshMatrix(KMesh* mesh, float m0, float m1, float m2, float m3, float m4, float m5)
{
    SDL_Texture* texture = usableTexture();
    SDL_Renderer* renderer = kgraphic::renderer();
    if (!texture || !renderer)
        return SDL_SetError("the picture has no texture");
    // Null indices are let through: SDL then takes the vertices in order, three to a triangle.
    if (!mesh || mesh->vertexCount < 0 || !mesh->sourcePositions || !mesh->outputPositions || !mesh->colours ||
        !mesh->texCoords)
        return SDL_SetError("incomplete mesh");
    const kgraphic::Transform m = kgraphic::world().after(kgraphic::Transform{m0, m1, m2, m3, m4, m5});
    for (int i = 0; i < mesh->vertexCount; ++i) {
        // Both coordinates are read before either output is written, so a vertex may be
        // transformed in place.
        const SDL_FPoint p = m.apply(mesh->sourcePositions[i * 2], mesh->sourcePositions[i * 2 + 1]);
        mesh->outputPositions[i * 2] = p.x;
        mesh->outputPositions[i * 2 + 1] = p.y;
    }
    const int count = mesh->vertexCount;
    // The strides are in bytes: 8 for two floats of position or texture coordinate, 4 for one
    // colour; the last 4 is the size of an index. Within 0 to 1 there is nothing to wrap, so SDL
    // can read the mesh's arrays as they are.
    if (coordinatesWithinTexture(mesh->texCoords, count))
        return SDL_RenderGeometryRaw(renderer, texture, mesh->outputPositions, 8,
                                     reinterpret_cast<const SDL_Color*>(mesh->colours), 4, mesh->texCoords, 8, count,
                                     mesh->indices, mesh->indexCount, 4);
    // Coordinates beyond the texture need the pieces of the wrap layer.
    std::vector<SDL_Vertex> vertices(static_cast<size_t>(count));
    // The wrap layer takes whole SDL_Vertex records, so the mesh's separate arrays are gathered
    // into one. The positions are the transformed ones written above.
    for (int i = 0; i < count; ++i) {
        const uint8_t* c = mesh->colours + i * 4;
        vertices[i] = vertex({mesh->outputPositions[i * 2], mesh->outputPositions[i * 2 + 1]}, {c[0], c[1], c[2], c[3]},
                             mesh->texCoords[i * 2], mesh->texCoords[i * 2 + 1]);
    }
    // The wrap mode counts for a mesh only on this path.
    return renderWrappedGeometry(renderer, texture, vertices.data(), count, mesh->indices, mesh->indexCount,
                                 textureWrapFromMode(wrapMode_));
}

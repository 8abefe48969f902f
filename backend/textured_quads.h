#pragma once
// Textured triangles whose texture coordinates may leave 0..1. SDL's renderer has no
// wrap mode for textures and refuses such coordinates outright, so each triangle is
// cut along the texture's edges into pieces whose coordinates lie within 0..1:
// - Repeat: one piece per whole or partial copy of the texture;
// - Clamp: outside 0..1 the edge texels stretch, as a clamp-to-edge texture would.
// Only the part of a triangle inside the visible area (the render target narrowed by
// the clip rectangle) is cut, so a draw costs what it shows, not what it repeats.
// All pieces go to the renderer in one call. Coordinates within 0..1 pass unchanged.
#include <SDL.h>

#include <vector>

enum class TextureWrap { Clamp, Repeat };

// The engine's wrap mode: 1 repeats, anything else clamps.
inline TextureWrap textureWrapFromMode(int mode)
{
    return mode == 1 ? TextureWrap::Repeat : TextureWrap::Clamp;
}

// Enough for a 1920 x 1080 screen of 8 x 8-pixel tiles twice over. A repeating draw
// that would still need more visible pieces (tiles of a pixel or less) logs once and
// is drawn clamped: the same area covered, the texture's edges stretched.
constexpr long kMaxTexturePieces = 65536;

// As SDL_RenderGeometry (indices may be null: consecutive vertices make triangles);
// returns 0 or SDL's error code.
int renderWrappedGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                          const int* indices, int indexCount, TextureWrap wrap);

// Corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right: triangles 0-1-2 and 1-3-2.
int renderWrappedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4], TextureWrap wrap);

// The geometry behind the draws, apart from any renderer.

// A corner of a piece, colour as floats so that cut points interpolate smoothly.
struct TexturedCorner {
    float x, y, u, v, r, g, b, a;
};

// A convex polygon. Each cut by a line adds at most one corner: a triangle cut by the
// four sides of the visible area and two pairs of texture edges has at most 11.
struct TexturedPolygon {
    static constexpr int kMaxCorners = 12;
    TexturedCorner corner[kMaxCorners];
    int count = 0;
    void add(const TexturedCorner& c)
    {
        if (count < kMaxCorners)
            corner[count++] = c;
    }
};

// Screen coordinates x left..right, y top..bottom.
struct VisibleArea {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool isEmpty() const { return !(left < right && top < bottom); }
};

// What the renderer shows of a draw now: its viewport (the window or the target
// texture), narrowed by the clip rectangle when clipping is on.
VisibleArea visibleAreaOf(SDL_Renderer* renderer);

// The part of a convex polygon inside the area; texture coordinates and colours of the
// new corners are interpolated along the cut edges. Fewer than 3 corners: nothing.
TexturedPolygon clipToArea(const TexturedPolygon& polygon, const VisibleArea& area);

struct TexturePieces {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    long count = 0; // pieces, each a convex polygon within one copy of the texture
};

// Cuts the visible part of each triangle (corners as for renderWrappedGeometry, already
// checked) into pieces. False, with the pieces incomplete, as soon as more than
// maxPieces would be needed.
bool cutIntoPieces(const SDL_Vertex* vertices, const int* indices, int cornerCount, TextureWrap wrap,
                   const VisibleArea& visible, long maxPieces, TexturePieces& out);

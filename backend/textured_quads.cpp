#include "backend/textured_quads.h"

#include "backend/kptk.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// A corner of a piece, colour as floats so that cut points interpolate smoothly.
struct Corner {
    float x, y, u, v, r, g, b, a;
};

// A triangle cut by two pairs of parallel lines has at most 7 corners.
constexpr int kMaxCorners = 12;

struct Polygon {
    Corner corner[kMaxCorners];
    int count = 0;
    void add(const Corner& c)
    {
        if (count < kMaxCorners)
            corner[count++] = c;
    }
};

float along(const Corner& c, int axis)
{
    return axis == 0 ? c.u : c.v;
}

float lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

// Both pieces beside a cut compute its points from the same edge in the same
// direction, so they meet without a crack.
Corner crossing(Corner p, Corner q, int axis, float bound)
{
    if (along(p, axis) > along(q, axis))
        std::swap(p, q);
    const float t = (bound - along(p, axis)) / (along(q, axis) - along(p, axis));
    Corner m{lerp(p.x, q.x, t), lerp(p.y, q.y, t), lerp(p.u, q.u, t), lerp(p.v, q.v, t),
             lerp(p.r, q.r, t), lerp(p.g, q.g, t), lerp(p.b, q.b, t), lerp(p.a, q.a, t)};
    (axis == 0 ? m.u : m.v) = bound;
    return m;
}

// The part of a convex polygon on one side of the line axis == bound, the line included.
Polygon clip(const Polygon& in, int axis, float bound, bool keepBelow)
{
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const Corner& a = in.corner[i];
        const Corner& b = in.corner[(i + 1) % in.count];
        const float da = keepBelow ? bound - along(a, axis) : along(a, axis) - bound;
        const float db = keepBelow ? bound - along(b, axis) : along(b, axis) - bound;
        if (da >= 0)
            out.add(a);
        if ((da > 0 && db < 0) || (da < 0 && db > 0))
            out.add(crossing(a, b, axis, bound));
    }
    return out;
}

// How one texture axis is cut: the cuts are firstCut, firstCut + 1, ...; piece i of the
// axis has its coordinates moved down by firstOffset + i * offsetStep.
struct AxisCells {
    double count = 1;   // pieces along the axis
    float firstCut = 0;
    float firstOffset = 0;
    float offsetStep = 0;
};

AxisCells cellsAlong(float low, float high, TextureWrap wrap)
{
    AxisCells cells;
    if (wrap == TextureWrap::Repeat) {
        const double first = std::floor(low);
        cells.count = std::max(1.0, std::ceil(high) - first);
        cells.firstCut = static_cast<float>(first + 1);
        cells.firstOffset = static_cast<float>(first);
        cells.offsetStep = 1;
        return cells;
    }
    const bool cutAtZero = low < 0 && high > 0;
    const bool cutAtOne = low < 1 && high > 1;
    cells.count = 1 + cutAtZero + cutAtOne;
    cells.firstCut = cutAtZero ? 0.0f : 1.0f;
    return cells;
}

AxisCells cellsOf(const Polygon& triangle, int axis, TextureWrap wrap)
{
    float low = along(triangle.corner[0], axis), high = low;
    for (int i = 1; i < triangle.count; ++i) {
        low = std::min(low, along(triangle.corner[i], axis));
        high = std::max(high, along(triangle.corner[i], axis));
    }
    return cellsAlong(low, high, wrap);
}

float unitClamp(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

Uint8 colourOf(float value)
{
    return static_cast<Uint8>(std::clamp(std::lround(value), 0L, 255L));
}

class PieceBuilder {
public:
    PieceBuilder(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) : vertices_(vertices), indices_(indices)
    {
        vertices_.clear();
        indices_.clear();
    }

    // Strips along u, each cut into pieces along v.
    void addTriangle(const Polygon& triangle, TextureWrap wrap)
    {
        const AxisCells us = cellsOf(triangle, 0, wrap);
        const AxisCells vs = cellsOf(triangle, 1, wrap);
        cutAlong(triangle, 0, us, [&](const Polygon& strip, float uOffset) {
            cutAlong(strip, 1, vs, [&](const Polygon& piece, float vOffset) { emit(piece, uOffset, vOffset); });
        });
    }

private:
    // Peels pieces off the low end of the axis; each cut is computed once and shared
    // by the pieces on both sides.
    template <class Visit> static void cutAlong(const Polygon& polygon, int axis, const AxisCells& cells, Visit visit)
    {
        Polygon rest = polygon;
        const int count = static_cast<int>(cells.count);
        for (int i = 0; i < count && rest.count >= 3; ++i) {
            const float offset = cells.firstOffset + static_cast<float>(i) * cells.offsetStep;
            if (i == count - 1) {
                visit(rest, offset);
                break;
            }
            const float cut = cells.firstCut + static_cast<float>(i);
            const Polygon piece = clip(rest, axis, cut, true);
            rest = clip(rest, axis, cut, false);
            if (piece.count >= 3)
                visit(piece, offset);
        }
    }

    void emit(const Polygon& piece, float uOffset, float vOffset)
    {
        if (piece.count < 3)
            return;
        const int base = static_cast<int>(vertices_.size());
        for (int i = 0; i < piece.count; ++i) {
            const Corner& c = piece.corner[i];
            SDL_Vertex v;
            v.position = {c.x, c.y};
            v.color = {colourOf(c.r), colourOf(c.g), colourOf(c.b), colourOf(c.a)};
            v.tex_coord = {unitClamp(c.u - uOffset), unitClamp(c.v - vOffset)};
            vertices_.push_back(v);
        }
        for (int i = 1; i + 1 < piece.count; ++i) {
            indices_.push_back(base);
            indices_.push_back(base + i);
            indices_.push_back(base + i + 1);
        }
    }

    std::vector<SDL_Vertex>& vertices_;
    std::vector<int>& indices_;
};

Corner cornerOf(const SDL_Vertex& v)
{
    return {v.position.x,
            v.position.y,
            v.tex_coord.x,
            v.tex_coord.y,
            static_cast<float>(v.color.r),
            static_cast<float>(v.color.g),
            static_cast<float>(v.color.b),
            static_cast<float>(v.color.a)};
}

bool insideUnitSquare(const SDL_Vertex& v)
{
    return v.tex_coord.x >= 0 && v.tex_coord.x <= 1 && v.tex_coord.y >= 0 && v.tex_coord.y <= 1;
}

bool finite(const SDL_Vertex& v)
{
    return std::isfinite(v.tex_coord.x) && std::isfinite(v.tex_coord.y) && std::isfinite(v.position.x) &&
           std::isfinite(v.position.y);
}

int tooManyPieces(double pieces)
{
    static bool logged = false;
    if (!logged)
        KPTK::logText("A texture would repeat %.0f times in one draw; nothing drawn", pieces);
    logged = true;
    return SDL_SetError("texture repeats too often");
}

} // namespace

int renderWrappedGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                          const int* indices, int indexCount, TextureWrap wrap)
{
    if (!vertices || vertexCount < 0)
        return SDL_SetError("no vertices");
    const int cornerCount = indices ? indexCount : vertexCount;
    bool allInside = true;
    for (int i = 0; i < cornerCount; ++i) {
        const int index = indices ? indices[i] : i;
        if (index < 0 || index >= vertexCount)
            return SDL_SetError("vertex index %d out of range", index);
        if (!finite(vertices[index]))
            return SDL_SetError("vertex %d is not finite", index);
        allInside = allInside && insideUnitSquare(vertices[index]);
    }
    if (allInside || !texture)
        return SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);

    auto triangle = [&](int first) {
        Polygon corners;
        for (int i = 0; i < 3; ++i)
            corners.add(cornerOf(vertices[indices ? indices[first + i] : first + i]));
        return corners;
    };
    double pieces = 0;
    for (int t = 0; t + 2 < cornerCount; t += 3) {
        const Polygon corners = triangle(t);
        pieces += cellsOf(corners, 0, wrap).count * cellsOf(corners, 1, wrap).count;
    }
    if (pieces > static_cast<double>(kMaxTexturePieces))
        return tooManyPieces(pieces);

    // Kept between draws so that steady drawing allocates nothing; main thread only.
    static std::vector<SDL_Vertex> outVertices;
    static std::vector<int> outIndices;
    PieceBuilder builder(outVertices, outIndices);
    for (int t = 0; t + 2 < cornerCount; t += 3)
        builder.addTriangle(triangle(t), wrap);
    if (outIndices.empty())
        return 0;
    return SDL_RenderGeometry(renderer, texture, outVertices.data(), static_cast<int>(outVertices.size()),
                              outIndices.data(), static_cast<int>(outIndices.size()));
}

int renderWrappedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4], TextureWrap wrap)
{
    static const int quadIndices[6] = {0, 1, 2, 1, 3, 2};
    return renderWrappedGeometry(renderer, texture, corners, 4, quadIndices, 6, wrap);
}

#include "backend/textured_quads.h"

#include "backend/kptk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// SDL rounds the viewport and the clip rectangle to whole pixels; a pixel's margin keeps
// every covered pixel inside the area whatever the rounding. The scissor still clips.
constexpr float kRoundingMargin = 1.0f;

// Beyond any budget of pieces; keeps the count of an absurd repeat a valid integer.
constexpr double kMaxCellsPerAxis = 1e12;

constexpr long kUnlimitedPieces = std::numeric_limits<long>::max();

enum class Axis { U, V, X, Y };

// The corner's coordinate on the axis, to read or to set.
template <class Corner> auto& along(Corner& c, Axis axis)
{
    switch (axis) {
    case Axis::U:
        return c.u;
    case Axis::V:
        return c.v;
    case Axis::X:
        return c.x;
    default:
        return c.y;
    }
}

float lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

// Both pieces beside a cut compute its points from the same edge in the same
// direction, so they meet without a crack.
TexturedCorner crossing(TexturedCorner p, TexturedCorner q, Axis axis, float bound)
{
    if (along(p, axis) > along(q, axis))
        std::swap(p, q);
    const float t = (bound - along(p, axis)) / (along(q, axis) - along(p, axis));
    TexturedCorner m{lerp(p.x, q.x, t), lerp(p.y, q.y, t), lerp(p.u, q.u, t), lerp(p.v, q.v, t),
                     lerp(p.r, q.r, t), lerp(p.g, q.g, t), lerp(p.b, q.b, t), lerp(p.a, q.a, t)};
    along(m, axis) = bound;
    return m;
}

// A convex polygon cut by the line axis == bound into its parts below and above the
// line, the line in both. Each point on the line is computed once for both parts.
void split(const TexturedPolygon& in, Axis axis, float bound, TexturedPolygon& below, TexturedPolygon& above)
{
    below.count = above.count = 0;
    for (int i = 0; i < in.count; ++i) {
        const TexturedCorner& a = in.corner[i];
        const TexturedCorner& b = in.corner[(i + 1) % in.count];
        const float da = along(a, axis) - bound;
        const float db = along(b, axis) - bound;
        if (da <= 0)
            below.add(a);
        if (da >= 0)
            above.add(a);
        if ((da > 0 && db < 0) || (da < 0 && db > 0)) {
            const TexturedCorner m = crossing(a, b, axis, bound);
            below.add(m);
            above.add(m);
        }
    }
}

// The part of a convex polygon on one side of the line axis == bound, the line included.
TexturedPolygon clip(const TexturedPolygon& in, Axis axis, float bound, bool keepBelow)
{
    TexturedPolygon below, above;
    split(in, axis, bound, below, above);
    return keepBelow ? below : above;
}

bool inside(const TexturedCorner& c, const VisibleArea& area)
{
    return c.x >= area.left && c.x <= area.right && c.y >= area.top && c.y <= area.bottom;
}

// How one texture axis is cut: the cuts are firstCut, firstCut + 1, ...; piece i of the
// axis has its coordinates moved down by firstOffset + i * offsetStep. Every piece
// holds part of the polygon, which is convex and spans the cut range.
struct AxisCells {
    long count = 1; // pieces along the axis
    double firstCut = 0;
    double firstOffset = 0;
    double offsetStep = 0;
};

AxisCells cellsAlong(float low, float high, TextureWrap wrap)
{
    AxisCells cells;
    if (wrap == TextureWrap::Repeat) {
        const double first = std::floor(low);
        const double span = std::min(std::ceil(high) - first, kMaxCellsPerAxis);
        cells.count = std::max(1L, static_cast<long>(span));
        cells.firstCut = first + 1;
        cells.firstOffset = first;
        cells.offsetStep = 1;
        return cells;
    }
    const bool cutAtZero = low < 0 && high > 0;
    const bool cutAtOne = low < 1 && high > 1;
    cells.count = 1 + cutAtZero + cutAtOne;
    cells.firstCut = cutAtZero ? 0.0 : 1.0;
    return cells;
}

AxisCells cellsOf(const TexturedPolygon& polygon, Axis axis, TextureWrap wrap)
{
    float low = along(polygon.corner[0], axis), high = low;
    for (int i = 1; i < polygon.count; ++i) {
        low = std::min(low, along(polygon.corner[i], axis));
        high = std::max(high, along(polygon.corner[i], axis));
    }
    return cellsAlong(low, high, wrap);
}

float unitClamp(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Rounded to the nearest byte; draws often cut thousands of corners, so no library call.
Uint8 colourOf(float value)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= 255.0f)
        return 255;
    return static_cast<Uint8>(value + 0.5f);
}

class PieceBuilder {
public:
    PieceBuilder(TexturePieces& out, TextureWrap wrap, long maxPieces) : out_(out), wrap_(wrap), maxPieces_(maxPieces)
    {
        out_.vertices.clear();
        out_.indices.clear();
        out_.count = 0;
    }

    bool full() const { return full_; }

    // Strips along u, each cut into pieces along v.
    void add(const TexturedPolygon& polygon)
    {
        if (polygon.count < 3)
            return;
        cutAlong(polygon, Axis::U, [&](const TexturedPolygon& strip, float uOffset) {
            cutAlong(strip, Axis::V,
                     [&](const TexturedPolygon& piece, float vOffset) { emit(piece, uOffset, vOffset); });
        });
    }

private:
    // Peels pieces off the low end of the axis; each cut is computed once and shared
    // by the pieces on both sides.
    template <class Visit> void cutAlong(const TexturedPolygon& polygon, Axis axis, Visit visit)
    {
        const AxisCells cells = cellsOf(polygon, axis, wrap_);
        TexturedPolygon piece, rests[2];
        const TexturedPolygon* rest = &polygon;
        for (long i = 0; i < cells.count && rest->count >= 3 && !full_; ++i) {
            const auto offset = static_cast<float>(cells.firstOffset + static_cast<double>(i) * cells.offsetStep);
            if (i == cells.count - 1) {
                visit(*rest, offset);
                break;
            }
            const auto cut = static_cast<float>(cells.firstCut + static_cast<double>(i));
            TexturedPolygon& above = rests[i % 2];
            split(*rest, axis, cut, piece, above);
            rest = &above;
            if (piece.count >= 3)
                visit(piece, offset);
        }
    }

    void emit(const TexturedPolygon& piece, float uOffset, float vOffset)
    {
        if (piece.count < 3)
            return;
        if (out_.count >= maxPieces_) {
            full_ = true;
            return;
        }
        ++out_.count;
        const int base = static_cast<int>(out_.vertices.size());
        for (int i = 0; i < piece.count; ++i) {
            const TexturedCorner& c = piece.corner[i];
            SDL_Vertex v;
            v.position = {c.x, c.y};
            v.color = {colourOf(c.r), colourOf(c.g), colourOf(c.b), colourOf(c.a)};
            v.tex_coord = {unitClamp(c.u - uOffset), unitClamp(c.v - vOffset)};
            out_.vertices.push_back(v);
        }
        for (int i = 1; i + 1 < piece.count; ++i) {
            out_.indices.push_back(base);
            out_.indices.push_back(base + i);
            out_.indices.push_back(base + i + 1);
        }
    }

    TexturePieces& out_;
    TextureWrap wrap_;
    long maxPieces_;
    bool full_ = false;
};

TexturedCorner cornerOf(const SDL_Vertex& v)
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

void logRepeatFallbackOnce()
{
    static bool logged = false;
    if (!logged)
        KPTK::logText("A texture would repeat in more than %ld visible pieces in one draw; drawn clamped",
                      kMaxTexturePieces);
    logged = true;
}

} // namespace

VisibleArea visibleAreaOf(SDL_Renderer* renderer)
{
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer, &view);
    VisibleArea area{0, 0, static_cast<float>(view.w), static_cast<float>(view.h)};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect c{};
        SDL_RenderGetClipRect(renderer, &c);
        area.left = std::max(area.left, static_cast<float>(c.x));
        area.top = std::max(area.top, static_cast<float>(c.y));
        area.right = std::min(area.right, static_cast<float>(c.x) + static_cast<float>(c.w));
        area.bottom = std::min(area.bottom, static_cast<float>(c.y) + static_cast<float>(c.h));
    }
    if (area.isEmpty())
        return area;
    return {area.left - kRoundingMargin, area.top - kRoundingMargin, area.right + kRoundingMargin,
            area.bottom + kRoundingMargin};
}

TexturedPolygon clipToArea(const TexturedPolygon& polygon, const VisibleArea& area)
{
    if (area.isEmpty() || polygon.count < 3)
        return {};
    if (std::all_of(polygon.corner, polygon.corner + polygon.count,
                    [&](const TexturedCorner& c) { return inside(c, area); }))
        return polygon;
    TexturedPolygon out = clip(polygon, Axis::X, area.left, false);
    out = clip(out, Axis::X, area.right, true);
    out = clip(out, Axis::Y, area.top, false);
    out = clip(out, Axis::Y, area.bottom, true);
    if (out.count < 3)
        return {};
    return out;
}

bool cutIntoPieces(const SDL_Vertex* vertices, const int* indices, int cornerCount, TextureWrap wrap,
                   const VisibleArea& visible, long maxPieces, TexturePieces& out)
{
    PieceBuilder builder(out, wrap, maxPieces);
    for (int t = 0; t + 2 < cornerCount && !builder.full(); t += 3) {
        TexturedPolygon triangle;
        for (int i = 0; i < 3; ++i)
            triangle.add(cornerOf(vertices[indices ? indices[t + i] : t + i]));
        builder.add(clipToArea(triangle, visible));
    }
    return !builder.full();
}

int renderWrappedGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                          const int* indices, int indexCount, TextureWrap wrap)
{
    if (!renderer)
        return SDL_SetError("no renderer");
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

    // The budget counts the pieces that repeating adds to one per triangle; clamping
    // adds at most eight per triangle, so it needs none.
    const VisibleArea visible = visibleAreaOf(renderer);
    const long budget = wrap == TextureWrap::Repeat ? kMaxTexturePieces + cornerCount / 3 : kUnlimitedPieces;
    // Kept between draws so that steady drawing allocates nothing; main thread only.
    static TexturePieces pieces;
    if (!cutIntoPieces(vertices, indices, cornerCount, wrap, visible, budget, pieces)) {
        logRepeatFallbackOnce();
        cutIntoPieces(vertices, indices, cornerCount, TextureWrap::Clamp, visible, kUnlimitedPieces, pieces);
    }
    if (pieces.indices.empty())
        return 0;
    return SDL_RenderGeometry(renderer, texture, pieces.vertices.data(), static_cast<int>(pieces.vertices.size()),
                              pieces.indices.data(), static_cast<int>(pieces.indices.size()));
}

int renderWrappedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&corners)[4], TextureWrap wrap)
{
    static const int quadIndices[6] = {0, 1, 2, 1, 3, 2};
    return renderWrappedGeometry(renderer, texture, corners, 4, quadIndices, 6, wrap);
}

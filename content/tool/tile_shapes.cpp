#include "content/tool/tile_shapes.h"

#include <cmath>

namespace art::tiles {

namespace {

// Every piece is worked out facing one way, the top-left (an edge: the top), and turned
// into place by a swap of the axes and mirrors across the tile's middle.
constexpr float side = tileArt;
constexpr float far = 4.0f * tileArt; // "endless": well past any cell's bleed
constexpr int arcSteps = 48;
constexpr float quarterTurn = 1.57079632679f;

struct Facing {
    bool swapAxes = false;
    bool mirrorX = false;
    bool mirrorY = false;
};

Facing facing(Side s)
{
    switch (s) {
    case Side::Top:
    case Side::TopLeft:
        return {};
    case Side::Bottom:
        return {false, false, true};
    case Side::Left:
        return {true, false, false};
    case Side::Right:
        return {true, true, false};
    case Side::TopRight:
        return {false, true, false};
    case Side::BottomLeft:
        return {false, false, true};
    case Side::BottomRight:
        return {false, true, true};
    }
    return {};
}

Vec2 swapped(Vec2 v, bool swap)
{
    return swap ? Vec2{v.y, v.x} : v;
}

// Mirrors are their own inverses, and so is the swap; the order is what differs.
Vec2 toTile(Vec2 p, Facing f)
{
    p = swapped(p, f.swapAxes);
    return {f.mirrorX ? side - p.x : p.x, f.mirrorY ? side - p.y : p.y};
}

Vec2 fromTile(Vec2 p, Facing f)
{
    p = {f.mirrorX ? side - p.x : p.x, f.mirrorY ? side - p.y : p.y};
    return swapped(p, f.swapAxes);
}

Vec2 shiftFromTile(Vec2 v, Facing f)
{
    return swapped({f.mirrorX ? -v.x : v.x, f.mirrorY ? -v.y : v.y}, f.swapAxes);
}

// Where the straight edges lie in the top-left frame: the vertical one at x, the
// horizontal one at y. Growing an outer corner moves its edges out; an inner corner's
// edges bound the ground, which shrinks as the region grows.
Vec2 edgeLines(Piece piece, Vec2 shift, float grow)
{
    const float out = piece == Piece::InnerCorner ? grow : -grow;
    return {edgeAt + shift.x + out, edgeAt + shift.y + out};
}

// The quarter round centred on the tile's inner corner from the vertical edge to the
// horizontal one: an ellipse when a shift moved the two edges by different amounts, so
// that both still leave the tile exactly where the straight neighbours run.
void addArc(std::vector<Vec2>& points, Vec2 lines, bool fromVertical)
{
    const float rx = side - lines.x, ry = side - lines.y;
    for (int i = 0; i <= arcSteps; ++i) {
        const float t = quarterTurn * static_cast<float>(fromVertical ? i : arcSteps - i) / arcSteps;
        points.push_back({side - rx * std::cos(t), side - ry * std::sin(t)});
    }
}

std::vector<Vec2> framePoints(Piece piece, Vec2 shift, float grow)
{
    const Vec2 lines = edgeLines(piece, shift, grow);
    switch (piece) {
    case Piece::Fill:
        return {{-far, -far}, {far, -far}, {far, far}, {-far, far}};
    case Piece::Edge:
        return {{-far, lines.y}, {far, lines.y}, {far, far}, {-far, far}};
    case Piece::OuterCorner: {
        std::vector<Vec2> points = {{lines.x, far}};
        addArc(points, lines, true);
        points.push_back({far, lines.y});
        points.push_back({far, far});
        return points;
    }
    case Piece::InnerCorner: {
        std::vector<Vec2> points = {{-far, -far}, {far, -far}, {far, lines.y}};
        addArc(points, lines, false);
        points.push_back({lines.x, far});
        points.push_back({-far, far});
        return points;
    }
    }
    return {};
}

// Depth into the ground patch of a corner (outer: into the region itself), top-left frame.
float cornerDepth(Vec2 p, Vec2 lines)
{
    if (p.x >= side && p.y >= side)
        return std::min(p.x - lines.x, p.y - lines.y);
    if (p.x >= side)
        return p.y - lines.y;
    if (p.y >= side)
        return p.x - lines.x;
    const float radius = ((side - lines.x) + (side - lines.y)) / 2;
    return radius - length(p - Vec2{side, side});
}

} // namespace

Shape regionOutline(TilePiece piece, Vec2 shift, float grow)
{
    const Facing f = facing(piece.side);
    std::vector<Vec2> points = framePoints(piece.piece, shiftFromTile(shift, f), grow);
    for (Vec2& p : points)
        p = toTile(p, f);
    return polygon(std::move(points));
}

float depthInside(TilePiece piece, Vec2 point, float grow)
{
    const Facing f = facing(piece.side);
    const Vec2 p = fromTile(point, f);
    const Vec2 lines = edgeLines(piece.piece, {}, grow);
    switch (piece.piece) {
    case Piece::Fill:
        return far;
    case Piece::Edge:
        return p.y - lines.y;
    case Piece::OuterCorner:
        return cornerDepth(p, lines);
    case Piece::InnerCorner:
        return -cornerDepth(p, lines);
    }
    return 0;
}

} // namespace art::tiles

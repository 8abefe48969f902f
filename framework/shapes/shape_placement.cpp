/*
 * Works out a shape's place relative to its owner, without keeping any state. Offsets turn by the
 * exact angle, while box edges are mirrored and then turned in whole quarters, so they stay
 * upright.
 */
#include "framework/shapes/shape_placement.h"

#include <cmath>

namespace OGUI {

namespace {

constexpr double kFullTurn = 360.0;
constexpr double kFirstQuarterEnds = 45.0;
constexpr double kSecondQuarterEnds = 135.0;
constexpr double kThirdQuarterEnds = 225.0;
constexpr double kFourthQuarterEnds = 315.0;

} // namespace

double wrapAngle360(double degrees)
{
    if (!std::isfinite(degrees))
        return 0.0;
    // Rounding down also brings negative angles into range: -90 / 360 floors to -1, giving 270.
    const double wrapped = degrees - std::floor(degrees / kFullTurn) * kFullTurn;
    // A tiny negative angle rounds to a whole turn, which is 0 again.
    return wrapped < kFullTurn ? wrapped : 0.0;
}

Vector2 placeOffset(Vector2 offset, bool mirrorX, bool mirrorY, double scale, double angle)
{
    if (mirrorX)
        offset.x = -offset.x;
    if (mirrorY)
        offset.y = -offset.y;
    offset *= scale;
    offset.setAngle(offset.angle() + angle);
    return offset;
}

BoxEdges turnToNearestQuarter(const BoxEdges& e, double angle)
{
    // One quarter turn sends (x, y) to (y, -x). Edges 0, 0, 4, 2 become 0, -4, 2, 0, still in
    // order.
    if (angle > kFirstQuarterEnds && angle <= kSecondQuarterEnds)
        return {e.y1, -e.x2, e.y2, -e.x1};
    if (angle > kSecondQuarterEnds && angle <= kThirdQuarterEnds)
        return {-e.x2, -e.y2, -e.x1, -e.y1};
    if (angle > kThirdQuarterEnds && angle <= kFourthQuarterEnds)
        return {-e.y2, e.x1, -e.y1, e.x2};
    return e;
}

BoxEdges mirrorEdges(const BoxEdges& e, bool mirrorX, bool mirrorY)
{
    BoxEdges m = e;
    if (mirrorX) {
        // Negating swaps the sides, so left -1 and right 3 become -3 and 1; without the swap left
        // would exceed right.
        m.x1 = -e.x2;
        m.x2 = -e.x1;
    }
    if (mirrorY) {
        m.y1 = -e.y2;
        m.y2 = -e.y1;
    }
    return m;
}

} // namespace OGUI

#pragma once
// Where a shape lands in the world: its offset from the owner mirrored, scaled and
// turned with the owner, and an axis-aligned box's edges turned by the quarter turn
// nearest the owner's angle.
#include "framework/core/vector2.h"

namespace OGUI {

// [0, 360). An angle that is not a finite number counts as 0, so one bad value from
// an owner cannot spread into every position computed from it.
double wrapAngle360(double degrees);

// The offset mirrored (in the owner's own frame), scaled, then turned counter-clockwise
// on screen by the angle; the owner's position is not added.
Vector2 placeOffset(Vector2 offset, bool mirrorX, bool mirrorY, double scale, double angle);

// Left, top, right and bottom, relative to some position.
struct BoxEdges {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

// A box only turns in quarters: above 45 up to 135 degrees once, above 135 up to 225
// twice, above 225 up to 315 three times; any other angle leaves it. The angle is in
// [0, 360).
BoxEdges turnToNearestQuarter(const BoxEdges& edges, double angle);
BoxEdges mirrorEdges(const BoxEdges& edges, bool mirrorX, bool mirrorY);

} // namespace OGUI

#pragma once
// The overlap tests between placed shapes, on plain world geometry (y grows downward,
// angles counter-clockwise on screen). Edges count as inside except where a circle
// meets a box's corner, and touching circles stay apart.
#include "framework/core/vector2.h"

namespace OGUI {

// World edges of an unturned box.
struct AxisBox {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// A box of half size (half width, half height) turned about its centre.
struct TurnedBox {
    Vector2 centre;
    Vector2 half;
    double angle = 0.0;
};

// Overlap only when the radii together pass the distance: touching is apart.
bool circlesOverlap(Vector2 centreA, double radiusA, Vector2 centreB, double radiusB);
// Shared edges overlap.
bool boxesOverlap(const AxisBox& a, const AxisBox& b);
// A circle that reaches an edge overlaps; past a corner it has to pass the corner.
bool circleOverlapsBox(Vector2 centre, double radius, const AxisBox& box);
bool circleOverlapsTurnedBox(Vector2 centre, double radius, const TurnedBox& box);
// Shared edges overlap.
bool turnedBoxesOverlap(const TurnedBox& first, const TurnedBox& second);

// The same box as a turned box at angle 0; half sizes are never negative.
TurnedBox asTurnedBox(const AxisBox& box);

} // namespace OGUI

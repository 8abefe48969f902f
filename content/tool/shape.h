// Outlines described as data, in picture pixels. Cairo draws them (coverage.h); a
// shape can be grown or shrunk by a distance, which is how rims, rounded corners
// and shadows are made from one outline.
#pragma once

#include "content/tool/geometry.h"

#include <vector>

namespace art {

enum class ShapeKind {
    Ellipse,   // centre, half = radii, angle
    RoundRect, // centre, half = half size, corner radius, angle
    Polygon,   // points (closed); where it crosses itself, the even-odd rule decides
    Polyline,  // points (open), thickness, round caps and joins
    Ring,      // centre, half.x = radius, thickness
    Union,     // parts
};

struct Shape {
    ShapeKind kind = ShapeKind::Ellipse;
    Vec2 centre;
    Vec2 half;
    float corner = 0;
    float angle = 0; // radians, clockwise on screen
    float thickness = 0;
    float inflate = 0; // grows the outline and rounds its corners by this much; negative shrinks it
    std::vector<Vec2> points;
    std::vector<Shape> parts;
};

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, float rx, float ry, float angleDegrees = 0);
Shape roundRect(Vec2 centre, float halfWidth, float halfHeight, float corner, float angleDegrees = 0);
Shape polygon(std::vector<Vec2> points, float rounding = 0);
Shape polyline(std::vector<Vec2> points, float thickness);
Shape ring(Vec2 centre, float radius, float thickness);
Shape unite(std::vector<Shape> parts);
// A closed smooth outline through the given points (Catmull-Rom), for blobs.
Shape blob(const std::vector<Vec2>& through, float rounding = 0);
// A star with `points` tips, the first pointing up.
Shape star(Vec2 centre, float outer, float inner, int points, float rounding = 0);

// A box holding every point of the shape.
Box bounds(const Shape& shape);

} // namespace art

// Outlines described as data and measured by signed distance: negative inside,
// positive outside, in pixels. Anti-aliasing, outlines and soft shadows all come
// from that one distance, so a new kind of outline needs only its distance.
#pragma once

#include "content/tool/geometry.h"

#include <vector>

namespace art {

enum class ShapeKind {
    Ellipse,   // centre, half = radii, angle
    RoundRect, // centre, half = half size, corner radius, angle
    Polygon,   // points (closed)
    Polyline,  // points (open), thickness, round caps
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
    float inflate = 0; // grows the outline and rounds its corners by this much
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

float signedDistance(const Shape& shape, Vec2 p);
// A box holding every point of negative distance.
Box bounds(const Shape& shape);

} // namespace art

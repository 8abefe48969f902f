/*
 * Fills in Shape records and measures them; nothing is drawn here. Each builder sets the kind and
 * the fields that kind uses, with angles turned from degrees into radians. blob and star work out
 * their outlines point by point and hand them to polygon. bounds goes the other way, choosing by
 * kind which fields to read and calling itself for the parts of a union.
 */
#include "content/tool/shape.h"

#include <cmath>

namespace art {

namespace {

constexpr float degreesToRadians = 3.14159265358979f / 180.0f;

Box pointBounds(const std::vector<Vec2>& v)
{
    if (v.empty())
        return {};
    Box box{v[0].x, v[0].y, v[0].x, v[0].y};
    for (Vec2 p : v)
        box = unite(box, {p.x, p.y, p.x, p.y});
    return box;
}

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend it, which is what lets
// neighbouring spans join smoothly.
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t)
{
    const float t2 = t * t, t3 = t2 * t;
    const auto blend = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

} // namespace

Shape circle(Vec2 centre, float radius)
{
    return ellipse(centre, radius, radius);
}

Shape ellipse(Vec2 centre, float rx, float ry, float angleDegrees)
{
    Shape s;
    s.kind = ShapeKind::Ellipse;
    s.centre = centre;
    s.half = {rx, ry};
    s.angle = angleDegrees * degreesToRadians;
    return s;
}

Shape roundRect(Vec2 centre, float halfWidth, float halfHeight, float corner, float angleDegrees)
{
    Shape s;
    s.kind = ShapeKind::RoundRect;
    s.centre = centre;
    s.half = {halfWidth, halfHeight};
    // A corner can't exceed half the shorter side: halves of 88 and 13 with a corner of 20 give
    // 13.
    s.corner = std::min(corner, std::min(halfWidth, halfHeight));
    s.angle = angleDegrees * degreesToRadians;
    return s;
}

Shape polygon(std::vector<Vec2> points, float rounding)
{
    Shape s;
    s.kind = ShapeKind::Polygon;
    s.points = std::move(points);
    s.inflate = rounding;
    return s;
}

Shape polyline(std::vector<Vec2> points, float thickness)
{
    Shape s;
    s.kind = ShapeKind::Polyline;
    s.points = std::move(points);
    s.thickness = thickness;
    return s;
}

Shape ring(Vec2 centre, float radius, float thickness)
{
    Shape s;
    s.kind = ShapeKind::Ring;
    s.centre = centre;
    s.half = {radius, radius};
    s.thickness = thickness;
    return s;
}

Shape unite(std::vector<Shape> parts)
{
    Shape s;
    s.kind = ShapeKind::Union;
    s.parts = std::move(parts);
    return s;
}

Shape blob(const std::vector<Vec2>& through, float rounding)
{
    constexpr int stepsPerSpan = 12;
    std::vector<Vec2> outline;
    const std::size_t n = through.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The indices wrap to close the outline. Adding n before subtracting 1 keeps the unsigned
        // index from underflowing at i = 0: with four points it gives 3.
        const Vec2 p0 = through[(i + n - 1) % n], p1 = through[i];
        const Vec2 p2 = through[(i + 1) % n], p3 = through[(i + 2) % n];
        // k stops short of t = 1 because the next span begins with that very point. Five points
        // give an outline of 60.
        for (int k = 0; k < stepsPerSpan; ++k)
            outline.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(k) / stepsPerSpan));
    }
    return polygon(std::move(outline), rounding);
}

Shape star(Vec2 centre, float outer, float inner, int points, float rounding)
{
    std::vector<Vec2> outline;
    // Half the angle between tips, as outer and inner corners alternate: five tips make ten
    // corners, 36 degrees apart.
    const float step = 3.14159265358979f / points;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        outline.push_back(centre + Vec2{std::sin(i * step) * r, -std::cos(i * step) * r});
    }
    return polygon(std::move(outline), rounding);
}

Box bounds(const Shape& s)
{
    Box box;
    switch (s.kind) {
    case ShapeKind::Ellipse:
    case ShapeKind::RoundRect: {
        // The rotated box's corners bound the rotated shape.
        const float r = s.angle == 0 ? 0 : length(s.half);
        // A turned shape gets a square reaching its half diagonal each way, which holds at any
        // angle but is looser than need be: halves of 3 and 4 give 5.
        const Vec2 h = s.angle == 0 ? s.half : Vec2{r, r};
        box = {s.centre.x - h.x, s.centre.y - h.y, s.centre.x + h.x, s.centre.y + h.y};
        break;
    }
    case ShapeKind::Polygon:
        box = pointBounds(s.points);
        break;
    case ShapeKind::Polyline:
        box = pointBounds(s.points).grown(s.thickness / 2);
        break;
    case ShapeKind::Ring:
        // The radius runs to the middle of the band, so half the thickness lies outside it.
        box = Box{s.centre.x, s.centre.y, s.centre.x, s.centre.y}.grown(s.half.x + s.thickness / 2);
        break;
    case ShapeKind::Union:
        if (s.parts.empty())
            return {};
        box = bounds(s.parts[0]);
        for (const Shape& part : s.parts)
            box = unite(box, bounds(part));
        break;
    }
    // Applies to every kind, so a union's own inflate comes on top of what its parts have already
    // added.
    return box.grown(s.inflate);
}

} // namespace art

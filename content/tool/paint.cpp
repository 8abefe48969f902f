#include "content/tool/paint.h"

namespace art {

Paint solid(Rgba colour)
{
    Paint p;
    p.from = p.to = colour;
    return p;
}

Paint linear(Vec2 start, Rgba from, Vec2 end, Rgba to)
{
    Paint p;
    p.kind = PaintKind::Linear;
    p.from = from;
    p.to = to;
    p.start = start;
    p.end = end;
    return p;
}

Paint radial(Vec2 centre, float radius, Rgba from, Rgba to)
{
    Paint p;
    p.kind = PaintKind::Radial;
    p.from = from;
    p.to = to;
    p.start = centre;
    p.radius = radius;
    return p;
}

Premul paintAt(const Paint& paint, Vec2 p)
{
    float t = 0;
    switch (paint.kind) {
    case PaintKind::Solid: return premultiply(paint.from);
    case PaintKind::Linear: {
        const Vec2 axis = paint.end - paint.start;
        const float len2 = dot(axis, axis);
        t = len2 > 0 ? dot(p - paint.start, axis) / len2 : 0;
        break;
    }
    case PaintKind::Radial: t = paint.radius > 0 ? length(p - paint.start) / paint.radius : 0; break;
    }
    return mix(premultiply(paint.from), premultiply(paint.to), clamp01(t));
}

} // namespace art

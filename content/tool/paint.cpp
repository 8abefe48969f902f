#include "content/tool/paint.h"

namespace art {

namespace {

// Cairo blends between gradient stops in straight colour, which turns a fade between
// two alphas darker or lighter on the way; stops set this close together, each
// worked out in premultiplied colour, keep the fade true.
constexpr int premultipliedStops = 8;

void addStop(cairo_pattern_t* pattern, float at, Rgba c)
{
    cairo_pattern_add_color_stop_rgba(pattern, at, c.r, c.g, c.b, c.a);
}

void addStops(cairo_pattern_t* pattern, Rgba from, Rgba to)
{
    // A transparent end has no colour of its own: it fades the other end's away.
    if (from.a <= 0)
        from = withAlpha(to, 0);
    if (to.a <= 0)
        to = withAlpha(from, 0);
    const int segments = from.a == to.a ? 1 : premultipliedStops;
    addStop(pattern, 0, from);
    for (int i = 1; i < segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        addStop(pattern, t, unpremultiply(mix(premultiply(from), premultiply(to), t)));
    }
    addStop(pattern, 1, to);
}

} // namespace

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

CairoPattern makePattern(const Paint& paint)
{
    // A gradient with no length stays at its start, as a solid.
    const bool linearDegenerate = paint.start.x == paint.end.x && paint.start.y == paint.end.y;
    const bool degenerate = paint.kind == PaintKind::Linear ? linearDegenerate : !(paint.radius > 0);
    if (paint.kind == PaintKind::Solid || degenerate)
        return CairoPattern(cairo_pattern_create_rgba(paint.from.r, paint.from.g, paint.from.b, paint.from.a));
    const Vec2 s = paint.start, e = paint.end;
    CairoPattern pattern(paint.kind == PaintKind::Linear
                             ? cairo_pattern_create_linear(s.x, s.y, e.x, e.y)
                             : cairo_pattern_create_radial(s.x, s.y, 0, s.x, s.y, paint.radius));
    addStops(pattern.get(), paint.from, paint.to);
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    return pattern;
}

} // namespace art

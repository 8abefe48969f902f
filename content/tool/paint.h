// What fills a shape: one colour or a two-stop gradient. Gradients run between
// premultiplied colours so a fade to transparent keeps its hue.
#pragma once

#include "content/tool/cairo_handles.h"
#include "content/tool/colour.h"
#include "content/tool/geometry.h"

namespace art {

enum class PaintKind { Solid, Linear, Radial };

struct Paint {
    PaintKind kind = PaintKind::Solid;
    Rgba from;
    Rgba to;
    Vec2 start;       // linear: where `from` is; radial: the centre
    Vec2 end;         // linear: where `to` is
    float radius = 1; // radial: distance at which `to` is reached
};

Paint solid(Rgba colour);
Paint linear(Vec2 start, Rgba from, Vec2 end, Rgba to);
Paint radial(Vec2 centre, float radius, Rgba from, Rgba to);

// The paint as a Cairo source in user space; beyond its ends a gradient keeps its
// end colours.
CairoPattern makePattern(const Paint& paint);

} // namespace art

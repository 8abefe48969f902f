// Puts shapes onto a canvas with Cairo: filled, filled inside an outline, or as a
// soft shadow.
#pragma once

#include "content/tool/canvas.h"
#include "content/tool/paint.h"
#include "content/tool/shape.h"

namespace art {

// Where drawing lands: shapes are given relative to `origin`, and nothing is drawn
// outside the clip (a cell of a sheet never spills into its neighbours).
class Target {
public:
    Target(Canvas& canvas, int clipX1, int clipY1, int clipX2, int clipY2, Vec2 origin); // x2, y2 exclusive

    // The context drawing goes through, in shape space and clipped.
    cairo_t* context() const { return context_.get(); }
    // The clip in canvas pixels.
    Box clip() const { return clip_; }
    Vec2 origin() const { return origin_; }

private:
    CairoContext context_;
    Box clip_;
    Vec2 origin_;
};

Target wholeCanvas(Canvas& canvas);

void fillShape(const Target& target, const Shape& shape, const Paint& paint);

// The shape filled, with an outline of `rimWidth` just outside its edge. The fill
// replaces the outline where they share an edge pixel, so a translucent fill shows
// neither the outline through it nor a seam along the edge.
void fillWithRim(const Target& target, const Shape& shape, const Paint& paint, float rimWidth, const Paint& rim);

// The shape moved by `offset` and blurred over about `softness` pixels each side.
void shadowShape(const Target& target, const Shape& shape, Vec2 offset, float softness, Rgba colour);

} // namespace art

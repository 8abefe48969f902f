// Puts shapes onto a canvas: filled, filled inside an outline, or as a soft shadow.
// Every pixel is sampled once at its centre; its coverage comes from the shape's
// signed distance.
#pragma once

#include "content/tool/canvas.h"
#include "content/tool/paint.h"
#include "content/tool/shape.h"

namespace art {

// Where drawing lands: shapes are given relative to `origin`, and nothing is drawn
// outside the clip (a cell of a sheet never spills into its neighbours).
struct Target {
    Canvas& canvas;
    int clipX1, clipY1, clipX2, clipY2; // x2, y2 exclusive
    Vec2 origin;
};

Target wholeCanvas(Canvas& canvas);

void fillShape(const Target& target, const Shape& shape, const Paint& paint);

// The shape filled, with an outline of `rimWidth` just outside its edge. Fill and
// outline share each edge pixel by their coverage in one blend, so a translucent
// fill shows neither the outline through it nor a seam along the edge.
void fillWithRim(const Target& target, const Shape& shape, const Paint& paint, float rimWidth, const Paint& rim);

// The shape moved by `offset` and blurred over about `softness` pixels each side.
void shadowShape(const Target& target, const Shape& shape, Vec2 offset, float softness, Rgba colour);

} // namespace art

// Shapes drawn by Cairo. Each shape first becomes an alpha mask of how much of every
// pixel it covers, and the source is painted through that mask in one operation, so
// a shape made of parts (a union, an outline plus its rounding) blends as one.
#pragma once

#include "content/tool/shape.h"

#include <cairo.h>

namespace art {

// Paints the current source of `cr`, with its current operator, wherever `shape`
// grown by `grow` pixels (shrunk when negative) lies. Shapes are in user space; the
// mask is only as large as the current clip, so callers clip to what they draw.
void paintCoverage(cairo_t* cr, const Shape& shape, float grow = 0);

} // namespace art

// Our own blur for soft shadows, which Cairo does not have: two passes of a box
// blur across and down approach a bell-shaped spread at little cost.
#pragma once

#include <cairo.h>

namespace art {

// How far, in whole pixels, blurAlpha carries any pixel's alpha.
int blurReach(float width);

// Softens an alpha-only (CAIRO_FORMAT_A8) surface in place. `width` is each box's
// width in pixels (kept within 1..64); a sharp edge ends up spread over about
// `width` pixels on each side.
void blurAlpha(cairo_surface_t* alpha, float width);

} // namespace art

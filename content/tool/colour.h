// Colours of the art tool. Pictures are described with straight (unassociated)
// colours; the canvas keeps premultiplied ones, because only those blend and
// interpolate without dark fringes around translucent edges.
#pragma once

#include <cstdint>

namespace art {

// Straight colour, every component 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// Premultiplied colour: r, g and b are already multiplied by a.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB with a separate alpha.
Rgba hex(std::uint32_t rgb, float alpha = 1.0f);

Premul premultiply(Rgba c);
Rgba unpremultiply(Premul c);

Premul mix(Premul a, Premul b, float t);

// Towards white or black by the fraction t; alpha is kept.
Rgba lighter(Rgba c, float t);
Rgba darker(Rgba c, float t);
Rgba withAlpha(Rgba c, float a);

} // namespace art

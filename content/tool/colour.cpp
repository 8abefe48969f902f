/*
 * Packs, unpacks and blends colours in small pure functions; none of them clamps its result, so
 * components or fractions outside 0..1 carry straight through.
 */
#include "content/tool/colour.h"

namespace art {

Rgba hex(std::uint32_t rgb, float alpha)
{
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Premul premultiply(Rgba c)
{
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

Rgba unpremultiply(Premul c)
{
    // No colour can be recovered at zero alpha, so clear black comes back instead of a division by
    // zero.
    if (c.a <= 0)
        return {0, 0, 0, 0};
    return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

Premul mix(Premul a, Premul b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba lighter(Rgba c, float t)
{
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}
Rgba darker(Rgba c, float t)
{
    return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a};
}
Rgba withAlpha(Rgba c, float a)
{
    return {c.r, c.g, c.b, a};
}

} // namespace art

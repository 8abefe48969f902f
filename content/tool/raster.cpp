#include "content/tool/raster.h"

#include <cmath>

namespace art {

namespace {

// Calls colourAt(p) for every pixel centre of `area` (in shape space) inside the
// clip and blends the premultiplied, coverage-weighted colour it returns.
template <class ColourAt>
void cover(const Target& t, Box area, ColourAt colourAt)
{
    const Box onCanvas = area.moved(t.origin);
    const int x1 = std::max(t.clipX1, static_cast<int>(std::floor(onCanvas.x1)));
    const int y1 = std::max(t.clipY1, static_cast<int>(std::floor(onCanvas.y1)));
    const int x2 = std::min(t.clipX2, static_cast<int>(std::ceil(onCanvas.x2)));
    const int y2 = std::min(t.clipY2, static_cast<int>(std::ceil(onCanvas.y2)));
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            t.canvas.blend(x, y, colourAt(Vec2{x + 0.5f, y + 0.5f} - t.origin));
}

Premul sum(Premul a, Premul b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

} // namespace

Target wholeCanvas(Canvas& canvas) { return {canvas, 0, 0, canvas.width(), canvas.height(), {0, 0}}; }

void fillShape(const Target& target, const Shape& shape, const Paint& paint)
{
    cover(target, bounds(shape).grown(1), [&](Vec2 p) {
        const float inside = clamp01(0.5f - signedDistance(shape, p));
        return inside > 0 ? scaled(paintAt(paint, p), inside) : Premul{};
    });
}

void fillWithRim(const Target& target, const Shape& shape, const Paint& paint, float rimWidth, const Paint& rim)
{
    cover(target, bounds(shape).grown(rimWidth + 1), [&](Vec2 p) {
        const float d = signedDistance(shape, p);
        const float inside = clamp01(0.5f - d);
        const float band = clamp01(0.5f - (d - rimWidth)) - inside;
        Premul c;
        if (inside > 0)
            c = scaled(paintAt(paint, p), inside);
        if (band > 0)
            c = sum(c, scaled(paintAt(rim, p), band));
        return c;
    });
}

void shadowShape(const Target& target, const Shape& shape, Vec2 offset, float softness, Rgba colour)
{
    const float soft = std::max(softness, 0.5f);
    const Premul shade = premultiply(colour);
    cover(target, bounds(shape).moved(offset).grown(soft + 1), [&](Vec2 p) {
        return scaled(shade, 1 - smoothstep(-soft, soft, signedDistance(shape, p - offset)));
    });
}

} // namespace art

/*
 * Builds the pieces that full-screen scenes are put together from. paintFade draws straight onto a
 * target, while ground and cloud only return shapes, and placed and addGoo work on lists of items
 * for the caller to draw. addGoo gets its body through placed and then lays a face over it. The
 * code keeps no state between calls.
 */
#include "content/tool/scene_kit.h"

#include "content/tool/creature_kit.h"
#include "content/tool/goo_art.h"
#include "content/tool/widget_art.h"

#include <cmath>

namespace art::scenes {

namespace {

constexpr float twoPi = 6.2831853f;
// The characters' pictures are drawn large and shown smaller; a rim drawn at a
// scale below this would vanish.
constexpr float leastWeight = 1.2f;

Rgba between(Rgba a, Rgba b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

// Every step can be undone (a shift folded in by xor, or a multiplication by an odd number), so
// different inputs never share a result. Zero stays zero, so fraction(0) is exactly 0.
std::uint32_t scramble(std::uint32_t n)
{
    n ^= n >> 16;
    n *= 0x7feb352du;
    n ^= n >> 15;
    n *= 0x846ca68bu;
    return n ^ (n >> 16);
}

float fraction(std::uint32_t n)
{
    return static_cast<float>(scramble(n) & 0xffffu) / 65535.0f;
}

void paintFade(const Target& target, Box area, Rgba top, Rgba bottom, ArtSet set, int steps)
{
    const Shape whole = widgets::box(area.x1, area.y1, area.x2, area.y2, 0);
    if (set == ArtSet::New) {
        fillShape(target, whole, linear({area.x1, area.y1}, top, {area.x1, area.y2}, bottom));
        return;
    }
    // A count of zero or less would break the division below, so at least one stripe is painted.
    steps = std::max(steps, 1);
    const float band = area.height() / steps;
    for (int i = 0; i < steps; ++i) {
        const float y = area.y1 + band * i;
        // Dividing by steps - 1 makes the first stripe exactly `top` and the last exactly
        // `bottom`: six stripes take t = 0, 0.2, 0.4, 0.6, 0.8 and 1. A single stripe takes `top`.
        const Rgba c = between(top, bottom, steps > 1 ? static_cast<float>(i) / (steps - 1) : 0);
        // Each stripe reaches into the next, so no seam opens between them.
        fillShape(target, widgets::box(area.x1, y, area.x2, std::min(y + band + 1, area.y2), 0), solid(c));
    }
}

float groundTop(float x, float base, const std::vector<Wave>& waves)
{
    float y = base;
    for (const Wave& w : waves)
        y += w.amplitude * std::sin(x / w.wavelength * twoPi + w.phase);
    return y;
}

Shape ground(float x1, float x2, float base, const std::vector<Wave>& waves, float floor)
{
    constexpr float step = 8;
    std::vector<Vec2> points;
    // Running one step past x2 and clamping puts the last point on x2 itself: from 0 to 20 the
    // points fall at 0, 8, 16 and 20.
    for (float x = x1; x < x2 + step; x += step) {
        const float at = std::min(x, x2);
        points.push_back({at, groundTop(at, base, waves)});
    }
    points.push_back({x2, floor});
    points.push_back({x1, floor});
    return polygon(std::move(points));
}

Shape cloud(Vec2 foot, float width)
{
    // Each circle's centre is raised by at least its own radius, so none hangs below the foot
    // line.
    const float r = width / 4;
    return unite({
        circle(foot + Vec2{-width * 0.28f, -r * 0.8f}, r * 0.8f),
        circle(foot + Vec2{-width * 0.02f, -r * 1.25f}, r * 1.2f),
        circle(foot + Vec2{width * 0.26f, -r * 0.85f}, r * 0.85f),
        widgets::box(foot.x - width / 2, foot.y - r * 0.8f, foot.x + width / 2, foot.y, r * 0.8f),
    });
}

std::vector<Item> placed(const PictureDef& picture, Vec2 at, float width, float degrees)
{
    const CellDef& cell = picture.cells.front();
    const float cellWidth = static_cast<float>(cell.x2 - cell.x1);
    const Vec2 centre{cellWidth / 2, (cell.y2 - cell.y1) / 2.0f};
    const float factor = width / cellWidth;
    std::vector<Item> items = cell.items;
    for (Item& item : items) {
        // Scaling and turning both work about the cell's middle, so the move to `at` must come
        // last.
        item.shape = creatures::shifted(
            creatures::turned(creatures::scaled(item.shape, centre, factor), centre, degrees), at - centre);
        // Rims shrink with the picture down to the floor: at a factor of 0.25, a scale of 4 would
        // become 1 and is held at 1.2.
        item.look.scale = std::max(item.look.scale * factor, leastWeight);
    }
    return items;
}

void addGoo(std::vector<Item>& items, Vec2 at, float width, Vec2 look)
{
    creatures::append(items, placed(goo::bodyFramesPicture(), at, width * 1.25f));
    // Marks where the face starts, so the loop at the end leaves the body's rims as placed set
    // them.
    const std::size_t face = items.size();
    const float r = width * 0.15f;
    // The eyes slide along `look`, and the mouth is measured from them, so the whole face shifts
    // together.
    const Vec2 eyes = at + look * (width * 0.08f) - Vec2{0, width * 0.06f};
    creatures::addEyes(items, {eyes - Vec2{width * 0.17f, 0}, eyes + Vec2{width * 0.17f, 0}, r, look, 0});
    const Vec2 mouth = eyes + Vec2{0, width * 0.25f};
    const float w = width * 0.12f;
    creatures::addMouth(items, mouth - Vec2{w, 0}, mouth + Vec2{0, w * 0.6f}, mouth + Vec2{w, 0}, width * 0.035f);
    // The face is drawn at its shown size, so its rims take the weight of that size.
    for (std::size_t i = face; i < items.size(); ++i)
        items[i].look.scale = std::max(items[i].look.scale, width / 60);
}

} // namespace art::scenes

// The level select's map, 1366 x 768: the goo's journey through the areas of the
// world, a path winding from level to level, and a round socket under each level's
// button. The buttons' map is 1024 wide and centred, so on a 1024 wide screen the
// margins either side are cut away; the areas run on into them for wider screens.
// The title of the level select sits at the lower left, in dark blue, over the
// light dawn sky.
#include "content/tool/catalogue.h"
#include "content/tool/level_map.h"
#include "content/tool/scene_kit.h"
#include "content/tool/widget_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace art {

namespace levelmap {

namespace {

using namespace widgets;

// The bare strip between areas, and how the areas' edges are finished.
constexpr float gapWidth = 9;
constexpr float shadeWidth = 10;
constexpr float shadeStrength = 0.22f;
constexpr float classicRim = 2.5f;
const Rgba bareGround = hex(0xf2e6cc);
constexpr int trailSteps = 10;

Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t)
{
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

struct Pixels {
    std::uint32_t* data;
    int stride; // in pixels

    explicit Pixels(const Canvas& canvas)
        : data(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(canvas.surface()))),
          stride(cairo_image_surface_get_stride(canvas.surface()) / 4)
    {
        cairo_surface_flush(canvas.surface());
    }
    std::uint32_t& at(int x, int y) const { return data[static_cast<std::size_t>(y) * stride + x]; }
};

std::uint32_t channel(std::uint32_t p, int shift)
{
    return (p >> shift) & 0xffu;
}

// a and b premultiplied ARGB; t of b.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, float t)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float v = static_cast<float>(channel(a, shift)) * (1 - t) + static_cast<float>(channel(b, shift)) * t;
        out |= static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f))) << shift;
    }
    return out;
}

std::uint32_t shaded(std::uint32_t p, float keep)
{
    std::uint32_t out = p & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= static_cast<std::uint32_t>(std::lround(static_cast<float>(channel(p, shift)) * keep)) << shift;
    return out;
}

std::uint32_t opaque(Rgba c)
{
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return 0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// Every pixel's area and depth in it, worked out once for all areas, and the box
// round each area.
struct Layout {
    std::vector<ZoneField::Place> places;
    std::array<Box, zoneCount> bounds;

    explicit Layout(const ZoneField& field)
    {
        bounds.fill({mapWidth, mapHeight, 0, 0});
        places.reserve(static_cast<std::size_t>(mapWidth) * mapHeight);
        for (int y = 0; y < mapHeight; ++y) {
            for (int x = 0; x < mapWidth; ++x) {
                const ZoneField::Place place = field.placeOf({x + 0.5f, y + 0.5f});
                places.push_back(place);
                Box& b = bounds[static_cast<std::size_t>(place.zone)];
                b = {std::min(b.x1, static_cast<float>(x)), std::min(b.y1, static_cast<float>(y)),
                     std::max(b.x2, x + 1.0f), std::max(b.y2, y + 1.0f)};
            }
        }
    }
    const ZoneField::Place& at(int x, int y) const { return places[static_cast<std::size_t>(y) * mapWidth + x]; }
};

// The area's ground fades over the area's own height.
Canvas paintZone(Zone zone, const ZoneField& field, const Layout& layout, const std::vector<Vec2>& path, ArtSet set)
{
    Canvas layer(mapWidth, mapHeight);
    const Target target = wholeCanvas(layer);
    const Ground ground = groundOf(zone);
    fillShape(target, box(0, 0, mapWidth, mapHeight, 0), solid(set == ArtSet::New ? ground.bottom : ground.top));
    if (set == ArtSet::New) {
        const Box area = layout.bounds[static_cast<std::size_t>(zone)];
        if (area.y2 > area.y1)
            scenes::paintFade(target, {0, area.y1, mapWidth, area.y2}, ground.top, ground.bottom, set);
    }
    drawItems(target, zoneDetail(zone, field, path), set);
    return layer;
}

// Lays the area's pixels into the map: its ground inside its outline, shaded towards
// the edge in the new set and rimmed in the classic one, the bare strip beyond.
void layIn(const Canvas& map, const Canvas& layer, Zone zone, const Layout& layout, ArtSet set)
{
    const Pixels to(map), from(layer);
    const std::uint32_t rim = opaque(groundOf(zone).rim);
    for (int y = 0; y < mapHeight; ++y) {
        for (int x = 0; x < mapWidth; ++x) {
            const ZoneField::Place& place = layout.at(x, y);
            if (place.zone != zone)
                continue;
            const float inside = place.depth - gapWidth / 2;
            const float cover = std::clamp(inside + 0.5f, 0.0f, 1.0f);
            if (cover <= 0)
                continue;
            std::uint32_t p = from.at(x, y);
            if (set == ArtSet::New) {
                const float edge = std::clamp(1 - inside / shadeWidth, 0.0f, 1.0f);
                p = shaded(p, 1 - shadeStrength * edge * edge);
            } else {
                p = blend(p, rim, std::clamp(classicRim + 0.5f - inside, 0.0f, 1.0f));
            }
            to.at(x, y) = blend(to.at(x, y), p, cover);
        }
    }
    cairo_surface_mark_dirty(map.surface());
}

void addPath(std::vector<Item>& items, const std::vector<Vec2>& path)
{
    items.push_back({polyline(path, 14), Look{hex(0x5a4630, 0.3f)}.as(Finish::Flat).bare()});
    items.push_back({polyline(path, 10), newOnly(Look{hex(0xfff6de, 0.9f)}.as(Finish::Flat).bare())});
    items.push_back({polyline(path, 9), oldOnly(Look{hex(0xfff6de)}.as(Finish::Flat).bare())});
    // Footsteps of goo along the middle of the way.
    float travelled = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        travelled += length(path[i] - path[i - 1]);
        if (travelled < 14)
            continue;
        travelled = 0;
        items.push_back({circle(path[i], 2), flat(hex(0xb9a98a, 0.9f))});
    }
}

// The hollow each button sits in: a ring that shows round the button's edge.
void addSockets(std::vector<Item>& items)
{
    for (const Spot& spot : spots()) {
        items.push_back({circle(spot.at + Vec2{0.8f, 1.6f}, 31), newOnly(flat(hex(0x0b1322, 0.2f)))});
        items.push_back(
            {circle(spot.at, 29.5f), Look{hex(0xfff6de)}.as(Finish::Satin).rimmed(hex(0x5a4630)).sized(1.4f)});
        items.push_back({circle(spot.at, 25.5f), flat(hex(0x5a4630, 0.55f))});
    }
}

// The areas' outlines are the same for both sets and every run: worked out once.
const ZoneField& sharedField()
{
    static const ZoneField field;
    return field;
}

const Layout& sharedLayout()
{
    static const Layout layout(sharedField());
    return layout;
}

void paintLevelMap(Canvas& canvas, ArtSet set)
{
    const ZoneField& field = sharedField();
    const Layout& layout = sharedLayout();
    const std::vector<Vec2> path = trail();
    const Target target = wholeCanvas(canvas);
    fillShape(target, box(0, 0, mapWidth, mapHeight, 0), solid(bareGround));
    for (int z = 0; z < zoneCount; ++z) {
        const Zone zone = static_cast<Zone>(z);
        layIn(canvas, paintZone(zone, field, layout, path, set), zone, layout, set);
    }
    std::vector<Item> items;
    addPath(items, path);
    addSockets(items);
    drawItems(target, items, set);
}

} // namespace

std::vector<Vec2> trail()
{
    const std::vector<Spot>& all = spots();
    std::vector<Vec2> points;
    const auto spot = [&](std::ptrdiff_t i) {
        return all[static_cast<std::size_t>(
                       std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(all.size()) - 1))]
            .at;
    };
    for (std::ptrdiff_t i = 0; i + 1 < static_cast<std::ptrdiff_t>(all.size()); ++i)
        for (int s = 0; s < trailSteps; ++s)
            points.push_back(
                catmullRom(spot(i - 1), spot(i), spot(i + 1), spot(i + 2), static_cast<float>(s) / trailSteps));
    points.push_back(all.back().at);
    return points;
}

} // namespace levelmap

ScreenPicture levelMapPicture()
{
    return {"levelscreen1366", levelmap::mapWidth, levelmap::mapHeight, levelmap::paintLevelMap};
}

} // namespace art

// The picnic's dangers: the bread knife that saws its way across the board, the hand
// that swats at whatever crawls over its lunch, and the gust each swat sends flying.
// Being things and not creatures, they have no faces.
#include "content/tool/creature_kit.h"
#include "content/tool/picnic_creatures.h"

#include <cmath>

namespace art::picnic {

namespace {

using namespace creatures;

// A bread knife, point first: a long steel blade with a saw-toothed edge below and a
// wooden handle with two brass rivets.
std::vector<Item> knifeItems()
{
    constexpr float mid = 28, bladeFrom = 70, point = 250;
    std::vector<Vec2> outline{{bladeFrom, mid - 13}, {point - 20, mid - 13}, {point, mid - 4}, {point - 4, mid + 4}};
    // The teeth run back along the lower edge.
    constexpr int teeth = 18;
    for (int i = 0; i <= teeth; ++i) {
        const float x = point - 8 - (point - 8 - bladeFrom) * static_cast<float>(i) / teeth;
        outline.push_back({x, mid + (i % 2 == 0 ? 13.0f : 9.0f)});
    }
    const Shape blade = polygon(outline, 0.8f);
    std::vector<Item> items = {
        {blade, Look{hex(0xcfd8e0)}.as(Finish::Gloss).rimmed(hex(0x55616d)).shadowed()},
        {roundRect({bladeFrom + 4, mid}, 6, 14, 3), Look{hex(0x9aa6b1)}.as(Finish::Satin)},
        {roundRect({38, mid}, 34, 12, 10), Look{hex(0x9c5b2c)}.as(Finish::Gloss).shadowed()},
    };
    const Look grain = flatInk(withAlpha(hex(0x6b3a17), 0.5f));
    items.push_back({polyline({{12, mid - 4}, {30, mid - 6}, {52, mid - 3}, {66, mid - 5}}, 1.6f), grain});
    items.push_back({polyline({{14, mid + 5}, {34, mid + 3}, {58, mid + 6}}, 1.6f), grain});
    for (float x : {24.0f, 52.0f})
        items.push_back({circle({x, mid}, 3.6f), Look{hex(0xe8c15a)}.as(Finish::Dome)});
    items.push_back({polyline({{bladeFrom + 14, mid - 8}, {point - 26, mid - 8}}, 2.6f), shineNew(0.8f)});
    items.push_back({polyline({{bladeFrom + 14, mid - 8}, {point - 70, mid - 8}}, 2), shineOld()});
    setWeight(items, 2.2f);
    // Drawn larger than its cell, and brought in so that its rims stay clear of the edges.
    scaleItems(items, {128, mid}, 0.92f);
    return items;
}

// A hand from above, fingers first, spread to swat, its shirt cuff at the back.
std::vector<Item> handItems()
{
    const Rgba skin = hex(0xf2c09a);
    const Look flesh = Look{skin}.as(Finish::Dome).rimmed(hex(0x9a5d3c)).shadowed();
    struct Finger {
        Vec2 base, tip;
        float width;
    };
    const Finger fingers[] = {
        {{112, 48}, {138, 16}, 18},  // the thumb, off to the side
        {{128, 60}, {170, 42}, 17},  // the first finger
        {{132, 78}, {178, 76}, 18},  // the middle one
        {{130, 96}, {170, 108}, 17}, // the ring finger
        {{122, 110}, {154, 134}, 15},
    };
    std::vector<Shape> parts{roundRect({100, 80}, 34, 38, 24)};
    for (const Finger& f : fingers)
        parts.push_back(polyline({f.base, f.tip}, f.width));
    std::vector<Item> items = {
        {roundRect({40, 80}, 30, 46, 10), Look{hex(0x3f6fb5)}.as(Finish::Gloss).shadowed()},
        {roundRect({66, 80}, 6, 44, 4), Look{hex(0xf4f1e8)}.as(Finish::Satin)},
        {unite(parts), flesh},
    };
    const Look nail = Look{hex(0xfbe3d4)}.as(Finish::Gloss).bare();
    for (const Finger& f : fingers) {
        const Vec2 along = f.tip - f.base;
        const float l = length(along);
        const Vec2 at = f.tip - along * (f.width * 0.2f / l);
        items.push_back({ellipse(at, f.width * 0.3f, f.width * 0.25f, std::atan2(along.y, along.x) * 57.3f), nail});
    }
    const Look crease = flatInk(withAlpha(darker(skin, 0.35f), 0.55f));
    items.push_back({polyline({{96, 56}, {110, 76}, {104, 100}}, 2.2f), crease});
    items.push_back({polyline({{84, 66}, {92, 84}}, 2), crease});
    items.push_back({ellipse({96, 58}, 16, 6, 20), shineNew(0.45f)});
    items.push_back({ellipse({96, 59}, 9, 3, 20), shineOld()});
    setWeight(items, 2.8f);
    // Drawn larger than its cell, and brought in so that its rims stay clear of the edges.
    scaleItems(items, {96, 80}, 0.88f);
    return items;
}

// The gust of a swat: a crescent of rushing air with streaks trailing behind it.
std::vector<Item> swatItems()
{
    const Look air = Look{hex(0xeaf6ff, 0.85f)}.as(Finish::Gloss).rimmed(hex(0x8fb3d1));
    std::vector<Vec2> crescent;
    constexpr int steps = 14;
    for (int i = 0; i <= steps; ++i)
        crescent.push_back(around({24, 64}, 58, -60 + 120.0f * static_cast<float>(i) / steps));
    for (int i = steps; i >= 0; --i)
        crescent.push_back(around({10, 64}, 56, -52 + 104.0f * static_cast<float>(i) / steps));
    std::vector<Item> items = {{polygon(crescent, 2), air.shadowed()}};
    const Look streak = Look{hex(0xd4e8f7, 0.85f)}.as(Finish::Flat).rimmed(hex(0x8fb3d1));
    for (float y : {38.0f, 64.0f, 90.0f}) {
        const float from = 60 - std::fabs(y - 64) * 0.5f;
        items.push_back({polyline({{from, y}, {from - 40 + std::fabs(y - 64) * 0.4f, y}}, 5), streak});
    }
    items.push_back({polyline({around({24, 64}, 54, -40), around({24, 64}, 54, -10)}, 3), shineNew(0.8f)});
    setWeight(items, 2.4f);
    return items;
}

} // namespace

CreatureArt knifeArt()
{
    return {stillPicture("table_knife", "table_knife", 256, 56, knifeItems()), {}};
}

CreatureArt handArt()
{
    return {stillPicture("table_hand", "table_hand", 192, 160, handItems()), {}};
}

CreatureArt swatArt()
{
    return {stillPicture("table_swat", "table_swat", 96, 128, swatItems()), {}};
}

std::vector<CreatureArt> creatureArt()
{
    return {crumbArt(), grapeArt(), cheeseArt(), sandwichArt(), watermelonArt(),
            flyArt(),   waspArt(),  knifeArt(),  handArt(),     swatArt()};
}

} // namespace art::picnic

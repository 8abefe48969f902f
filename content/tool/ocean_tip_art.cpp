// The pictures beside the sea levels' tips: each a look through a ship's round porthole
// at the goo meeting what that level is about, made from the creatures' own art so the
// tip shows exactly what the player will meet.
#include "content/tool/creature_kit.h"
#include "content/tool/ocean_creatures.h"
#include "content/tool/ocean_kinds.h"
#include "content/tool/scene_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace art::ocean {

namespace {

using namespace creatures;

constexpr int tipSize = 240;
constexpr Vec2 middle{tipSize / 2.0f, tipSize / 2.0f};
constexpr float viewRadius = 100;
constexpr float frameWidth = 14;

const Rgba brass = hex(0xd4a24c);

// The part of the round view cut off by the chord between two points on its edge,
// `from` to `to` degrees clockwise.
Shape viewSegment(float from, float to)
{
    constexpr int steps = 24;
    std::vector<Vec2> outline;
    for (int i = 0; i <= steps; ++i)
        outline.push_back(around(middle, viewRadius, from + (to - from) * static_cast<float>(i) / steps));
    return polygon(outline);
}

// The water through the porthole: sunlit at the top, deeper below, with shafts of light
// slanting down through it.
void addWater(std::vector<Item>& items, Rgba top, Rgba bottom)
{
    items.push_back({circle(middle, viewRadius + frameWidth), Look{brass}.as(Finish::Gloss).shadowed()});
    items.push_back({circle(middle, viewRadius), Look{bottom}.as(Finish::Flat).rimmed(darker(brass, 0.5f))});
    items.push_back(
        {circle(middle + Vec2{0, -40}, viewRadius * 0.75f), Look{top}.as(Finish::Glow).bare().in(Only::New)});
    items.push_back({viewSegment(205, 335), Look{top}.as(Finish::Flat).bare().in(Only::Old)});
    const Look shaft = Look{hex(0xffffff, 0.12f)}.as(Finish::Flat).bare();
    // Each shaft runs from an arc of the view's top to one of its bottom, so it stays inside.
    struct Shaft {
        float top1, top2, bottom1, bottom2; // degrees round the view
    };
    for (const Shaft& f : {Shaft{238, 250, 152, 140}, Shaft{268, 282, 120, 106}, Shaft{300, 309, 88, 79}})
        items.push_back({polygon({around(middle, viewRadius, f.top1), around(middle, viewRadius, f.top2),
                                  around(middle, viewRadius, f.bottom2), around(middle, viewRadius, f.bottom1)}),
                         shaft});
}

// The sand at the bottom of the view, below `top`.
void addSeaBed(std::vector<Item>& items, Rgba sand, float top)
{
    const float reach = std::acos(std::clamp((top - middle.y) / viewRadius, -1.0f, 1.0f)) * 180 / 3.14159265f;
    items.push_back({viewSegment(90 - reach, 90 + reach), Look{sand}.as(Finish::Satin).bare()});
}

// The porthole's ring and bolts, drawn over the view so nothing sticks out of it.
void addPorthole(std::vector<Item>& items)
{
    items.push_back(
        {ring(middle, viewRadius + frameWidth / 2, frameWidth), Look{brass}.as(Finish::Flat).bare().in(Only::Old)});
    items.push_back(
        {ring(middle, viewRadius + frameWidth / 2, frameWidth), Look{brass}.as(Finish::Gloss).bare().in(Only::New)});
    for (int k = 0; k < 8; ++k)
        items.push_back({circle(around(middle, viewRadius + frameWidth / 2, 22.5f + 45.0f * k), 3.2f),
                         Look{darker(brass, 0.35f)}.as(Finish::Dome)});
    items.push_back({ring(middle, viewRadius - 3, 6), Look{hex(0x06202a, 0.2f)}.as(Finish::Flat).bare().in(Only::New)});
    items.push_back(
        {polyline({around(middle, viewRadius - 12, 200), around(middle, viewRadius - 12, 225)}, 5), shineNew(0.5f)});
}

const PictureDef& creature(const std::vector<CreatureArt>& kinds, const std::string& map)
{
    for (const CreatureArt& kind : kinds)
        if (kind.picture.name == map)
            return kind.picture;
    std::fprintf(stderr, "glom_content: the sea's tip pictures have no creature picture \"%s\"\n", map.c_str());
    return kinds.front().picture;
}

PictureDef tipPicture(const std::string& name, std::vector<Item> items)
{
    addPorthole(items);
    PictureDef picture = singleCellPicture(name, tipSize, tipSize, std::move(items));
    picture.alwaysNeeded = false;
    return picture;
}

// Ocean 1: the goo swims among shrimps it can eat, a jellyfish's stinging threads just
// out of its way.
PictureDef jellyTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addWater(items, hex(0x9fe2f0), hex(0x3f9fb8));
    addSeaBed(items, hex(0xbfe0c8), 196);
    append(items, scenes::placed(creature(kinds, "ocean_jellyfish"), {162, 96}, 78));
    append(items, scenes::placed(creature(kinds, "ocean_shrimp"), {70, 80}, 54, 200));
    append(items, scenes::placed(creature(kinds, "ocean_plankton"), {150, 180}, 32));
    append(items, scenes::placed(creature(kinds, "ocean_plankton"), {182, 156}, 28));
    scenes::addGoo(items, {92, 156}, 70, {0.7f, 0.4f});
    return tipPicture("tip_ocean_jelly", std::move(items));
}

// Ocean 2: a moray lunges out of its reef at the goo.
PictureDef morayTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addWater(items, hex(0x7fcfe0), hex(0x2f8aa6));
    addSeaBed(items, hex(0xa8d3c0), 200);
    items.push_back({blob({{150, 150}, {190, 125}, {212, 150}, {198, 180}, {170, 205}, {140, 200}}),
                     Look{hex(0x6c6f99)}.as(Finish::Dome).shadowed()});
    append(items, scenes::placed(creature(kinds, "ocean_moray"), {168, 150}, 116, 200));
    append(items, scenes::placed(creature(kinds, "ocean_crab"), {120, 196}, 40));
    scenes::addGoo(items, {70, 96}, 56, {1, 0.4f});
    return tipPicture("tip_ocean_moray", std::move(items));
}

// Ocean 3: a laser dolphin fires at the goo.
PictureDef dolphinTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addWater(items, hex(0x5fb8d6), hex(0x1f6a8c));
    append(items, scenes::placed(creature(kinds, "ocean_laserdolphin"), {160, 82}, 120, 160));
    append(items, scenes::placed(creature(kinds, "ocean_laserbolt"), {102, 128}, 44, 135));
    append(items, scenes::placed(creature(kinds, "ocean_laserbolt"), {128, 102}, 36, 135));
    scenes::addGoo(items, {76, 168}, 66, {0.6f, -0.6f});
    return tipPicture("tip_ocean_dolphin", std::move(items));
}

// Endurance: sharks circle a goo that keeps on eating.
PictureDef enduranceTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addWater(items, hex(0x4aa6c8), hex(0x14506e));
    append(items, scenes::placed(creature(kinds, "ocean_shark"), {150, 70}, 130, 170));
    append(items, scenes::placed(creature(kinds, "ocean_seaturtle"), {178, 170}, 70, 300));
    append(items, scenes::placed(creature(kinds, "ocean_sardine"), {70, 190}, 40, 10));
    scenes::addGoo(items, {92, 136}, 70, {0.8f, 0.5f});
    return tipPicture("tip_ocean_endurance", std::move(items));
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const std::vector<CreatureArt> kinds = creatureArt();
    return {jellyTip(kinds), morayTip(kinds), dolphinTip(kinds), enduranceTip(kinds)};
}

} // namespace art::ocean

// The pictures beside the sea levels' tips: each a look through a ship's round porthole
// at the goo meeting what that level is about.
#include "content/tool/creature_kit.h"
#include "content/tool/ocean_creatures.h"
#include "content/tool/ocean_kinds.h"
#include "content/tool/tip_kit.h"

#include <algorithm>
#include <cmath>

namespace art::ocean {

namespace {

using namespace creatures;
using namespace tips;

const RoundFrame porthole{100, 14, hex(0xd4a24c), 0.5f};

// The part of the round view cut off by the chord between two points on its edge,
// `from` to `to` degrees clockwise.
Shape viewSegment(float from, float to)
{
    constexpr int steps = 24;
    std::vector<Vec2> outline;
    for (int i = 0; i <= steps; ++i)
        outline.push_back(around(tipMiddle, porthole.radius, from + (to - from) * static_cast<float>(i) / steps));
    return polygon(outline);
}

// The water through the porthole: sunlit at the top, deeper below, with shafts of light
// slanting down through it.
std::vector<Item> water(Rgba top, Rgba bottom)
{
    std::vector<Item> items;
    addRoundView(items, porthole, bottom);
    items.push_back(
        {circle(tipMiddle + Vec2{0, -40}, porthole.radius * 0.75f), Look{top}.as(Finish::Glow).bare().in(Only::New)});
    items.push_back({viewSegment(205, 335), Look{top}.as(Finish::Flat).bare().in(Only::Old)});
    const Look shaft = Look{hex(0xffffff, 0.12f)}.as(Finish::Flat).bare();
    // Each shaft runs from an arc of the view's top to one of its bottom, so it stays inside.
    struct Shaft {
        float top1, top2, bottom1, bottom2; // degrees round the view
    };
    const float r = porthole.radius;
    for (const Shaft& f : {Shaft{238, 250, 152, 140}, Shaft{268, 282, 120, 106}, Shaft{300, 309, 88, 79}})
        items.push_back({polygon({around(tipMiddle, r, f.top1), around(tipMiddle, r, f.top2),
                                  around(tipMiddle, r, f.bottom2), around(tipMiddle, r, f.bottom1)}),
                         shaft});
    return items;
}

// The sand at the bottom of the view, below `top`.
std::vector<Item> seaBed(Rgba sand, float top)
{
    const float reach = std::acos(std::clamp((top - tipMiddle.y) / porthole.radius, -1.0f, 1.0f)) * 180 / 3.14159265f;
    return {{viewSegment(90 - reach, 90 + reach), Look{sand}.as(Finish::Satin).bare()}};
}

// The moray's rock.
std::vector<Item> reef()
{
    return {{blob({{150, 150}, {190, 125}, {212, 150}, {198, 180}, {170, 205}, {140, 200}}),
             Look{hex(0x6c6f99)}.as(Finish::Dome).shadowed()}};
}

// The porthole's ring and bolts, drawn over the view so nothing sticks out of it.
void addPorthole(std::vector<Item>& items)
{
    const float ringRadius = porthole.radius + porthole.width / 2;
    items.push_back(
        {ring(tipMiddle, ringRadius, porthole.width), Look{porthole.colour}.as(Finish::Flat).bare().in(Only::Old)});
    items.push_back(
        {ring(tipMiddle, ringRadius, porthole.width), Look{porthole.colour}.as(Finish::Gloss).bare().in(Only::New)});
    for (int k = 0; k < 8; ++k)
        items.push_back({circle(around(tipMiddle, ringRadius, 22.5f + 45.0f * k), 3.2f),
                         Look{darker(porthole.colour, 0.35f)}.as(Finish::Dome)});
    items.push_back(
        {ring(tipMiddle, porthole.radius - 3, 6), Look{hex(0x06202a, 0.2f)}.as(Finish::Flat).bare().in(Only::New)});
    items.push_back(
        {polyline({around(tipMiddle, porthole.radius - 12, 200), around(tipMiddle, porthole.radius - 12, 225)}, 5),
         shineNew(0.5f)});
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const TipKinds kinds(creatureArt(), "the sea's tips");
    return drawTips(
        {
            // Ocean 1: the goo swims among shrimps it can eat, a jellyfish's stinging
            // threads just out of its way.
            {"tip_ocean_jelly",
             {water(hex(0x9fe2f0), hex(0x3f9fb8)),
              seaBed(hex(0xbfe0c8), 196),
              {"ocean_jellyfish", {162, 96}, 78},
              {"ocean_shrimp", {70, 80}, 54, 200},
              {"ocean_plankton", {150, 180}, 32},
              {"ocean_plankton", {182, 156}, 28},
              tipGoo({92, 156}, 70, {0.7f, 0.4f})}},
            // Ocean 2: a moray lunges out of its reef at the goo.
            {"tip_ocean_moray",
             {water(hex(0x7fcfe0), hex(0x2f8aa6)),
              seaBed(hex(0xa8d3c0), 200),
              reef(),
              {"ocean_moray", {168, 150}, 116, 200},
              {"ocean_crab", {120, 196}, 40},
              tipGoo({70, 96}, 56, {1, 0.4f})}},
            // Ocean 3: a laser dolphin fires at the goo.
            {"tip_ocean_dolphin",
             {water(hex(0x5fb8d6), hex(0x1f6a8c)),
              {"ocean_laserdolphin", {160, 82}, 120, 160},
              {"ocean_laserbolt", {102, 128}, 44, 135},
              {"ocean_laserbolt", {128, 102}, 36, 135},
              tipGoo({76, 168}, 66, {0.6f, -0.6f})}},
            // Endurance: sharks circle a goo that keeps on eating.
            {"tip_ocean_endurance",
             {water(hex(0x4aa6c8), hex(0x14506e)),
              {"ocean_shark", {150, 70}, 130, 170},
              {"ocean_seaturtle", {178, 170}, 70, 300},
              {"ocean_sardine", {70, 190}, 40, 10},
              tipGoo({92, 136}, 70, {0.8f, 0.5f})}},
        },
        kinds, addPorthole);
}

} // namespace art::ocean

// The pictures beside orbit's tips: each a look out of a round porthole at the goo
// meeting what that level brings.
#include "content/tool/creature_kit.h"
#include "content/tool/orbit_art.h"
#include "content/tool/space_kit.h"
#include "content/tool/tip_kit.h"

namespace art::orbit {

namespace {

using namespace creatures;
using namespace tips;

const RoundFrame porthole{104, 12, hex(0x8a94a6), 0.4f};

const Rgba nearSpace = hex(0x0a1030);
const Rgba moonlessSpace = hex(0x0d0f26);
const Rgba farSpace = hex(0x120c18);

std::vector<Item> view(Rgba sky, std::uint32_t seed)
{
    std::vector<Item> items;
    addRoundView(items, porthole, sky);
    space::addStars(items, {tipMiddle.x - 80, tipMiddle.y - 80, tipMiddle.x + 80, tipMiddle.y + 80}, 30, seed);
    return items;
}

// The porthole's frame over the view, with its bolts and the glint of its glass.
void addFrame(std::vector<Item>& items)
{
    addRoundFrame(items, porthole);
    for (int i = 0; i < 8; ++i)
        items.push_back({circle(around(tipMiddle, porthole.radius + porthole.width / 2, 22.5f + 45.0f * i), 3),
                         Look{darker(porthole.colour, 0.35f)}.as(Finish::Dome).bare()});
    addGlint(items, porthole.radius - 10, 4, shineNew(0.4f));
}

// The Earth's curve across the foot of the view, its air a bright line along the rim.
std::vector<Item> earth()
{
    constexpr float from = 25, to = 155, step = 10;
    std::vector<Vec2> outline;
    for (float a = from; a <= to; a += step)
        outline.push_back(around(tipMiddle, porthole.radius, a));
    for (const Vec2 limb : {Vec2{60, 152}, Vec2{120, 146}, Vec2{180, 152}})
        outline.push_back(limb);
    return {{polygon(outline, 2), Look{hex(0x1f5fae)}.as(Finish::Dome).rimmed(hex(0x8fd0ff))},
            {ellipse({90, 176}, 26, 10, -10), flatInk(hex(0x4f9a4a))},
            {ellipse({150, 168}, 22, 6, 5), flatInk(hex(0xf4f8ff, 0.85f))}};
}

// A sun low at the edge of the view, its glow seen only in the new set.
std::vector<Item> sun()
{
    return {{circle({190, 160}, 22), Look{hex(0xffb347, 0.8f)}.as(Finish::Glow).bare().in(Only::New)},
            {circle({190, 160}, 12), Look{hex(0xffd36b)}.as(Finish::Dome).rimmed(hex(0xe07a10))}};
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const TipKinds kinds(creatureArt(), "the orbit tips");
    return drawTips(
        {
            // Orbit 1: satellites go round and round on their orbits; the goo waits on one
            // for its meal to come by.
            {"tip_orbit_paths",
             {view(nearSpace, 3),
              earth(),
              dottedLoop({120, 150}, 86, 0.35f, hex(0xbfd2ff, 0.6f)),
              {"orbit_satellite", {58, 128}, 64, 160},
              {"orbit_debris", {176, 92}, 22, 20},
              {"orbit_astronaut", {160, 60}, 30},
              tipGoo({150, 160}, 58, {-1, -0.2f})}},
            // Orbit 2: the sparks of energy, a treat to catch, beside the station.
            {"tip_orbit_energy",
             {view(nearSpace, 5),
              {"orbit_station", {120, 70}, 140},
              {"orbit_energy1", {170, 160}, 40},
              {"orbit_energy2", {190, 118}, 30},
              tipGoo({92, 162}, 60, {1, 0})}},
            // Orbit 4: a saucer comes hunting a smaller goo.
            {"tip_orbit_saucer",
             {view(moonlessSpace, 7),
              {"orbit_moon", {64, 70}, 70},
              {"orbit_saucer", {148, 96}, 110, -10},
              {"orbit_asteroid", {186, 176}, 30, 30},
              tipGoo({96, 168}, 46, {0.8f, -0.5f})}},
            // Orbit 6: comets rush along their paths, swallowing what they meet.
            {"tip_orbit_comet",
             {view(farSpace, 9),
              {"orbit_comet", {120, 82}, 170, 12},
              {"orbit_asteroid", {60, 150}, 30, -20},
              {"orbit_planet", {180, 180}, 50},
              tipGoo({110, 170}, 52, {0.3f, -1})}},
            // Orbit 9: the giants; nothing is too big for the goo in the end.
            {"tip_orbit_giants",
             {view(farSpace, 13),
              sun(),
              {"orbit_gasgiant", {112, 86}, 150},
              {"orbit_moon", {50, 150}, 28},
              tipGoo({100, 176}, 62, {0.4f, -1})}},
        },
        kinds, addFrame);
}

} // namespace art::orbit

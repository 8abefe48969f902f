// The pictures beside orbit's tips: each a look out of a round porthole at the goo
// meeting what that level brings, put together from the things' own art so the tip
// shows exactly what the player will meet.
#include "content/tool/creature_kit.h"
#include "content/tool/orbit_art.h"
#include "content/tool/scene_kit.h"
#include "content/tool/space_kit.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace art::orbit {

namespace {

using namespace creatures;
using scenes::addGoo;
using scenes::placed;

constexpr int tipSize = 240;
constexpr Vec2 middle{tipSize / 2.0f, tipSize / 2.0f};
constexpr float viewRadius = 104;
constexpr float frameWidth = 12;

const Rgba hull = hex(0x8a94a6);

void addView(std::vector<Item>& items, Rgba sky, std::uint32_t seed)
{
    items.push_back({circle(middle, viewRadius + frameWidth), Look{hull}.as(Finish::Gloss).shadowed()});
    items.push_back({circle(middle, viewRadius), Look{sky}.as(Finish::Flat).rimmed(darker(hull, 0.4f))});
    space::addStars(items, {middle.x - 80, middle.y - 80, middle.x + 80, middle.y + 80}, 30, seed);
}

// The porthole's frame over the view, with its bolts and the glint of its glass.
void addFrame(std::vector<Item>& items)
{
    items.push_back({ring(middle, viewRadius + frameWidth / 2, frameWidth), Look{hull}.as(Finish::Flat).bare()});
    for (int i = 0; i < 8; ++i)
        items.push_back({circle(around(middle, viewRadius + frameWidth / 2, 22.5f + 45.0f * i), 3),
                         Look{darker(hull, 0.35f)}.as(Finish::Dome).bare()});
    items.push_back({polyline({around(middle, viewRadius - 10, 200), around(middle, viewRadius - 10, 215),
                               around(middle, viewRadius - 10, 230)},
                              4),
                     shineNew(0.4f)});
}

// A dotted orbit round `centre`, flattened as seen at a slant.
void addOrbitLine(std::vector<Item>& items, Vec2 centre, float radius, float squash)
{
    for (int a = 0; a < 360; a += 15) {
        const Vec2 flat = around({0, 0}, radius, static_cast<float>(a));
        items.push_back({circle(centre + Vec2{flat.x, flat.y * squash}, 2), flatInk(hex(0xbfd2ff, 0.6f))});
    }
}

// The Earth's curve across the foot of the view, its air a bright line along the rim.
void addEarth(std::vector<Item>& items)
{
    constexpr float from = 25, to = 155, step = 10;
    std::vector<Vec2> outline;
    for (float a = from; a <= to; a += step)
        outline.push_back(around(middle, viewRadius, a));
    for (const Vec2 limb : {Vec2{60, 152}, Vec2{120, 146}, Vec2{180, 152}})
        outline.push_back(limb);
    items.push_back({polygon(outline, 2), Look{hex(0x1f5fae)}.as(Finish::Dome).rimmed(hex(0x8fd0ff))});
    items.push_back({ellipse({90, 176}, 26, 10, -10), flatInk(hex(0x4f9a4a))});
    items.push_back({ellipse({150, 168}, 22, 6, 5), flatInk(hex(0xf4f8ff, 0.85f))});
}

const PictureDef& thing(const std::vector<CreatureArt>& kinds, const std::string& map)
{
    for (const CreatureArt& kind : kinds)
        if (kind.picture.name == map)
            return kind.picture;
    std::fprintf(stderr, "glom_content: the orbit tips have no picture \"%s\"\n", map.c_str());
    return kinds.front().picture;
}

PictureDef tipPicture(const char* name, std::vector<Item> items)
{
    PictureDef picture = singleCellPicture(name, tipSize, tipSize, std::move(items));
    picture.alwaysNeeded = false;
    return picture;
}

// Orbit 1: satellites go round and round on their orbits; the goo waits on one for
// its meal to come by.
PictureDef orbitsTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addView(items, hex(0x0a1030), 3);
    addEarth(items);
    addOrbitLine(items, {120, 150}, 86, 0.35f);
    append(items, placed(thing(kinds, "orbit_satellite"), {58, 128}, 64, 160));
    append(items, placed(thing(kinds, "orbit_debris"), {176, 92}, 22, 20));
    append(items, placed(thing(kinds, "orbit_astronaut"), {160, 60}, 30));
    addGoo(items, {150, 160}, 58, {-1, -0.2f});
    addFrame(items);
    return tipPicture("tip_orbit_paths", std::move(items));
}

// Orbit 2: the sparks of energy, a treat to catch, beside the station.
PictureDef energyTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addView(items, hex(0x0a1030), 5);
    append(items, placed(thing(kinds, "orbit_station"), {120, 70}, 140));
    append(items, placed(thing(kinds, "orbit_energy1"), {170, 160}, 40));
    append(items, placed(thing(kinds, "orbit_energy2"), {190, 118}, 30));
    addGoo(items, {92, 162}, 60, {1, 0});
    addFrame(items);
    return tipPicture("tip_orbit_energy", std::move(items));
}

// Orbit 4: a saucer comes hunting a smaller goo.
PictureDef saucerTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addView(items, hex(0x0d0f26), 7);
    append(items, placed(thing(kinds, "orbit_moon"), {64, 70}, 70));
    append(items, placed(thing(kinds, "orbit_saucer"), {148, 96}, 110, -10));
    append(items, placed(thing(kinds, "orbit_asteroid"), {186, 176}, 30, 30));
    addGoo(items, {96, 168}, 46, {0.8f, -0.5f});
    addFrame(items);
    return tipPicture("tip_orbit_saucer", std::move(items));
}

// Orbit 6: comets rush along their paths, swallowing what they meet.
PictureDef cometTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addView(items, hex(0x120c18), 9);
    append(items, placed(thing(kinds, "orbit_comet"), {120, 82}, 170, 12));
    append(items, placed(thing(kinds, "orbit_asteroid"), {60, 150}, 30, -20));
    append(items, placed(thing(kinds, "orbit_planet"), {180, 180}, 50));
    addGoo(items, {110, 170}, 52, {0.3f, -1});
    addFrame(items);
    return tipPicture("tip_orbit_comet", std::move(items));
}

// Orbit 9: the giants; nothing is too big for the goo in the end.
PictureDef giantsTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addView(items, hex(0x120c18), 13);
    items.push_back({circle({190, 160}, 22), Look{hex(0xffb347, 0.8f)}.as(Finish::Glow).bare().in(Only::New)});
    items.push_back({circle({190, 160}, 12), Look{hex(0xffd36b)}.as(Finish::Dome).rimmed(hex(0xe07a10))});
    append(items, placed(thing(kinds, "orbit_gasgiant"), {112, 86}, 150));
    append(items, placed(thing(kinds, "orbit_moon"), {50, 150}, 28));
    addGoo(items, {100, 176}, 62, {0.4f, -1});
    addFrame(items);
    return tipPicture("tip_orbit_giants", std::move(items));
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const std::vector<CreatureArt> kinds = creatureArt();
    return {orbitsTip(kinds), energyTip(kinds), saucerTip(kinds), cometTip(kinds), giantsTip(kinds)};
}

} // namespace art::orbit

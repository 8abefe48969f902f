// The pictures beside the cosmos's tips: each a look through a telescope's round eye
// at the goo meeting what that level brings, put together from the things' own art so
// the tip shows exactly what the player will meet.
#include "content/tool/cosmos_art.h"
#include "content/tool/creature_kit.h"
#include "content/tool/scene_kit.h"
#include "content/tool/space_kit.h"

#include <cstdio>
#include <string>

namespace art::cosmos {

namespace {

using namespace creatures;
using scenes::addGoo;
using scenes::placed;

constexpr int tipSize = 240;
constexpr Vec2 middle{tipSize / 2.0f, tipSize / 2.0f};
constexpr float viewRadius = 104;
constexpr float frameWidth = 12;

const Rgba brass = hex(0xc8a04a);
const Rgba violetNight = hex(0x1a0f33);
const Rgba inkNight = hex(0x0b0a22);

void addView(std::vector<Item>& items, Rgba sky, std::uint32_t seed)
{
    items.push_back({circle(middle, viewRadius + frameWidth), Look{brass}.as(Finish::Gloss).shadowed()});
    items.push_back({circle(middle, viewRadius), Look{sky}.as(Finish::Flat).rimmed(darker(brass, 0.5f))});
    space::addNebula(items, middle + Vec2{30, -40}, 50, hex(0x7a3cc8, 0.3f), seed);
    space::addStars(items, {middle.x - 80, middle.y - 80, middle.x + 80, middle.y + 80}, 34, seed);
}

// The telescope's rim over the view, with the glint of its lens.
void addFrame(std::vector<Item>& items)
{
    items.push_back({ring(middle, viewRadius + frameWidth / 2, frameWidth), Look{brass}.as(Finish::Flat).bare()});
    items.push_back({ring(middle, viewRadius + frameWidth - 2, 2), flatInk(darker(brass, 0.35f))});
    items.push_back({polyline({around(middle, viewRadius - 10, 200), around(middle, viewRadius - 10, 215),
                               around(middle, viewRadius - 10, 230)},
                              4),
                     shineNew(0.4f)});
}

// A dotted loop round `centre`, flattened as seen at a slant.
void addOrbitLine(std::vector<Item>& items, Vec2 centre, float radius, float squash)
{
    for (int a = 0; a < 360; a += 15) {
        const Vec2 flat = around({0, 0}, radius, static_cast<float>(a));
        items.push_back({circle(centre + Vec2{flat.x, flat.y * squash}, 2), flatInk(hex(0xd8c8ff, 0.6f))});
    }
}

// Short dashes that show which way something goes.
void addMotionLines(std::vector<Item>& items, Vec2 from, Vec2 to)
{
    const Vec2 along = (to - from) * 0.25f;
    for (int i = 0; i < 3; ++i) {
        const Vec2 start = from + along * static_cast<float>(i) + Vec2{0, static_cast<float>(i - 1) * 8};
        items.push_back({polyline({start, start + along * 0.6f}, 3), flatInk(hex(0xe8e0ff, 0.7f))});
    }
}

const PictureDef& thing(const std::vector<CreatureArt>& kinds, const std::string& map)
{
    for (const CreatureArt& kind : kinds)
        if (kind.picture.name == map)
            return kind.picture;
    std::fprintf(stderr, "glom_content: the cosmos tips have no picture \"%s\"\n", map.c_str());
    return kinds.front().picture;
}

PictureDef tipPicture(const char* name, std::vector<Item> items)
{
    PictureDef picture = singleCellPicture(name, tipSize, tipSize, std::move(items));
    picture.alwaysNeeded = false;
    return picture;
}

using Kinds = std::vector<CreatureArt>;

// Cosmos 1: the stars are food now, the little ones first.
PictureDef starsTip(const Kinds& kinds)
{
    std::vector<Item> items;
    addView(items, violetNight, 3);
    append(items, placed(thing(kinds, "cosmos_star"), {168, 84}, 80));
    append(items, placed(thing(kinds, "cosmos_star"), {70, 78}, 30));
    append(items, placed(thing(kinds, "cosmos_stardust"), {120, 60}, 22));
    addGoo(items, {96, 156}, 60, {0.6f, -0.6f});
    addFrame(items);
    return tipPicture("tip_cosmos_stars", std::move(items));
}

// Cosmos 2: pulsars spin off as soon as the goo could eat them.
PictureDef pulsarsTip(const Kinds& kinds)
{
    std::vector<Item> items;
    addView(items, violetNight, 5);
    append(items, placed(thing(kinds, "cosmos_pulsar"), {170, 80}, 56, 20));
    addMotionLines(items, {110, 110}, {150, 88});
    addGoo(items, {84, 150}, 66, {1, -0.5f});
    addFrame(items);
    return tipPicture("tip_cosmos_pulsars", std::move(items));
}

// Cosmos 3: clouds of gas where new stars are born.
PictureDef nebulaeTip(const Kinds& kinds)
{
    std::vector<Item> items;
    addView(items, violetNight, 7);
    append(items, placed(thing(kinds, "cosmos_nebula"), {140, 92}, 130));
    append(items, placed(thing(kinds, "cosmos_star"), {186, 150}, 26));
    append(items, placed(thing(kinds, "cosmos_star"), {160, 170}, 18));
    addGoo(items, {78, 166}, 48, {1, -0.4f});
    addFrame(items);
    return tipPicture("tip_cosmos_nebulae", std::move(items));
}

// Cosmos 4: star clusters go round and round the heart of the galaxy.
PictureDef clustersTip(const Kinds& kinds)
{
    std::vector<Item> items;
    addView(items, violetNight, 9);
    items.push_back({circle(middle, 22), Look{hex(0xfff0c8)}.as(Finish::Glow).bare()});
    addOrbitLine(items, middle, 78, 0.45f);
    append(items, placed(thing(kinds, "cosmos_starcluster"), {56, 112}, 46));
    append(items, placed(thing(kinds, "cosmos_starcluster"), {184, 136}, 30));
    addGoo(items, {130, 172}, 50, {-1, -0.2f});
    addFrame(items);
    return tipPicture("tip_cosmos_clusters", std::move(items));
}

// Cosmos 5: a black hole comes after anything smaller.
PictureDef blackHolesTip(const Kinds& kinds)
{
    std::vector<Item> items;
    addView(items, violetNight, 11);
    append(items, placed(thing(kinds, "cosmos_blackhole"), {148, 92}, 110));
    append(items, placed(thing(kinds, "cosmos_star"), {70, 70}, 24, 20));
    addMotionLines(items, {150, 150}, {110, 172});
    addGoo(items, {74, 168}, 44, {-1, 0.3f});
    addFrame(items);
    return tipPicture("tip_cosmos_blackholes", std::move(items));
}

// Cosmos 6: quasars fire their jets at a smaller goo.
PictureDef quasarsTip(const Kinds& kinds)
{
    std::vector<Item> items;
    addView(items, inkNight, 13);
    append(items, placed(thing(kinds, "cosmos_quasar"), {86, 78}, 130, 20));
    append(items, placed(thing(kinds, "cosmos_quasarjet"), {150, 126}, 50, 30));
    addGoo(items, {170, 168}, 46, {-0.7f, -0.7f});
    addFrame(items);
    return tipPicture("tip_cosmos_quasars", std::move(items));
}

// Cosmos 7: whole galaxies, turning slowly.
PictureDef galaxiesTip(const Kinds& kinds)
{
    std::vector<Item> items;
    addView(items, inkNight, 15);
    append(items, placed(thing(kinds, "cosmos_galaxy"), {146, 90}, 130));
    append(items, placed(thing(kinds, "cosmos_galaxy"), {60, 80}, 40, 40));
    addGoo(items, {90, 166}, 56, {0.8f, -0.6f});
    addFrame(items);
    return tipPicture("tip_cosmos_galaxies", std::move(items));
}

// Cosmos 8: the glowing groups of galaxies.
PictureDef groupsTip(const Kinds& kinds)
{
    std::vector<Item> items;
    addView(items, inkNight, 17);
    append(items, placed(thing(kinds, "cosmos_galaxygroup"), {150, 86}, 120));
    append(items, placed(thing(kinds, "cosmos_galaxy"), {190, 170}, 30));
    addGoo(items, {84, 164}, 60, {1, -0.5f});
    addFrame(items);
    return tipPicture("tip_cosmos_groups", std::move(items));
}

// Cosmos 10: the web of superclusters, the last meal of all.
PictureDef webTip(const Kinds& kinds)
{
    std::vector<Item> items;
    addView(items, inkNight, 19);
    append(items, placed(thing(kinds, "cosmos_supercluster"), {140, 96}, 150));
    append(items, placed(thing(kinds, "cosmos_galaxycluster"), {62, 70}, 40));
    addGoo(items, {82, 170}, 64, {1, -0.7f});
    addFrame(items);
    return tipPicture("tip_cosmos_web", std::move(items));
}

// The space endurance: everything the cosmos has, round a goo that must outgrow it all.
PictureDef enduranceTip(const Kinds& kinds)
{
    std::vector<Item> items;
    addView(items, violetNight, 23);
    append(items, placed(thing(kinds, "cosmos_galaxycluster"), {164, 76}, 84));
    append(items, placed(thing(kinds, "cosmos_blackhole"), {66, 84}, 54));
    append(items, placed(thing(kinds, "cosmos_star"), {180, 160}, 28));
    append(items, placed(thing(kinds, "cosmos_nebula"), {120, 60}, 40));
    addGoo(items, {110, 164}, 54, {0.4f, -1});
    addFrame(items);
    return tipPicture("tip_cosmos_endurance", std::move(items));
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const Kinds kinds = creatureArt();
    return {starsTip(kinds),   pulsarsTip(kinds),  nebulaeTip(kinds), clustersTip(kinds), blackHolesTip(kinds),
            quasarsTip(kinds), galaxiesTip(kinds), groupsTip(kinds),  webTip(kinds),      enduranceTip(kinds)};
}

} // namespace art::cosmos

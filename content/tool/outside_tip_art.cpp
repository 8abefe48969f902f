// The pictures beside the garden levels' tips: each a round view through a magnifying
// glass held over the soil, the goo meeting what that level is about, put together
// from the creatures' own art so the tip shows exactly what the player will meet.
#include "content/tool/creature_kit.h"
#include "content/tool/outside_creatures.h"
#include "content/tool/outside_tiles.h"
#include "content/tool/scene_kit.h"

#include <cstdio>
#include <string>

namespace art::outside {

namespace {

using namespace creatures;
using scenes::addGoo;
using scenes::placed;

constexpr int tipSize = 240;
constexpr Vec2 middle{tipSize / 2.0f, tipSize / 2.0f};
constexpr float lensRadius = 100;
constexpr float rimWidth = 12;

const Rgba brass = hex(0xc9973a);
const Rgba soil = hex(0x7a5436);

// The glass's brass rim and its handle, reaching out to the lower right, under the view.
void addGlass(std::vector<Item>& items)
{
    items.push_back({polyline({around(middle, lensRadius + 6, 45), around(middle, lensRadius + 34, 45)}, 22),
                     Look{hex(0x6b3f22)}.as(Finish::Gloss).shadowed()});
    items.push_back({circle(middle, lensRadius + rimWidth), Look{brass}.as(Finish::Gloss).shadowed()});
    items.push_back({circle(middle, lensRadius), Look{soil}.as(Finish::Flat).rimmed(darker(brass, 0.4f))});
    for (Vec2 speck : {Vec2{60, 70}, Vec2{176, 58}, Vec2{70, 190}, Vec2{160, 200}, Vec2{204, 122}, Vec2{40, 130}})
        items.push_back({circle(speck, 4), Look{hex(0x5a3a24, 0.7f)}.as(Finish::Flat).bare()});
}

// The glass over the scene, so nothing seems to stick out of it, with its glint.
void addLens(std::vector<Item>& items)
{
    items.push_back({ring(middle, lensRadius + rimWidth / 2, rimWidth), Look{brass}.as(Finish::Flat).bare()});
    items.push_back(
        {circle(middle, lensRadius * 0.9f), Look{hex(0xffffff, 0.2f)}.as(Finish::Glow).bare().in(Only::New)});
    items.push_back({polyline({around(middle, lensRadius - 14, 200), around(middle, lensRadius - 14, 215),
                               around(middle, lensRadius - 14, 230)},
                              5),
                     shineNew(0.6f)});
    items.push_back(
        {polyline({around(middle, lensRadius - 14, 205), around(middle, lensRadius - 14, 220)}, 4), shineOld()});
}

const PictureDef& creature(const std::vector<CreatureArt>& kinds, const std::string& map)
{
    for (const CreatureArt& kind : kinds)
        if (kind.picture.name == map)
            return kind.picture;
    std::fprintf(stderr, "glom_content: the garden's tips have no creature picture \"%s\"\n", map.c_str());
    return kinds.front().picture;
}

PictureDef tipPicture(const std::string& name, std::vector<Item> items)
{
    PictureDef picture = singleCellPicture(name, tipSize, tipSize, std::move(items));
    picture.alwaysNeeded = false;
    return picture;
}

// Level 1: the goo among seeds and leaf scraps; an ant bigger than it comes closer.
PictureDef litterTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addGlass(items);
    append(items, placed(creature(kinds, "outside_leaf"), {70, 76}, 48, 30));
    append(items, placed(creature(kinds, "outside_ant"), {168, 82}, 96, 160));
    addGoo(items, {100, 146}, 64, {1, 0.1f});
    append(items, placed(creature(kinds, "outside_seed"), {164, 150}, 30, 20));
    append(items, placed(creature(kinds, "outside_seed"), {150, 186}, 24, -40));
    append(items, placed(creature(kinds, "outside_aphid"), {186, 176}, 26, 10));
    addLens(items);
    return tipPicture("outside_tip_litter", std::move(items));
}

// Level 2: ants march along their trail; a ladybird closes on an aphid.
PictureDef trailTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addGlass(items);
    const std::vector<Vec2> trail = {{30, 96}, {90, 80}, {150, 92}, {212, 76}};
    items.push_back({polyline(trail, 16), Look{hex(0xc9a67e, 0.55f)}.as(Finish::Flat).bare()});
    append(items, placed(creature(kinds, "outside_ant"), {62, 88}, 46, -14));
    append(items, placed(creature(kinds, "outside_ant"), {120, 84}, 46, 10));
    append(items, placed(creature(kinds, "outside_ant"), {180, 84}, 46, -14));
    append(items, placed(creature(kinds, "outside_ladybird"), {84, 170}, 56, 20));
    append(items, placed(creature(kinds, "outside_aphid"), {132, 184}, 28, 10));
    addGoo(items, {170, 150}, 46, {-0.8f, 0.3f});
    addLens(items);
    return tipPicture("outside_tip_trail", std::move(items));
}

// Level 3: a beetle hunts the goo; a woodlouse plods by, a meal for later.
PictureDef beetleTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addGlass(items);
    append(items, placed(creature(kinds, "outside_woodlouse"), {150, 66}, 70, 170));
    append(items, placed(creature(kinds, "outside_beetle"), {86, 150}, 110, -15));
    addGoo(items, {172, 150}, 44, {-1, 0});
    append(items, placed(creature(kinds, "outside_ant"), {196, 110}, 30, 70));
    addLens(items);
    return tipPicture("outside_tip_beetle", std::move(items));
}

// Level 4: the spider walks its round; a worm comes up from the soil.
PictureDef spiderTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addGlass(items);
    items.push_back({ring(middle, 62, 3), Look{hex(0xf1e8d8, 0.55f)}.as(Finish::Flat).bare()});
    append(items, placed(creature(kinds, "outside_worm"), {110, 196}, 120, -8));
    append(items, placed(creature(kinds, "outside_spider"), {146, 84}, 104, 120));
    addGoo(items, {78, 118}, 46, {0.9f, -0.3f});
    addLens(items);
    return tipPicture("outside_tip_spider", std::move(items));
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const std::vector<CreatureArt> kinds = creatureArt();
    return {litterTip(kinds), trailTip(kinds), beetleTip(kinds), spiderTip(kinds)};
}

} // namespace art::outside

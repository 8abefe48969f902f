// The pictures beside the picnic levels' tips: each a square of the tablecloth framed
// by the table's wooden edge, with the goo meeting what that level is about, put
// together from the creatures' own art so the tip shows exactly what the player meets.
#include "content/tool/creature_kit.h"
#include "content/tool/picnic_creatures.h"
#include "content/tool/picnic_tiles.h"
#include "content/tool/scene_kit.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace art::picnic {

namespace {

using namespace creatures;
using scenes::addGoo;
using scenes::placed;

constexpr int tipSize = 240;
constexpr float frame = 12;

const Rgba wood = hex(0x9c6233);

void addCloth(std::vector<Item>& items)
{
    append(items, clothItems());
}

// The table's wooden edge round the picture.
void addFrame(std::vector<Item>& items)
{
    const float o = frame / 2, i = tipSize - frame / 2;
    const Look edge = Look{wood}.as(Finish::Satin).rimmed(darker(wood, 0.45f));
    items.push_back({polyline({{o, o}, {i, o}, {i, i}, {o, i}, {o, o}}, frame), edge});
    items.push_back({polyline({{o + 8, o - 2}, {i - 40, o - 2}}, 2), shineNew(0.45f)});
}

// Three strokes behind something on the move.
void addSwoosh(std::vector<Item>& items, Vec2 behind, Vec2 toward, float reach)
{
    const Vec2 along = toward * (1 / std::max(length(toward), 0.001f));
    const Vec2 across{-along.y, along.x};
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        const Vec2 from = behind + across * (side * reach * 0.35f) - along * (std::fabs(side) * reach * 0.2f);
        items.push_back({polyline({from, from - along * reach}, 3.5f), flatInk(hex(0x6b5a4a, 0.7f))});
    }
}

const PictureDef& creature(const std::vector<CreatureArt>& kinds, const std::string& map)
{
    for (const CreatureArt& kind : kinds)
        if (kind.picture.name == map)
            return kind.picture;
    std::fprintf(stderr, "glom_content: the tip pictures have no creature picture \"%s\"\n", map.c_str());
    return kinds.front().picture;
}

PictureDef tipPicture(const std::string& name, std::vector<Item> items)
{
    addFrame(items);
    PictureDef picture = singleCellPicture(name, tipSize, tipSize, std::move(items));
    picture.alwaysNeeded = false;
    return picture;
}

// Level 1: crumbs to eat at once, and a grape rolling away from a cube of cheese.
PictureDef crumbsTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addCloth(items);
    append(items, placed(creature(kinds, "table_cheese"), {178, 70}, 62));
    addSwoosh(items, {158, 150}, {1, 0.5f}, 22);
    append(items, placed(creature(kinds, "table_grape"), {188, 170}, 48, 20));
    addGoo(items, {92, 128}, 78, {1, 0.1f});
    append(items, placed(creature(kinds, "table_crumb"), {150, 120}, 24));
    append(items, placed(creature(kinds, "table_crumb"), {60, 196}, 20, 40));
    append(items, placed(creature(kinds, "table_crumb"), {96, 52}, 18, -30));
    return tipPicture("tip_table1", std::move(items));
}

// Level 2: flies buzz off as the goo comes for them.
PictureDef fliesTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addCloth(items);
    append(items, placed(creature(kinds, "table_crumb"), {70, 70}, 22));
    append(items, placed(creature(kinds, "table_fly"), {170, 70}, 56, -35));
    append(items, placed(creature(kinds, "table_fly"), {192, 166}, 50, 30));
    addSwoosh(items, {148, 86}, {1, -0.7f}, 18);
    addGoo(items, {96, 146}, 80, {1, -0.2f});
    return tipPicture("tip_table2", std::move(items));
}

// Level 3: a wasp bigger than the goo comes for it, sting first.
PictureDef waspsTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addCloth(items);
    append(items, placed(creature(kinds, "table_fly"), {196, 196}, 34, 60));
    append(items, placed(creature(kinds, "table_wasp"), {154, 84}, 132, 150));
    addSwoosh(items, {200, 52}, {-1, 0.6f}, 24);
    addGoo(items, {82, 168}, 62, {0.6f, -0.6f});
    return tipPicture("tip_table3", std::move(items));
}

// Level 4: the bread knife sweeps across the board, the sandwiches waiting beyond it.
PictureDef knifeTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addCloth(items);
    append(items, placed(creature(kinds, "table_sandwich"), {170, 176}, 86, -10));
    append(items, placed(creature(kinds, "table_knife"), {128, 96}, 190, -15));
    addSwoosh(items, {40, 112}, {1, -0.25f}, 22);
    addGoo(items, {62, 176}, 64, {1, -0.4f});
    return tipPicture("tip_table4", std::move(items));
}

// Level 5: the hand swats, and the gust of its swat flies at the goo.
PictureDef handTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addCloth(items);
    append(items, placed(creature(kinds, "table_hand"), {74, 80}, 130, 30));
    append(items, placed(creature(kinds, "table_swat"), {148, 140}, 52, 35));
    append(items, placed(creature(kinds, "table_fly"), {200, 70}, 34, -20));
    addGoo(items, {184, 190}, 62, {-0.7f, -0.6f});
    return tipPicture("tip_table5", std::move(items));
}

// Level 7: the goo has outgrown the knife and the hand, and the feast is its own.
PictureDef feastTip(const std::vector<CreatureArt>& kinds)
{
    std::vector<Item> items;
    addCloth(items);
    append(items, placed(creature(kinds, "table_watermelon"), {188, 62}, 70, 10));
    append(items, placed(creature(kinds, "table_knife"), {58, 54}, 84, 25));
    append(items, placed(creature(kinds, "table_hand"), {200, 176}, 56, 200));
    append(items, placed(creature(kinds, "table_sandwich"), {52, 196}, 50, -20));
    addGoo(items, {118, 130}, 110, {0.5f, 0.3f});
    return tipPicture("tip_table7", std::move(items));
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const std::vector<CreatureArt> kinds = creatureArt();
    return {crumbsTip(kinds), fliesTip(kinds), waspsTip(kinds), knifeTip(kinds), handTip(kinds), feastTip(kinds)};
}

} // namespace art::picnic

// The pictures beside the picnic levels' tips: each a square of the tablecloth framed
// by the table's wooden edge, with the goo meeting what that level is about.
#include "content/tool/creature_kit.h"
#include "content/tool/picnic_creatures.h"
#include "content/tool/picnic_tiles.h"
#include "content/tool/tip_kit.h"

namespace art::picnic {

namespace {

using namespace creatures;
using namespace tips;

constexpr float frame = 12;

const Rgba wood = hex(0x9c6233);
const Rgba swooshInk = hex(0x6b5a4a, 0.7f);

// The table's wooden edge round the picture.
void addFrame(std::vector<Item>& items)
{
    const float o = frame / 2, i = tipSize - frame / 2;
    const Look edge = Look{wood}.as(Finish::Satin).rimmed(darker(wood, 0.45f));
    items.push_back({polyline({{o, o}, {i, o}, {i, i}, {o, i}, {o, o}}, frame), edge});
    items.push_back({polyline({{o + 8, o - 2}, {i - 40, o - 2}}, 2), shineNew(0.45f)});
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const TipKinds kinds(creatureArt(), "the picnic's tips");
    return drawTips(
        {
            // Level 1: crumbs to eat at once, and a grape rolling away from a cube of cheese.
            {"tip_table1",
             {clothItems(),
              {"table_cheese", {178, 70}, 62},
              swoosh({158, 150}, {1, 0.5f}, 22, swooshInk),
              {"table_grape", {188, 170}, 48, 20},
              tipGoo({92, 128}, 78, {1, 0.1f}),
              {"table_crumb", {150, 120}, 24},
              {"table_crumb", {60, 196}, 20, 40},
              {"table_crumb", {96, 52}, 18, -30}}},
            // Level 2: flies buzz off as the goo comes for them.
            {"tip_table2",
             {clothItems(),
              {"table_crumb", {70, 70}, 22},
              {"table_fly", {170, 70}, 56, -35},
              {"table_fly", {192, 166}, 50, 30},
              swoosh({148, 86}, {1, -0.7f}, 18, swooshInk),
              tipGoo({96, 146}, 80, {1, -0.2f})}},
            // Level 3: a wasp bigger than the goo comes for it, sting first.
            {"tip_table3",
             {clothItems(),
              {"table_fly", {196, 196}, 34, 60},
              {"table_wasp", {154, 84}, 132, 150},
              swoosh({200, 52}, {-1, 0.6f}, 24, swooshInk),
              tipGoo({82, 168}, 62, {0.6f, -0.6f})}},
            // Level 4: the bread knife sweeps across the board, the sandwiches waiting beyond it.
            {"tip_table4",
             {clothItems(),
              {"table_sandwich", {170, 176}, 86, -10},
              {"table_knife", {128, 96}, 190, -15},
              swoosh({40, 112}, {1, -0.25f}, 22, swooshInk),
              tipGoo({62, 176}, 64, {1, -0.4f})}},
            // Level 5: the hand swats, and the gust of its swat flies at the goo.
            {"tip_table5",
             {clothItems(),
              {"table_hand", {74, 80}, 130, 30},
              {"table_swat", {148, 140}, 52, 35},
              {"table_fly", {200, 70}, 34, -20},
              tipGoo({184, 190}, 62, {-0.7f, -0.6f})}},
            // Level 7: the goo has outgrown the knife and the hand, and the feast is its own.
            {"tip_table7",
             {clothItems(),
              {"table_watermelon", {188, 62}, 70, 10},
              {"table_knife", {58, 54}, 84, 25},
              {"table_hand", {200, 176}, 56, 200},
              {"table_sandwich", {52, 196}, 50, -20},
              tipGoo({118, 130}, 110, {0.5f, 0.3f})}},
        },
        kinds, addFrame);
}

} // namespace art::picnic

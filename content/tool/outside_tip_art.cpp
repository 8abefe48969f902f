// The pictures beside the garden levels' tips: each a round view through a magnifying
// glass held over the soil, the goo meeting what that level is about.
#include "content/tool/creature_kit.h"
#include "content/tool/outside_creatures.h"
#include "content/tool/outside_tiles.h"
#include "content/tool/tip_kit.h"

namespace art::outside {

namespace {

using namespace creatures;
using namespace tips;

const RoundFrame lens{100, 12, hex(0xc9973a), 0.4f};
const Rgba soil = hex(0x7a5436);

// The glass's brass rim and its handle, reaching out to the lower right, under the view.
std::vector<Item> glass()
{
    std::vector<Item> items{
        {polyline({around(tipMiddle, lens.radius + 6, 45), around(tipMiddle, lens.radius + 34, 45)}, 22),
         Look{hex(0x6b3f22)}.as(Finish::Gloss).shadowed()}};
    addRoundView(items, lens, soil);
    for (Vec2 speck : {Vec2{60, 70}, Vec2{176, 58}, Vec2{70, 190}, Vec2{160, 200}, Vec2{204, 122}, Vec2{40, 130}})
        items.push_back({circle(speck, 4), Look{hex(0x5a3a24, 0.7f)}.as(Finish::Flat).bare()});
    return items;
}

// The glass over the scene, so nothing seems to stick out of it, with its glint.
void addLens(std::vector<Item>& items)
{
    addRoundFrame(items, lens);
    items.push_back(
        {circle(tipMiddle, lens.radius * 0.9f), Look{hex(0xffffff, 0.2f)}.as(Finish::Glow).bare().in(Only::New)});
    const float glint = lens.radius - 14;
    addGlint(items, glint, 5, shineNew(0.6f));
    items.push_back({polyline({around(tipMiddle, glint, 205), around(tipMiddle, glint, 220)}, 4), shineOld()});
}

// The ants' trail worn across the soil.
std::vector<Item> antTrail()
{
    return {
        {polyline({{30, 96}, {90, 80}, {150, 92}, {212, 76}}, 16), Look{hex(0xc9a67e, 0.55f)}.as(Finish::Flat).bare()}};
}

// The thread of the spider's round.
std::vector<Item> spiderRound()
{
    return {{ring(tipMiddle, 62, 3), Look{hex(0xf1e8d8, 0.55f)}.as(Finish::Flat).bare()}};
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const TipKinds kinds(creatureArt(), "the garden's tips");
    return drawTips(
        {
            // Level 1: the goo among seeds and leaf scraps; an ant bigger than it comes closer.
            {"outside_tip_litter",
             {glass(),
              {"outside_leaf", {70, 76}, 48, 30},
              {"outside_ant", {168, 82}, 96, 160},
              tipGoo({100, 146}, 64, {1, 0.1f}),
              {"outside_seed", {164, 150}, 30, 20},
              {"outside_seed", {150, 186}, 24, -40},
              {"outside_aphid", {186, 176}, 26, 10}}},
            // Level 2: ants march along their trail; a ladybird closes on an aphid.
            {"outside_tip_trail",
             {glass(),
              antTrail(),
              {"outside_ant", {62, 88}, 46, -14},
              {"outside_ant", {120, 84}, 46, 10},
              {"outside_ant", {180, 84}, 46, -14},
              {"outside_ladybird", {84, 170}, 56, 20},
              {"outside_aphid", {132, 184}, 28, 10},
              tipGoo({170, 150}, 46, {-0.8f, 0.3f})}},
            // Level 3: a beetle hunts the goo; a woodlouse plods by, a meal for later.
            {"outside_tip_beetle",
             {glass(),
              {"outside_woodlouse", {150, 66}, 70, 170},
              {"outside_beetle", {86, 150}, 110, -15},
              tipGoo({172, 150}, 44, {-1, 0}),
              {"outside_ant", {196, 110}, 30, 70}}},
            // Level 4: the spider walks its round; a worm comes up from the soil.
            {"outside_tip_spider",
             {glass(),
              spiderRound(),
              {"outside_worm", {110, 196}, 120, -8},
              {"outside_spider", {146, 84}, 104, 120},
              tipGoo({78, 118}, 46, {0.9f, -0.3f})}},
        },
        kinds, addLens);
}

} // namespace art::outside

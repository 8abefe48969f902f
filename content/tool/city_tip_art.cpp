// The pictures beside the city levels' tips: each a rounded window on the street
// seen from above, as a map would show it, with the goo meeting what that level is
// about.
#include "content/tool/city_creatures.h"
#include "content/tool/creature_kit.h"
#include "content/tool/tip_kit.h"

#include <utility>

namespace art::city {

namespace {

using namespace creatures;
using namespace tips;

constexpr float frameInset = 8;
constexpr float frameCorner = 28;
const Rgba frame = hex(0x394150);

struct Palette {
    Rgba road, kerb, paving;
};
const Palette day{hex(0x4f545c), hex(0xd9dde2), hex(0xbfc4ca)};
const Palette night{hex(0x1d2233), hex(0x3a4256), hex(0x2b3244)};

constexpr float mid = tipSize / 2.0f;
constexpr float half = mid - frameInset;

// The street: asphalt across the window, a pavement block above and below it.
std::vector<Item> street(const Palette& p, float roadTop, float roadBottom)
{
    std::vector<Item> items;
    items.push_back(
        {roundRect({mid, mid}, half + 6, half + 6, frameCorner + 4), Look{frame}.as(Finish::Gloss).shadowed()});
    items.push_back({roundRect({mid, mid}, half, half, frameCorner), Look{p.road}.as(Finish::Flat).bare()});
    const float top = frameInset, bottom = tipSize - frameInset;
    for (auto [from, to] : {std::pair{top, roadTop}, std::pair{roadBottom, bottom}}) {
        if (to - from < 1)
            continue;
        items.push_back(
            {roundRect({mid, (from + to) / 2}, half, (to - from) / 2, 4), Look{p.kerb}.as(Finish::Flat).bare()});
        items.push_back(
            {roundRect({mid, (from + to) / 2}, half, (to - from) / 2 - 5, 3), Look{p.paving}.as(Finish::Flat).bare()});
    }
    // Dashes down the middle of the road.
    const float centre = (roadTop + roadBottom) / 2;
    for (float x = 20; x < tipSize - 20; x += 36)
        items.push_back({roundRect({x, centre}, 9, 1.8f, 1), Look{hex(0xf4f1e4, 0.85f)}.as(Finish::Flat).bare()});
    return items;
}

// Streaks behind the police car as it races.
std::vector<Item> speedLines()
{
    std::vector<Item> items;
    for (float y : {118.0f, 134.0f, 150.0f})
        items.push_back({polyline({{24, y}, {10, y}}, 3.5f), flatInk(hex(0xd9dde2, 0.8f))});
    return items;
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const TipKinds kinds(creatureArt(), "the city's tips");
    return drawTips(
        {
            // City 1: people stroll along the pavement among the trees; the goo goes for
            // them while a car passes.
            {"city_tip_streets",
             {street(day, 128, 200),
              {"city_tree", {48, 52}, 58},
              {"city_tree", {192, 58}, 50},
              {"city_kiosk", {128, 40}, 48},
              {"city_pedestrian", {156, 96}, 26, -10},
              {"city_pedestrian", {196, 108}, 24, 20},
              {"city_pedestrian", {96, 104}, 22, 170},
              {"city_car", {150, 182}, 70},
              tipGoo({110, 80}, 52, {1, 0.3f})}},
            // City 2: traffic in both lanes; a bus bigger than the goo runs it over.
            {"city_tip_traffic",
             {street(day, 76, 186),
              {"city_bus", {96, 108}, 150},
              {"city_car", {196, 110}, 56},
              {"city_car", {80, 158}, 62, 180},
              {"city_car", {176, 158}, 54, 180},
              {"city_pedestrian", {60, 40}, 24},
              tipGoo({170, 46}, 44, {-0.3f, 1})}},
            // City 3: the police car comes after a goo smaller than itself.
            {"city_tip_police",
             {street(day, 92, 176),
              {"city_tree", {46, 50}, 52},
              {"city_house", {168, 44}, 86},
              {"city_policecar", {82, 134}, 100, -8},
              speedLines(),
              {"city_pedestrian", {96, 206}, 22, 90},
              tipGoo({182, 126}, 46, {-1, 0})}},
            // City 4: the buses keep to their routes round the blocks; houses line the streets.
            {"city_tip_routes",
             {street(day, 112, 176),
              {"city_house", {60, 58}, 84},
              {"city_house", {164, 58}, 84},
              {"city_bus", {124, 144}, 170},
              {"city_tree", {42, 206}, 40},
              {"city_car", {196, 208}, 46, 90},
              tipGoo({112, 96}, 40, {0.2f, 1})}},
            // City 5: the fire engine hoses the goo down.
            {"city_tip_fire",
             {street(day, 84, 200),
              {"city_firetruck", {72, 142}, 120},
              {"city_waterjet", {150, 128}, 34, -12},
              {"city_waterjet", {176, 116}, 30, -20},
              {"city_house", {170, 44}, 80},
              {"city_kiosk", {52, 42}, 46},
              tipGoo({196, 150}, 48, {-1, -0.2f})}},
            // City 7: at night the towers are the meals; the goo is nearly as big as the first.
            {"city_tip_towers",
             {street(night, 148, 172),
              {"city_tower", {66, 70}, 92},
              {"city_tower", {172, 82}, 70},
              {"city_house", {56, 204}, 48},
              {"city_house", {104, 204}, 44},
              {"city_policecar", {190, 160}, 40, 180},
              tipGoo({166, 204}, 58, {-0.4f, -1})}},
        },
        kinds);
}

} // namespace art::city

// The pictures beside the park levels' tips: each a round patch of lawn framed by a
// clipped hedge, where the goo meets what that level is about, put together from the
// creatures' own art so the tip shows exactly what the player will meet.
#include "content/tool/creature_kit.h"
#include "content/tool/park_art.h"
#include "content/tool/park_creatures.h"
#include "content/tool/scene_kit.h"

#include <cmath>

namespace art::park {

namespace {

using namespace creatures;
using scenes::addGoo;
using scenes::placed;

constexpr int tipSize = 240;
constexpr Vec2 middle{tipSize / 2.0f, tipSize / 2.0f};
constexpr float lawnRadius = 104;
constexpr float hedgeWidth = 14;

const Rgba hedge = hex(0x2f6a2e);

// The lawn inside the hedge, mown in stripes, lighter where the sun falls.
void addLawn(std::vector<Item>& items)
{
    items.push_back({circle(middle, lawnRadius + hedgeWidth), Look{hedge}.as(Finish::Gloss).shadowed()});
    items.push_back({circle(middle, lawnRadius), Look{hex(0x6fbd48)}.as(Finish::Flat).rimmed(darker(hedge, 0.3f))});
    constexpr float stripe = 20;
    for (float dx = -3 * stripe; dx <= 3 * stripe; dx += 2 * stripe) {
        const float reach =
            std::sqrt(lawnRadius * lawnRadius - (std::fabs(dx) + stripe / 2) * (std::fabs(dx) + stripe / 2));
        items.push_back({roundRect({middle.x + dx, middle.y}, stripe / 2, reach - 4, 8),
                         Look{hex(0x5aa83a, 0.5f)}.as(Finish::Flat).bare()});
    }
    items.push_back(
        {circle(middle, lawnRadius * 0.8f), Look{hex(0xffffff, 0.25f)}.as(Finish::Glow).bare().in(Only::New)});
}

// The hedge's leafy top drawn over the scene, so nothing seems to stick out of it.
void addHedge(std::vector<Item>& items)
{
    items.push_back({ring(middle, lawnRadius + hedgeWidth / 2, hedgeWidth), Look{hedge}.as(Finish::Flat).bare()});
    for (int i = 0; i < 36; ++i)
        items.push_back({circle(around(middle, lawnRadius + hedgeWidth / 2, 10.0f * static_cast<float>(i)), 5),
                         Look{hex(0x3f8a38)}.as(Finish::Dome).bare()});
}

// A gravel path across the lawn.
void addPath(std::vector<Item>& items, float y)
{
    const float dy = std::fabs(y - middle.y) + 16;
    const float reach = std::sqrt(lawnRadius * lawnRadius - dy * dy);
    items.push_back(
        {roundRect({middle.x, y}, reach, 16, 0), Look{hex(0xc9c4ba)}.as(Finish::Flat).rimmed(hex(0x6f6a62))});
}

void addPond(std::vector<Item>& items, Vec2 at)
{
    items.push_back({ellipse(at, 58, 36), Look{hex(0x7a6040)}.as(Finish::Flat).bare()});
    items.push_back({ellipse(at, 54, 32), Look{hex(0x4fa9c2)}.as(Finish::Satin).rimmed(hex(0x2f6f8a))});
}

PictureDef tip(const char* name, std::vector<Item> items)
{
    std::vector<Item> all;
    addLawn(all);
    append(all, std::move(items));
    addHedge(all);
    PictureDef picture = singleCellPicture(name, tipSize, tipSize, std::move(all));
    picture.alwaysNeeded = false;
    return picture;
}

// Pigeons and a squirrel scatter from the goo.
PictureDef lawnTip()
{
    std::vector<Item> items;
    append(items, placed(pigeonArt().picture, {70, 70}, 40, 225));
    append(items, placed(pigeonArt().picture, {100, 52}, 36, 250));
    append(items, placed(pigeonArt().picture, {168, 84}, 38, 320));
    append(items, placed(squirrelArt().picture, {160, 168}, 60, 30));
    append(items, placed(benchPicture(), {72, 176}, 70, 0));
    addGoo(items, middle + Vec2{0, 8}, 70, {0.5f, -0.4f});
    return tip("park_tip_lawn", std::move(items));
}

// Red cats of every size: the small ones are food, the big one is trouble.
PictureDef catTip()
{
    std::vector<Item> items;
    append(items, placed(catArt().picture, {172, 82}, 110, 160));
    append(items, placed(catArt().picture, {64, 160}, 44, 300));
    append(items, placed(catArt().picture, {98, 196}, 36, 20));
    addGoo(items, {92, 104}, 62, {0.6f, -0.3f});
    return tip("park_tip_cats", std::move(items));
}

// A dog bounds after the goo while a cyclist comes along the path.
PictureDef dogTip()
{
    std::vector<Item> items;
    addPath(items, 178);
    append(items, placed(bicyclePicture(), {92, 178}, 96, 0));
    append(items, placed(dogArt().picture, {176, 100}, 96, 200));
    addGoo(items, {84, 92}, 58, {0.8f, 0.1f});
    return tip("park_tip_dogs", std::move(items));
}

// The mower cuts its stripes beside the pond.
PictureDef mowerTip()
{
    std::vector<Item> items;
    addPond(items, {92, 168});
    append(items, placed(duckPicture(), {70, 160}, 40, 20));
    append(items, placed(duckPicture(), {112, 176}, 36, 200));
    append(items, placed(lawnmowerPicture(), {160, 74}, 96, 180));
    addGoo(items, {78, 86}, 56, {0.8f, 0});
    return tip("park_tip_mower", std::move(items));
}

// The keeper turns his hose on the goo.
PictureDef keeperTip()
{
    std::vector<Item> items;
    append(items, placed(treePicture(), {72, 172}, 88, 0));
    append(items, placed(keeperPicture(), {172, 92}, 84, 160));
    append(items, placed(hoseSprayPicture(), {126, 112}, 34, 160));
    append(items, placed(hoseSprayPicture(), {106, 104}, 28, 165));
    addGoo(items, {76, 92}, 56, {0.8f, 0.2f});
    return tip("park_tip_keeper", std::move(items));
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    return {lawnTip(), catTip(), dogTip(), mowerTip(), keeperTip()};
}

} // namespace art::park

// The pictures beside the park levels' tips: each a round patch of lawn framed by a
// clipped hedge, where the goo meets what that level is about.
#include "content/tool/creature_kit.h"
#include "content/tool/park_art.h"
#include "content/tool/park_creatures.h"
#include "content/tool/tip_kit.h"

#include <cmath>

namespace art::park {

namespace {

using namespace creatures;
using namespace tips;

const RoundFrame hedge{104, 14, hex(0x2f6a2e), 0.3f};

// The lawn inside the hedge, mown in stripes, lighter where the sun falls.
std::vector<Item> lawn()
{
    std::vector<Item> items;
    addRoundView(items, hedge, hex(0x6fbd48));
    constexpr float stripe = 20;
    for (float dx = -3 * stripe; dx <= 3 * stripe; dx += 2 * stripe) {
        const float reach =
            std::sqrt(hedge.radius * hedge.radius - (std::fabs(dx) + stripe / 2) * (std::fabs(dx) + stripe / 2));
        items.push_back({roundRect({tipMiddle.x + dx, tipMiddle.y}, stripe / 2, reach - 4, 8),
                         Look{hex(0x5aa83a, 0.5f)}.as(Finish::Flat).bare()});
    }
    items.push_back(
        {circle(tipMiddle, hedge.radius * 0.8f), Look{hex(0xffffff, 0.25f)}.as(Finish::Glow).bare().in(Only::New)});
    return items;
}

// The hedge's leafy top drawn over the scene, so nothing seems to stick out of it.
void addHedge(std::vector<Item>& items)
{
    addRoundFrame(items, hedge);
    for (int i = 0; i < 36; ++i)
        items.push_back({circle(around(tipMiddle, hedge.radius + hedge.width / 2, 10.0f * static_cast<float>(i)), 5),
                         Look{hex(0x3f8a38)}.as(Finish::Dome).bare()});
}

// A gravel path across the lawn.
std::vector<Item> path(float y)
{
    const float dy = std::fabs(y - tipMiddle.y) + 16;
    const float reach = std::sqrt(hedge.radius * hedge.radius - dy * dy);
    return {{roundRect({tipMiddle.x, y}, reach, 16, 0), Look{hex(0xc9c4ba)}.as(Finish::Flat).rimmed(hex(0x6f6a62))}};
}

std::vector<Item> pond(Vec2 at)
{
    return {{ellipse(at, 58, 36), Look{hex(0x7a6040)}.as(Finish::Flat).bare()},
            {ellipse(at, 54, 32), Look{hex(0x4fa9c2)}.as(Finish::Satin).rimmed(hex(0x2f6f8a))}};
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const TipKinds kinds(creaturePictures(), "the park's tips");
    return drawTips(
        {
            // Pigeons and a squirrel scatter from the goo.
            {"park_tip_lawn",
             {lawn(),
              {"park_pigeon", {70, 70}, 40, 225},
              {"park_pigeon", {100, 52}, 36, 250},
              {"park_pigeon", {168, 84}, 38, 320},
              {"park_squirrel", {160, 168}, 60, 30},
              {"park_bench", {72, 176}, 70},
              tipGoo(tipMiddle + Vec2{0, 8}, 70, {0.5f, -0.4f})}},
            // Red cats of every size: the small ones are food, the big one is trouble.
            {"park_tip_cats",
             {lawn(),
              {"park_cat", {172, 82}, 110, 160},
              {"park_cat", {64, 160}, 44, 300},
              {"park_cat", {98, 196}, 36, 20},
              tipGoo({92, 104}, 62, {0.6f, -0.3f})}},
            // A dog bounds after the goo while a cyclist comes along the path.
            {"park_tip_dogs",
             {lawn(),
              path(178),
              {"park_bicycle", {92, 178}, 96},
              {"park_dog", {176, 100}, 96, 200},
              tipGoo({84, 92}, 58, {0.8f, 0.1f})}},
            // The mower cuts its stripes beside the pond.
            {"park_tip_mower",
             {lawn(),
              pond({92, 168}),
              {"park_duck", {70, 160}, 40, 20},
              {"park_duck", {112, 176}, 36, 200},
              {"park_lawnmower", {160, 74}, 96, 180},
              tipGoo({78, 86}, 56, {0.8f, 0})}},
            // The keeper turns his hose on the goo.
            {"park_tip_keeper",
             {lawn(),
              {"park_tree", {72, 172}, 88},
              {"park_keeper", {172, 92}, 84, 160},
              {"park_hosespray", {126, 112}, 34, 160},
              {"park_hosespray", {106, 104}, 28, 165},
              tipGoo({76, 92}, 56, {0.8f, 0.2f})}},
        },
        kinds, addHedge);
}

} // namespace art::park

// A passer-by seen from above, walking to the right: a round head of hair over the
// shoulders of a bright coat, arms and shoes swinging in step, and two wide eyes
// looking where they go.
#include "content/tool/city_creatures.h"
#include "content/tool/creature_kit.h"

#include <cmath>

namespace art::city {

namespace {

using namespace creatures;

std::vector<Item> pedestrianItems(float phase)
{
    const float swing = wave(phase);
    const Vec2 c{48, 48};
    const Rgba coat = hex(0xe8674a);
    std::vector<Item> items;
    // Shoes step out from under the coat in turn.
    const Look shoe = Look{hex(0x3b3f4a)}.as(Finish::Gloss);
    items.push_back({ellipse(c + Vec2{14 * swing, -12}, 10, 6), shoe});
    items.push_back({ellipse(c + Vec2{-14 * swing, 12}, 10, 6), shoe});
    const Look sleeve = Look{darker(coat, 0.12f)}.as(Finish::Gloss).shadowed();
    const Look hand = Look{hex(0xf3c9a4)}.as(Finish::Dome);
    for (float side : {-1.0f, 1.0f}) {
        const float reach = -16 * swing * side;
        const Vec2 shoulder = c + Vec2{0, side * 26};
        const Vec2 wrist = shoulder + Vec2{reach, side * 6};
        items.push_back({polyline({shoulder, wrist}, 11), sleeve});
        items.push_back({circle(wrist + Vec2{reach * 0.25f, side * 2}, 5.5f), hand});
    }
    items.push_back({ellipse(c, 18, 30), Look{coat}.as(Finish::Dome).shadowed()});
    items.push_back({circle(c + Vec2{3, 0}, 18), Look{hex(0x5a3a26)}.as(Finish::Dome)});
    items.push_back({ellipse(c + Vec2{15, 0}, 6, 11), Look{hex(0xf3c9a4)}.as(Finish::Dome).bare()});
    items.push_back({ellipse(c + Vec2{-4, -9}, 8, 4, -20), shineNew(0.5f)});
    items.push_back({ellipse(c + Vec2{-4, -8}, 5, 2.5f, -20), shineOld()});
    setWeight(items, 1.8f);
    addFace(items, eyesOnly({c + Vec2{16, -6}, c + Vec2{16, 6}, 6, {0.9f, 0}, -0.4f, backwards}), 1.2f);
    return items;
}

} // namespace

CreatureArt pedestrianArt()
{
    return lab::animatedCreature("city_pedestrian", "city_pedestrian", 96, 96, 4, 0.6, pedestrianItems);
}

} // namespace art::city

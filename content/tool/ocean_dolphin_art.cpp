// The sea's oddest resident: a cheerful dolphin with a laser strapped to its head, and
// the bolts it fires.
#include "content/tool/creature_kit.h"
#include "content/tool/ocean_creatures.h"
#include "content/tool/ocean_swimmer.h"

#include <cmath>

namespace art::ocean {

namespace {

using namespace creatures;

const Rgba laserRed = hex(0xff3b5c);

// A dolphin from above: sleek blue-grey with a pale belly edge, a beak, flukes that
// beat, and a stubby laser cannon on a strap round its head, its muzzle glowing.
void addCannon(std::vector<Item>& items, Vec2 at, float phase)
{
    const float glow = 0.7f + 0.3f * wave(phase);
    items.push_back({roundRect(at + Vec2{-4, 0}, 8, 30, 4), Look{hex(0x3a4250)}.as(Finish::Gloss)});
    items.push_back({roundRect(at + Vec2{6, 0}, 22, 8, 4), Look{hex(0x9aa6b8)}.as(Finish::Gloss).shadowed()});
    items.push_back({roundRect(at + Vec2{28, 0}, 5, 6, 2), Look{hex(0x5b6577)}.as(Finish::Gloss)});
    items.push_back({circle(at + Vec2{34, 0}, 9), Look{withAlpha(laserRed, 0.45f * glow)}.as(Finish::Glow).bare()});
    items.push_back({circle(at + Vec2{34, 0}, 4), Look{lighter(laserRed, 0.3f)}.as(Finish::Flat).bare()});
}

std::vector<Item> laserDolphinItems(float phase)
{
    const Rgba blue = hex(0x6f9fd0);
    const SwimmerPlan plan{206, 46, 56, 27, 0.32f, 0.18f, 11, 0.35f};
    std::vector<Item> body;
    body.push_back({tailFin(plan, phase, 36, 30, 0.3f), Look{hex(0x5a88b8)}.as(Finish::Gloss).shadowed()});
    for (float side : {-1.0f, 1.0f})
        body.push_back(
            {sideFin(plan, 0.32f, phase, side, 30, 22, 45), Look{hex(0x5a88b8)}.as(Finish::Gloss).shadowed()});
    // The beak pokes out in front of the rounded head.
    const Vec2 nose = spineAt(plan, 0, phase);
    body.push_back({roundRect(nose + Vec2{6, 0}, 16, 8, 8), Look{lighter(blue, 0.1f)}.as(Finish::Gloss).shadowed()});
    body.push_back({swimmerOutline(plan, phase), Look{blue}.as(Finish::Gloss).shadowed()});
    SwimmerPlan back = plan;
    back.halfWidth = 12;
    back.headX -= 26;
    body.push_back({swimmerOutline(back, phase), flatInk(hex(0x4d79a8, 0.7f))});
    const Vec2 dorsal = spineAt(plan, 0.48f, phase);
    body.push_back({polygon({dorsal + Vec2{16, 2}, dorsal + Vec2{-18, -20}, dorsal + Vec2{-12, 2}}, 4),
                    Look{hex(0x4d79a8)}.as(Finish::Gloss).shadowed()});
    body.push_back({roundRect(spineAt(plan, 0.3f, phase) + Vec2{0, -14}, 30, 3.5f, 3.5f), shineNew(0.5f)});
    body.push_back({polyline({spineAt(plan, 0.2f, phase) + Vec2{0, -14}, spineAt(plan, 0.4f, phase) + Vec2{0, -14}}, 3),
                    shineOld()});
    addCannon(body, spineAt(plan, 0.2f, phase), phase);
    setWeight(body, 2.8f);
    addFace(body, eyesOnly(swimmerEyes(plan, 0.09f, phase, 14, 7.5f, 0.4f)), 1.4f);
    // Drawn larger than its cell, and brought in so that its rims and shadow fit.
    scaleItems(body, {112, 56}, 0.86f);
    return body;
}

// A laser bolt: a hot red streak with a white core and a soft glow.
std::vector<Item> laserBoltItems()
{
    std::vector<Item> items;
    items.push_back({roundRect({64, 20}, 60, 16, 16), Look{withAlpha(laserRed, 0.35f)}.as(Finish::Glow).bare()});
    items.push_back({roundRect({66, 20}, 50, 9, 9), Look{laserRed}.as(Finish::Gloss).rimmed(hex(0x8a1030))});
    items.push_back({roundRect({70, 20}, 40, 4, 4), Look{hex(0xfff0f3)}.as(Finish::Flat).bare()});
    setWeight(items, 2);
    return items;
}

} // namespace

std::vector<CreatureArt> dolphinArt()
{
    return {lab::animatedCreature("ocean_laserdolphin", "ocean_laserdolphin", 224, 112, 4, 0.7, laserDolphinItems),
            {lab::stillPicture("ocean_laserbolt", 128, 40, laserBoltItems()), std::nullopt}};
}

} // namespace art::ocean

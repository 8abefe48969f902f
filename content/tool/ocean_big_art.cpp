// The sea's bigger life: the crab that pinches, the turtle that paddles by, the moray
// that lunges from its rock and the shark that hunts.
#include "content/tool/creature_kit.h"
#include "content/tool/ocean_creatures.h"
#include "content/tool/ocean_swimmer.h"

#include <cmath>

namespace art::ocean {

namespace {

using namespace creatures;

// A crab: a wide orange-red shell on eight scuttling legs, two big claws up and eyes
// on stalks. It walks sideways and never turns.
void addCrabLegs(std::vector<Item>& items, Vec2 c, float phase)
{
    const Look leg = Look{hex(0xd9532f)}.as(Finish::Gloss).shadowed();
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < 4; ++k) {
            const float step = 7 * wave(phase + 0.5f * static_cast<float>(k % 2) + (side > 0 ? 0.25f : 0));
            const Vec2 hip = c + Vec2{side * 34, 7 * static_cast<float>(k) - 6};
            const Vec2 knee = hip + Vec2{side * (22 + step), -8 + 4 * static_cast<float>(k)};
            const Vec2 foot = knee + Vec2{side * 14, 18};
            items.push_back({polyline({hip, knee, foot}, 6), leg});
        }
    }
}

void addCrabClaw(std::vector<Item>& items, Vec2 c, float side, float phase)
{
    const Rgba red = hex(0xf0643a);
    const float snap = 0.5f + 0.5f * wave(phase + (side > 0 ? 0.5f : 0));
    const Vec2 elbow = c + Vec2{side * 40, -22};
    const Vec2 palm = c + Vec2{side * 52, -40};
    items.push_back({polyline({c + Vec2{side * 24, -10}, elbow, palm}, 9), Look{red}.as(Finish::Gloss).shadowed()});
    items.push_back({ellipse(palm, 15, 12, side * 30), Look{red}.as(Finish::Dome).shadowed()});
    const Vec2 fingerRoot = palm + Vec2{side * 4, -10};
    items.push_back(
        {polygon({fingerRoot + Vec2{-side * 8, 0}, fingerRoot + Vec2{side * 2, -22}, fingerRoot + Vec2{side * 8, 0}},
                 3),
         Look{red}.as(Finish::Gloss)});
    items.push_back({polygon({fingerRoot + Vec2{side * 6, 2}, fingerRoot + Vec2{side * (16 + 6 * snap), -16 - 2 * snap},
                              fingerRoot + Vec2{side * 14, 6}},
                             3),
                     Look{lighter(red, 0.1f)}.as(Finish::Gloss)});
}

std::vector<Item> crabItems(float phase)
{
    const Vec2 c{88, 84};
    const Rgba shell = hex(0xf26a3d);
    std::vector<Item> body;
    addCrabLegs(body, c, phase);
    for (float side : {-1.0f, 1.0f})
        addCrabClaw(body, c, side, phase);
    const float bob = 1.5f * wave(2 * phase);
    for (float side : {-1.0f, 1.0f})
        body.push_back({polyline({c + Vec2{side * 10, -22}, c + Vec2{side * 14, -38 + bob}}, 4.5f),
                        Look{darker(shell, 0.1f)}.as(Finish::Flat)});
    body.push_back({ellipse(c + Vec2{0, bob}, 44, 30), Look{shell}.as(Finish::Dome).shadowed()});
    const Look freckle = flatInk(hex(0xb63c1e, 0.55f));
    for (Vec2 at : {Vec2{-24, -6}, Vec2{22, -8}, Vec2{-14, 14}, Vec2{16, 12}, Vec2{0, -16}})
        body.push_back({circle(c + at + Vec2{0, bob}, 3), freckle});
    body.push_back({ellipse(c + Vec2{-16, -14 + bob}, 14, 6, -20), shineNew(0.55f)});
    body.push_back({ellipse(c + Vec2{-16, -14 + bob}, 8, 3.5f, -20), shineOld()});
    setWeight(body, 2.6f);
    std::vector<Item> face;
    addEyes(face, {c + Vec2{-14, -40 + bob}, c + Vec2{14, -40 + bob}, 8, {0, 0.4f}, 0.5f});
    addMouth(face, c + Vec2{-8, 8 + bob}, c + Vec2{0, 4 + bob}, c + Vec2{8, 8 + bob}, 3);
    addFace(body, std::move(face), 1.4f);
    // Drawn larger than its cell, and brought in so that its rims and shadow fit.
    scaleItems(body, {88, 64}, 0.86f);
    return body;
}

// A sea turtle from above: a domed olive shell of plates, a kindly head in front and
// four flippers that row slowly.
void addTurtleFlippers(std::vector<Item>& items, Vec2 c, float phase)
{
    const Look skin = Look{hex(0x8fbf7a)}.as(Finish::Gloss).shadowed();
    const float row = wave(phase);
    for (float side : {-1.0f, 1.0f}) {
        const float front = 25 + 20 * row;
        const Vec2 root = c + Vec2{28, side * 30};
        items.push_back({ellipse(around(root, 20, side * (70 - front)), 26, 10, side * (70 - front)), skin});
        const Vec2 hind = c + Vec2{-40, side * 30};
        items.push_back({ellipse(around(hind, 14, side * (130 + 12 * row)), 18, 9, side * (130 + 12 * row)), skin});
    }
}

std::vector<Item> seaTurtleItems(float phase)
{
    const Vec2 c{90, 80};
    std::vector<Item> body;
    addTurtleFlippers(body, c, phase);
    body.push_back(
        {polygon({c + Vec2{-52, -6}, c + Vec2{-66, 0}, c + Vec2{-52, 6}}, 3), Look{hex(0x8fbf7a)}.as(Finish::Flat)});
    const Vec2 head = c + Vec2{66, 2 * wave(phase + 0.25f)};
    body.push_back({ellipse(head, 22, 17), Look{hex(0x9fcd86)}.as(Finish::Dome).shadowed()});
    body.push_back({ellipse(c, 58, 48), Look{hex(0x6f8f3a)}.as(Finish::Dome).shadowed()});
    const Look plate = Look{hex(0x93ad4f)}.as(Finish::Satin).rimmed(hex(0x4d6426));
    body.push_back({polygon({c + Vec2{-14, -16}, c + Vec2{14, -16}, c + Vec2{22, 0}, c + Vec2{14, 16},
                             c + Vec2{-14, 16}, c + Vec2{-22, 0}},
                            3),
                    plate});
    for (float side : {-1.0f, 1.0f}) {
        for (float dx : {-28.0f, 0.0f, 28.0f}) {
            const Vec2 at = c + Vec2{dx, side * 30};
            body.push_back({ellipse(at, 12, 8), plate});
        }
    }
    for (float dx : {-38.0f, 38.0f})
        body.push_back({ellipse(c + Vec2{dx, 0}, 10, 12), plate});
    body.push_back({ellipse(c + Vec2{-18, -28}, 18, 7, -15), shineNew(0.45f)});
    body.push_back({ellipse(c + Vec2{-18, -28}, 10, 3.5f, -15), shineOld()});
    setWeight(body, 2.8f);
    addFace(body, eyesOnly({head + Vec2{4, -9}, head + Vec2{4, 9}, 6.5f, {0.8f, 0}, -0.2f, backwards}), 1.4f);
    // Drawn larger than its cell, and brought in so that its rims and shadow fit.
    scaleItems(body, {96, 80}, 0.9f);
    return body;
}

// A moray eel from above: a long mottled green ribbon that ripples from end to end,
// with a wide mouth full of teeth and a scowl.
std::vector<Item> morayItems(float phase)
{
    const Rgba green = hex(0x7fae3c);
    const SwimmerPlan plan{244, 14, 40, 20, 0.14f, 0.25f, 11, 1.1f};
    std::vector<Item> body;
    SwimmerPlan fin = plan;
    fin.halfWidth = 25;
    fin.headX = 200;
    body.push_back({swimmerOutline(fin, phase), Look{hex(0xc6d96a, 0.85f)}.as(Finish::Flat).bare()});
    body.push_back({swimmerOutline(plan, phase), Look{green}.as(Finish::Gloss).shadowed()});
    const Look mottle = flatInk(hex(0x3f6420, 0.55f));
    for (int k = 0; k < 12; ++k) {
        const float t = 0.12f + 0.065f * static_cast<float>(k);
        const float across = (k % 2 ? 1.0f : -1.0f) * halfWidthAt(plan, t) * 0.4f;
        body.push_back({circle(spineAt(plan, t, phase) + Vec2{0, across}, 3.5f), mottle});
    }
    const Vec2 jaw = spineAt(plan, 0.02f, phase);
    const float gape = 3 + 2 * wave(phase * 2);
    body.push_back({polyline({jaw + Vec2{-16, -gape}, jaw + Vec2{2, 0}, jaw + Vec2{-16, gape}}, 3), flatInk(ink)});
    for (float dx : {-12.0f, -6.0f})
        for (float side : {-1.0f, 1.0f})
            body.push_back({polygon({jaw + Vec2{dx, side * (gape - 1)}, jaw + Vec2{dx + 2, side * (gape + 3)},
                                     jaw + Vec2{dx + 4, side * (gape - 1)}}),
                            flatInk(hex(0xffffff))});
    body.push_back({roundRect(spineAt(plan, 0.3f, phase) + Vec2{0, -9}, 36, 3, 3), shineNew(0.45f)});
    body.push_back(
        {polyline({spineAt(plan, 0.2f, phase) + Vec2{0, -10}, spineAt(plan, 0.38f, phase) + Vec2{0, -10}}, 2.5f),
         shineOld()});
    setWeight(body, 2.6f);
    addFace(body, eyesOnly(swimmerEyes(plan, 0.1f, phase, 9, 7, 0.8f)), 1.4f);
    return body;
}

// A shark from above: a slate-blue torpedo with broad fins, a tall dorsal fin down its
// back, a sweeping tail and a hungry frown.
std::vector<Item> sharkItems(float phase)
{
    const Rgba slate = hex(0x7b93ad);
    const SwimmerPlan plan{246, 54, 64, 36, 0.3f, 0.16f, 13, 0.4f};
    std::vector<Item> body;
    body.push_back({tailFin(plan, phase, 50, 34, 0.4f), Look{hex(0x6a819b)}.as(Finish::Gloss).shadowed()});
    for (float side : {-1.0f, 1.0f}) {
        body.push_back(
            {sideFin(plan, 0.34f, phase, side, 38, 30, 45), Look{hex(0x6a819b)}.as(Finish::Gloss).shadowed()});
        body.push_back({sideFin(plan, 0.75f, phase, side, 14, 12, 45), Look{hex(0x6a819b)}.as(Finish::Flat)});
    }
    body.push_back({swimmerOutline(plan, phase), Look{slate}.as(Finish::Gloss).shadowed()});
    // The dorsal fin stands up out of the back, so from above it is a dark blade along the spine.
    const Vec2 dorsal = spineAt(plan, 0.45f, phase);
    body.push_back({polygon({dorsal + Vec2{20, 2}, dorsal + Vec2{-22, -26}, dorsal + Vec2{-16, 2}}, 3),
                    Look{hex(0x5d7591)}.as(Finish::Gloss).shadowed()});
    const Look gill = flatInk(hex(0x3e4f66, 0.6f));
    for (int k = 0; k < 3; ++k) {
        const float t = 0.2f + 0.035f * static_cast<float>(k);
        const Vec2 p = spineAt(plan, t, phase);
        const float w = halfWidthAt(plan, t);
        for (float side : {-1.0f, 1.0f})
            body.push_back({polyline({p + Vec2{2, side * (w - 10)}, p + Vec2{-2, side * (w - 3)}}, 2.2f), gill});
    }
    body.push_back({roundRect(spineAt(plan, 0.25f, phase) + Vec2{0, -18}, 40, 4, 4, -3), shineNew(0.5f)});
    body.push_back(
        {polyline({spineAt(plan, 0.12f, phase) + Vec2{0, -17}, spineAt(plan, 0.34f, phase) + Vec2{0, -19}}, 3),
         shineOld()});
    setWeight(body, 3);
    addFace(body, eyesOnly(swimmerEyes(plan, 0.1f, phase, 17, 9, 0.9f)), 1.5f);
    // Drawn larger than its cell, and brought in so that its rims and shadow fit.
    scaleItems(body, {128, 64}, 0.86f);
    return body;
}

} // namespace

std::vector<CreatureArt> bigLifeArt()
{
    return {lab::animatedCreature("ocean_crab", "ocean_crab", 176, 128, 4, 0.5, crabItems),
            lab::animatedCreature("ocean_seaturtle", "ocean_seaturtle", 192, 160, 4, 2.0, seaTurtleItems),
            lab::animatedCreature("ocean_moray", "ocean_moray", 256, 80, 4, 0.9, morayItems),
            lab::animatedCreature("ocean_shark", "ocean_shark", 256, 128, 4, 0.8, sharkItems)};
}

} // namespace art::ocean

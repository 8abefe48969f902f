// The picnic's visitors, seen from above and facing where they fly: the fly that
// buzzes off when the goo comes near, and the wasp that comes for the goo to sting it.
// Their wings beat through the frames of their animations.
#include "content/tool/creature_kit.h"
#include "content/tool/picnic_creatures.h"

#include <cmath>

namespace art::picnic {

namespace {

using namespace creatures;

constexpr int wingFrames = 4;

// A pair of see-through wings from `root`, swept back by `sweep` degrees from straight
// out and beating with the phase.
void addWings(std::vector<Item>& items, Vec2 root, float length, float width, float sweep, float phase)
{
    const Look wing = Look{hex(0xe8f4ff, 0.55f)}.as(Finish::Gloss).rimmed(hex(0x7d93ab)).shadowed();
    const Look vein = flatInk(hex(0x7d93ab, 0.6f));
    const float beat = 18 * wave(phase);
    for (float side : {-1.0f, 1.0f}) {
        const float degrees = 180 + side * (90 - sweep - beat);
        const Vec2 middle = around(root, length * 0.5f, degrees);
        items.push_back({ellipse(middle, length * 0.5f, width * 0.5f, degrees), wing});
        items.push_back({polyline({root, around(root, length * 0.8f, degrees)}, 1.8f), vein});
    }
}

// Three legs a side, splayed forwards, out and back from under the body, stepping.
void addLegs(std::vector<Item>& items, Vec2 c, float spread, float reach, Rgba colour, float phase)
{
    const Look leg = flatInk(colour);
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < 3; ++k) {
            const Vec2 hip{c.x + spread - spread * static_cast<float>(k), c.y};
            const float out = (60 + 30 * static_cast<float>(k) + 6 * wave(phase + 0.3f * static_cast<float>(k))) * side;
            const Vec2 knee = around(hip, reach, out);
            items.push_back({polyline({hip, knee, around(knee, reach * 0.8f, out + 20 * side)}, 3.5f), leg});
        }
    }
}

// A bluebottle: a round metallic blue-green body, a small head with great round eyes
// and a pair of beating wings.
std::vector<Item> flyItems(float phase)
{
    const Rgba bottle = hex(0x2f7f8f);
    std::vector<Item> body;
    addLegs(body, {62, 64}, 14, 20, hex(0x1f2a33), phase);
    body.push_back({ellipse({52, 64}, 30, 24), Look{bottle}.as(Finish::Dome).shadowed()});
    body.push_back({ellipse({52, 64}, 18, 12), flatInk(withAlpha(hex(0x6fd0c4), 0.35f))});
    for (float x : {38.0f, 50.0f})
        body.push_back({polyline({{x, 46}, {x - 3, 64}, {x, 82}}, 2), flatInk(withAlpha(darker(bottle, 0.5f), 0.5f))});
    body.push_back({circle({86, 64}, 19), Look{hex(0x3b4a58)}.as(Finish::Dome).shadowed()});
    body.push_back({ellipse({44, 50}, 10, 4, -20), shineNew(0.6f)});
    body.push_back({ellipse({44, 51}, 6, 2.5f, -20), shineOld()});
    addWings(body, {68, 64}, 52, 20, 42, phase);
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{96, 52}, {96, 76}, 11, {0.8f, 0}, -0.4f, backwards}), 1.4f);
    return body;
}

// A wasp: a striped yellow and black tail ending in its sting, a narrow waist, a head
// with feelers and a frown, and quick wings.
std::vector<Item> waspItems(float phase)
{
    const Rgba yellow = hex(0xf5c518);
    const Rgba black = hex(0x2b2622);
    std::vector<Item> body;
    addLegs(body, {92, 56}, 12, 18, black, phase);
    body.push_back({polygon({{10, 56}, {30, 51}, {30, 61}}, 1), Look{black}.as(Finish::Flat)});
    const Shape tail = ellipse({56, 56}, 32, 22);
    body.push_back({tail, Look{yellow}.as(Finish::Dome).shadowed()});
    const Look stripe = Look{black}.as(Finish::Satin).bare();
    for (float x : {38.0f, 54.0f, 70.0f}) {
        const float h = 22 * std::sqrt(std::max(0.0f, 1 - ((x - 56) / 32) * ((x - 56) / 32))) - 1.5f;
        body.push_back({roundRect({x, 56}, 4.5f, h, 4), stripe});
    }
    body.push_back({ellipse({94, 56}, 14, 12), Look{black}.as(Finish::Dome).shadowed()});
    body.push_back({circle({120, 56}, 14), Look{yellow}.as(Finish::Dome).shadowed()});
    const Look feeler = flatInk(black);
    body.push_back({polyline({{128, 48}, {140, 38}, {150, 36}}, 2.6f), feeler});
    body.push_back({polyline({{128, 64}, {140, 74}, {150, 76}}, 2.6f), feeler});
    body.push_back({ellipse({48, 42}, 12, 4, -10), shineNew(0.6f)});
    body.push_back({ellipse({48, 43}, 7, 2.5f, -10), shineOld()});
    addWings(body, {94, 56}, 50, 18, 62, phase + 0.25f);
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{124, 47}, {124, 65}, 7.5f, {0.8f, 0}, 0.7f, backwards}), 1.3f);
    return body;
}

} // namespace

CreatureArt flyArt()
{
    return lab::animatedCreature("table_fly", "table_fly", 128, 128, wingFrames, 0.16, flyItems);
}

CreatureArt waspArt()
{
    return lab::animatedCreature("table_wasp", "table_wasp", 160, 112, wingFrames, 0.2, waspItems);
}

} // namespace art::picnic

// The sea's small fry: plankton glowing in the water, shrimps and sardines that dart
// off when the goo comes near, and the jellyfish drifting with its stinging trail.
#include "content/tool/creature_kit.h"
#include "content/tool/ocean_creatures.h"
#include "content/tool/ocean_swimmer.h"

#include <cmath>

namespace art::ocean {

namespace {

using namespace creatures;

// Plankton: a pale green glowing speck with a crown of feelers, the sea's crumbs.
std::vector<Item> planktonItems()
{
    const Vec2 c{48, 50};
    const Rgba jade = hex(0x9ff0c8);
    std::vector<Item> body;
    body.push_back({circle(c, 40), Look{hex(0xd8fff0, 0.35f)}.as(Finish::Glow).bare().in(Only::New)});
    const Look feeler = flatInk(darker(jade, 0.35f));
    for (float degrees : {235.0f, 260.0f, 280.0f, 305.0f}) {
        const Vec2 root = around(c, 18, degrees);
        body.push_back({polyline({root, around(root, 14, degrees - 12), around(root, 24, degrees + 4)}, 2.6f), feeler});
        body.push_back({circle(around(root, 24, degrees + 4), 3), Look{hex(0xfff6a8)}.as(Finish::Flat).bare()});
    }
    body.push_back({ellipse(c, 24, 21), Look{jade}.as(Finish::Dome).shadowed()});
    body.push_back({circle(c + Vec2{4, 6}, 7), flatInk(hex(0x46b98a, 0.45f))});
    body.push_back({ellipse(c + Vec2{-9, -10}, 7, 4, -30), shineNew(0.7f)});
    body.push_back({ellipse(c + Vec2{-9, -10}, 4, 2.5f, -30), shineOld()});
    setWeight(body, 2);
    std::vector<Item> face;
    addEyes(face, {c + Vec2{-8, -2}, c + Vec2{8, -2}, 6.5f, {0.2f, 0.3f}});
    addMouth(face, c + Vec2{-4, 9}, c + Vec2{0, 12}, c + Vec2{4, 9}, 2.2f);
    addFace(body, std::move(face), 1.2f);
    return body;
}

// A shrimp from above: a curled coral-pink body of shell bands, long feelers swept
// back and little legs that flick as it scoots.
std::vector<Item> shrimpItems(float phase)
{
    const Rgba coral = hex(0xff8f7a);
    const SwimmerPlan plan{128, 34, 40, 17, 0.3f, 0.35f, 5, 0.3f};
    std::vector<Item> body;
    const Look whisker = flatInk(hex(0xc8544a, 0.9f));
    for (float side : {-1.0f, 1.0f}) {
        const float flick = 3 * wave(phase + 0.25f * side);
        body.push_back({polyline({{140, 40 + 6 * side},
                                  {149, 40 + 13 * side},
                                  {147, 40 + 22 * side},
                                  {134, 40 + 29 * side + flick * 0.5f},
                                  {112, 40 + 34 * side + flick},
                                  {90, 40 + 36 * side + flick}},
                                 2),
                        whisker});
        for (int k = 0; k < 4; ++k) {
            const float t = 0.25f + 0.12f * static_cast<float>(k);
            const Vec2 root = spineAt(plan, t, phase);
            const float kick = 5 * wave(phase + 0.2f * static_cast<float>(k));
            body.push_back({polyline({root + Vec2{0, 12 * side}, root + Vec2{-4 + kick, 24 * side}}, 3),
                            Look{darker(coral, 0.15f)}.as(Finish::Flat)});
        }
    }
    body.push_back({tailFin(plan, phase, 22, 14, 0.25f), Look{lighter(coral, 0.15f)}.as(Finish::Gloss).shadowed()});
    body.push_back({swimmerOutline(plan, phase), Look{coral}.as(Finish::Gloss).shadowed()});
    const Look band = flatInk(withAlpha(darker(coral, 0.3f), 0.6f));
    for (int k = 1; k < 6; ++k) {
        const float t = 0.18f * static_cast<float>(k);
        const Vec2 p = spineAt(plan, t, phase);
        const float w = halfWidthAt(plan, t) * 0.85f;
        body.push_back({polyline({p + Vec2{2, -w}, p + Vec2{-3, 0}, p + Vec2{2, w}}, 2.2f), band});
    }
    body.push_back({roundRect({96, 33}, 22, 3, 3), shineNew(0.5f)});
    body.push_back({polyline({{82, 33}, {104, 32}}, 2.5f), shineOld()});
    setWeight(body, 2.2f);
    addFace(body, eyesOnly({{124, 31}, {124, 49}, 7.5f, {0.8f, 0}, -0.4f, backwards}), 1.3f);
    // Drawn larger than its cell, and brought in so that its rims and shadow fit.
    scaleItems(body, {80, 40}, 0.88f);
    return body;
}

// A sardine from above: a slim silver-blue fish with a dark back and a flicking tail,
// forever nervous.
std::vector<Item> sardineItems(float phase)
{
    const Rgba silver = hex(0xaad4ea);
    const SwimmerPlan plan{146, 40, 40, 19, 0.28f, 0.16f, 7, 0.45f};
    std::vector<Item> body;
    body.push_back({tailFin(plan, phase, 30, 20), Look{hex(0x6ea6c8)}.as(Finish::Gloss).shadowed()});
    for (float side : {-1.0f, 1.0f})
        body.push_back({sideFin(plan, 0.32f, phase, side, 14, 12, 50), Look{hex(0x8cc1dc)}.as(Finish::Flat)});
    body.push_back({swimmerOutline(plan, phase), Look{silver}.as(Finish::Gloss).shadowed()});
    // The dark blue back runs down the middle, as it is seen from above.
    SwimmerPlan back = plan;
    back.halfWidth = 7;
    back.headX -= 10;
    body.push_back({swimmerOutline(back, phase), flatInk(hex(0x3b6f99, 0.85f))});
    const Look spot = flatInk(hex(0x2c4e6e, 0.5f));
    for (float t : {0.3f, 0.42f, 0.54f})
        body.push_back({circle(spineAt(plan, t, phase) + Vec2{0, -12}, 2.4f), spot});
    body.push_back({roundRect({108, 28}, 22, 3, 3, -4), shineNew(0.55f)});
    body.push_back({polyline({{94, 29}, {118, 27}}, 2.5f), shineOld()});
    setWeight(body, 2.3f);
    addFace(body, eyesOnly({{132, 30}, {132, 50}, 8, {0.85f, 0}, -0.5f, backwards}), 1.3f);
    // Drawn larger than its cell, and brought in so that its rims and shadow fit.
    scaleItems(body, {80, 40}, 0.86f);
    return body;
}

// A jellyfish: a lilac see-through bell that pulses, trailing frilly arms and fine
// stinging threads. Seen from the side, it never turns.
std::vector<Item> jellyfishItems(float phase)
{
    const Rgba lilac = hex(0xd7a8f0);
    const float pulse = wave(phase);
    const Vec2 top{64, 22};
    const float bellWidth = 46 - 4 * pulse, bellHeight = 40 + 3 * pulse;
    std::vector<Item> body;
    const Look thread = flatInk(hex(0xb47fd8, 0.7f));
    for (int k = 0; k < 6; ++k) {
        const float x = top.x - bellWidth * 0.8f + bellWidth * 1.6f * static_cast<float>(k) / 5;
        std::vector<Vec2> line;
        for (int s = 0; s <= 8; ++s) {
            const float f = static_cast<float>(s) / 8;
            line.push_back({x + 6 * f * wave(phase + f + 0.3f * static_cast<float>(k)), top.y + bellHeight + 90 * f});
        }
        body.push_back({polyline(line, 2), thread});
    }
    const Look arm = Look{hex(0xf0b6e6, 0.9f)}.as(Finish::Gloss);
    for (float dx : {-12.0f, 12.0f}) {
        std::vector<Vec2> line;
        for (int s = 0; s <= 6; ++s) {
            const float f = static_cast<float>(s) / 6;
            line.push_back({top.x + dx + 9 * f * wave(phase + f * 0.8f + dx / 40), top.y + bellHeight - 4 + 78 * f});
        }
        body.push_back({polyline(line, 8), arm});
    }
    std::vector<Vec2> bell;
    constexpr int bellSteps = 14;
    for (int i = 0; i <= bellSteps; ++i) {
        const float a = pi * static_cast<float>(i) / bellSteps;
        bell.push_back({top.x - bellWidth * std::cos(a), top.y + bellHeight - bellHeight * std::sin(a)});
    }
    // The scalloped rim under the bell.
    for (int k = 4; k >= 0; --k) {
        const float x = top.x - bellWidth + bellWidth * 2 * (static_cast<float>(k) + 0.5f) / 5;
        bell.push_back({x + bellWidth * 0.2f, top.y + bellHeight + 2});
        bell.push_back({x, top.y + bellHeight + 8});
        bell.push_back({x - bellWidth * 0.2f, top.y + bellHeight + 2});
    }
    body.push_back({blob(bell), Look{withAlpha(lilac, 0.88f)}.as(Finish::Gloss).rimmed(hex(0x7a4aa0)).shadowed()});
    body.push_back({ellipse(top + Vec2{0, bellHeight * 0.55f}, bellWidth * 0.55f, bellHeight * 0.3f),
                    flatInk(hex(0xfbe4ff, 0.35f))});
    for (float dx : {-16.0f, 0.0f, 16.0f})
        body.push_back({circle(top + Vec2{dx, bellHeight * 0.62f}, 5), flatInk(hex(0xb46ad6, 0.45f))});
    body.push_back({ellipse(top + Vec2{-20, 10}, 12, 6, -30), shineNew(0.6f)});
    body.push_back({ellipse(top + Vec2{-20, 10}, 7, 3.5f, -30), shineOld()});
    setWeight(body, 2.4f);
    std::vector<Item> face;
    addEyes(face, {top + Vec2{-13, 20}, top + Vec2{13, 20}, 8, {0.1f, 0.4f}});
    addMouth(face, top + Vec2{-6, 32}, top + Vec2{0, 36}, top + Vec2{6, 32}, 2.5f);
    addBlush(face, top + Vec2{-26, 30}, 5);
    addBlush(face, top + Vec2{26, 30}, 5);
    addFace(body, std::move(face), 1.3f);
    return body;
}

} // namespace

std::vector<CreatureArt> smallFryArt()
{
    return {{lab::stillPicture("ocean_plankton", 96, 96, planktonItems()), std::nullopt},
            lab::animatedCreature("ocean_shrimp", "ocean_shrimp", 160, 80, 4, 0.4, shrimpItems),
            lab::animatedCreature("ocean_sardine", "ocean_sardine", 160, 80, 4, 0.35, sardineItems),
            lab::animatedCreature("ocean_jellyfish", "ocean_jellyfish", 128, 160, 4, 1.6, jellyfishItems)};
}

} // namespace art::ocean

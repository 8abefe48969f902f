// The sky's weather: a fat, sleepy cumulus cloud, and the storm cell that grumbles and
// flickers with lightning.
#include "content/tool/creature_kit.h"
#include "content/tool/sky_creatures.h"

#include <cmath>

namespace art::sky {

namespace {

using namespace creatures;

constexpr float stormFit = 0.8f;

struct Puff {
    Vec2 centre;
    float radius;
};

// A heap of round puffs on a flat foot; `swell` breathes the puffs in and out.
Shape puffyOutline(const std::vector<Puff>& puffs, float footY, float footX1, float footX2, float swell)
{
    std::vector<Shape> parts;
    for (const Puff& p : puffs)
        parts.push_back(circle(p.centre, p.radius + swell));
    const float footHeight = 22;
    parts.push_back(roundRect({(footX1 + footX2) / 2, footY - footHeight / 2}, (footX2 - footX1) / 2, footHeight / 2,
                              footHeight / 2));
    return unite(parts);
}

std::vector<Item> cloudItems()
{
    const std::vector<Puff> puffs = {{{54, 78}, 32}, {{94, 56}, 40}, {{138, 70}, 34}, {{164, 88}, 20}};
    const Shape outline = puffyOutline(puffs, 108, 22, 176, 0);
    Shape belly = outline;
    belly.inflate = -10;
    std::vector<Item> items = {
        {outline, Look{hex(0xfdfdff)}.as(Finish::Satin).rimmed(hex(0x8fa3c4)).shadowed()},
        {ellipse({98, 100}, 68, 9), flatInk(hex(0xc9d6ec, 0.7f))},
        {ellipse({80, 34}, 18, 7, -20), shineNew(0.8f)},
        {ellipse({80, 34}, 10, 4, -20), shineOld()},
    };
    setWeight(items, 2.6f);
    std::vector<Item> face;
    addClosedEye(face, {82, 72}, 8, 3.2f);
    addClosedEye(face, {110, 72}, 8, 3.2f);
    addMouth(face, {90, 88}, {96, 93}, {102, 88}, 3);
    addBlush(face, {68, 86}, 7);
    addBlush(face, {124, 86}, 7);
    addFace(items, std::move(face), 1.6f);
    return items;
}

// A lightning bolt from `from`, zigzagging down.
Shape bolt(Vec2 from)
{
    return polygon({from, from + Vec2{14, 0}, from + Vec2{6, 16}, from + Vec2{16, 16}, from + Vec2{-8, 46},
                    from + Vec2{-2, 24}, from + Vec2{-12, 24}},
                   1);
}

// A storm cell: a bruised thundercloud with a scowl, rain under it, and lightning that
// strikes in two of its four frames.
std::vector<Item> stormCellItems(float phase)
{
    const float swell = 1.5f * wave(phase);
    const std::vector<Puff> puffs = {{{50, 72}, 32}, {{92, 50}, 40}, {{138, 64}, 34}, {{166, 84}, 20}};
    const Shape outline = puffyOutline(puffs, 106, 20, 178, swell);
    std::vector<Item> items;
    const Look rain = flatInk(hex(0x8fb3e8, 0.75f));
    for (float x = 40; x < 170; x += 18) {
        const float drop = 8 * wave(phase + x / 90);
        items.push_back({polyline({{x, 112 + drop}, {x - 5, 128 + drop}}, 2.2f), rain});
    }
    const bool strikes = static_cast<int>(std::lround(phase * 4)) % 2 == 0;
    if (strikes) {
        items.push_back({circle({88, 126}, 30), Look{hex(0xfff3a0, 0.45f)}.as(Finish::Glow).bare().in(Only::New)});
        items.push_back({bolt({86, 104}), Look{hex(0xffe14d)}.as(Finish::Gloss).rimmed(hex(0xa26b00))});
    }
    items.push_back({outline, Look{hex(0x625d82)}.as(Finish::Satin).rimmed(hex(0x2a2540)).shadowed()});
    items.push_back({ellipse({98, 98}, 70, 11), flatInk(hex(0x3d3858, 0.7f))});
    items.push_back({ellipse({78, 30}, 17, 6, -20), shineNew(0.35f)});
    items.push_back({ellipse({78, 30}, 9, 3, -20), shineOld()});
    setWeight(items, 2.6f);
    std::vector<Item> face;
    addEyes(face, {{80, 68}, {112, 68}, 11, {0, 0.3f}, 0.9f});
    addMouth(face, {84, 92}, {96, 85}, {108, 92}, 3.4f);
    addFace(items, std::move(face), 1.6f);
    // One scale for every frame, so the storm does not swell as it flickers.
    scaleItems(items, {96, 72}, stormFit);
    return items;
}

} // namespace

CreatureArt cloudArt()
{
    return {stillPicture("sky_cloud", "sky_cloud", 192, 128, cloudItems()), {}};
}

CreatureArt stormCellArt()
{
    return lab::animatedCreature("sky_stormcell", "sky_stormcell", 192, 144, 4, 0.8, stormCellItems);
}

} // namespace art::sky

// The cosmos's small fry: a twinkle of stardust, a plump and cheerful star, a pulsar
// that spins its two beams round, a puff of glowing gas and a ball of old stars.
#include "content/tool/cosmos_art.h"
#include "content/tool/creature_kit.h"
#include "content/tool/space_kit.h"

#include <cmath>

namespace art::cosmos {

namespace {

using namespace creatures;

constexpr Vec2 centre{64, 64};

// A four-pointed sparkle: a glow in the new set, a flat spark in the classic one.
void addSparkle(std::vector<Item>& items, Vec2 at, float size, Rgba colour)
{
    items.push_back({circle(at, size * 0.9f), glowNew(withAlpha(colour, 0.7f))});
    items.push_back(
        {star(at, size, size * 0.28f, 4, 0.2f), Look{colour}.as(Finish::Flat).rimmed(darker(colour, 0.5f))});
    items.push_back({circle(at, size * 0.22f), flatInk(hex(0xffffff))});
}

// Three motes of glitter, too small for a face.
std::vector<Item> stardustItems()
{
    std::vector<Item> items;
    addSparkle(items, {52, 58}, 34, hex(0xe6d4ff));
    addSparkle(items, {92, 38}, 20, hex(0xbfe4ff));
    addSparkle(items, {88, 92}, 24, hex(0xffe2f4));
    setWeight(items, 2);
    return items;
}

// A round, happy star: a soft halo, five plump points and rosy cheeks.
std::vector<Item> starItems()
{
    const Rgba gold = hex(0xffd45e);
    std::vector<Item> body = {
        {circle(centre, 60), glowNew(hex(0xfff1b8, 0.55f))},
        {star(centre + Vec2{0, 4}, 58, 30, 5, 10), Look{gold}.as(Finish::Dome).rimmed(hex(0xb86a1a)).shadowed()},
        {ellipse({48, 44}, 12, 6, -30), shineNew(0.6f)},
        {ellipse({48, 44}, 7, 3, -30), shineOld()},
    };
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {{52, 66}, {76, 66}, 8, {0.1f, 0.2f}});
    addMouth(face, {56, 82}, {64, 88}, {72, 82}, 3);
    addBlush(face, {42, 80}, 6);
    addBlush(face, {86, 80}, 6);
    addFace(body, std::move(face), 1.5f);
    scaleItems(body, centre, 0.8f); // clear of the cell's edges
    return body;
}

// A pulsar: a small hot ball throwing two beams out of its poles; the level spins it.
std::vector<Item> pulsarItems()
{
    const Rgba ice = hex(0x9fe6ff);
    std::vector<Item> body;
    for (const float end : {2.0f, 126.0f}) {
        std::vector<Vec2> beam = {{58, 64}, {42, end}, {86, end}, {70, 64}};
        for (Vec2& point : beam)
            point = turnedPoint(point, centre, 25);
        body.push_back({polygon(beam, 4), flatInk(withAlpha(ice, 0.45f))});
    }
    body.push_back({circle(centre, 40), glowNew(hex(0xd8f6ff, 0.6f))});
    body.push_back({circle(centre, 28), Look{hex(0xe4f8ff)}.as(Finish::Dome).rimmed(hex(0x2f86b8)).shadowed()});
    body.push_back({ellipse({54, 50}, 9, 4, -30), shineNew(0.7f)});
    body.push_back({ellipse({54, 50}, 5, 2, -30), shineOld()});
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {{55, 62}, {73, 62}, 7, {0, 0.1f}, -0.4f});
    addMouth(face, {59, 78}, {64, 75}, {69, 78}, 2.5f);
    addFace(body, std::move(face), 1.4f);
    scaleItems(body, centre, 0.86f); // clear of the cell's edges
    return body;
}

// A cloud of glowing gas, pink at heart and violet at its edges, drowsing.
std::vector<Item> nebulaItems()
{
    std::vector<Item> body;
    space::addNebula(body, centre, 62, hex(0xb26bff, 0.9f), 5);
    space::addNebula(body, centre + Vec2{6, 4}, 40, hex(0xff7fc8, 0.8f), 9);
    space::addStars(body, {30, 30, 98, 98}, 8, 17);
    std::vector<Item> face;
    addClosedEye(face, {50, 62}, 7, 2.6f);
    addClosedEye(face, {78, 62}, 7, 2.6f);
    addMouth(face, {58, 78}, {64, 82}, {70, 78}, 2.6f);
    addBlush(face, {40, 74}, 6);
    addBlush(face, {88, 74}, 6);
    addFace(body, std::move(face), 1.5f);
    return body;
}

// A globular cluster: a round swarm of old golden stars, thick at its heart.
std::vector<Item> starClusterItems()
{
    std::vector<Item> body = {
        {circle(centre, 60), glowNew(hex(0xffd9a0, 0.5f))},
        {circle(centre, 50), flatOld(hex(0xffd9a0, 0.35f))},
        {circle(centre, 30), glowNew(hex(0xfff0c8, 0.8f))},
        {circle(centre, 24), flatOld(hex(0xfff0c8, 0.6f))},
    };
    for (int i = 0; i < 40; ++i) {
        const float t = static_cast<float>(i) / 40;
        const float distance = 52 * std::sqrt(t);
        const Vec2 at = around(centre, distance, static_cast<float>(i) * 137.5f);
        const float r = 3.2f - 1.6f * t;
        body.push_back({circle(at, r), Look{hex(0xfff6dc)}.as(Finish::Flat).rimmed(hex(0xa06a2a)).sized(0.6f)});
    }
    setWeight(body, 1.5f);
    std::vector<Item> face;
    addEyes(face, {{54, 60}, {74, 60}, 7, {0.1f, 0.1f}});
    addMouth(face, {58, 76}, {64, 81}, {70, 76}, 2.6f);
    addFace(body, std::move(face), 1.4f);
    return body;
}

} // namespace

std::vector<CreatureArt> creatureArt()
{
    std::vector<CreatureArt> kinds = {{stillPicture("cosmos_stardust", 128, 128, stardustItems()), std::nullopt},
                                      {stillPicture("cosmos_star", 128, 128, starItems()), std::nullopt},
                                      {stillPicture("cosmos_pulsar", 128, 128, pulsarItems()), std::nullopt},
                                      {stillPicture("cosmos_nebula", 128, 128, nebulaItems()), std::nullopt},
                                      {stillPicture("cosmos_starcluster", 128, 128, starClusterItems()), std::nullopt}};
    for (CreatureArt& giant : giantArt())
        kinds.push_back(std::move(giant));
    return kinds;
}

} // namespace art::cosmos

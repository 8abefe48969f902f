// The cosmos's giants: a black hole in its ring of glowing matter, a quasar blazing
// at the heart of its disc and the jet it fires, a spiral galaxy, and the three
// gatherings of galaxies, each bigger and busier than the last.
#include "content/tool/cosmos_art.h"
#include "content/tool/creature_kit.h"
#include "content/tool/space_kit.h"

#include <cmath>

namespace art::cosmos {

namespace {

using namespace creatures;

constexpr Vec2 centre{64, 64};

// The ring of matter round a black hole, seen at a slant; its far half goes behind
// the hole and its near half in front.
Shape diskHalf(Vec2 middle, float radius, float from, float thickness)
{
    std::vector<Vec2> points;
    for (int a = 0; a <= 180; a += 6) {
        const Vec2 flat = around({0, 0}, radius, from + static_cast<float>(a));
        points.push_back(turnedPoint(middle + Vec2{flat.x, flat.y * 0.3f}, middle, -12));
    }
    return polyline(points, thickness);
}

// A black hole: darker than the dark round it, in a hot ring, scowling and hungry.
std::vector<Item> blackHoleItems()
{
    const Rgba hot = hex(0xff9a3c);
    const Look disk = Look{hot}.as(Finish::Flat).rimmed(hex(0x8a2f0c));
    std::vector<Item> body = {
        {circle(centre, 62), glowNew(hex(0xb25cff, 0.45f))},
        {circle(centre, 52), flatOld(hex(0x7a3cc8, 0.35f))},
        {diskHalf(centre, 58, 180, 12), disk},
        {circle(centre, 34), Look{hex(0x07040f)}.as(Finish::Flat).rimmed(hex(0xffd49a)).shadowed()},
        {ring(centre, 37, 3), flatInk(hex(0xffe6b8, 0.8f))},
        {diskHalf(centre, 58, 0, 12), disk},
        {diskHalf(centre, 58, 0, 4), flatInk(hex(0xfff0c8, 0.8f))},
    };
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {{52, 56}, {76, 56}, 8, {0, 0.25f}, 0.6f});
    addMouth(face, {56, 76}, {64, 72}, {72, 76}, 3);
    addFace(body, std::move(face), 1.4f);
    scaleItems(body, centre, 0.86f); // clear of the cell's edges
    return body;
}

// A quasar seen from the side: a blinding core in a flat disc, its jet nozzle to the
// fore where the shots leave.
std::vector<Item> quasarItems()
{
    const Vec2 core{88, 48};
    std::vector<Item> body = {
        {ellipse(core, 82, 28), glowNew(hex(0x8fb8ff, 0.5f))},
        {ellipse(core, 78, 16), Look{hex(0x6f7fe8)}.as(Finish::Gloss).rimmed(hex(0x26286e)).shadowed()},
        {ellipse(core, 60, 9), flatInk(hex(0xb8c8ff, 0.8f))},
        {polygon({{110, 40}, {188, 30}, {188, 66}, {110, 56}}, 4), flatInk(hex(0xdff2ff, 0.5f))},
        {circle(core, 30), glowNew(hex(0xffffff, 0.9f))},
        {circle(core, 20), Look{hex(0xf2f6ff)}.as(Finish::Dome).rimmed(hex(0x4a58c8))},
        {ellipse(core + Vec2{-7, -8}, 7, 3, -25), shineNew(0.7f)},
        {ellipse(core + Vec2{-7, -8}, 4, 2, -25), shineOld()},
    };
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({core + Vec2{2, -8}, core + Vec2{2, 8}, 6, {0.9f, 0}, 0.55f, backwards}), 1.4f);
    scaleItems(body, {96, 48}, 0.86f); // clear of the cell's edges
    return body;
}

// The quasar's shot: a streak of blue-white fire, head first.
std::vector<Item> jetItems()
{
    std::vector<Item> body = {
        {ellipse({70, 32}, 62, 22), glowNew(hex(0x8fd8ff, 0.6f))},
        {polygon({{124, 32}, {96, 14}, {10, 26}, {4, 32}, {10, 38}, {96, 50}}, 6),
         Look{hex(0x9fdcff)}.as(Finish::Gloss).rimmed(hex(0x1f5fa0))},
        {polygon({{118, 32}, {96, 22}, {30, 30}, {30, 34}, {96, 42}}, 3), flatInk(hex(0xffffff, 0.85f))},
    };
    setWeight(body, 2);
    scaleItems(body, {64, 32}, 0.8f); // clear of the cell's edges
    return body;
}

// A spiral galaxy with a face in its bright heart; the level turns it slowly.
std::vector<Item> galaxyItems()
{
    std::vector<Item> body;
    space::addGalaxy(body, {centre, 58, 0.9f, 0, hex(0xc7b8ff), hex(0xffe6a8)});
    std::vector<Item> face;
    addEyes(face, {{56, 60}, {72, 60}, 5.5f, {0, 0.1f}});
    addMouth(face, {59, 71}, {64, 75}, {69, 71}, 2);
    addFace(body, std::move(face), 1.3f);
    return body;
}

// A few galaxies huddled together in a shared glow.
std::vector<Item> groupItems()
{
    std::vector<Item> body = {{circle(centre, 62), glowNew(hex(0x7fd0ff, 0.35f))},
                              {circle(centre, 56), flatOld(hex(0x4a7ac8, 0.3f))}};
    space::addGalaxy(body, {{46, 50}, 30, 0.8f, 20, hex(0xa8d8ff), hex(0xfff2c8)});
    space::addGalaxy(body, {{88, 44}, 20, 0.5f, -30, hex(0xc8b8ff), hex(0xffe6b8)});
    space::addGalaxy(body, {{82, 90}, 24, 0.7f, 60, hex(0xffc8e8), hex(0xfff2c8)});
    space::addGalaxy(body, {{36, 94}, 14, 0.4f, 10, hex(0xa8d8ff), hex(0xfff2c8)});
    std::vector<Item> face;
    addEyes(face, {{54, 66}, {74, 66}, 6, {0.1f, 0.1f}});
    addMouth(face, {58, 80}, {64, 84}, {70, 80}, 2.4f);
    addFace(body, std::move(face), 1.4f);
    return body;
}

// Scores of galaxies in a golden haze of hot gas round one great elliptical galaxy.
std::vector<Item> clusterItems()
{
    std::vector<Item> body = {{circle(centre, 62), glowNew(hex(0xffc86a, 0.45f))},
                              {circle(centre, 58), flatOld(hex(0xc88a3a, 0.35f))},
                              {circle(centre, 40), flatOld(hex(0xe8b060, 0.3f))}};
    for (int i = 0; i < 14; ++i) {
        const float t = static_cast<float>(i + 1) / 15;
        const Vec2 at = around(centre, 50 * std::sqrt(t), static_cast<float>(i) * 137.5f);
        space::addGalaxy(body, {at, 7 + 4 * (1 - t), 0.4f + 0.5f * t, static_cast<float>(i * 47),
                                i % 3 == 0 ? hex(0xffd8b8) : hex(0xc8d8ff), hex(0xfff2c8)});
    }
    body.push_back({ellipse(centre, 20, 15), glowNew(hex(0xfff0c8))});
    body.push_back({ellipse(centre, 15, 11), Look{hex(0xffe8b8)}.as(Finish::Dome).rimmed(hex(0xa0661f))});
    setWeight(body, 1.4f);
    std::vector<Item> face;
    addEyes(face, {{57, 62}, {71, 62}, 5, {0, 0.1f}});
    addMouth(face, {60, 70}, {64, 73}, {68, 70}, 1.8f);
    addFace(body, std::move(face), 1.3f);
    return body;
}

// The cosmic web: glowing threads of galaxies meeting in bright knots, the largest
// thing there is, and glad to be eaten at last.
std::vector<Item> superclusterItems()
{
    const Rgba thread = hex(0xd08cff);
    const std::vector<Vec2> knots = {{64, 62}, {24, 30}, {104, 24}, {112, 92}, {30, 104}, {70, 118}, {10, 66}};
    std::vector<Item> body = {{circle(centre, 62), glowNew(hex(0x7a3cc8, 0.45f))},
                              {circle(centre, 58), flatOld(hex(0x4a2a8a, 0.45f))}};
    for (std::size_t i = 1; i < knots.size(); ++i) {
        body.push_back({polyline({knots[0], (knots[0] + knots[i]) * 0.5f + Vec2{6, -6}, knots[i]}, 7),
                        Look{withAlpha(thread, 0.6f)}.as(Finish::Flat).bare().in(Only::New)});
        body.push_back({polyline({knots[0], (knots[0] + knots[i]) * 0.5f + Vec2{6, -6}, knots[i]}, 5),
                        Look{thread}.as(Finish::Flat).rimmed(hex(0x3a1a6a))});
    }
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const Vec2 next = knots[i % (knots.size() - 1) + 1];
        body.push_back({polyline({knots[i], next}, 2.5f), flatInk(withAlpha(thread, 0.5f))});
    }
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const float r = i == 0 ? 22.0f : 9.0f;
        body.push_back({circle(knots[i], r * 1.5f), glowNew(hex(0xffe6f8, 0.8f))});
        body.push_back({circle(knots[i], r), Look{hex(0xffd8f4)}.as(Finish::Dome).rimmed(hex(0x8a2a8a))});
    }
    space::addStars(body, {8, 8, 120, 120}, 18, 29);
    setWeight(body, 1.6f);
    std::vector<Item> face;
    addClosedEye(face, {56, 58}, 5, 2, {0, -1});
    addClosedEye(face, {72, 58}, 5, 2, {0, -1});
    addMouth(face, {57, 68}, {64, 74}, {71, 68}, 2.2f);
    addFace(body, std::move(face), 1.3f);
    scaleItems(body, centre, 0.86f); // clear of the cell's edges
    return body;
}

} // namespace

std::vector<CreatureArt> giantArt()
{
    return {{stillPicture("cosmos_blackhole", 128, 128, blackHoleItems()), std::nullopt},
            {stillPicture("cosmos_quasar", 192, 96, quasarItems()), std::nullopt},
            {stillPicture("cosmos_quasarjet", 128, 64, jetItems()), std::nullopt},
            {stillPicture("cosmos_galaxy", 128, 128, galaxyItems()), std::nullopt},
            {stillPicture("cosmos_galaxygroup", 128, 128, groupItems()), std::nullopt},
            {stillPicture("cosmos_galaxycluster", 128, 128, clusterItems()), std::nullopt},
            {stillPicture("cosmos_supercluster", 128, 128, superclusterItems()), std::nullopt}};
}

} // namespace art::cosmos

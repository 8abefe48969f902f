// Orbit's heavenly bodies: lumpy asteroids, a comet with its tail streaming behind,
// the cratered moon, a red rocky planet and a ringed giant of gas; and the two sparks
// of energy that glitter here and there.
#include "content/tool/creature_kit.h"
#include "content/tool/orbit_art.h"
#include "content/tool/space_kit.h"

#include <cmath>

namespace art::orbit {

namespace {

using namespace creatures;

// The round bodies are drawn to fill their cell, then brought in so their rims and
// shadows stay clear of its edges.
constexpr float clearOfEdges = 0.88f;

// A craters' dent: a darker bowl with a lit lower rim.
void addCrater(std::vector<Item>& items, Vec2 at, float radius, Rgba ground)
{
    items.push_back({circle(at, radius), Look{darker(ground, 0.22f)}.as(Finish::Flat).bare()});
    items.push_back({ellipse(at + Vec2{radius * 0.15f, radius * 0.2f}, radius * 0.75f, radius * 0.6f),
                     flatInk(withAlpha(darker(ground, 0.38f), 0.8f))});
}

// A sleepy, contented face for the big bodies that drift along minding their own
// business.
void addSleepyFace(std::vector<Item>& items, Vec2 middle, float size)
{
    addClosedEye(items, middle + Vec2{-size, 0}, size * 0.45f, size * 0.16f);
    addClosedEye(items, middle + Vec2{size, 0}, size * 0.45f, size * 0.16f);
    addMouth(items, middle + Vec2{-size * 0.35f, size * 0.7f}, middle + Vec2{0, size * 0.95f},
             middle + Vec2{size * 0.35f, size * 0.7f}, size * 0.14f);
}

std::vector<Item> asteroidItems()
{
    const Rgba rock = hex(0x9a8570);
    const Shape lump = blob(
        {{64, 12}, {92, 20}, {114, 44}, {112, 74}, {100, 104}, {70, 116}, {40, 110}, {18, 88}, {14, 56}, {32, 26}});
    std::vector<Item> body = {{lump, Look{rock}.as(Finish::Dome).shadowed()}};
    addCrater(body, {40, 46}, 10, rock);
    addCrater(body, {88, 92}, 8, rock);
    addCrater(body, {92, 40}, 6, rock);
    body.push_back({ellipse({48, 30}, 14, 6, -25), shineNew(0.4f)});
    body.push_back({ellipse({48, 30}, 8, 3, -25), shineOld()});
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {{52, 70}, {76, 70}, 9, {0.2f, 0.1f}, 0.25f});
    addMouth(face, {56, 90}, {64, 86}, {72, 90}, 3);
    addFace(body, std::move(face), 1.5f);
    return body;
}

// The comet rushes head first, its tail of gas and dust streaming out behind it.
std::vector<Item> cometItems()
{
    const Rgba ice = hex(0xbfefff);
    std::vector<Item> body;
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) / 5;
        body.push_back({ellipse({150 - 90 * t, 48}, 100 - 60 * t, 30 - 14 * t),
                        Look{withAlpha(hex(0x7fd8ff), 0.28f - 0.04f * i)}.as(Finish::Glow).bare().in(Only::New)});
    }
    body.push_back({polygon({{208, 26}, {20, 40}, {8, 48}, {20, 56}, {208, 70}}, 6),
                    Look{hex(0x8fdcff, 0.55f)}.as(Finish::Flat).bare().in(Only::Old)});
    body.push_back({polygon({{208, 34}, {60, 46}, {60, 50}, {208, 62}}, 3), flatInk(hex(0xffffff, 0.5f))});
    body.push_back({circle({212, 48}, 34), Look{ice}.as(Finish::Dome).rimmed(hex(0x2f7fa8)).shadowed()});
    body.push_back({ellipse({200, 34}, 12, 6, -20), shineNew(0.7f)});
    body.push_back({ellipse({200, 34}, 7, 3, -20), shineOld()});
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{222, 38}, {222, 58}, 9, {0.9f, 0}, 0.45f, backwards}), 1.4f);
    return body;
}

std::vector<Item> moonItems()
{
    const Rgba dust = hex(0xcfd0d4);
    std::vector<Item> body = {{circle({64, 64}, 56), Look{dust}.as(Finish::Dome).shadowed()}};
    body.push_back({blob({{30, 40}, {56, 30}, {60, 50}, {40, 62}}), flatInk(withAlpha(darker(dust, 0.2f), 0.7f))});
    addCrater(body, {88, 34}, 11, dust);
    addCrater(body, {96, 80}, 8, dust);
    addCrater(body, {34, 90}, 9, dust);
    addCrater(body, {70, 104}, 5, dust);
    body.push_back({ellipse({42, 28}, 16, 7, -35), shineNew(0.45f)});
    body.push_back({ellipse({42, 28}, 9, 4, -35), shineOld()});
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addSleepyFace(face, {64, 64}, 14);
    addBlush(face, {36, 74}, 7);
    addBlush(face, {92, 74}, 7);
    addFace(body, std::move(face), 1.5f);
    scaleItems(body, {64, 64}, clearOfEdges);
    return body;
}

// A red rocky planet: dusty deserts, dark plains and a white cap at the pole.
std::vector<Item> planetItems()
{
    const Rgba sand = hex(0xd8703e);
    std::vector<Item> body = {{circle({64, 64}, 56), Look{sand}.as(Finish::Dome).shadowed()}};
    const Look plain = flatInk(withAlpha(darker(sand, 0.3f), 0.75f));
    body.push_back({blob({{20, 58}, {44, 48}, {60, 62}, {46, 78}, {24, 80}}), plain});
    body.push_back({blob({{78, 88}, {104, 80}, {110, 96}, {88, 106}}), plain});
    body.push_back({ellipse({64, 14}, 22, 7), Look{hex(0xf8fbff)}.as(Finish::Flat).bare()});
    body.push_back({ellipse({42, 30}, 14, 6, -35), shineNew(0.45f)});
    body.push_back({ellipse({42, 30}, 8, 3, -35), shineOld()});
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {{50, 62}, {78, 62}, 10, {0, 0.2f}, 0.2f});
    addMouth(face, {56, 84}, {64, 80}, {72, 84}, 3.5f);
    addFace(body, std::move(face), 1.5f);
    scaleItems(body, {64, 64}, clearOfEdges);
    return body;
}

// A giant of banded gas in a ring of ice, the slowest and grandest thing in orbit.
std::vector<Item> gasGiantItems()
{
    std::vector<Item> body;
    space::addPlanet(body, {96, 64}, 50, hex(0xe0b27a), true);
    body.front().look.shadow = true;
    std::vector<Item> face;
    addEyes(face, {{82, 56}, {110, 56}, 9, {0, 0.25f}});
    addMouth(face, {88, 74}, {96, 79}, {104, 74}, 3.2f);
    addFace(body, std::move(face), 1.5f);
    scaleItems(body, {96, 64}, clearOfEdges);
    return body;
}

// A spark of pure energy: a bright star in a ball of glow.
std::vector<Item> energyItems(Rgba colour, int points)
{
    const Vec2 c{48, 48};
    std::vector<Item> body = {
        {circle(c, 44), Look{withAlpha(colour, 0.7f)}.as(Finish::Glow).bare().in(Only::New)},
        {circle(c, 30), Look{withAlpha(colour, 0.45f)}.as(Finish::Flat).bare().in(Only::Old)},
        {star(c, 34, 13, points, 0.3f), Look{colour}.as(Finish::Dome).rimmed(darker(colour, 0.45f))},
        {circle(c, 9), Look{hex(0xffffff)}.as(Finish::Glow).bare()},
    };
    setWeight(body, 2);
    return body;
}

} // namespace

CreatureArt asteroidArt()
{
    return {stillPicture("orbit_asteroid", "orbit_asteroid", 128, 128, asteroidItems()), std::nullopt};
}

CreatureArt cometArt()
{
    return {stillPicture("orbit_comet", "orbit_comet", 256, 96, cometItems()), std::nullopt};
}

CreatureArt moonArt()
{
    return {stillPicture("orbit_moon", "orbit_moon", 128, 128, moonItems()), std::nullopt};
}

CreatureArt planetArt()
{
    return {stillPicture("orbit_planet", "orbit_planet", 128, 128, planetItems()), std::nullopt};
}

CreatureArt gasGiantArt()
{
    return {stillPicture("orbit_gasgiant", "orbit_gasgiant", 192, 128, gasGiantItems()), std::nullopt};
}

CreatureArt energyArt()
{
    return {stillPicture("orbit_energy1", "orbit_energy1", 96, 96, energyItems(hex(0x6fe3ff), 4)), std::nullopt};
}

CreatureArt bigEnergyArt()
{
    return {stillPicture("orbit_energy2", "orbit_energy2", 96, 96, energyItems(hex(0xffd84a), 6)), std::nullopt};
}

} // namespace art::orbit

// Orbit's made things: the junk that drifts round the Earth, astronauts out on a walk,
// satellites with their wings of solar cells, the great station and the saucer that
// hunts them all.
#include "content/tool/creature_kit.h"
#include "content/tool/orbit_art.h"

namespace art::orbit {

namespace {

using namespace creatures;

// Drawn to fill their cell, then brought in so their rims and shadows stay clear of it.
constexpr float clearOfEdges = 0.88f;

const Rgba steel = hex(0xc3ccd8);
const Rgba foil = hex(0xe8b640);
const Rgba cells = hex(0x2f5fb8);

Look metal(Rgba c)
{
    return Look{c}.as(Finish::Gloss).shadowed();
}

// A wing of solar cells, `half` its half size, with the grid of its cells.
void addSolarWing(std::vector<Item>& items, Vec2 centre, Vec2 half, int columns)
{
    items.push_back({roundRect(centre, half.x, half.y, 2), Look{cells}.as(Finish::Satin).rimmed(hex(0x17264a))});
    const Look line = flatInk(hex(0x9cc1ff, 0.6f));
    for (int i = 1; i < columns; ++i) {
        const float x = centre.x - half.x + 2 * half.x * static_cast<float>(i) / columns;
        items.push_back({polyline({{x, centre.y - half.y + 2}, {x, centre.y + half.y - 2}}, 1.4f), line});
    }
    items.push_back({polyline({{centre.x - half.x + 2, centre.y}, {centre.x + half.x - 2, centre.y}}, 1.4f), line});
    items.push_back({roundRect(centre - Vec2{0, half.y * 0.55f}, half.x * 0.85f, half.y * 0.15f, 2), shineNew(0.35f)});
}

// A scrap of foil-wrapped panel, torn at one corner, a bolt still in it, and a pair of
// startled eyes: the smallest thing in orbit.
std::vector<Item> debrisItems()
{
    const Shape panel = polygon({{22, 40}, {98, 26}, {108, 62}, {92, 70}, {100, 96}, {30, 104}, {18, 74}}, 3);
    std::vector<Item> body = {{panel, metal(foil)}};
    const Look crease = flatInk(withAlpha(darker(foil, 0.35f), 0.6f));
    body.push_back({polyline({{30, 56}, {60, 68}, {90, 58}}, 2.2f), crease});
    body.push_back({polyline({{40, 92}, {70, 80}}, 2.2f), crease});
    body.push_back({circle({88, 40}, 8), metal(steel)});
    body.push_back({star({88, 40}, 5.5f, 3.5f, 6, 0.3f), flatInk(darker(steel, 0.35f))});
    body.push_back({ellipse({52, 42}, 18, 5, -10), shineNew(0.6f)});
    body.push_back({polyline({{38, 44}, {62, 39}}, 3), shineOld()});
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {{50, 74}, {74, 72}, 10, {0.1f, -0.3f}, -0.4f});
    addMouth(face, {57, 92}, {62, 88}, {67, 92}, 3);
    addFace(body, std::move(face), 1.5f);
    return body;
}

// An astronaut in a white suit, floating free, a jet pack on the back and a happy
// face behind the gold of the visor.
std::vector<Item> astronautItems()
{
    const Rgba suit = hex(0xf2f4f7);
    std::vector<Item> body = {
        {roundRect({64, 84}, 30, 34, 14), metal(hex(0xb9c2cf))}, // the pack
        {roundRect({30, 88}, 9, 22, 8, 20), metal(suit)},        // the arms
        {roundRect({98, 88}, 9, 22, 8, -20), metal(suit)},
        {roundRect({50, 114}, 10, 12, 6), metal(suit)}, // the legs
        {roundRect({78, 114}, 10, 12, 6), metal(suit)},
        {roundRect({64, 88}, 26, 28, 12), metal(suit)},
        {roundRect({64, 92}, 12, 8, 3), Look{hex(0xd64545)}.as(Finish::Gloss)},
        {circle({64, 48}, 34), metal(suit)},
        {ellipse({64, 50}, 26, 20), Look{hex(0xf2b84a)}.as(Finish::Gloss).rimmed(hex(0x7a5410))},
        {ellipse({54, 40}, 12, 5, -20), shineNew(0.7f)},
        {ellipse({54, 40}, 7, 3, -20), shineOld()},
    };
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {{54, 52}, {74, 52}, 8, {0.2f, 0.2f}});
    addMouth(face, {59, 63}, {64, 67}, {69, 63}, 2.5f);
    addFace(body, std::move(face), 1.4f);
    scaleItems(body, {64, 60}, clearOfEdges * 0.94f);
    return body;
}

// A satellite: a foil-wrapped box with a long wing of cells to either side and a dish
// at the front, its eyes peering ahead over the dish.
std::vector<Item> satelliteItems()
{
    std::vector<Item> body;
    const Look strut = Look{darker(steel, 0.2f)}.as(Finish::Flat);
    body.push_back({polyline({{20, 48}, {236, 48}}, 4), strut});
    addSolarWing(body, {52, 48}, {38, 24}, 4);
    addSolarWing(body, {198, 48}, {38, 24}, 4);
    body.push_back({roundRect({128, 48}, 30, 30, 6), metal(foil)});
    body.push_back({polyline({{108, 30}, {140, 66}}, 2), flatInk(withAlpha(darker(foil, 0.35f), 0.6f))});
    body.push_back({ellipse({160, 48}, 8, 22), Look{hex(0xeef1f5)}.as(Finish::Dome).shadowed()});
    body.push_back({polyline({{160, 48}, {176, 48}}, 3), strut});
    body.push_back({circle({177, 48}, 3.5f), Look{hex(0xff6a5a)}.as(Finish::Glow).bare()});
    body.push_back({roundRect({124, 26}, 22, 4, 4), shineNew(0.5f)});
    body.push_back({polyline({{108, 25}, {128, 25}}, 3), shineOld()});
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{138, 38}, {138, 58}, 8.5f, {0.85f, 0}, 0, backwards}), 1.4f);
    return body;
}

// The station: a long truss with four wings of cells, modules strung along it and a
// big round hub in the middle that smiles down on the Earth.
std::vector<Item> stationItems()
{
    std::vector<Item> body;
    const Look truss = Look{darker(steel, 0.25f)}.as(Finish::Flat);
    body.push_back({polyline({{16, 80}, {240, 80}}, 7), truss});
    for (float x : {40.0f, 216.0f}) {
        body.push_back({polyline({{x, 22}, {x, 138}}, 4), truss});
        addSolarWing(body, {x, 42}, {22, 22}, 2);
        addSolarWing(body, {x, 118}, {22, 22}, 2);
    }
    for (float x : {88.0f, 168.0f})
        body.push_back({roundRect({x, 80}, 24, 13, 10), metal(steel)});
    body.push_back({roundRect({128, 58}, 10, 14, 5), metal(foil)});
    body.push_back({roundRect({128, 104}, 10, 14, 5), metal(hex(0xe9ecf1))});
    body.push_back({circle({128, 80}, 26), metal(hex(0xe9ecf1))});
    body.push_back({ring({128, 80}, 20, 3), flatInk(withAlpha(darker(steel, 0.3f), 0.6f))});
    for (float x : {80.0f, 96.0f, 160.0f, 176.0f})
        body.push_back({circle({x, 76}, 3), Look{hex(0x8fd3ff)}.as(Finish::Glow).bare()});
    body.push_back({ellipse({118, 66}, 10, 4, -25), shineNew(0.6f)});
    body.push_back({ellipse({118, 66}, 6, 2.5f, -25), shineOld()});
    setWeight(body, 2.4f);
    std::vector<Item> face;
    addEyes(face, {{119, 78}, {137, 78}, 7.5f, {0, 0.3f}});
    addMouth(face, {122, 91}, {128, 95}, {134, 91}, 2.5f);
    addFace(body, std::move(face), 1.3f);
    return body;
}

// A flying saucer: a lilac disc with a ring of lights, and under its glass dome a
// little green pilot with a frown, out hunting.
std::vector<Item> saucerItems()
{
    const Rgba hull = hex(0xa98be0);
    std::vector<Item> body = {
        {ellipse({80, 70}, 30, 9), Look{hex(0x7ff7c8, 0.5f)}.as(Finish::Glow).bare()}, // the beam's glow
        {ellipse({80, 40}, 32, 28), Look{hex(0xcff3ff, 0.55f)}.as(Finish::Hollow).rimmed(hex(0x4a7a99))},
        {ellipse({80, 46}, 17, 18), Look{hex(0x8fe07a)}.as(Finish::Dome)},
        {ellipse({80, 60}, 74, 20), metal(hull)},
        {ellipse({80, 55}, 60, 8), flatInk(withAlpha(lighter(hull, 0.4f), 0.7f))},
    };
    for (float x : {28.0f, 54.0f, 80.0f, 106.0f, 132.0f})
        body.push_back({circle({x, 64 + (x == 80.0f ? 4.0f : 2.0f)}, 5), Look{hex(0xffe066)}.as(Finish::Glow)});
    body.push_back({ellipse({66, 24}, 11, 5, -30), shineNew(0.7f)});
    body.push_back({ellipse({66, 24}, 6, 3, -30), shineOld()});
    setWeight(body, 2.4f);
    std::vector<Item> face;
    addEyes(face, {{73, 42}, {87, 42}, 6.5f, {0, 0.5f}, 0.5f});
    addMouth(face, {75, 54}, {80, 51}, {85, 54}, 2.2f);
    addFace(body, std::move(face), 1.2f);
    scaleItems(body, {80, 48}, clearOfEdges);
    return body;
}

} // namespace

CreatureArt debrisArt()
{
    return {stillPicture("orbit_debris", "orbit_debris", 128, 128, debrisItems()), std::nullopt};
}

CreatureArt astronautArt()
{
    return {stillPicture("orbit_astronaut", "orbit_astronaut", 128, 128, astronautItems()), std::nullopt};
}

CreatureArt satelliteArt()
{
    return {stillPicture("orbit_satellite", "orbit_satellite", 256, 96, satelliteItems()), std::nullopt};
}

CreatureArt stationArt()
{
    return {stillPicture("orbit_station", "orbit_station", 256, 160, stationItems()), std::nullopt};
}

CreatureArt saucerArt()
{
    return {stillPicture("orbit_saucer", "orbit_saucer", 160, 96, saucerItems()), std::nullopt};
}

std::vector<CreatureArt> creatureArt()
{
    return {debrisArt(), astronautArt(), satelliteArt(), stationArt(),  saucerArt(), asteroidArt(),
            cometArt(),  moonArt(),      planetArt(),    gasGiantArt(), energyArt(), bigEnergyArt()};
}

} // namespace art::orbit

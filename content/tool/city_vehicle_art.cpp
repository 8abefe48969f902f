// The city's traffic seen from above, front to the right: a little hatchback, the
// double-length bus, the police car with its light bar, the fire engine with its
// ladder and water cannon, and the jet of water the cannon throws. Vehicles look out
// through their windscreens; the bus and the police car mean business.
#include "content/tool/city_creatures.h"
#include "content/tool/creature_kit.h"

namespace art::city {

namespace {

using namespace creatures;

const Rgba glass = hex(0x2c3e57);
const Rgba tyre = hex(0x23262b);
const Rgba lamp = hex(0xfff2a8);
const Rgba brake = hex(0xe5484d);

// The shape every vehicle shares: a body `length` x `width` with rounded ends, its
// tyres peeking out at the four corners, lamps front and back.
struct Body {
    Vec2 centre;
    float halfLength, halfWidth, corner;
    Rgba paint;
};

void addChassis(std::vector<Item>& items, const Body& b)
{
    const Look wheel = Look{tyre}.as(Finish::Satin);
    for (float along : {-0.62f, 0.62f})
        for (float side : {-1.0f, 1.0f})
            items.push_back({roundRect(b.centre + Vec2{along * b.halfLength, side * b.halfWidth * 0.86f},
                                       b.halfWidth * 0.36f, b.halfWidth * 0.2f, 3),
                             wheel});
    items.push_back(
        {roundRect(b.centre, b.halfLength, b.halfWidth, b.corner), Look{b.paint}.as(Finish::Gloss).shadowed()});
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 front = b.centre + Vec2{b.halfLength - 3, side * (b.halfWidth - 8)};
        const Vec2 back = b.centre + Vec2{-b.halfLength + 2.5f, side * (b.halfWidth - 8)};
        items.push_back({ellipse(front, 3.5f, 6), Look{lamp}.as(Finish::Glow).rimmed(darker(b.paint, 0.5f))});
        items.push_back({ellipse(back, 2.5f, 5), flatInk(brake)});
    }
}

// A windscreen across the body at `x`, `depth` deep, bowed forward.
void addWindscreen(std::vector<Item>& items, Vec2 centre, float x, float depth, float halfWidth)
{
    items.push_back({polygon({{x, centre.y - halfWidth},
                              {x + depth, centre.y - halfWidth + 5},
                              {x + depth + 3, centre.y},
                              {x + depth, centre.y + halfWidth - 5},
                              {x, centre.y + halfWidth}},
                             3),
                     Look{glass}.as(Finish::Gloss).rimmed(hex(0x151c27))});
    items.push_back({polyline({{x + 4, centre.y - halfWidth + 5}, {x + depth - 1, centre.y - halfWidth + 9}}, 2.5f),
                     shineNew(0.6f)});
}

// Rims and shadows need room inside the cell: the drawing is shrunk to this share of it.
constexpr float inset = 0.86f;

std::vector<Item> fitted(std::vector<Item> items, Vec2 centre)
{
    scaleItems(items, centre, inset);
    return items;
}

// The glint along a vehicle's near side: a long gloss in the new set, a shorter flat
// streak a pixel lower in the old one.
struct Glint {
    Vec2 at;
    float halfLength, halfWidth;
    float oldHalfLength, oldHalfWidth;
    float degrees;
    float strength;
};

// The driver's two eyes, looking out from behind the windscreen.
struct Driver {
    Vec2 at;
    float spread, radius, brow;
};

// A vehicle from the chassis up: what it carries on top (roof, windows, windscreen),
// then its glint and its driver.
struct Vehicle {
    Body body;
    void (*addTop)(std::vector<Item>& items, const Body& b);
    Glint glint;
    Driver driver;
};

std::vector<Item> vehicleItems(const Vehicle& v)
{
    std::vector<Item> items;
    addChassis(items, v.body);
    v.addTop(items, v.body);
    const Glint& g = v.glint;
    items.push_back({ellipse(g.at, g.halfLength, g.halfWidth, g.degrees), shineNew(g.strength)});
    items.push_back({ellipse(g.at + Vec2{0, 1}, g.oldHalfLength, g.oldHalfWidth, g.degrees), shineOld()});
    setWeight(items, 2.2f);
    const Driver& d = v.driver;
    addFace(items,
            eyesOnly({d.at - Vec2{0, d.spread}, d.at + Vec2{0, d.spread}, d.radius, {0.85f, 0}, d.brow, backwards}),
            1.4f);
    return items;
}

void addCarTop(std::vector<Item>& items, const Body& b)
{
    items.push_back({roundRect({70, 40}, 30, 27, 10), Look{lighter(b.paint, 0.18f)}.as(Finish::Satin).bare()});
    addWindscreen(items, b.centre, 100, 18, 27);
    items.push_back({roundRect({34, 40}, 5, 24, 4), Look{glass}.as(Finish::Flat).rimmed(hex(0x151c27))});
}

// The roof: a pale panel with the ventilation hatches and a red band round it.
void addBusTop(std::vector<Item>& items, const Body& b)
{
    items.push_back({roundRect({122, 40}, 100, 26, 6), Look{hex(0xfbe7b0)}.as(Finish::Satin).rimmed(hex(0xd2473d))});
    for (float x : {60.0f, 122.0f, 184.0f})
        items.push_back({roundRect({x, 40}, 11, 9, 2), Look{hex(0xc9cdd3)}.as(Finish::Gloss)});
    const Look window = flatInk(withAlpha(glass, 0.85f));
    for (float x = 36; x < 216; x += 24)
        for (float side : {-1.0f, 1.0f})
            items.push_back({roundRect({x, 40 + side * 29.5f}, 9, 2.2f, 1), window});
    addWindscreen(items, b.centre, 226, 14, 29);
}

// White doors and roof, the light bar across the roof; the game lights it.
void addPoliceTop(std::vector<Item>& items, const Body& b)
{
    items.push_back({roundRect({78, 40}, 40, 34, 6), Look{hex(0xf4f6fa)}.as(Finish::Satin).bare()});
    items.push_back({roundRect({72, 40}, 28, 26, 9), Look{hex(0xffffff)}.as(Finish::Gloss).rimmed(hex(0x9aa6b8))});
    items.push_back({roundRect({80, 28}, 6, 10, 3), Look{hex(0xe0383e)}.as(Finish::Gloss)});
    items.push_back({roundRect({80, 52}, 6, 10, 3), Look{hex(0x2f6fe4)}.as(Finish::Gloss)});
    items.push_back({roundRect({80, 40}, 5, 3, 1), flatInk(hex(0x9aa6b8))});
    addWindscreen(items, b.centre, 102, 17, 27);
    items.push_back({roundRect({34, 40}, 5, 24, 4), Look{glass}.as(Finish::Flat).rimmed(hex(0x151c27))});
}

// The ladder lies along the top, its turntable at the back; the cannon rides in front.
void addFireTruckTop(std::vector<Item>& items, const Body& b)
{
    items.push_back({circle({52, 44}, 20), Look{hex(0xb0b7c1)}.as(Finish::Dome)});
    const Look rail = Look{hex(0xe9edf2)}.as(Finish::Gloss).rimmed(hex(0x6b7480));
    for (float side : {-1.0f, 1.0f})
        items.push_back({roundRect({118, 44 + side * 13}, 74, 3, 2), rail});
    for (float x = 54; x <= 186; x += 12)
        items.push_back({polyline({{x, 31}, {x, 57}}, 3), rail.bare()});
    items.push_back({roundRect({196, 44}, 10, 6, 3), Look{hex(0xf2c94c)}.as(Finish::Gloss)});
    items.push_back({polyline({{204, 44}, {214, 44}}, 5), Look{hex(0x8e96a1)}.as(Finish::Flat)});
    addWindscreen(items, b.centre, 198, 12, 31);
    for (float x : {84.0f, 150.0f})
        items.push_back({roundRect({x, 9}, 12, 2.5f, 1), flatInk(hex(0xf5f0e6))});
}

const Vehicle car{
    {{80, 40}, 74, 34, 18, hex(0x3fa7e0)}, addCarTop, {{62, 22}, 24, 5, 14, 3, -4, 0.55f}, {{110, 40}, 11, 8, 0}};
const Vehicle bus{{{128, 40}, 122, 34, 10, hex(0xf2b632)},
                  addBusTop,
                  {{110, 20}, 60, 4, 36, 2.5f, 0, 0.5f},
                  {{236, 40}, 12, 8, 0.5f}};
const Vehicle policeCar{{{80, 40}, 74, 34, 16, hex(0x27406e)},
                        addPoliceTop,
                        {{56, 20}, 18, 4, 10, 2.5f, 0, 0.6f},
                        {{112, 40}, 11, 8, 0.8f}};
const Vehicle fireTruck{{{112, 44}, 106, 38, 10, hex(0xd93a2f)},
                        addFireTruckTop,
                        {{110, 14}, 50, 3.5f, 30, 2.2f, 0, 0.5f},
                        {{204, 44}, 13, 7, 0.7f}};

// A gout of water, leading blob first, spray trailing behind.
std::vector<Item> waterJetItems()
{
    const Rgba water = hex(0x58c4ee, 0.9f);
    std::vector<Item> items = {
        {ellipse({34, 32}, 20, 9), Look{withAlpha(water, 0.6f)}.as(Finish::Gloss).rimmed(hex(0x1d6f9b))},
        {ellipse({62, 32}, 24, 18), Look{water}.as(Finish::Dome).rimmed(hex(0x1d6f9b)).shadowed()},
    };
    for (Vec2 at : {Vec2{12, 22}, Vec2{8, 40}, Vec2{20, 48}, Vec2{22, 14}})
        items.push_back({circle(at, 4), Look{withAlpha(water, 0.7f)}.as(Finish::Dome).rimmed(hex(0x1d6f9b))});
    items.push_back({ellipse({66, 22}, 10, 4), shineNew(0.8f)});
    items.push_back({ellipse({66, 23}, 6, 2.5f), shineOld()});
    setWeight(items, 2);
    return items;
}

} // namespace

CreatureArt carArt()
{
    return {stillPicture("city_car", "city_car", 160, 80, fitted(vehicleItems(car), {80, 40})), {}};
}

CreatureArt busArt()
{
    return {stillPicture("city_bus", "city_bus", 256, 80, fitted(vehicleItems(bus), {128, 40})), {}};
}

CreatureArt policeCarArt()
{
    return {stillPicture("city_policecar", "city_policecar", 160, 80, fitted(vehicleItems(policeCar), {80, 40})), {}};
}

CreatureArt fireTruckArt()
{
    return {stillPicture("city_firetruck", "city_firetruck", 224, 88, fitted(vehicleItems(fireTruck), {112, 44})), {}};
}

CreatureArt waterJetArt()
{
    return {stillPicture("city_waterjet", "city_waterjet", 96, 64, fitted(waterJetItems(), {48, 32})), {}};
}

} // namespace art::city

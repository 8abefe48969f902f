// The sky's aircraft, all seen from above and heading +x: the airliner on its way
// somewhere else, the fighter that hunts, and the flares it fires.
#include "content/tool/creature_kit.h"
#include "content/tool/sky_creatures.h"

namespace art::sky {

namespace {

using namespace creatures;

// The points mirrored across the aircraft's long axis at `axisY`, in reverse order so
// the mirrored outline runs the same way round.
std::vector<Vec2> mirrored(const std::vector<Vec2>& points, float axisY)
{
    std::vector<Vec2> out;
    for (auto p = points.rbegin(); p != points.rend(); ++p)
        out.push_back({p->x, 2 * axisY - p->y});
    return out;
}

// A pair of wings (or tailplanes) on both sides of the axis, from the upper one's points.
void addWingPair(std::vector<Item>& items, const std::vector<Vec2>& upper, float axisY, const Look& look)
{
    items.push_back({polygon(upper, 2), look});
    items.push_back({polygon(mirrored(upper, axisY), 2), look});
}

// An airliner: white with a blue cheatline, swept wings with an engine under each, and
// a friendly face in the windscreen.
std::vector<Item> airlinerItems()
{
    constexpr float axis = 88;
    const Rgba white = hex(0xf5f7fb), blue = hex(0x2f6fd6), rim = hex(0x56627a);
    const Look skin = Look{white}.as(Finish::Gloss).rimmed(rim).shadowed();
    std::vector<Item> items;
    addWingPair(items, {{116, 80}, {72, 10}, {56, 10}, {78, 80}}, axis, skin);
    addWingPair(items, {{34, 84}, {12, 54}, {3, 54}, {14, 84}}, axis, skin);
    const Look engine = Look{hex(0xa9b3c6)}.as(Finish::Gloss).rimmed(rim);
    items.push_back({roundRect({98, 48}, 11, 5.5f, 5), engine});
    items.push_back({roundRect({98, 128}, 11, 5.5f, 5), engine});
    items.push_back({roundRect({96, axis}, 88, 13, 13), skin});
    items.push_back({roundRect({94, axis}, 78, 3, 3), flatInk(blue)});
    items.push_back({roundRect({20, axis}, 15, 2.5f, 2.5f), flatInk(blue)});
    items.push_back({roundRect({90, axis - 7}, 60, 2.2f, 2.2f), shineNew(0.7f)});
    items.push_back({polyline({{60, axis - 7}, {100, axis - 7}}, 2), shineOld()});
    const Look tip = flatInk(hex(0x2f6fd6));
    items.push_back({circle({64, 12}, 3.5f), tip});
    items.push_back({circle({64, 164}, 3.5f), tip});
    setWeight(items, 2);
    addFace(items, eyesOnly({{166, axis - 6.5f}, {166, axis + 6.5f}, 6, {0.9f, 0}, 0, backwards}), 1.3f);
    return items;
}

// A fighter: a grey delta with a gold visor and a scowl, its afterburners glowing.
std::vector<Item> fighterItems()
{
    constexpr float axis = 64;
    const Rgba grey = hex(0x7f8da6), rim = hex(0x2e3648);
    const Look skin = Look{grey}.as(Finish::Gloss).rimmed(rim).shadowed();
    std::vector<Item> items;
    const Look glow = Look{hex(0xff9a3c, 0.9f)}.as(Finish::Glow).bare();
    items.push_back({circle({8, axis - 5}, 7), glow});
    items.push_back({circle({8, axis + 5}, 7), glow});
    addWingPair(items, {{104, 58}, {44, 8}, {28, 8}, {38, 58}}, axis, skin);
    addWingPair(items, {{30, 58}, {10, 34}, {3, 34}, {12, 58}}, axis, skin);
    items.push_back({polygon({{158, axis},
                              {118, axis - 8},
                              {40, axis - 11},
                              {10, axis - 9},
                              {10, axis + 9},
                              {40, axis + 11},
                              {118, axis + 8}},
                             3),
                     skin});
    const Look roundel = Look{hex(0xe04a4a)}.as(Finish::Flat);
    for (float y : {30.0f, 98.0f}) {
        items.push_back({circle({56, y}, 7), roundel});
        items.push_back({circle({56, y}, 3), flatInk(hex(0xffffff))});
    }
    items.push_back({ellipse({116, axis}, 16, 6.5f), Look{hex(0xf2b84b)}.as(Finish::Gloss).rimmed(rim)});
    items.push_back({polyline({{70, axis - 5}, {140, axis - 3}}, 2), shineNew(0.6f)});
    items.push_back({polyline({{80, axis - 5}, {110, axis - 4}}, 1.8f), shineOld()});
    setWeight(items, 1.8f);
    addFace(items, eyesOnly({{120, axis - 6}, {120, axis + 6}, 5.5f, {0.9f, 0}, 0.9f, backwards}), 1.2f);
    return items;
}

// A flare: a hot pink spark with a star of light round it; it has no face, being fire.
std::vector<Item> flareItems()
{
    const Vec2 c{32, 32};
    std::vector<Item> items = {
        {circle(c, 31), Look{hex(0xffb35c, 0.6f)}.as(Finish::Glow).bare().in(Only::New)},
        {star(c, 28, 11, 8, 1.5f), Look{hex(0xff7a3d, 0.9f)}.as(Finish::Gloss).bare().in(Only::New)},
        {star(c, 26, 11, 8, 1.5f), Look{hex(0xff7a3d)}.as(Finish::Flat).rimmed(hex(0x9a2f0a)).in(Only::Old)},
        {circle(c, 14), Look{hex(0xff4f8b)}.as(Finish::Dome).rimmed(hex(0x9a1f4a))},
        {circle(c, 7), Look{hex(0xfff0a8)}.as(Finish::Glow).bare()},
        {circle(c + Vec2{-5, -5}, 3), shineNew(0.9f)},
    };
    setWeight(items, 1.2f);
    return items;
}

} // namespace

CreatureArt airlinerArt()
{
    return {stillPicture("sky_airliner", "sky_airliner", 192, 176, airlinerItems()), {}};
}

CreatureArt fighterArt()
{
    return {stillPicture("sky_fighter", "sky_fighter", 160, 128, fighterItems()), {}};
}

CreatureArt flareArt()
{
    return {stillPicture("sky_flare", "sky_flare", 64, 64, flareItems()), {}};
}

} // namespace art::sky

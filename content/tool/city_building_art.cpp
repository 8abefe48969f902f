// What stands in the street, seen from straight above: a plane tree's crown, a
// newspaper kiosk under its striped awning, a house with a tiled roof and a chimney,
// and a glass tower with a helipad on top. They have no faces; they are the meals.
#include "content/tool/city_creatures.h"
#include "content/tool/creature_kit.h"

#include <cmath>

namespace art::city {

namespace {

using namespace creatures;

std::vector<Item> treeItems()
{
    const Vec2 c{64, 64};
    constexpr float lobes[] = {52, 46, 54, 47, 51, 45, 53, 48};
    std::vector<Vec2> through;
    for (std::size_t i = 0; i < std::size(lobes); ++i)
        through.push_back(around(c, lobes[i], 360.0f * static_cast<float>(i) / std::size(lobes)));
    const Rgba leaf = hex(0x4f9a45);
    std::vector<Item> items = {{blob(through), Look{leaf}.as(Finish::Dome).shadowed()}};
    const Look tuft = Look{lighter(leaf, 0.18f)}.as(Finish::Dome).bare();
    for (Vec2 at : {Vec2{46, 46}, Vec2{80, 50}, Vec2{58, 80}, Vec2{86, 82}, Vec2{40, 70}})
        items.push_back({circle(at, 15), tuft});
    items.push_back({circle({50, 42}, 11), Look{lighter(leaf, 0.35f)}.as(Finish::Dome).bare()});
    items.push_back({ellipse({44, 36}, 12, 6, -30), shineNew(0.4f)});
    items.push_back({ellipse({44, 37}, 7, 3, -30), shineOld()});
    setWeight(items, 2.4f);
    return items;
}

std::vector<Item> kioskItems()
{
    std::vector<Item> items = {
        {roundRect({64, 56}, 54, 46, 6), Look{hex(0x2f7d63)}.as(Finish::Satin).shadowed()},
    };
    // The awning in red and cream stripes along its front edge.
    const Look red = Look{hex(0xd9423a)}.as(Finish::Gloss).bare();
    const Look cream = Look{hex(0xf6eedd)}.as(Finish::Gloss).bare();
    for (int i = 0; i < 9; ++i)
        items.push_back({roundRect({18.0f + 11.5f * static_cast<float>(i), 92}, 5.75f, 14, 1), i % 2 ? cream : red});
    items.push_back({roundRect({64, 92}, 52, 14, 3), Look{hex(0xffffff, 0)}.as(Finish::Flat).rimmed(hex(0x7a2420))});
    // Magazines laid out on the counter, and the sign on the roof.
    constexpr Rgba covers[] = {{0.95f, 0.8f, 0.3f, 1}, {0.4f, 0.7f, 0.95f, 1}, {0.95f, 0.5f, 0.65f, 1}};
    for (int i = 0; i < 3; ++i)
        items.push_back({roundRect({36.0f + 28.0f * static_cast<float>(i), 50}, 10, 13, 1.5f, -6),
                         Look{covers[i]}.as(Finish::Flat)});
    items.push_back({roundRect({64, 22}, 26, 7, 3), Look{hex(0xf2c94c)}.as(Finish::Gloss)});
    items.push_back({ellipse({40, 20}, 14, 4), shineNew(0.5f)});
    items.push_back({ellipse({40, 21}, 8, 2.5f), shineOld()});
    setWeight(items, 2.2f);
    return items;
}

std::vector<Item> houseItems()
{
    const Rgba tile = hex(0xc45a3c);
    std::vector<Item> items = {
        {roundRect({80, 64}, 72, 56, 4), Look{tile}.as(Finish::Flat).shadowed().rimmed(hex(0x6b2a1a))},
        {roundRect({80, 36}, 72, 28, 3), Look{lighter(tile, 0.12f)}.as(Finish::Satin).bare()},
        {roundRect({80, 92}, 72, 28, 3), Look{darker(tile, 0.14f)}.as(Finish::Satin).bare()},
    };
    // Rows of roof tiles, the ridge along the middle, a chimney and a skylight.
    const Look row = flatInk(withAlpha(darker(tile, 0.35f), 0.5f));
    for (float y : {20.0f, 32.0f, 44.0f, 84.0f, 96.0f, 108.0f})
        items.push_back({polyline({{12, y}, {148, y}}, 1.6f), row});
    items.push_back({polyline({{10, 64}, {150, 64}}, 5), Look{darker(tile, 0.3f)}.as(Finish::Flat).bare()});
    items.push_back({roundRect({118, 38}, 10, 10, 2), Look{hex(0x8d6e63)}.as(Finish::Gloss)});
    items.push_back({circle({118, 38}, 4.5f), flatInk(hex(0x3a2a24))});
    items.push_back({roundRect({50, 94}, 14, 10, 2), Look{hex(0x8fc4e8)}.as(Finish::Gloss).rimmed(hex(0x3e4a57))});
    items.push_back({ellipse({50, 28}, 30, 5), shineNew(0.35f)});
    items.push_back({ellipse({50, 29}, 18, 3), shineOld()});
    setWeight(items, 2.4f);
    return items;
}

std::vector<Item> towerItems()
{
    const Rgba glassBlue = hex(0x5d8fc2);
    std::vector<Item> items = {
        {roundRect({96, 96}, 86, 86, 8), Look{glassBlue}.as(Finish::Gloss).shadowed().rimmed(hex(0x243b57))},
    };
    // Lit windows in the glass round the edge, the roof deck and its helipad.
    const Look lit = flatInk(hex(0xffe38a, 0.9f));
    const Look dark = flatInk(hex(0x2f4f75, 0.8f));
    for (int i = 0; i < 8; ++i) {
        const float at = 22 + 21.2f * static_cast<float>(i);
        const Look window = i % 3 == 1 ? dark : lit;
        items.push_back({roundRect({at, 15}, 6, 3, 1), window});
        items.push_back({roundRect({at, 177}, 6, 3, 1), i % 2 ? lit : dark});
        items.push_back({roundRect({15, at}, 3, 6, 1), i % 2 ? dark : lit});
        items.push_back({roundRect({177, at}, 3, 6, 1), window});
    }
    items.push_back({roundRect({96, 96}, 66, 66, 4), Look{hex(0x9aa4b1)}.as(Finish::Satin).rimmed(hex(0x4b5562))});
    items.push_back({circle({96, 96}, 40), Look{hex(0x5b6572)}.as(Finish::Flat).rimmed(hex(0xf2c94c))});
    const Look letter = flatInk(hex(0xf7f7f2));
    items.push_back({polyline({{82, 78}, {82, 114}}, 6), letter});
    items.push_back({polyline({{110, 78}, {110, 114}}, 6), letter});
    items.push_back({polyline({{82, 96}, {110, 96}}, 6), letter});
    for (Vec2 at : {Vec2{40, 40}, Vec2{152, 40}, Vec2{40, 152}, Vec2{152, 152}})
        items.push_back({circle(at, 5), Look{hex(0xff5a4f)}.as(Finish::Glow).rimmed(hex(0x7a1f1a))});
    items.push_back({roundRect({60, 28}, 40, 5, 3, -8), shineNew(0.45f)});
    items.push_back({roundRect({60, 29}, 24, 3, 2, -8), shineOld()});
    setWeight(items, 2.6f);
    return items;
}

// Rims and shadows need room inside the cell: the drawing is shrunk to this share of it.
std::vector<Item> fitted(std::vector<Item> items, Vec2 centre)
{
    constexpr float inset = 0.88f;
    scaleItems(items, centre, inset);
    return items;
}

} // namespace

CreatureArt treeArt()
{
    return {stillPicture("city_tree", "city_tree", 128, 128, treeItems()), {}};
}

CreatureArt kioskArt()
{
    return {stillPicture("city_kiosk", "city_kiosk", 128, 112, kioskItems()), {}};
}

CreatureArt houseArt()
{
    return {stillPicture("city_house", "city_house", 160, 128, fitted(houseItems(), {80, 64})), {}};
}

CreatureArt towerArt()
{
    return {stillPicture("city_tower", "city_tower", 192, 192, fitted(towerItems(), {96, 96})), {}};
}

} // namespace art::city

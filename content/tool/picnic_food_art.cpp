// The picnic's food: crumbs scattered everywhere, grapes and cheese cubes that roll and
// slide about, sandwiches and slices of watermelon for the hungriest goo. Food never
// turns to face anywhere, so its faces look out of the picture.
#include "content/tool/creature_kit.h"
#include "content/tool/picnic_creatures.h"

#include <cmath>

namespace art::picnic {

namespace {

using namespace creatures;

// A lumpy outline round `c`: one radius per step, evenly spaced.
Shape lumpy(Vec2 c, const std::vector<float>& radii, float startDegrees = 0)
{
    std::vector<Vec2> through;
    for (std::size_t i = 0; i < radii.size(); ++i)
        through.push_back(around(c, radii[i], startDegrees + 360.0f * static_cast<float>(i) / radii.size()));
    return blob(through);
}

// A crumb of bread: a golden lump of crust with a soft pale side full of holes.
std::vector<Item> crumbItems()
{
    const Vec2 c{64, 66};
    const Rgba crust = hex(0xd08a3c);
    const Shape outline = lumpy(c, {44, 38, 46, 36, 42, 47, 37, 44, 40, 45});
    std::vector<Item> body = {{outline, Look{crust}.as(Finish::Dome).shadowed()}};
    body.push_back(
        {lumpy(c + Vec2{6, 6}, {28, 24, 30, 22, 27, 29, 23, 28}, 20), Look{hex(0xf3d9a4)}.as(Finish::Satin).bare()});
    const Look pore = flatInk(withAlpha(hex(0xc99a55), 0.7f));
    for (Vec2 at : {Vec2{52, 78}, Vec2{80, 86}, Vec2{88, 62}, Vec2{66, 94}, Vec2{46, 92}})
        body.push_back({ellipse(at, 4, 3, 20), pore});
    body.push_back({ellipse({44, 40}, 11, 5.5f, -30), shineNew(0.5f)});
    body.push_back({ellipse({44, 41}, 6, 3, -30), shineOld()});
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {c + Vec2{-10, -6}, c + Vec2{12, -6}, 9, {0.1f, 0.4f}});
    addMouth(face, c + Vec2{-4, 12}, c + Vec2{1, 17}, c + Vec2{6, 12}, 3);
    addFace(body, std::move(face), 1.5f);
    return body;
}

// A green grape, round and glossy, a stub of stalk on top; it rolls off with a worried look.
std::vector<Item> grapeItems()
{
    const Vec2 c{64, 68};
    const Rgba grape = hex(0x9ccf4a);
    std::vector<Item> body = {
        {polyline({{64, 26}, {66, 14}, {74, 8}}, 6), Look{hex(0x7a5a2e)}.as(Finish::Flat).shadowed()},
        {circle(c, 46), Look{grape}.as(Finish::Dome).shadowed()},
        {ellipse(c + Vec2{8, 10}, 30, 28), flatInk(withAlpha(hex(0xc8e88a), 0.35f))},
        {ellipse(c + Vec2{-18, -22}, 13, 7, -35), shineNew(0.75f)},
        {ellipse(c + Vec2{-18, -22}, 7, 4, -35), shineOld()},
        {circle(c + Vec2{-30, -6}, 3), shineNew(0.6f)},
    };
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {c + Vec2{-13, 0}, c + Vec2{13, 0}, 10.5f, {0.3f, 0.2f}, -0.5f});
    addMouth(face, c + Vec2{-6, 22}, c + Vec2{0, 18}, c + Vec2{6, 22}, 3);
    addFace(body, std::move(face), 1.5f);
    // Drawn larger than its cell, and brought in so that its rims stay clear of the edges.
    scaleItems(body, c, 0.88f);
    return body;
}

// A cube of cheddar seen from above and in front: a pale top, a deeper front, a few
// holes, and a smug little face.
std::vector<Item> cheeseItems()
{
    const Rgba cheddar = hex(0xf7c63e);
    const Shape top = polygon({{30, 34}, {96, 34}, {114, 18}, {48, 18}}, 3);
    const Shape front = roundRect({63, 74}, 34, 40, 5);
    const Shape side = polygon({{96, 34}, {114, 18}, {114, 94}, {96, 112}}, 3);
    std::vector<Item> body = {
        {unite({top, front, side}), Look{cheddar}.as(Finish::Flat).shadowed()},
        {side, Look{darker(cheddar, 0.18f)}.as(Finish::Satin).bare()},
        {top, Look{lighter(cheddar, 0.3f)}.as(Finish::Satin).bare()},
        {front, Look{cheddar}.as(Finish::Gloss).bare()},
    };
    const Look hole = Look{hex(0xd99a1c)}.as(Finish::Dome).bare();
    body.push_back({ellipse({42, 96}, 6, 5), hole});
    body.push_back({ellipse({84, 50}, 5, 4), hole});
    body.push_back({ellipse({106, 70}, 3, 6), hole});
    body.push_back({ellipse({70, 26}, 6, 2.5f), hole});
    body.push_back({roundRect({52, 44}, 14, 3, 3), shineNew(0.55f)});
    body.push_back({roundRect({52, 44}, 9, 2, 2), shineOld()});
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {{52, 68}, {76, 68}, 9.5f, {0.2f, 0.3f}});
    addMouth(face, {56, 88}, {64, 94}, {72, 88}, 3);
    addBlush(face, {42, 82}, 5);
    addBlush(face, {86, 82}, 5);
    addFace(body, std::move(face), 1.5f);
    return body;
}

// Half a sandwich from above: a triangle of bread with its crust, lettuce and tomato
// peeking out along the cut, and a contented doze.
std::vector<Item> sandwichItems()
{
    const Vec2 a{28, 80}, b{142, 80}, top{64, 22};
    std::vector<Item> body;
    // The filling shows along the long cut side at the bottom.
    std::vector<Vec2> frill;
    for (int i = 0; i <= 16; ++i) {
        const float x = 18 + 132 * static_cast<float>(i) / 16;
        frill.push_back({x, 100 + 4 * std::sin(static_cast<float>(i) * pi / 2)});
    }
    body.push_back({polyline(frill, 11), Look{hex(0x7cc24a)}.as(Finish::Gloss).shadowed()});
    body.push_back({roundRect({104, 104}, 24, 6, 5), Look{hex(0xe5533d)}.as(Finish::Gloss)});
    body.push_back({roundRect({50, 105}, 16, 5, 4), Look{hex(0xf2c14e)}.as(Finish::Flat)});
    const Shape bread = polygon({a, top, b}, 14);
    Shape crumb = bread;
    crumb.inflate = -8;
    body.push_back({bread, Look{hex(0xc7813a)}.as(Finish::Dome).shadowed()});
    body.push_back({crumb, Look{hex(0xf6e3b8)}.as(Finish::Satin).bare()});
    const Look pore = flatInk(withAlpha(hex(0xd8b676), 0.7f));
    for (Vec2 at : {Vec2{62, 44}, Vec2{76, 80}, Vec2{112, 76}, Vec2{46, 76}, Vec2{96, 50}})
        body.push_back({ellipse(at, 3.5f, 2.5f, 15), pore});
    body.push_back({ellipse({50, 36}, 10, 4.5f, -55), shineNew(0.5f)});
    body.push_back({ellipse({50, 37}, 6, 2.5f, -55), shineOld()});
    setWeight(body, 2.6f);
    std::vector<Item> face;
    addClosedEye(face, {66, 56}, 7, 3);
    addClosedEye(face, {90, 56}, 7, 3);
    addMouth(face, {73, 68}, {78, 72}, {83, 68}, 3);
    addBlush(face, {56, 67}, 6);
    addBlush(face, {100, 67}, 6);
    addFace(body, std::move(face), 1.5f);
    return body;
}

// A slice of watermelon: a wedge of red with black pips, a pale and a green band of
// rind round its curve, and a big grin.
std::vector<Item> watermelonItems()
{
    const Vec2 c{80, 8};
    constexpr int steps = 24;
    const auto fan = [&](float r) {
        std::vector<Vec2> points{c};
        for (int i = 0; i <= steps; ++i)
            points.push_back(around(c, r, 30 + 120.0f * static_cast<float>(i) / steps));
        return polygon(points, 4);
    };
    std::vector<Item> body = {
        {fan(100), Look{hex(0x4f9a3c)}.as(Finish::Gloss).shadowed()},
        {fan(92), Look{hex(0xe9f2c4)}.as(Finish::Satin).bare()},
        {fan(86), Look{hex(0xf0515e)}.as(Finish::Dome).bare()},
    };
    const Look pip = Look{hex(0x2a2320)}.as(Finish::Dome).bare();
    for (Vec2 at : {Vec2{52, 58}, Vec2{108, 58}, Vec2{40, 72}, Vec2{120, 72}, Vec2{64, 76}, Vec2{96, 76}})
        body.push_back({ellipse(at, 2.8f, 4.5f, (at.x - 80) * 0.6f), pip});
    body.push_back({polyline({around(c, 96, 125), around(c, 96, 140)}, 3), shineNew(0.6f)});
    body.push_back({polyline({around(c, 89, 60), around(c, 89, 90)}, 2.5f), shineNew(0.4f)});
    body.push_back({polyline({around(c, 89, 62), around(c, 89, 80)}, 2), shineOld()});
    setWeight(body, 2.6f);
    std::vector<Item> face;
    addEyes(face, {{66, 34}, {94, 34}, 9.5f, {0, 0.3f}});
    addMouth(face, {68, 54}, {80, 64}, {92, 54}, 3.5f);
    addFace(body, std::move(face), 1.5f);
    // Drawn larger than its cell, and brought in so that its rims stay clear of the edges.
    scaleItems(body, {80, 52}, 0.74f);
    return body;
}

} // namespace

CreatureArt crumbArt()
{
    return {stillPicture("table_crumb", "table_crumb", 128, 128, crumbItems()), {}};
}

CreatureArt grapeArt()
{
    return {stillPicture("table_grape", "table_grape", 128, 128, grapeItems()), {}};
}

CreatureArt cheeseArt()
{
    return {stillPicture("table_cheese", "table_cheese", 128, 128, cheeseItems()), {}};
}

CreatureArt sandwichArt()
{
    return {stillPicture("table_sandwich", "table_sandwich", 168, 128, sandwichItems()), {}};
}

CreatureArt watermelonArt()
{
    return {stillPicture("table_watermelon", "table_watermelon", 160, 112, watermelonItems()), {}};
}

} // namespace art::picnic

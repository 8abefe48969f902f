// The park's animals from above, each facing +x: pigeons and squirrels that scatter,
// ducks on the pond, the red cat and the dog that chases whatever is smaller.
#include "content/tool/creature_kit.h"
#include "content/tool/park_creatures.h"

#include <cmath>

namespace art::park {

namespace {

using namespace creatures;

constexpr int frames = 4;

// A pigeon: a plump blue-grey body, wings folded along its flanks, a fan of tail at
// the back and the green and violet sheen round its neck.
std::vector<Item> pigeonItems(float phase)
{
    const Rgba slate = hex(0x8c99ad);
    const Rgba wing = hex(0x6f7b91);
    std::vector<Item> body;
    body.push_back(
        {polygon({{34, 38}, {6, 26}, {2, 48}, {6, 70}, {34, 58}}, 4), Look{wing}.as(Finish::Gloss).shadowed()});
    body.push_back({polyline({{8, 30}, {8, 66}}, 5), flatInk(hex(0x3c4456, 0.8f))});
    body.push_back({ellipse({62, 48}, 38, 26), Look{slate}.as(Finish::Dome).shadowed()});
    for (float side : {-1.0f, 1.0f}) {
        body.push_back({ellipse({54, 48 + 15 * side}, 30, 10, 6 * side), Look{wing}.as(Finish::Gloss)});
        body.push_back({polyline({{34, 48 + 17 * side}, {48, 48 + 14 * side}}, 3), flatInk(hex(0x2f3646, 0.8f))});
        body.push_back({polyline({{40, 48 + 21 * side}, {54, 48 + 19 * side}}, 3), flatInk(hex(0x2f3646, 0.8f))});
    }
    // The head bobs forward and back with every step.
    const float bob = 2.5f * wave(phase);
    body.push_back({circle({92 + bob * 0.5f, 48}, 16), Look{hex(0x5fa98a)}.as(Finish::Gloss)});
    body.push_back({ellipse({90 + bob * 0.5f, 48}, 10, 15), flatInk(hex(0x9a6bc0, 0.55f))});
    body.push_back({circle({104 + bob, 48}, 14), Look{hex(0x9aa6b8)}.as(Finish::Dome)});
    body.push_back(
        {polygon({{114 + bob, 43}, {124 + bob, 48}, {114 + bob, 53}}, 1.5f), Look{hex(0xf0a048)}.as(Finish::Flat)});
    body.push_back({ellipse({58, 34}, 16, 6, -8), shineNew(0.45f)});
    body.push_back({ellipse({58, 35}, 9, 3, -8), shineOld()});
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{106 + bob, 40}, {106 + bob, 56}, 5.5f, {0.7f, 0}, -0.4f, backwards}), 1.3f);
    return inset(std::move(body), {128, 96});
}

// A squirrel: a rusty body, a great bushy tail curled up behind and big dark eyes.
std::vector<Item> squirrelItems(float phase)
{
    const Rgba rust = hex(0xc8692e);
    const Rgba tail = hex(0xd9803f);
    std::vector<Item> body;
    // The tail flicks from side to side, its tip furthest.
    const float flick = 5 * wave(phase);
    body.push_back({blob({{62, 48},
                          {50, 22 + flick * 0.5f},
                          {26, 10 + flick},
                          {6, 26 + flick},
                          {4, 56 + flick},
                          {18, 80 + flick},
                          {44, 84 + flick * 0.5f},
                          {60, 68}}),
                    Look{tail}.as(Finish::Satin).shadowed()});
    const Look fur = flatInk(hex(0x9a4a1e, 0.6f));
    for (float y : {28.0f, 44.0f, 60.0f, 74.0f})
        body.push_back(
            {polyline({{14, y + flick}, {26, y - 4 + flick * 0.8f}, {40, y - 2 + flick * 0.6f}}, 2.5f), fur});
    body.push_back({ellipse({22, 34 + flick}, 10, 8, -30), flatInk(hex(0xf2c08a, 0.7f))});
    for (float side : {-1.0f, 1.0f})
        body.push_back({ellipse({104, 48 + 20 * side}, 9, 6), Look{darker(rust, 0.15f)}.as(Finish::Gloss)});
    body.push_back({ellipse({94, 48}, 32, 21), Look{rust}.as(Finish::Dome).shadowed()});
    body.push_back({ellipse({96, 48}, 20, 9), flatInk(hex(0xf0c79a, 0.8f))});
    for (float side : {-1.0f, 1.0f})
        body.push_back({ellipse({120, 48 + 15 * side}, 6, 5), Look{hex(0xa8521f)}.as(Finish::Gloss)});
    body.push_back({circle({132, 48}, 17), Look{rust}.as(Finish::Dome)});
    body.push_back({ellipse({145, 48}, 8, 9), flatInk(hex(0xf0c79a))});
    body.push_back({circle({153, 48}, 3.5f), flatInk(ink)});
    body.push_back({ellipse({84, 35}, 14, 5, -8), shineNew(0.45f)});
    body.push_back({ellipse({84, 36}, 8, 3, -8), shineOld()});
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{136, 39}, {136, 57}, 7, {0.7f, 0}, -0.5f, backwards}), 1.3f);
    return inset(std::move(body), {160, 96});
}

// A drake: a pale body with a blue flash on each wing, a chestnut breast, a glossy
// green head with its white collar and a broad yellow bill.
std::vector<Item> duckItems()
{
    std::vector<Item> body;
    body.push_back({polygon({{28, 40}, {10, 44}, {8, 52}, {28, 56}}, 3), Look{hex(0x2a2a30)}.as(Finish::Gloss)});
    body.push_back({ellipse({66, 48}, 44, 29), Look{hex(0xd9d4c7)}.as(Finish::Dome).shadowed()});
    for (float side : {-1.0f, 1.0f}) {
        body.push_back({ellipse({56, 48 + 14 * side}, 32, 11, 4 * side), Look{hex(0x9b8f7e)}.as(Finish::Gloss)});
        body.push_back({roundRect({64, 48 + 20 * side}, 9, 3.5f, 3), flatInk(hex(0x3b5fc8))});
    }
    body.push_back({ellipse({98, 48}, 14, 22), Look{hex(0x8a4a2e)}.as(Finish::Gloss)});
    body.push_back({ring({106, 48}, 15, 4), flatInk(hex(0xffffff, 0.95f))});
    body.push_back({circle({112, 48}, 16), Look{hex(0x2f8a4a)}.as(Finish::Gloss)});
    body.push_back({roundRect({132, 48}, 10, 7, 5), Look{hex(0xf2c13a)}.as(Finish::Gloss)});
    body.push_back({ellipse({64, 33}, 16, 6, -6), shineNew(0.45f)});
    body.push_back({ellipse({64, 34}, 9, 3, -6), shineOld()});
    body.push_back({ellipse({108, 40}, 6, 3, -20), shineNew(0.6f)});
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{117, 39}, {117, 57}, 5.5f, {0.7f, 0}, 0, backwards}), 1.3f);
    return body;
}

// The red cat: a ginger tabby, stripes across its back, a ringed tail curling behind,
// pointed ears and a pink nose with whiskers.
std::vector<Item> catItems(float phase)
{
    const Rgba ginger = hex(0xe8803a);
    const Rgba stripe = hex(0xb5521c);
    std::vector<Item> body;
    // The tail swishes slowly, its tip furthest.
    const float swish = 6 * wave(phase);
    const std::vector<Vec2> tail{
        {44, 48}, {26, 52 + swish * 0.3f}, {12, 44 + swish * 0.7f}, {8, 30 + swish}, {16, 20 + swish}};
    body.push_back({polyline(tail, 11), Look{ginger}.as(Finish::Gloss).shadowed()});
    body.push_back({polyline({{11, 38 + swish * 0.8f}, {21, 41 + swish * 0.6f}}, 4), flatInk(stripe)});
    body.push_back({polyline({{26, 47 + swish * 0.3f}, {28, 56 + swish * 0.3f}}, 4), flatInk(stripe)});
    body.push_back({ellipse({80, 48}, 42, 25), Look{ginger}.as(Finish::Dome).shadowed()});
    for (float x : {56.0f, 72.0f, 88.0f, 102.0f}) {
        const float h = x < 90 ? 20.0f : 16.0f;
        body.push_back({polyline({{x + 3, 48 - h}, {x - 3, 48 - h * 0.4f}, {x + 1, 48}}, 4), flatInk(stripe)});
        body.push_back({polyline({{x + 3, 48 + h}, {x - 3, 48 + h * 0.4f}, {x + 1, 48}}, 4), flatInk(stripe)});
    }
    for (float side : {-1.0f, 1.0f})
        body.push_back({polygon({{116, 48 + 12 * side}, {118, 48 + 30 * side}, {132, 48 + 18 * side}}, 2),
                        Look{ginger}.as(Finish::Gloss)});
    body.push_back({circle({128, 48}, 20), Look{ginger}.as(Finish::Dome)});
    body.push_back({polyline({{112, 44}, {120, 46}}, 3), flatInk(stripe)});
    body.push_back({polyline({{112, 52}, {120, 50}}, 3), flatInk(stripe)});
    body.push_back({ellipse({144, 48}, 7, 10), flatInk(hex(0xf8d8b0))});
    body.push_back({polygon({{146, 44}, {152, 48}, {146, 52}}, 1.5f), flatInk(hex(0xf08aa0))});
    const Look whisker = flatInk(hex(0xfff6e8, 0.9f));
    for (float side : {-1.0f, 1.0f}) {
        body.push_back({polyline({{146, 48 + 6 * side}, {158, 48 + 16 * side}}, 1.4f), whisker});
        body.push_back({polyline({{144, 48 + 7 * side}, {152, 48 + 21 * side}}, 1.4f), whisker});
    }
    body.push_back({ellipse({72, 33}, 16, 6, -6), shineNew(0.4f)});
    body.push_back({ellipse({72, 34}, 9, 3, -6), shineOld()});
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{134, 39}, {134, 57}, 7, {0.75f, 0}, 0.15f, backwards}), 1.3f);
    return inset(std::move(body), {160, 96});
}

// A dog: a sandy body with a brown patch, a wagging tail, floppy ears either side of
// its head, a red collar and a frown for anything smaller than itself.
std::vector<Item> dogItems(float phase)
{
    const Rgba sand = hex(0xd8a86a);
    const Rgba brown = hex(0x8a5a30);
    std::vector<Item> body;
    // The tail wags hard from side to side.
    const float wag = 14 * wave(phase);
    body.push_back(
        {polyline({{38, 48}, {21, 48 + wag * 0.4f}, {8, 48 + wag}}, 9), Look{sand}.as(Finish::Gloss).shadowed()});
    body.push_back({roundRect({80, 48}, 46, 24, 22), Look{sand}.as(Finish::Dome).shadowed()});
    body.push_back({ellipse({66, 40}, 16, 11, 15), flatInk(withAlpha(brown, 0.8f))});
    body.push_back({polyline({{118, 30}, {118, 66}}, 7), Look{hex(0xd8383a)}.as(Finish::Gloss)});
    body.push_back({circle({120, 70}, 4), Look{hex(0xf2c94a)}.as(Finish::Dome)});
    body.push_back({ellipse({138, 48}, 22, 19), Look{sand}.as(Finish::Dome)});
    for (float side : {-1.0f, 1.0f})
        body.push_back({ellipse({130, 48 + 21 * side}, 14, 7, -18 * side), Look{brown}.as(Finish::Gloss)});
    body.push_back({ellipse({158, 48}, 12, 10), flatInk(lighter(sand, 0.35f))});
    body.push_back({ellipse({167, 48}, 5, 6), Look{hex(0x2a2024)}.as(Finish::Dome)});
    body.push_back({ellipse({74, 32}, 18, 5, -4), shineNew(0.4f)});
    body.push_back({ellipse({74, 33}, 10, 3, -4), shineOld()});
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{145, 39}, {145, 57}, 6.5f, {0.8f, 0}, 0.5f, backwards}), 1.3f);
    return inset(std::move(body), {176, 96});
}

} // namespace

std::vector<Item> inset(std::vector<Item> items, Vec2 size)
{
    scaleItems(items, size * 0.5f, artInset);
    return items;
}

PictureDef stillPicture(const char* map, const char* cell, int width, int height, std::vector<Item> items)
{
    return lab::stillPicture(map, cell, width, height,
                             inset(std::move(items), {static_cast<float>(width), static_cast<float>(height)}));
}

lab::CreatureArt pigeonArt()
{
    return lab::animatedCreature("park_pigeon", "park_pigeon", 128, 96, frames, 0.6, pigeonItems);
}

lab::CreatureArt squirrelArt()
{
    return lab::animatedCreature("park_squirrel", "park_squirrel", 160, 96, frames, 0.5, squirrelItems);
}

PictureDef duckPicture()
{
    return stillPicture("park_duck", "park_duck", 144, 96, duckItems());
}

lab::CreatureArt catArt()
{
    return lab::animatedCreature("park_cat", "park_cat", 160, 96, frames, 1.6, catItems);
}

lab::CreatureArt dogArt()
{
    return lab::animatedCreature("park_dog", "park_dog", 176, 96, frames, 0.4, dogItems);
}

} // namespace art::park

// The sky's lighter flyers: starlings wheeling in a flock, a kite on its string, the
// balloons that drift up through the air, and a glider riding the thermals.
#include "content/tool/creature_kit.h"
#include "content/tool/sky_creatures.h"

#include <algorithm>
#include <cmath>

namespace art::sky {

namespace {

using namespace creatures;

// Draws the flock, the kite, the two balloons and the glider as lists of items in cell pixels, and
// wraps each list as a CreatureArt. Later items lie over earlier ones, so ropes and wings come
// early and faces last. The four still pictures pass through stillPicture, which calls fitInCell
// to shrink them clear of the cell's edges. The flock is drawn afresh for each phase and goes
// straight to the laboratory's animation, so it scales itself by a fixed factor instead.
constexpr float starlingsFit = 0.8f;

// One starling seen from above, heading +x: swept wings that beat with `phase`, a
// fanned tail, a golden beak and two bright eyes on its head.
void addStarling(std::vector<Item>& items, Vec2 at, float size, float phase)
{
    const Rgba feather = hex(0x3b3f6e);
    // Span and sweep move in opposite directions, so the wings reach out straight and then fold
    // back. For a bird of size 38, wave at 1 gives a span of 31.2 and a sweep of 4.6, and wave at
    // -1 gives 14.4 and 12.2.
    const float span = size * (0.6f + 0.22f * wave(phase));
    const float sweep = size * (0.22f - 0.1f * wave(phase));
    const Look wingLook = Look{darker(feather, 0.1f)}.as(Finish::Gloss).shadowed();
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 root = at + Vec2{size * 0.05f, 0};
        items.push_back({polygon({root + Vec2{size * 0.12f, side * size * 0.08f}, root + Vec2{-sweep, side * span},
                                  root + Vec2{-sweep - size * 0.22f, side * span * 0.92f},
                                  root + Vec2{-size * 0.2f, side * size * 0.1f}},
                                 size * 0.05f),
                         wingLook});
    }
    items.push_back({polygon({at + Vec2{-size * 0.3f, 0}, at + Vec2{-size * 0.62f, -size * 0.2f},
                              at + Vec2{-size * 0.56f, 0}, at + Vec2{-size * 0.62f, size * 0.2f}},
                             size * 0.04f),
                     Look{feather}.as(Finish::Flat)});
    items.push_back({ellipse(at, size * 0.4f, size * 0.17f), Look{feather}.as(Finish::Gloss)});
    items.push_back({circle(at + Vec2{size * 0.36f, 0}, size * 0.17f), Look{feather}.as(Finish::Dome)});
    items.push_back({polygon({at + Vec2{size * 0.5f, -size * 0.05f}, at + Vec2{size * 0.66f, 0},
                              at + Vec2{size * 0.5f, size * 0.05f}}),
                     Look{hex(0xf2c14e)}.as(Finish::Flat)});
    const Look speckle = flatInk(hex(0xd8dcf5, 0.7f));
    for (Vec2 spot : {Vec2{-0.15f, -0.06f}, Vec2{0.02f, 0.07f}, Vec2{0.14f, -0.04f}, Vec2{-0.06f, 0.02f}})
        items.push_back({circle(at + spot * size, size * 0.025f), speckle});
    items.push_back({ellipse(at + Vec2{0, -size * 0.07f}, size * 0.22f, size * 0.04f), shineNew(0.45f)});
    addEyes(items, {at + Vec2{size * 0.4f, -size * 0.09f},
                    at + Vec2{size * 0.4f, size * 0.09f},
                    size * 0.075f,
                    {0.9f, 0},
                    -0.3f,
                    backwards});
}

// A little flock, the leader ahead and the rest in a loose arrow behind it, each bird a
// little out of step with the others.
std::vector<Item> starlingsItems(float phase)
{
    struct Place {
        Vec2 at;
        float lag;
    };
    // Each lag shifts a bird's phase so the wings do not beat together. The leader comes last and
    // is therefore drawn over the others.
    constexpr Place flock[] = {{{38, 56}, 0.55f}, {{80, 33}, 0.3f}, {{80, 79}, 0.8f}, {{120, 56}, 0.0f}};
    std::vector<Item> items;
    for (const Place& bird : flock)
        addStarling(items, bird.at, 38, phase + bird.lag);
    setWeight(items, 1.6f);
    // Drawn larger than its cell, and brought in so the widest wing beat stays inside.
    scaleItems(items, {80, 56}, starlingsFit);
    return items;
}

// A diamond kite in red and yellow with bows along its tail, smiling into the wind.
std::vector<Item> kiteItems()
{
    const Vec2 top{62, 6}, right{104, 44}, bottom{62, 98}, left{20, 44}, cross{62, 44};
    std::vector<Vec2> tail;
    // Thirteen points, so t runs from 0 to 1 inclusive and the tail ends at x 110. The bows below
    // use indices 4, 8 and 12, so fewer steps here would make them read past the end.
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12;
        tail.push_back({62 + 48 * t, 98 + 26 * t + 6 * wave(t * 1.5f)});
    }
    std::vector<Item> items = {{polyline(tail, 2.2f), Look{hex(0x5b4a3a)}.as(Finish::Flat).shadowed()}};
    const Look bow = Look{hex(0x3fa9e0)}.as(Finish::Gloss);
    for (int i : {4, 8, 12}) {
        const Vec2 at = tail[static_cast<std::size_t>(i)];
        // The corners are listed crosswise, not round the edge, so the outline crosses itself and
        // leaves two triangles that meet in the middle.
        items.push_back({polygon({at + Vec2{-7, -6}, at + Vec2{7, 6}, at + Vec2{7, -6}, at + Vec2{-7, 6}}, 1.5f), bow});
    }
    const Rgba red = hex(0xe8544e), yellow = hex(0xf7c948);
    items.push_back({polygon({top, right, bottom, left}, 3), Look{red}.as(Finish::Gloss).shadowed()});
    items.push_back({polygon({top + Vec2{2, 5}, right + Vec2{-6, 0}, cross + Vec2{1, -1}}, 1), flatInk(yellow)});
    items.push_back({polygon({left + Vec2{6, 0}, cross + Vec2{-1, 1}, bottom + Vec2{-2, -7}}, 1), flatInk(yellow)});
    const Look spar = flatInk(hex(0x7a4b2a, 0.8f));
    items.push_back({polyline({top + Vec2{0, 4}, bottom - Vec2{0, 5}}, 2.2f), spar});
    items.push_back({polyline({left + Vec2{5, 0}, right - Vec2{5, 0}}, 2.2f), spar});
    items.push_back({polyline({{48, 18}, {34, 34}}, 3), shineNew(0.6f)});
    items.push_back({polyline({{48, 19}, {38, 30}}, 2), shineOld()});
    setWeight(items, 2.2f);
    std::vector<Item> face;
    addEyes(face, {{51, 52}, {73, 52}, 8.5f, {0.3f, 0.2f}});
    addMouth(face, {54, 70}, {62, 77}, {70, 70}, 2.8f);
    addBlush(face, {40, 66}, 5);
    addBlush(face, {84, 66}, 5);
    addFace(items, std::move(face), 1.4f);
    return items;
}

// A hot-air balloon: a striped envelope above a wicker basket on its ropes, the burner
// glowing in its mouth.
std::vector<Item> hotAirBalloonItems()
{
    const Vec2 c{64, 60};
    // The circle and the tapered skirt are united so that one outline runs round the whole
    // envelope; as two items, an outline would cut across where they meet.
    const Shape envelope = unite({circle(c, 52), polygon({{17, 78}, {111, 78}, {82, 118}, {46, 118}}, 6)});
    std::vector<Item> items;
    const Look rope = flatInk(hex(0x6b4c30));
    // The ropes run from y 117 to 138, so the envelope, which ends near 118, and the basket, which
    // starts at 135, cover their ends when drawn later.
    items.push_back({polyline({{50, 117}, {55, 138}}, 2), rope});
    items.push_back({polyline({{78, 117}, {73, 138}}, 2), rope});
    items.push_back({roundRect({64, 146}, 13, 11, 3), Look{hex(0xb07a42)}.as(Finish::Gloss).shadowed()});
    const Look weave = flatInk(hex(0x7d5228, 0.7f));
    for (float y : {141.0f, 147.0f, 153.0f})
        items.push_back({polyline({{53, y}, {75, y}}, 1.4f), weave});
    items.push_back({envelope, Look{hex(0xf28a3c)}.as(Finish::Gloss).shadowed()});
    items.push_back({ellipse(c + Vec2{0, 6}, 33, 56), flatInk(hex(0xfbe3c0))});
    items.push_back({ellipse(c + Vec2{0, 8}, 15, 56), flatInk(hex(0xe24d4d))});
    items.push_back({roundRect({64, 118}, 19, 3.5f, 3), Look{hex(0x8a3a22)}.as(Finish::Flat)});
    items.push_back({ellipse({64, 124}, 6, 3), Look{hex(0xffd166, 0.9f)}.as(Finish::Glow).bare()});
    items.push_back({ellipse(c + Vec2{-28, -28}, 13, 7, -45), shineNew(0.55f)});
    items.push_back({ellipse(c + Vec2{-28, -28}, 7, 3.5f, -45), shineOld()});
    setWeight(items, 2.3f);
    std::vector<Item> face;
    addEyes(face, {c + Vec2{-15, 4}, c + Vec2{15, 4}, 10, {0.1f, 0.35f}});
    addMouth(face, c + Vec2{-9, 24}, c + Vec2{0, 31}, c + Vec2{9, 24}, 3);
    addBlush(face, c + Vec2{-29, 20}, 6);
    addBlush(face, c + Vec2{29, 20}, 6);
    addFace(items, std::move(face), 1.5f);
    return items;
}

// A glider from above: long slender wings with red tips, a bubble canopy over the nose
// and two wide eyes looking ahead for the next thermal.
std::vector<Item> gliderItems()
{
    const Rgba white = hex(0xf4f6fb), red = hex(0xe04f5f);
    // The fuselage follows the wings and tailplane so that it covers their middles, and the canopy
    // follows the fuselage. Only the wings and tailplane are shadowed, so the fuselage casts
    // nothing onto the wing.
    std::vector<Item> items = {
        {roundRect({68, 96}, 13, 90, 11), Look{white}.as(Finish::Gloss).rimmed(hex(0x5c6b85)).shadowed()},
        {ellipse({68, 12}, 11, 8), Look{red}.as(Finish::Flat)},
        {ellipse({68, 180}, 11, 8), Look{red}.as(Finish::Flat)},
        {roundRect({16, 96}, 7, 28, 6), Look{white}.as(Finish::Gloss).rimmed(hex(0x5c6b85)).shadowed()},
        {roundRect({64, 96}, 56, 8.5f, 8.5f), Look{white}.as(Finish::Gloss).rimmed(hex(0x5c6b85))},
        {ellipse({92, 96}, 17, 7), Look{hex(0x5fb7e8, 0.9f)}.as(Finish::Gloss)},
        {polyline({{60, 14}, {60, 80}}, 2), shineNew(0.6f)},
        {polyline({{60, 112}, {60, 178}}, 2), shineNew(0.4f)},
        {polyline({{84, 92}, {98, 92}}, 2), shineOld()},
    };
    setWeight(items, 2);
    addFace(items, eyesOnly({{100, 89}, {100, 103}, 6.5f, {0.9f, 0}, 0, backwards}), 1.3f);
    return items;
}

// A weather balloon high in the thin air: a great pale sphere, its parachute and its
// little box of instruments hanging below.
std::vector<Item> weatherBalloonItems()
{
    const Vec2 c{64, 58};
    std::vector<Item> items = {
        {polyline({{64, 112}, {64, 160}}, 1.6f), flatInk(hex(0x9aa0b4))},
        {ellipse({64, 134}, 9, 6), Look{hex(0xe5484d)}.as(Finish::Dome)},
        {roundRect({64, 163}, 13, 10, 3), Look{hex(0xf28c38)}.as(Finish::Gloss).shadowed()},
        {circle({60, 163}, 3), flatInk(hex(0xfff1d6))},
        {polygon({{56, 104}, {72, 104}, {66, 116}, {62, 116}}, 2), Look{hex(0xd9d4c6)}.as(Finish::Flat)},
        {circle(c, 53), Look{hex(0xf3f1ea, 0.95f)}.as(Finish::Dome).rimmed(hex(0x8c8fa8)).shadowed()},
        {ellipse(c + Vec2{-22, -24}, 15, 9, -40), shineNew(0.7f)},
        {ellipse(c + Vec2{-22, -24}, 8, 4.5f, -40), shineOld()},
    };
    setWeight(items, 2.3f);
    std::vector<Item> face;
    addEyes(face, {c + Vec2{-14, 4}, c + Vec2{14, 4}, 10, {0, -0.5f}, -0.3f});
    // The middle point is above the ends, 20 against 24 with y growing downwards, so the mouth
    // turns down where the hot-air balloon's smiles.
    addMouth(face, c + Vec2{-6, 24}, c + Vec2{0, 20}, c + Vec2{6, 24}, 3);
    addFace(items, std::move(face), 1.5f);
    return items;
}

} // namespace

// Finds the smallest factor that any item needs on any side, then scales the whole list once about
// the cell's middle so the parts keep their places. It only ever shrinks: a picture that already
// has room is left as it is.
void fitInCell(std::vector<Item>& items, int width, int height)
{
    // A shadow's soft tail reaches this far past its offset, in shadow softnesses.
    constexpr float shadowOffsetY = 1.6f, shadowSoftness = 1.8f, tail = 1.6f, spare = 1;
    const Vec2 middle{width / 2.0f, height / 2.0f};
    float factor = 1;
    for (const Item& item : items) {
        const float rim = (item.look.outline ? rimWidth(ArtSet::Old) : 0) * item.look.scale;
        const float shadow = item.look.shadow ? (shadowOffsetY + tail * shadowSoftness) * item.look.scale : 0;
        const float reach = std::max(rim, shadow) + spare;
        const Box box = bounds(item.shape);
        // The reach is held fixed while the extent shrinks, so the factor is (room - reach) /
        // extent: room 88, extent 85 and reach 5.48 give about 0.97. An extent of zero or less
        // means the item does not cross to this side of the middle; skipping it also avoids
        // dividing by zero. The floor of 1 keeps the factor positive when the reach exceeds the
        // room.
        const auto fit = [&](float room, float extent) {
            if (extent > 0 && extent + reach > room)
                factor = std::min(factor, std::max(room - reach, 1.0f) / extent);
        };
        fit(middle.x, middle.x - box.x1);
        fit(middle.x, box.x2 - middle.x);
        fit(middle.y, middle.y - box.y1);
        fit(middle.y, box.y2 - middle.y);
    }
    if (factor < 1)
        scaleItems(items, middle, factor);
}

PictureDef stillPicture(const char* map, const char* cell, int width, int height, std::vector<Item> items)
{
    fitInCell(items, width, height);
    // The lab:: prefix matters: without it this call would find this very function and recurse
    // without end.
    return lab::stillPicture(map, cell, width, height, std::move(items));
}

CreatureArt starlingsArt()
{
    return lab::animatedCreature("sky_starlings", "sky_starlings", 160, 112, 4, 0.4, starlingsItems);
}

CreatureArt kiteArt()
{
    return {stillPicture("sky_kite", "sky_kite", 128, 128, kiteItems()), {}};
}

CreatureArt hotAirBalloonArt()
{
    return {stillPicture("sky_hotairballoon", "sky_hotairballoon", 128, 160, hotAirBalloonItems()), {}};
}

CreatureArt gliderArt()
{
    return {stillPicture("sky_glider", "sky_glider", 128, 192, gliderItems()), {}};
}

CreatureArt weatherBalloonArt()
{
    // Keep 128 by 176 in step with the ratio in weatherBalloon, or the picture will not match its
    // box.
    return {stillPicture("sky_weatherballoon", "sky_weatherballoon", 128, 176, weatherBalloonItems()), {}};
}

} // namespace art::sky

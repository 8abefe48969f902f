// The garden's first meals: seeds and bits of leaf the goo rolls over, aphids that
// waddle off, ants marching along their trails and the ladybird that eats aphids.
#include "content/tool/creature_kit.h"
#include "content/tool/outside_creatures.h"

#include <cmath>

namespace art::outside {

namespace {

using namespace creatures;

// A sunflower seed: a dark teardrop with pale stripes along it.
std::vector<Item> seedItems()
{
    const Rgba husk = hex(0x3d3631);
    const Rgba stripe = hex(0xe0d6c4);
    const Shape drop = blob({{120, 40}, {104, 24}, {72, 14}, {36, 18}, {10, 40}, {36, 62}, {72, 66}, {104, 56}});
    std::vector<Item> items = {{drop, Look{husk}.as(Finish::Dome).shadowed()}};
    for (float dy : {-14.0f, 0.0f, 14.0f}) {
        // The outer stripes bow and then close up towards the pointed end: for dy 14, squeeze is
        // 0.65, so the line runs 8.4, 9.1 and 5.6 below the middle. At dy 0 the stripe stays
        // straight.
        const float squeeze = 1 - std::fabs(dy) / 40;
        items.push_back(
            {polyline({{22, 40 + dy * 0.6f}, {64, 40 + dy * squeeze}, {108, 40 + dy * 0.4f}}, 4.5f), flatInk(stripe)});
    }
    items.push_back({ellipse({60, 26}, 26, 5, -4), shineNew(0.5f)});
    items.push_back({polyline({{42, 26}, {74, 24}}, 3), shineOld()});
    setWeight(items, 2.4f);
    return items;
}

// A scrap of fallen leaf, turned to autumn colours, its veins still showing.
std::vector<Item> leafItems()
{
    const Rgba leaf = hex(0xd8893a);
    const Shape outline =
        blob({{118, 48}, {100, 22}, {70, 10}, {40, 16}, {18, 34}, {14, 56}, {32, 76}, {62, 86}, {94, 76}});
    // The stalk comes first so that the leaf's outline, laid over it, hides its inner end at x 16.
    std::vector<Item> items = {
        {polyline({{16, 48}, {4, 54}}, 4), Look{hex(0x8a5424)}.as(Finish::Flat)},
        {outline, Look{leaf}.as(Finish::Satin).shadowed()},
    };
    const Look vein = flatInk(withAlpha(darker(leaf, 0.35f), 0.8f));
    items.push_back({polyline({{18, 48}, {62, 48}, {112, 48}}, 3), vein});
    // Each pair of side veins starts on the midrib and ends 16 further right, so they lean away
    // from the stalk at the left.
    for (float x : {40.0f, 62.0f, 84.0f}) {
        items.push_back({polyline({{x, 48}, {x + 16, 26}}, 2), vein});
        items.push_back({polyline({{x, 48}, {x + 16, 72}}, 2), vein});
    }
    // A brown spot: it has lain on the ground a while.
    items.push_back({circle({88, 32}, 7), flatInk(hex(0x9b5a26, 0.55f))});
    items.push_back({ellipse({58, 28}, 22, 6, -10), shineNew(0.4f)});
    items.push_back({polyline({{44, 30}, {66, 24}}, 3), shineOld()});
    setWeight(items, 2.4f);
    return items;
}

// An aphid: a soft green pear on thin legs, two little tubes at its back.
std::vector<Item> aphidItems(float phase)
{
    const Rgba green = hex(0xa8d46a);
    std::vector<Item> body;
    const Look legLook = Look{darker(green, 0.45f)}.as(Finish::Flat);
    // The legs go in before the body so that it covers their hips. Only the upper row is listed;
    // the 48 is the midline about which the lower row is mirrored, and it must match the y of the
    // body and head.
    addWalkingLegs(body, {{{84, 34}, 45, 15, 14, -20}, {{66, 30}, 90, 16, 14, 10}, {{48, 32}, 130, 15, 14, 15}}, 48, 20,
                   phase, 4, legLook);
    addFeelers(body, {108, 48}, 26, 22, 2.4f, legLook, phase);
    for (float side : {-1.0f, 1.0f})
        body.push_back(
            {polyline({{34, 48 + 14 * side}, {18, 48 + 20 * side}}, 6), Look{darker(green, 0.2f)}.as(Finish::Gloss)});
    // The body gets lower as it gets longer, by half as much, so it seems to swell rather than
    // grow. The head's circle takes no part, which keeps the eyes in place on it.
    const float breathe = 1.2f * wave(phase);
    body.push_back({unite({ellipse({60, 48}, 38 + breathe, 28 - breathe * 0.5f), circle({100, 48}, 16)}),
                    Look{green}.as(Finish::Dome).shadowed()});
    body.push_back({ellipse({54, 36}, 18, 6, -8), shineNew(0.55f)});
    body.push_back({ellipse({54, 37}, 10, 3.5f, -8), shineOld()});
    setWeight(body, 2.4f);
    // The face follows setWeight so that the body's weight is not laid on the eyes; addFace is
    // given its own value.
    addFace(body, eyesOnly({{104, 40}, {104, 56}, 7.5f, {0.7f, 0}, -0.4f, backwards}), 1.3f);
    return body;
}

// An ant: three beads of rust red, six legs in a quick trot, feelers out ahead.
std::vector<Item> antItems(float phase)
{
    const Rgba rust = hex(0xa63a22);
    const Rgba dark = darker(rust, 0.45f);
    std::vector<Item> body;
    const Look legLook = Look{dark}.as(Finish::Gloss);
    addWalkingLegs(body, {{{104, 42}, 50, 22, 22, -25}, {{96, 42}, 95, 20, 18, 15}, {{88, 42}, 135, 24, 20, 10}}, 48,
                   22, phase, 4.5f, legLook);
    addFeelers(body, {144, 48}, 30, 24, 3, legLook, phase);
    const Look shell = Look{rust}.as(Finish::Gloss).shadowed();
    body.push_back({ellipse({44, 48}, 31, 23), shell});
    // The dark waist bridges the gap between two beads: the rear one ends at x 75 and the middle
    // one starts at 77, while this circle spans 69.5 to 82.5.
    body.push_back({circle({76, 48}, 6.5f), Look{dark}.as(Finish::Gloss)});
    body.push_back({ellipse({96, 48}, 19, 11), shell});
    // The jaws start inside the head's circle and are added before it, so the head hides their
    // roots.
    for (float side : {-1.0f, 1.0f})
        body.push_back({polyline({{146, 48 + 8 * side}, {158, 48 + 9 * side}, {162, 48 + 3 * side}}, 3.5f),
                        Look{dark}.as(Finish::Flat)});
    body.push_back({circle({134, 48}, 17), shell});
    const Look band = flatInk(withAlpha(dark, 0.5f));
    for (float x : {34.0f, 48.0f})
        body.push_back({polyline({{x, 28}, {x - 3, 48}, {x, 68}}, 2.2f), band});
    body.push_back({ellipse({38, 36}, 14, 5, -12), shineNew(0.55f)});
    body.push_back({ellipse({38, 37}, 8, 3, -12), shineOld()});
    body.push_back({ellipse({128, 39}, 7, 3.5f, -20), shineNew(0.5f)});
    setWeight(body, 2.5f);
    addFace(body, eyesOnly({{138, 41}, {138, 55}, 6.5f, {0.8f, 0}, 0, backwards}), 1.3f);
    return body;
}

// A ladybird: a glossy red dome with black spots, a black head with white cheeks.
std::vector<Item> ladybirdItems(float phase)
{
    const Rgba red = hex(0xe2352b);
    const Rgba black = hex(0x1f1a1c);
    std::vector<Item> body;
    const Look legLook = Look{black}.as(Finish::Flat);
    addWalkingLegs(body, {{{82, 30}, 55, 14, 12, -20}, {{62, 30}, 95, 14, 12, 10}, {{42, 30}, 130, 14, 12, 10}}, 56, 16,
                   phase, 4.5f, legLook);
    // The parts go from front to back, each overlapping the one before: head, then collar with its
    // cheeks, then the red dome. Reordering them would bring the hidden edges out on top.
    body.push_back({circle({110, 56}, 15), Look{black}.as(Finish::Dome).shadowed()});
    body.push_back({ellipse({96, 56}, 14, 27), Look{black}.as(Finish::Dome).shadowed()});
    for (float side : {-1.0f, 1.0f})
        body.push_back({ellipse({99, 56 + 15 * side}, 6, 7), flatInk(hex(0xf6f1e8))});
    body.push_back({ellipse({56, 56}, 44, 42), Look{red}.as(Finish::Dome).shadowed()});
    body.push_back({polyline({{98, 56}, {14, 56}}, 3), flatInk(darker(red, 0.6f))});
    const Look spot = flatInk(black);
    // Six spots are pairs mirrored about y 56, such as 36 and 76. The seventh, at x 84, sits on
    // the seam and is picked out by that x to be drawn smaller, so moving it means changing the
    // test too.
    for (Vec2 at : {Vec2{72, 36}, Vec2{72, 76}, Vec2{44, 30}, Vec2{44, 82}, Vec2{34, 50}, Vec2{34, 62}, Vec2{84, 56}})
        body.push_back({circle(at, at.x == 84 ? 7.0f : 8.5f), spot});
    body.push_back({ellipse({50, 30}, 20, 8, -20), shineNew(0.7f)});
    body.push_back({ellipse({50, 30}, 11, 4, -20), shineOld()});
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{114, 48}, {114, 64}, 7, {0.8f, 0}, 0, backwards}), 1.3f);
    return body;
}

} // namespace

// The bend is added to the upper part's angle, so 45 degrees with a bend of -20 gives a lower part
// at 25. Side -1 negates both angles, which turns the leg to the upper side of the picture. The
// hip is used as given: a caller that wants the lower side must mirror it first.
void addLeg(std::vector<Item>& items, const Leg& leg, float side, float thickness, const Look& look)
{
    const Vec2 knee = around(leg.hip, leg.upper, side * leg.degrees);
    const Vec2 foot = around(knee, leg.lower, side * (leg.degrees + leg.bend));
    items.push_back({polyline({leg.hip, knee, foot}, thickness), look});
}

// Draws both rows of legs from the upper one. The swing is added before addLeg applies the side,
// so a larger angle carries a leg towards the tail in either row.
void addWalkingLegs(std::vector<Item>& items, const std::vector<Leg>& upperLegs, float midY, float swing, float phase,
                    float thickness, const Look& look)
{
    for (float side : {-1.0f, 1.0f}) {
        for (std::size_t k = 0; k < upperLegs.size(); ++k) {
            // A copy, so that neither the swing nor the mirrored hip carries over into the other
            // row or the next frame.
            Leg leg = upperLegs[k];
            // Neighbouring legs fall into opposite groups, and so do the two legs of a pair. With
            // three pairs the upper row is 0, 1, 0 and the lower 1, 0, 1: the front and back legs
            // of one side step with the middle leg of the other.
            const int tripod = static_cast<int>((k + (side > 0 ? 1 : 0)) % 2);
            leg.degrees += swing * wave(phase + 0.5f * static_cast<float>(tripod));
            // Reflects the hip about the midline: with midY 48, a hip at y 34 goes to 62.
            if (side > 0)
                leg.hip.y = 2 * midY - leg.hip.y;
            addLeg(items, leg, side, thickness, look);
        }
    }
}

void addFeelers(std::vector<Item>& items, Vec2 head, float reach, float spread, float thickness, const Look& look,
                float phase)
{
    for (float side : {-1.0f, 1.0f}) {
        // The sway is multiplied by the side below, so a positive one spreads a feeler outwards.
        // The quarter step of phase between the two keeps them from opening and closing in unison.
        const float sway = 3 * wave(phase + (side > 0 ? 0.25f : 0));
        const Vec2 mid = head + Vec2{reach * 0.55f, side * (spread * 0.3f + sway)};
        const Vec2 tip = head + Vec2{reach, side * (spread + sway)};
        items.push_back({polyline({head, mid, tip}, thickness), look});
    }
}

CreatureArt seedArt()
{
    return {lab::stillPicture("outside_seed", 128, 80, seedItems()), std::nullopt};
}

CreatureArt leafArt()
{
    std::vector<Item> leaf = leafItems();
    // The point {64, 48} is the middle of the 128 by 96 cell on the next line, so the two must
    // change together.
    creatures::scaleItems(leaf, {64, 48}, kFitInCell);
    return {lab::stillPicture("outside_leaf", 128, 96, std::move(leaf)), std::nullopt};
}

CreatureArt aphidArt()
{
    // The cell's size is written twice, here and as template arguments of the fitting, and the two
    // must agree; the same holds for the other animated kinds.
    return lab::animatedCreature("outside_aphid", "outside_aphid", 136, 96, 4, 0.6, fittedInCell<aphidItems, 136, 96>);
}

CreatureArt antArt()
{
    return lab::animatedCreature("outside_ant", "outside_ant", 176, 96, 4, 0.35, fittedInCell<antItems, 176, 96>);
}

CreatureArt ladybirdArt()
{
    return lab::animatedCreature("outside_ladybird", "outside_ladybird", 128, 112, 4, 0.5,
                                 fittedInCell<ladybirdItems, 128, 112>);
}

// Builds the whole list anew at each call, so the caller may move the pictures out of it.
std::vector<CreatureArt> creatureArt()
{
    return {seedArt(),      leafArt(), aphidArt(),  antArt(),   ladybirdArt(),
            woodlouseArt(), wormArt(), beetleArt(), spiderArt()};
}

} // namespace art::outside

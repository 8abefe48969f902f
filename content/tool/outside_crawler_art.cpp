// The garden's bigger crawlers: the woodlouse under its plates, the earthworm, and
// the two dangers, the ground beetle that hunts and the spider that patrols its round.
#include "content/tool/creature_kit.h"
#include "content/tool/outside_creatures.h"

#include <cmath>

namespace art::outside {

namespace {

using namespace creatures;

// A woodlouse: a slate-grey oval of overlapping plates on a fringe of little legs.
std::vector<Item> woodlouseItems(float phase)
{
    const Rgba slate = hex(0x8c929e);
    const Vec2 c{78, 52};
    std::vector<Item> body;
    const Look legLook = Look{hex(0xc7c1b8)}.as(Finish::Flat);
    std::vector<Leg> legs;
    // Seven hips from x 118 back to 40 follow the curve of the shell: y is 22 at the middle leg
    // and 26.5 at either end. The angles fan from 60 to 120 degrees, so the front legs point ahead
    // and the last ones behind.
    for (int k = 0; k < 7; ++k)
        legs.push_back({{118.0f - 13 * k, 22 + std::fabs(static_cast<float>(k) - 3) * 1.5f}, 60.0f + 10 * k, 9, 7, 10});
    addWalkingLegs(body, legs, c.y, 14, phase, 3.5f, legLook);
    addFeelers(body, {142, 52}, 16, 30, 3, Look{darker(slate, 0.4f)}.as(Finish::Flat), phase);
    for (float side : {-1.0f, 1.0f})
        body.push_back(
            {polyline({{18, 52 + 8 * side}, {6, 52 + 14 * side}}, 4), Look{darker(slate, 0.3f)}.as(Finish::Flat)});
    // Added after the legs, feelers and tail prongs, so that the shell covers their roots.
    body.push_back({ellipse(c, 64, 37), Look{slate}.as(Finish::Dome).shadowed()});
    const Look seam = flatInk(withAlpha(darker(slate, 0.45f), 0.7f));
    for (int k = 0; k < 7; ++k) {
        const float x = 30 + 14.5f * k;
        // Half the oval's height at this x, less 3 so that the seam stops short of the rim. For
        // the first seam, x 30 lies 48 from the centre, which gives about 24.5 and then 21.5. The
        // max keeps the square root from a negative number should a seam be moved beyond the
        // oval's 64.
        const float h = 37 * std::sqrt(std::max(0.0f, 1 - ((x - c.x) / 64) * ((x - c.x) / 64))) - 3;
        body.push_back({polyline({{x + 3, c.y - h}, {x - 3, c.y}, {x + 3, c.y + h}}, 2.4f), seam});
    }
    body.push_back({ellipse({140, 52}, 12, 18), Look{darker(slate, 0.15f)}.as(Finish::Dome)});
    body.push_back({ellipse({66, 30}, 30, 7, -4), shineNew(0.5f)});
    body.push_back({ellipse({66, 31}, 16, 3.5f, -4), shineOld()});
    setWeight(body, 2.6f);
    addFace(body, eyesOnly({{142, 44}, {142, 60}, 6, {0.8f, 0}, -0.2f, backwards}), 1.3f);
    return body;
}

// An earthworm: a pink ringed tube that wriggles along, its saddle band a third of the
// way back from its head.
std::vector<Item> wormItems(float phase)
{
    const Rgba pink = hex(0xe69a94);
    constexpr int steps = 24;
    constexpr float head = 208, tail = 16, mid = 32;
    std::vector<Vec2> spine;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the body strays by up to
        // 6.6 times the wave while head and tail stay at y 32. Subtracting the phase makes the
        // crests travel from tail to head.
        spine.push_back({tail + (head - tail) * t, mid + 11 * t * (1 - t) * 4 * wave(1.2f * t - phase) * 0.6f});
    }
    std::vector<Item> body = {{polyline(spine, 28), Look{pink}.as(Finish::Gloss).shadowed()}};
    const Look ring = flatInk(withAlpha(darker(pink, 0.3f), 0.55f));
    // Each ring takes its direction from the points on either side of it, so the loop must stay
    // off both ends of the spine.
    for (int i = 2; i < steps - 1; ++i) {
        const Vec2 at = spine[i];
        const Vec2 along = spine[i + 1] - spine[i - 1];
        const float l = std::max(length(along), 0.001f);
        // The spine's direction turned by a right angle and cut to 11, so a ring is 22 long and
        // stays within the tube's width of 28. The floor on the length avoids a division by zero
        // if two points coincide.
        const Vec2 across{-along.y / l * 11, along.x / l * 11};
        body.push_back({polyline({at - across, at + across}, 1.8f), ring});
    }
    // Whole-number division picks points 14 to 17, x 128 to 152. The band is as thick as the body
    // and comes after the rings, so it covers those beneath it.
    const std::vector<Vec2> saddle(spine.begin() + steps * 3 / 5, spine.begin() + steps * 3 / 4);
    body.push_back({polyline(saddle, 28), Look{hex(0xd27474)}.as(Finish::Gloss).bare()});
    // A copy of the spine without its three points at either end, raised by 7 to lie along the
    // upper part of the tube; the spine itself must stay unmoved for the nose below.
    std::vector<Vec2> sheen(spine.begin() + 3, spine.end() - 3);
    for (Vec2& p : sheen)
        p.y -= 7;
    body.push_back({polyline(sheen, 4), shineNew(0.45f)});
    body.push_back({polyline({sheen[2], sheen[6]}, 3), shineOld()});
    setWeight(body, 2.4f);
    // The face is placed from the last point of the spine, so it follows if the head is moved.
    const Vec2 nose = spine.back();
    std::vector<Item> face;
    addEyes(face, {nose + Vec2{-6, -6}, nose + Vec2{-6, 6}, 5, {0.8f, 0}, 0, backwards});
    addBlush(face, nose + Vec2{-16, -11}, 4);
    addBlush(face, nose + Vec2{-16, 11}, 4);
    addFace(body, std::move(face), 1.2f);
    return body;
}

// A ground beetle: a dark bronze-green shield on six strong legs, jaws open, a scowl.
std::vector<Item> beetleItems(float phase)
{
    const Rgba shell = hex(0x2f5a45);
    const Rgba black = hex(0x1d2421);
    std::vector<Item> body;
    const Look legLook = Look{black}.as(Finish::Gloss).shadowed();
    addWalkingLegs(body, {{{124, 46}, 50, 22, 22, -30}, {{104, 44}, 95, 20, 18, 15}, {{84, 44}, 130, 22, 20, 12}}, 64,
                   14, phase, 6.5f, legLook);
    addFeelers(body, {152, 64}, 22, 30, 3, Look{black}.as(Finish::Flat), phase);
    const Look jaw = Look{black}.as(Finish::Gloss);
    for (float side : {-1.0f, 1.0f})
        body.push_back({polyline({{150, 64 + 10 * side}, {166, 64 + 13 * side}, {172, 64 + 4 * side}}, 5.5f), jaw});
    // From here the parts run from head to shield, each overlapping the one ahead. The head also
    // hides the roots of the jaws and feelers added before it.
    body.push_back({circle({148, 64}, 15), Look{black}.as(Finish::Gloss).shadowed()});
    body.push_back({ellipse({126, 64}, 17, 30), Look{darker(shell, 0.25f)}.as(Finish::Gloss).shadowed()});
    body.push_back({ellipse({66, 64}, 56, 38), Look{shell}.as(Finish::Gloss).shadowed()});
    body.push_back({polyline({{120, 64}, {12, 64}}, 3), flatInk(darker(shell, 0.6f))});
    const Look groove = flatInk(withAlpha(darker(shell, 0.4f), 0.6f));
    // No groove has dy 0, since the seam already runs there. The factors make each line bulge in
    // the middle: for dy 28 it lies 25.2, 32.2 and then 19.6 from the seam.
    for (float dy : {-28.0f, -14.0f, 14.0f, 28.0f})
        body.push_back({polyline({{112, 64 + dy * 0.9f}, {66, 64 + dy * 1.15f}, {22, 64 + dy * 0.7f}}, 1.8f), groove});
    // The sheen of a beetle's back: a violet glint beside the green.
    body.push_back({ellipse({64, 36}, 30, 8, -6), Look{hex(0xb59cf0, 0.35f)}.as(Finish::Flat).bare().in(Only::New)});
    body.push_back({ellipse({62, 34}, 24, 6, -6), shineNew(0.6f)});
    body.push_back({ellipse({62, 34}, 13, 3.5f, -6), shineOld()});
    setWeight(body, 2.8f);
    addFace(body, eyesOnly({{150, 55}, {150, 73}, 6.5f, {0.8f, 0}, 0.8f, backwards}), 1.4f);
    return body;
}

// A garden spider: a round brown body marked with a pale cross, eight long legs that
// creep in turn, and a row of watchful eyes.
std::vector<Item> spiderItems(float phase)
{
    const Rgba brown = hex(0x7a4c2a);
    const Rgba dark = darker(brown, 0.45f);
    std::vector<Item> body;
    const Look legLook = Look{dark}.as(Finish::Gloss).shadowed();
    // With four pairs, alternate legs of a row still move together, against their partners across
    // the body. At rest the front upper leg goes from its hip at -30 degrees to a knee near (156,
    // 70), then at -5 to a foot near (186, 67), close to the side of the 192 wide cell; longer
    // legs need that checked.
    addWalkingLegs(body,
                   {{{128, 86}, 30, 32, 30, -25},
                    {{126, 84}, 65, 32, 30, -10},
                    {{118, 84}, 110, 32, 30, 15},
                    {{110, 86}, 145, 32, 30, 25}},
                   96, 10, phase, 6, legLook);
    const Look band = flatInk(withAlpha(hex(0xf1e0c0), 0.9f));
    body.push_back({ellipse({70, 96}, 46, 40), Look{brown}.as(Finish::Gloss).shadowed()});
    // The two bars are united into one shape because the colour is slightly see-through: laid
    // separately, they would show a denser square where they cross.
    body.push_back({unite({polyline({{34, 96}, {100, 96}}, 6), polyline({{66, 78}, {66, 114}}, 6)}), band});
    for (Vec2 at : {Vec2{44, 76}, Vec2{44, 116}, Vec2{88, 78}, Vec2{88, 114}})
        body.push_back({circle(at, 4.5f), band});
    body.push_back({ellipse({128, 96}, 24, 21), Look{darker(brown, 0.15f)}.as(Finish::Gloss).shadowed()});
    for (float side : {-1.0f, 1.0f})
        body.push_back({ellipse({152, 96 + 6 * side}, 6, 4.5f), Look{dark}.as(Finish::Gloss)});
    body.push_back({ellipse({62, 72}, 22, 8, -12), shineNew(0.5f)});
    body.push_back({ellipse({62, 72}, 12, 4, -12), shineOld()});
    setWeight(body, 3);
    std::vector<Item> face;
    addEyes(face, {{138, 88}, {138, 104}, 7.5f, {0.8f, 0}, 0.7f, backwards});
    // The small eyes are mirrored about y 96 like the large pair, and they join the face rather
    // than the body, so setWeight above does not reach them.
    for (Vec2 at : {Vec2{128, 80}, Vec2{128, 112}, Vec2{146, 82}, Vec2{146, 110}})
        face.push_back({circle(at, 3), Look{ink}.as(Finish::Dome).bare()});
    addFace(body, std::move(face), 1.5f);
    return body;
}

} // namespace

CreatureArt woodlouseArt()
{
    return lab::animatedCreature("outside_woodlouse", "outside_woodlouse", 160, 104, 4, 0.7,
                                 fittedInCell<woodlouseItems, 160, 104>);
}

CreatureArt wormArt()
{
    return lab::animatedCreature("outside_worm", "outside_worm", 224, 64, 4, 1.2, fittedInCell<wormItems, 224, 64>);
}

CreatureArt beetleArt()
{
    return lab::animatedCreature("outside_beetle", "outside_beetle", 176, 128, 4, 0.45,
                                 fittedInCell<beetleItems, 176, 128>);
}

CreatureArt spiderArt()
{
    return lab::animatedCreature("outside_spider", "outside_spider", 192, 192, 4, 0.8,
                                 fittedInCell<spiderItems, 192, 192>);
}

} // namespace art::outside

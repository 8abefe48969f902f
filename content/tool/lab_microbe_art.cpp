// The laboratory's smallest life: spores drifting, bacteria and paramecia that swim
// off when the goo comes near, and the amoeba that hunts them all.
#include "content/tool/creature_kit.h"
#include "content/tool/lab_creatures.h"

#include <cmath>

namespace art::lab {

namespace {

using namespace creatures;

// A spore: a mint puffball with a soft fringe of bumps, too small to do anything but
// float about and be eaten.
std::vector<Item> sporeItems()
{
    const Vec2 c{64, 64};
    const Rgba mint = hex(0x8fdcb4);
    std::vector<Shape> parts{circle(c, 41)};
    // Fourteen bumps on a circle of radius 40 have centres about 17.8 apart, less than their width
    // of 19, so neighbours overlap and the fringe is unbroken. Fewer or smaller bumps would open
    // gaps. They reach 49.5 from the centre, which leaves about 14 pixels to the cell's side.
    constexpr int bumps = 14;
    for (int i = 0; i < bumps; ++i)
        parts.push_back(circle(around(c, 40, 360.0f * i / bumps + 8), 9.5f));
    std::vector<Item> body = {{unite(parts), Look{mint}.as(Finish::Dome).shadowed()}};
    for (float degrees : {200.0f, 245.0f, 290.0f, 335.0f, 25.0f, 160.0f})
        body.push_back({circle(around(c, 31, degrees), 3.2f), flatInk(withAlpha(darker(mint, 0.3f), 0.45f))});
    body.push_back({ellipse(c + Vec2{-19, -23}, 12, 6, -35), shineNew(0.65f)});
    body.push_back({ellipse(c + Vec2{-20, -23}, 7, 3.5f, -35), shineOld()});
    // The weight is set while the list holds the body alone; the face is added afterwards with its
    // own figure.
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {c + Vec2{-12, 0}, c + Vec2{12, 0}, 10, {0.25f, 0.35f}});
    addMouth(face, c + Vec2{-6, 17}, c + Vec2{0, 22}, c + Vec2{6, 17}, 3);
    addBlush(face, c + Vec2{-25, 14}, 6);
    addBlush(face, c + Vec2{25, 14}, 6);
    addFace(body, std::move(face), 1.5f);
    return body;
}

// A bacterium: a lime rod with a whipping tail, swimming off with worried eyes.
std::vector<Item> bacteriumItems(float phase)
{
    const Rgba lime = hex(0x9fd45b);
    std::vector<Vec2> tail;
    constexpr int tailSteps = 16;
    // Seventeen points, so that t runs from 0 to 1 with both ends included. The sideways swing is
    // multiplied by t: the root stays fixed at (38, 40) and the tip at x = 11 swings furthest. The
    // root lies inside the rod, which is drawn later and hides the join.
    for (int i = 0; i <= tailSteps; ++i) {
        const float t = static_cast<float>(i) / tailSteps;
        tail.push_back({38 - 27 * t, 40 + 9 * t * wave(1.6f * t - phase)});
    }
    std::vector<Item> body = {{polyline(tail, 4.5f), Look{darker(lime, 0.25f)}.as(Finish::Flat).shadowed()}};
    const Look hair = Look{darker(lime, 0.35f)}.as(Finish::Flat).bare();
    // Five hairs above, at x = 54 to 118, and five below, set 8 pixels further on so that the rows
    // alternate. Their roots at y = 19 and 61 lie inside the rod and are covered by it.
    for (float x = 54; x < 132; x += 16) {
        // Dividing x by 64 puts neighbouring hairs a quarter apart in the wave's argument, so the
        // sway runs along the body. The lower row takes it with the opposite sign.
        const float sway = 2 * wave(phase + x / 64);
        body.push_back({polyline({{x, 19}, {x + 2 + sway, 11}}, 1.8f), hair});
        body.push_back({polyline({{x + 8, 61}, {x + 10 - sway, 69}}, 1.8f), hair});
    }
    // As the rod grows longer it grows thinner by half as much, so it seems to stretch rather than
    // change size.
    const float squash = 1.2f * wave(phase);
    body.push_back({roundRect({90, 40}, 56 + squash, 23 - squash * 0.5f, 23), Look{lime}.as(Finish::Gloss).shadowed()});
    const Look spot = flatInk(withAlpha(darker(lime, 0.3f), 0.45f));
    body.push_back({ellipse({62, 34}, 7, 4, 10), spot});
    body.push_back({ellipse({82, 50}, 6, 3.5f, -15), spot});
    body.push_back({ellipse({101, 29}, 5, 3, 5), spot});
    body.push_back({roundRect({86, 26}, 40, 4, 4), shineNew(0.45f)});
    body.push_back({polyline({{48, 28}, {66, 25}}, 3), shineOld()});
    setWeight(body, 2.6f);
    addFace(body, eyesOnly({{124, 31}, {124, 49}, 8.5f, {0.8f, 0}, 0, backwards}), 1.4f);
    return body;
}

// A paramecium: a translucent slipper fringed with beating hairs, its insides on show.
Shape parameciumOutline()
{
    // The order of the points matters: from the right-hand end they go up and back along the top,
    // then return underneath. addCilia takes the outward side from this direction, so a reversed
    // list would turn the hairs inwards.
    return blob({{152, 48},
                 {146, 30},
                 {128, 16},
                 {100, 11},
                 {70, 12},
                 {44, 17},
                 {24, 28},
                 {14, 46},
                 {18, 64},
                 {34, 77},
                 {60, 85},
                 {88, 86},
                 {108, 80},
                 {120, 72},
                 {134, 70},
                 {148, 62}});
}

// Plants a hair at every fourth point of the finished outline, so the number of hairs follows from
// how many points the outline has.
void addCilia(std::vector<Item>& items, const Shape& outline, float phase)
{
    constexpr int every = 4;
    constexpr float reach = 11;
    const Look hair = flatInk(hex(0x3f97b3, 0.9f));
    const std::vector<Vec2>& p = outline.points;
    for (std::size_t i = 0; i < p.size(); i += every) {
        // The direction of the outline here is taken from the point before to the point after,
        // wrapping at the ends. The size is added before the 1 is taken off because the index is
        // unsigned and would wrap round at i = 0.
        const Vec2 along = p[(i + 1) % p.size()] - p[(i + p.size() - 1) % p.size()];
        const float l = length(along);
        // Neighbours that coincide give no direction, and going on would divide by zero.
        if (l <= 0)
            continue;
        // The outline runs anticlockwise on screen, so this points outwards; the beat
        // travels round it.
        const Vec2 out{-along.y / l, along.x / l};
        // Hairs are four points apart, so the next one is an eighth further on in the wave's
        // argument. The tilt is in radians and turns the outward direction before it is stretched
        // to the hair's length.
        const float tilt = 0.5f * wave(static_cast<float>(i) / (8 * every) - phase);
        const float c = std::cos(tilt), s = std::sin(tilt);
        const Vec2 tip = p[i] + Vec2{out.x * c - out.y * s, out.x * s + out.y * c} * reach;
        items.push_back({polyline({p[i], tip}, 2.4f), hair});
    }
}

std::vector<Item> parameciumItems(float phase)
{
    const Shape outline = parameciumOutline();
    std::vector<Item> body;
    // The hairs go in before the body, which then covers their roots.
    addCilia(body, outline, phase);
    body.push_back({outline, Look{hex(0x8ad6ea, 0.88f)}.as(Finish::Gloss).rimmed(hex(0x2f7f99)).shadowed()});
    body.push_back({ellipse({84, 42}, 17, 10, -8), Look{hex(0x4c9fc8, 0.7f)}.as(Finish::Dome).bare()});
    body.push_back({polyline({{66, 73}, {96, 67}, {124, 67}}, 5), flatInk(hex(0x3d93b3, 0.55f))});
    body.push_back({circle({56, 56}, 6), flatInk(hex(0xf48fb1, 0.55f))});
    body.push_back({circle({104, 52}, 4.5f), flatInk(hex(0xf6b45a, 0.6f))});
    body.push_back({circle({44, 36}, 4), flatInk(hex(0x8fd46a, 0.6f))});
    // The star-shaped pump at the back, open and shut as the hairs beat.
    const float pump = 4 + 1.2f * wave(phase);
    body.push_back({star({30, 52}, pump + 3, pump * 0.6f, 6, 0.5f), flatInk(hex(0xeefaff, 0.75f))});
    body.push_back({roundRect({90, 22}, 34, 3.5f, 3.5f, -3), shineNew(0.5f)});
    body.push_back({polyline({{62, 24}, {84, 20}}, 3), shineOld()});
    setWeight(body, 2.6f);
    // The face is added before the scaling below, so the eyes shrink and move together with the
    // body.
    addFace(body, eyesOnly({{127, 38}, {127, 58}, 9.5f, {0.85f, 0.1f}, 0, backwards}), 1.4f);
    // Drawn larger than its cell, and brought in so that its hairs fit.
    scaleItems(body, {84, 48}, 0.86f);
    return body;
}

// An amoeba: a lilac blob that never keeps one shape, reaching out with its arms for
// anything smaller; its last meal still shows inside it.
Shape amoebaOutline(Vec2 c, float phase)
{
    constexpr float armDegrees[] = {15, 85, 150, 215, 290};
    constexpr int points = 36;
    std::vector<Vec2> through;
    // One point every 10 degrees. Its radius is a base near 56 with a slight ripple, plus what the
    // arms add there.
    for (int i = 0; i < points; ++i) {
        const float degrees = 360.0f * i / points;
        float r = 56 + 2 * wave(3 * degrees / 360 + phase);
        for (std::size_t arm = 0; arm < std::size(armDegrees); ++arm) {
            // The arms are 0.23 apart in phase, so they stretch and draw back at different
            // moments.
            const float reach = 16 + 10 * wave(phase + 0.23f * static_cast<float>(arm));
            // The remainder gives the shorter way round, between -180 and 180 degrees, then in
            // units of 0.42 radians. For the point at 350 degrees and the arm at 15 it gives -25
            // degrees, about -1.04 units, and that point gets about a third of the arm's reach.
            // Without the wrap the difference would be 335 degrees and the arm would be cut off on
            // one side.
            const float off = std::remainder(degrees - armDegrees[arm], 360.0f) * pi / 180 / 0.42f;
            r += reach * std::exp(-off * off);
        }
        through.push_back(around(c, r, degrees));
    }
    return blob(through);
}

std::vector<Item> amoebaItems(float phase)
{
    const Vec2 c{96, 94};
    const Shape outline = amoebaOutline(c, phase);
    // Copied from the finished outline, so the darker inside follows the arms in the same phase.
    Shape inner = outline;
    inner.inflate = -11;
    // The rod in the pale bubble has the bacterium's own lime, 0x9fd45b; a change to one calls for
    // the same change to the other.
    std::vector<Item> body = {
        {outline, Look{hex(0xc6a4f2, 0.85f)}.as(Finish::Gloss).rimmed(hex(0x5d3f92)).shadowed()},
        {inner, flatInk(hex(0xa27fdc, 0.3f))},
        {circle(c + Vec2{30, 34}, 15), Look{hex(0x8658c6, 0.85f)}.as(Finish::Dome).bare()},
        {circle(c + Vec2{33, 31}, 5), flatInk(hex(0x5b3494, 0.8f))},
        {circle(c + Vec2{-30, 32}, 12.5f), flatInk(hex(0xffffff, 0.3f))},
        {roundRect(c + Vec2{-30, 32}, 8, 4, 4, 30), Look{hex(0x9fd45b, 0.9f)}.as(Finish::Flat)},
    };
    const Look grain = flatInk(hex(0x7d55b8, 0.5f));
    // The grains drift sideways alone, and their own x shifts the phase, so they do not move as
    // one sheet.
    for (Vec2 at : {Vec2{-44, -6}, Vec2{-36, 12}, Vec2{40, -8}, Vec2{46, 10}, Vec2{-8, 44}, Vec2{10, 50},
                    Vec2{-22, -34}, Vec2{24, -36}, Vec2{52, 30}})
        body.push_back({circle(c + at + Vec2{1.5f * wave(phase + at.x / 50), 0}, 2.4f), grain});
    body.push_back({ellipse(c + Vec2{-30, -38}, 14, 7, -35), shineNew(0.55f)});
    body.push_back({ellipse(c + Vec2{-30, -38}, 8, 4, -35), shineOld()});
    setWeight(body, 3);
    std::vector<Item> face;
    addEyes(face, {c + Vec2{-15, -12}, c + Vec2{15, -12}, 13, {0.2f, 0.3f}, 0.35f});
    addMouth(face, c + Vec2{-17, 9}, c + Vec2{0, 25}, c + Vec2{17, 9}, 4);
    addFace(body, std::move(face), 1.6f);
    return body;
}

} // namespace

CreatureArt sporeArt()
{
    return {stillPicture("lab_spore", "spore", 128, 128, sporeItems()), std::nullopt};
}

CreatureArt bacteriumArt()
{
    // The function itself is handed over, not a finished list, because the drawing depends on the
    // phase.
    return animatedCreature("lab_bacterium", "bacterium", 160, 80, 4, 0.5, bacteriumItems);
}

CreatureArt parameciumArt()
{
    // Before scaling, the lowest hairs reach about y = 97 in a cell 96 high; drawn in to 0.86
    // round y = 48 they end near 90.
    return animatedCreature("lab_paramecium", "paramecium", 160, 96, 4, 0.45, parameciumItems);
}

CreatureArt amoebaArt()
{
    return animatedCreature("lab_amoeba", "amoeba", 192, 192, 4, 2.4, amoebaItems);
}

} // namespace art::lab

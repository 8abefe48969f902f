// The laboratory's larger life: the dust mite that hunts, the tardigrade that grazes,
// and the white blood cell that patrols.
#include "content/tool/creature_kit.h"
#include "content/tool/lab_creatures.h"

#include <cmath>

namespace art::lab {

namespace {

using namespace creatures;

// A dust mite from above: a plump tan body on eight jointed legs, stepping in two
// alternate sets, pincers at the front and a frown.
void addMiteLegs(std::vector<Item>& items, Vec2 c, float phase)
{
    const Look leg = Look{hex(0xb98a52)}.as(Finish::Gloss).shadowed();
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < 4; ++k) {
            // Hips lie 18 apart, from 26 behind the centre to 28 ahead of it, and 24 to the side.
            // That is inside the 44 x 34 body ellipse, so the body, drawn later, hides the roots.
            const Vec2 hip{c.x - 26 + 18 * k, c.y + 24 * side};
            // Adding the side to k before taking the remainder puts neighbouring legs, and legs
            // facing each other, half a cycle apart. On one side legs 0 and 2 swing together while
            // 1 and 3 swing the other way.
            const float step = 16 * wave(phase + 0.5f * static_cast<float>((k + (side > 0)) % 2));
            // From back to front the legs point at 135, 105, 75 and 45 degrees, plus the step;
            // multiplying by side mirrors them. The bend then takes the hindmost foot on to 160
            // degrees and the foremost to 20.
            const float out = (135 - 30 * k + step) * side;
            const float bend = (k < 2 ? 25.0f : -25.0f) * side;
            const Vec2 knee = around(hip, 16, out);
            items.push_back({polyline({hip, knee, around(knee, 13, out + bend)}, 6.5f), leg});
        }
    }
}

std::vector<Item> dustMiteItems(float phase)
{
    const Vec2 c{76, 62};
    const Rgba tan = hex(0xe8c994);
    std::vector<Item> body;
    // Legs, pincers, head and bristles go in before the body, so that later items cover the inner
    // ends of earlier ones.
    addMiteLegs(body, c, phase);
    const Look pincer = Look{hex(0x8a5a2e)}.as(Finish::Flat);
    body.push_back({polyline({{132, 56}, {143, 53}, {146, 58}}, 4), pincer});
    body.push_back({polyline({{132, 68}, {143, 71}, {146, 66}}, 4), pincer});
    body.push_back({ellipse({124, 62}, 14, 12), Look{darker(tan, 0.12f)}.as(Finish::Dome).shadowed()});
    const Look bristle = flatInk(hex(0x6b4a2a));
    // 180 degrees is the tail end: five bristles bunch there and two pairs sit along the sides,
    // leaving the head end bare.
    for (float t : {150.0f, 165.0f, 180.0f, 195.0f, 210.0f, 120.0f, 240.0f, 100.0f, 260.0f}) {
        const float a = t * pi / 180;
        const Vec2 edge = c + Vec2{44 * std::cos(a), 34 * std::sin(a)};
        // An ellipse's normal is not its radius direction, so it is worked out from the two
        // half-axes and scaled to length 1 below. At 180 degrees it becomes (-1, 0), and the
        // bristle runs from x = 34 to x = 24 across the edge at 32.
        const Vec2 normal{std::cos(a) / 44, std::sin(a) / 34};
        const Vec2 out = normal * (1 / length(normal));
        body.push_back({polyline({edge - out * 2, edge + out * 8}, 1.8f), bristle});
    }
    body.push_back({ellipse(c, 44, 34), Look{tan}.as(Finish::Dome).shadowed()});
    const Look groove = flatInk(withAlpha(darker(tan, 0.35f), 0.55f));
    for (float x : {58.0f, 84.0f}) {
        // Half the body's height at this x, less 6 so that the groove stops short of the edge:
        // about 25 at x = 58 and 27.4 at x = 84. An x more than 44 from the centre would take the
        // root of a negative number.
        const float h = 34 * std::sqrt(1 - ((x - c.x) / 44) * ((x - c.x) / 44)) - 6;
        body.push_back({polyline({{x + 3, c.y - h}, {x - 4, c.y}, {x + 3, c.y + h}}, 2.4f), groove});
    }
    body.push_back({ellipse({62, 42}, 14, 6, -15), shineNew(0.5f)});
    body.push_back({ellipse({62, 43}, 8, 3.5f, -15), shineOld()});
    // Set before the face is added, so that this weight goes to the body's items; addFace is given
    // 1.4 for the face.
    setWeight(body, 2.6f);
    addFace(body, eyesOnly({{104, 50}, {104, 74}, 10, {0.8f, 0}, 0.6f, backwards}), 1.4f);
    return body;
}

// A tardigrade from above: a chubby peach water bear of four round segments on eight
// stubby clawed legs that paddle as it ambles along, its round mouth in front.
void addTardigradeLegs(std::vector<Item>& items, float phase)
{
    const Look leg = Look{hex(0xe49e80)}.as(Finish::Dome).shadowed();
    const Look claw = flatInk(hex(0x7a4a36));
    constexpr float legX[] = {56, 84, 112, 136};
    for (float side : {-1.0f, 1.0f}) {
        for (std::size_t k = 0; k < std::size(legX); ++k) {
            // Each leg runs a quarter cycle ahead of the one behind it, and opposite legs are half
            // a cycle apart. The same swing, doubled, tilts the foot.
            const float paddle = 4 * wave(phase + 0.25f * static_cast<float>(k) + (side > 0 ? 0.5f : 0));
            const Vec2 foot{legX[k] + paddle, 60 + 36 * side};
            items.push_back({ellipse(foot, 9, 12, paddle * 2), leg});
            for (float dx : {-4.0f, 0.0f, 4.0f}) {
                // Claws start 9 out from the foot's centre, inside its reach of 12, and spread
                // towards the tips: offsets -4, 0 and 4 become -4.6, 1 and 6.6.
                const Vec2 from = foot + Vec2{dx, 9 * side}, to = foot + Vec2{dx * 1.4f + 1, 14 * side};
                items.push_back({polyline({from, to}, 1.7f), claw});
            }
        }
    }
}

std::vector<Item> tardigradeItems(float phase)
{
    const Rgba peach = hex(0xf4bb9f);
    std::vector<Item> body;
    addTardigradeLegs(body, phase);
    const float breathe = 1.2f * wave(phase);
    // The first circle grows as the third shrinks. Uniting the parts gives one outline, without
    // inner edges where the circles overlap.
    const Shape bear = unite({circle({52, 60}, 30 + breathe), circle({80, 60}, 34), circle({110, 60}, 34 - breathe),
                              circle({138, 60}, 30), ellipse({160, 60}, 18, 16)});
    body.push_back({bear, Look{peach}.as(Finish::Dome).shadowed()});
    const Look crease = flatInk(withAlpha(darker(peach, 0.3f), 0.5f));
    // Creases sit midway between the centres of neighbouring circles: 66 between 52 and 80, 95
    // between 80 and 110, 124 between 110 and 138.
    for (float x : {66.0f, 95.0f, 124.0f})
        body.push_back({polyline({{x, 34}, {x - 4, 60}, {x, 86}}, 2.4f), crease});
    body.push_back({circle({172, 60}, 6.5f), flatInk(hex(0xe57f8a))});
    body.push_back({circle({172.5f, 60}, 4), flatInk(ink)});
    body.push_back({ellipse({84, 38}, 20, 7, -6), shineNew(0.5f)});
    body.push_back({ellipse({84, 39}, 11, 3.5f, -6), shineOld()});
    setWeight(body, 2.8f);
    std::vector<Item> face;
    addEyes(face, {{150, 50}, {150, 70}, 8, {0.8f, 0}, 0, backwards});
    addBlush(face, {140, 38}, 6);
    addBlush(face, {140, 82}, 6);
    addFace(body, std::move(face), 1.4f);
    return body;
}

// A white blood cell: a pale ruffled ball whose edge never stops rippling, its lobed
// nucleus below a stern face. It keeps the laboratory clean of intruders.
Shape cellOutline(Vec2 c, float phase)
{
    constexpr int points = 60;
    std::vector<Vec2> through;
    for (int i = 0; i < points; ++i) {
        const float turn = static_cast<float>(i) / points;
        // The whole numbers 14 and 5 let the ripples meet where the turn closes; a fraction would
        // leave a step in the edge. Their phases have opposite signs, so they travel in opposite
        // directions. The radius stays between 68 and 80, which around (96, 94) fits the 192 x 192
        // cell.
        through.push_back(around(c, 74 + 3.5f * wave(14 * turn + phase) + 2.5f * wave(5 * turn - phase), 360 * turn));
    }
    return blob(through);
}

std::vector<Item> whiteBloodCellItems(float phase)
{
    const Vec2 c{96, 94};
    // The nucleus curls round the lower right, clear of the face.
    const float sway = 2 * wave(phase);
    const Vec2 lobes[] = {c + Vec2{12, 50 + sway}, c + Vec2{36, 36}, c + Vec2{48, 12 - sway}};
    // The lobes do not touch: the first two are about 28 apart, with radii adding up to 25.5. The
    // line of width 11 through their centres joins them into one nucleus.
    const Shape nucleus = unite({circle(lobes[0], 12), circle(lobes[1], 13.5f), circle(lobes[2], 11.5f),
                                 polyline({lobes[0], lobes[1], lobes[2]}, 11)});
    std::vector<Item> body = {
        {cellOutline(c, phase), Look{hex(0xf6f3fc)}.as(Finish::Dome).rimmed(hex(0x7c70a6)).shadowed()},
        {nucleus, Look{hex(0xbaa0e4, 0.8f)}.as(Finish::Dome).rimmed(hex(0x7d62aa))},
    };
    const Look granule = flatInk(hex(0xd7c3ee));
    // The farthest granule, at (60, -6), reaches about 63 from the centre, inside the outline's
    // smallest radius of 68.
    for (Vec2 at : {Vec2{-46, -30}, Vec2{-52, 0}, Vec2{-44, 26}, Vec2{46, -30}, Vec2{60, -6}, Vec2{-20, -46},
                    Vec2{18, -48}, Vec2{-12, 52}, Vec2{-30, 44}, Vec2{-4, 34}, Vec2{20, 22}})
        body.push_back({circle(c + at, 3), granule});
    body.push_back({ellipse(c + Vec2{-34, -42}, 18, 9, -35), shineNew(0.7f)});
    body.push_back({ellipse(c + Vec2{-34, -42}, 10, 5, -35), shineOld()});
    setWeight(body, 3);
    std::vector<Item> face;
    addEyes(face, {c + Vec2{-16, -14}, c + Vec2{16, -14}, 13, {0.3f, 0.2f}, 0.7f});
    addMouth(face, c + Vec2{-10, 13}, c + Vec2{0, 8}, c + Vec2{10, 13}, 4);
    addFace(body, std::move(face), 1.6f);
    return body;
}

} // namespace

CreatureArt dustMiteArt()
{
    // The drawing uses fixed coordinates made for this cell size, so a new size needs the drawing
    // changed too; the same holds for the two creatures below.
    return animatedCreature("lab_dustmite", "dustmite", 160, 128, 4, 0.5, dustMiteItems);
}

CreatureArt tardigradeArt()
{
    return animatedCreature("lab_tardigrade", "tardigrade", 192, 120, 4, 1.0, tardigradeItems);
}

CreatureArt whiteBloodCellArt()
{
    return animatedCreature("lab_whitebloodcell", "whitebloodcell", 192, 192, 4, 1.6, whiteBloodCellItems);
}

} // namespace art::lab

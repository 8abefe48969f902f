// The main menu's background, 1366 x 768: the title over the goo's whole world at
// once - night and planets at the top, a day sky, the sea to the left and the city to
// the right, and the green hills the goo sits on. The menu puts its Play button at
// the middle from y 334 and three buttons 250 wide under it, the exit button at the
// lower left and the welcome text at the lower right, so the middle is left calm,
// with nothing but sky and grass behind the buttons. A 1024 wide menu shows x 171
// to 1195 of it, so everything that tells the picture lies inside that.
#include "content/tool/catalogue.h"
#include "content/tool/creature_kit.h"
#include "content/tool/lab_creatures.h"
#include "content/tool/lettering.h"
#include "content/tool/scene_kit.h"
#include "content/tool/widget_art.h"

#include <cmath>

namespace art {

namespace {

using namespace widgets;
using namespace scenes;

constexpr int pageWidth = 1366;
constexpr int pageHeight = 768;
constexpr float middleX = pageWidth / 2.0f;
// Behind the buttons: nothing busy between these.
constexpr float calmLeft = 520, calmRight = 846;

// The sky's stops from top to bottom. Night also fills the hole in the planet's ring, so the two
// have to stay alike.
const Rgba night = hex(0x18204a);
const Rgba dayBlue = hex(0x4a7fc4);
const Rgba paleBlue = hex(0xa9c9ec);
const Rgba horizon = hex(0xf7dfb8);

// Shared by the hills and by what stands on them: addHills and addFlowers pass the same waves and
// base to groundTop, so trees and flowers follow any change made here. y grows downwards, so the
// nearer a hill, the larger its base.
const std::vector<Wave> backHill = {{14, 700, 0.5f}, {8, 310, 1.7f}};
const std::vector<Wave> middleHill = {{18, 900, 2.1f}, {7, 260, 0.3f}};
const std::vector<Wave> frontHill = {{16, 760, 4.0f}, {6, 220, 1.1f}};
constexpr float backBase = 588, middleBase = 640, frontBase = 702;

void paintSky(const Target& target, ArtSet set)
{
    // Each fade starts at the row and colour where the one above ends, so no seam shows; move a
    // stop in both calls. Below 620 nothing is painted here, as the sea and the hills cover the
    // rest.
    paintFade(target, {0, 0, pageWidth, 300}, night, dayBlue, set, 5);
    paintFade(target, {0, 300, pageWidth, 480}, dayBlue, paleBlue, set, 4);
    paintFade(target, {0, 480, pageWidth, 620}, paleBlue, horizon, set, 3);
}

void addStars(std::vector<Item>& items)
{
    for (std::uint32_t i = 0; i < 90; ++i) {
        // Each star uses three numbers in a row, so its place and size do not repeat another
        // star's. The power crowds the stars towards the top: a fraction of 0.5 lands at y 89, not
        // 135.
        const Vec2 at{fraction(i * 3) * pageWidth, std::pow(fraction(i * 3 + 1), 1.6f) * 270};
        // Dims the stars towards the day sky. At y 89 it is about 0.69, and at 270, the lowest
        // row, still about 0.07, so it does not go negative.
        const float fade = 1 - at.y / 290;
        const float r = 0.8f + fraction(i * 3 + 2) * 1.6f;
        items.push_back({circle(at, r * 2.2f), newOnly(Look{hex(0xffffff, 0.35f * fade)}.as(Finish::Glow).bare())});
        items.push_back({circle(at, r * 0.75f), flat(hex(0xffffff, 0.5f + 0.5f * fade))});
    }
    // A few that twinkle as four-pointed sparks.
    for (Vec2 at : {Vec2{240, 54}, Vec2{1000, 40}, Vec2{1212, 200}, Vec2{150, 226}, Vec2{870, 250}})
        items.push_back({star(at, 7, 1.6f, 4, 0.4f), flat(hex(0xfff7e0, 0.9f))});
}

void addPlanets(std::vector<Item>& items)
{
    // A ringed planet high on the right, the ring's far half behind it.
    const Vec2 p{1126, 78};
    const Rgba ringColour = hex(0xe9c98f);
    items.push_back({ellipse(p, 66, 15, -14), Look{ringColour, Finish::Flat}.rimmed(hex(0x7d5e2a)).sized(2)});
    // The ring is a full ellipse with its hole painted over in the night colour, not cut out. This
    // must come before the ball, which would otherwise be covered too.
    items.push_back({ellipse(p, 54, 9, -14), flat(withAlpha(night, 0.9f))});
    items.push_back({circle(p, 36), Look{hex(0x9c7fd6)}.as(Finish::Dome).rimmed(hex(0x3b2a66)).sized(2)});
    items.push_back({ellipse(p + Vec2{0, 8}, 34, 5, -14), flat(hex(0x7b5fb8, 0.6f))});
    // The ring's near half in front.
    std::vector<Vec2> near;
    // With y downwards, these angles trace the lower half, which passes in front of the ball. The
    // radii 60 and 12 lie midway between the ring's outer 66 and 15 and the hole's 54 and 9, so
    // this stroke lies along the ring already drawn.
    for (int a = 8; a <= 172; a += 6) {
        const float r = static_cast<float>(a) * 3.14159265f / 180;
        const float x = std::cos(r) * 60, y = std::sin(r) * 12;
        // The same tilt as the ellipses above, worked by hand because these are loose points;
        // change one and the halves no longer meet.
        const float turn = -14 * 3.14159265f / 180;
        near.push_back(p + Vec2{x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn)});
    }
    items.push_back({polyline(near, 6), Look{ringColour, Finish::Flat}.rimmed(hex(0x7d5e2a)).sized(2)});
    // A small moon on the left.
    items.push_back({circle({232, 66}, 22), Look{hex(0xe6e9f0)}.as(Finish::Dome).rimmed(hex(0x6a7386)).sized(2)});
    for (const auto& [at, r] : {std::pair{Vec2{224, 60}, 5.0f}, std::pair{Vec2{240, 74}, 3.5f}})
        items.push_back({circle(at, r), flat(hex(0xb8bfcc, 0.8f))});
}

void addClouds(std::vector<Item>& items)
{
    const std::pair<Vec2, float> clouds[] = {{{210, 452}, 220}, {{1190, 410}, 250}, {{428, 352}, 120},
                                             {{990, 318}, 150}, {{1330, 300}, 110}, {{40, 340}, 130}};
    for (const auto& [foot, width] : clouds) {
        // The new set's clouds are shaded underneath: a bluish copy shows below the white.
        items.push_back({cloud(foot, width), newOnly(flat(hex(0xc9d8ee, 0.95f)))});
        // Slightly smaller and raised, so the bluish copy peeps out below: for a width of 250 the
        // white is 242.5 wide and 10 higher.
        items.push_back({cloud(foot - Vec2{0, width * 0.04f}, width * 0.97f),
                         Look{hex(0xffffff, 0.95f)}.as(Finish::Satin).bare().in(Only::New)});
        items.push_back(
            {cloud(foot, width), Look{hex(0xffffff)}.as(Finish::Flat).rimmed(hex(0x9fb4d0)).sized(2).in(Only::Old)});
    }
}

void addSea(std::vector<Item>& items)
{
    items.push_back({box(-10, 560, pageWidth + 10, 660, 0), Look{hex(0x3aa0b8)}.as(Finish::Satin).bare()});
    for (int i = 0; i < 21; ++i) {
        const float x = 30 + static_cast<float>(i) * 64 + fraction(40 + i) * 20, y = 568 + fraction(60 + i) * 12;
        // The left margin is wider because a wavelet runs 20 to the right of x: one starting at
        // 490 ends at 510, still clear of the calm strip.
        if (x > calmLeft - 30 && x < calmRight)
            continue;
        items.push_back({polyline({{x, y}, {x + 10, y - 3}, {x + 20, y}}, 2), flat(hex(0xffffff, 0.7f))});
    }
    // A fish leaps out of it, heading up and to the right.
    const Vec2 fish{432, 548};
    // Two directions at right angles, near enough of length 1, with side pointing towards the
    // belly. The body's turn of -30 below repeats this heading, so turn both together.
    const Vec2 ahead{0.87f, -0.5f}, side{0.5f, 0.87f};
    const Look scales = Look{hex(0xff9b54)}.rimmed(hex(0x8a3a0c)).sized(1.6f);
    // The tail's root sits 13 behind the centre while the body reaches 16, so the body, drawn
    // after it, hides the joint.
    const Vec2 root = fish - ahead * 13;
    items.push_back(
        {polygon({root, root - ahead * 11 - side * 8, root - ahead * 8, root - ahead * 11 + side * 8}, 1.5f), scales});
    items.push_back({ellipse(fish, 16, 8.5f, -30), scales});
    items.push_back({circle(fish + ahead * 8 - side * 2, 2), flat(hex(0x1d2430))});
    items.push_back({circle(fish + Vec2{-2, 26}, 3), flat(hex(0xffffff, 0.8f))});
    items.push_back({circle(fish + Vec2{8, 20}, 2), flat(hex(0xffffff, 0.8f))});
}

void addCity(std::vector<Item>& items)
{
    const Rgba haze = hex(0x8ea2c4);
    // Starts right of the calm strip and runs on until a building passes the page's edge. The feet
    // at 640 are left for the back hill to cover, so the city has to be added before the hills.
    float x = 880;
    for (std::uint32_t i = 0; x < pageWidth + 20; ++i) {
        const float w = 34 + fraction(100 + i) * 40;
        const float h = 46 + fraction(200 + i) * 110;
        const float top = 600 - h;
        items.push_back({box(x, top, x + w, 640, 2), Look{haze}.as(Finish::Satin).rimmed(hex(0x5d6f8f)).sized(1.5f)});
        // The limits keep windows off the walls and above the hill's base: a building 40 wide at x
        // 880 gets columns at 887 and 899, but none at 911.
        for (float wy = top + 10; wy < 588; wy += 16)
            for (float wx = x + 7; wx < x + w - 9; wx += 12)
                if (fraction(static_cast<std::uint32_t>(wx * 7 + wy * 131)) < 0.4f)
                    items.push_back({box(wx, wy, wx + 5, wy + 7, 1), flat(hex(0xfff2c2, 0.85f))});
        x += w + 3 + fraction(300 + i) * 10;
    }
}

void addHills(std::vector<Item>& items)
{
    const auto hill = [&](const std::vector<Wave>& waves, float base, Rgba colour) {
        // Land reaches past the sides and the bottom of the page, so the old set's rim falls
        // outside the picture there. Each nearer hill covers the lower part of the one behind,
        // which is why they are added back to front.
        const Shape land = ground(-10, pageWidth + 10, base, waves, pageHeight + 10);
        items.push_back({land, Look{colour}.as(Finish::Satin).bare().in(Only::New)});
        items.push_back({land, Look{colour}.as(Finish::Flat).rimmed(darker(colour, 0.45f)).sized(1.6f).in(Only::Old)});
    };
    hill(backHill, backBase, hex(0x9bd16e));
    // Round trees on the far hill, either side of the middle.
    for (float tx : {716.0f, 905.0f, 960.0f, 1262.0f}) {
        if (tx > calmLeft && tx < calmRight)
            continue;
        // The trunk goes 4 below the grass line and 8 up into the crown, so neither end shows a
        // gap on a slope.
        const float ty = groundTop(tx, backBase, backHill);
        items.push_back({box(tx - 3, ty - 26, tx + 3, ty + 4, 2), Look{hex(0x8a5a34)}.rimmed(hex(0x4a2c14))});
        items.push_back({circle({tx, ty - 36}, 18), Look{hex(0x4fa344)}.as(Finish::Dome).rimmed(hex(0x24521f))});
    }
    hill(middleHill, middleBase, hex(0x6cbb52));
    hill(frontHill, frontBase, hex(0x3f8f3c));
}

void addFlowers(std::vector<Item>& items)
{
    const Rgba petals[] = {hex(0xffffff), hex(0xffd34d), hex(0xff8fb0), hex(0xb99cff)};
    for (std::uint32_t i = 0; i < 44; ++i) {
        const float x = fraction(500 + i) * pageWidth;
        if (x > calmLeft - 20 && x < calmRight + 20)
            continue;
        const bool front = i % 2 == 0;
        const float top = front ? groundTop(x, frontBase, frontHill) : groundTop(x, middleBase, middleHill);
        // Flowers are added after both hills, so one set too deep on the middle hill would show on
        // top of the front hill instead of behind it.
        const Vec2 at{x, top + 8 + fraction(600 + i) * (front ? 50 : 40)};
        const float r = front ? 4.5f : 3.2f;
        // The 4 is the number of petal colours; keep the two equal when adding one.
        const Rgba c = petals[scramble(700 + i) % 4];
        for (int p = 0; p < 5; ++p) {
            // A fifth of a full turn. Petal centres end up about 1.18 r apart and each is 1.4 r
            // across, so neighbours overlap into a closed flower.
            const float a = static_cast<float>(p) * 1.2566f;
            items.push_back({circle(at + Vec2{std::cos(a), std::sin(a)} * r, r * 0.7f), flat(c)});
        }
        items.push_back({circle(at, r * 0.55f), flat(hex(0xf0a020))});
    }
}

// The flask the goo got out of, tipped over on the hill, with its spill.
void addFlask(std::vector<Item>& items)
{
    const Vec2 c{96, 610};
    const Look glass = Look{hex(0xe8f6f8, 0.55f)}.as(Finish::Satin).rimmed(hex(0x5d7f8f)).sized(2);
    // The spill goes in first so that the half-clear glass lies over it. Everything hangs off c,
    // so the flask moves as one piece.
    items.push_back({ellipse(c + Vec2{70, 30}, 70, 9), flat(hex(0xa8e8d6, 0.85f))});
    items.push_back({roundRect(c + Vec2{44, -6}, 28, 10, 4, -18), glass});
    items.push_back({circle(c, 36), glass});
    items.push_back({ellipse(c + Vec2{2, 16}, 30, 16), flat(hex(0x8fe3cc, 0.9f))});
    items.push_back({ellipse(c + Vec2{-12, -16}, 10, 5, -35), newOnly(flat(hex(0xffffff, 0.8f)))});
}

void addPrey(std::vector<Item>& items)
{
    const std::vector<lab::CreatureArt> kinds = lab::creatureArt();
    // Finds a creature by its picture's name. An unknown name quietly gives the first kind, so a
    // renamed picture shows up as the wrong animal, not as an error. The result refers into kinds,
    // which must outlive it and must not be empty.
    const auto kind = [&](const char* map) -> const PictureDef& {
        for (const lab::CreatureArt& k : kinds)
            if (k.picture.name == map)
                return k.picture;
        return kinds.front().picture;
    };
    creatures::append(items, placed(kind("lab_spore"), {404, 652}, 28));
    creatures::append(items, placed(kind("lab_bacterium"), {448, 624}, 38, -20));
    creatures::append(items, placed(kind("lab_clay"), {430, 690}, 30));
    creatures::append(items, placed(kind("lab_spore"), {178, 680}, 22));
    // A ladybird on the grass to the right.
    const Vec2 bug{1040, 668};
    items.push_back({circle(bug, 11), Look{hex(0xe8402e)}.as(Finish::Dome).rimmed(hex(0x5e120a)).sized(1.5f)});
    items.push_back({circle(bug + Vec2{11, 0}, 5.5f), flat(hex(0x1d2430))});
    items.push_back({polyline({bug + Vec2{-10, 0}, bug + Vec2{8, 0}}, 1.5f), flat(hex(0x1d2430))});
    for (Vec2 spot : {Vec2{-4, -5}, Vec2{-4, 5}, Vec2{3, -4}, Vec2{3, 5}})
        items.push_back({circle(bug + spot, 2), flat(hex(0x1d2430))});
}

void addTitle(std::vector<Item>& items)
{
    const lettering::Setting setting{72, 0.27f, 0.07f};
    const Vec2 centre{middleX, 158};
    const std::vector<lettering::Stroke> skeleton = lettering::strokes("GLOMWORLD", centre, setting);
    const float thickness = setting.weight * setting.height;
    const Shape letters = lettering::word(skeleton, thickness);
    // The dark border is the same lettering grown by 8, so it follows any change to the text.
    // Shadow, border, letters and shine have to be added in that order, each lying over the last.
    Shape border = letters;
    border.inflate = 8;
    addSoftShadow(items, border, {4, 7}, 10, 0.55f);
    items.push_back({border, Look{hex(0x1d2840)}.as(Finish::Flat).rimmed(hex(0x0d1326)).sized(2)});
    items.push_back({letters, Look{hex(0xd3d9e0)}.as(Finish::Gloss).rimmed(hex(0x3b4656)).sized(2.5f)});
    // The shine reuses the letters' strokes, thinner and moved up: with strokes 19.4 thick it is
    // 5.8 thick and 3.9 higher, which keeps it within the letter. The old set gets a narrower,
    // solid one.
    items.push_back({lettering::word(lettering::movedStrokes(skeleton, {-1, -thickness * 0.2f}), thickness * 0.3f),
                     newOnly(flat(hex(0xffffff, 0.75f)))});
    items.push_back({lettering::word(lettering::movedStrokes(skeleton, {-1, -thickness * 0.2f}), thickness * 0.22f),
                     oldOnly(flat(hex(0xf4f6f9)))});
}

// Paints from far to near. Only the sky goes straight onto the canvas; the rest is gathered in one
// list, where a later item covers an earlier one, so the order of these calls is the depth of the
// scene. The list holds the items of both sets, and drawItems is told which set to draw.
void paintMainPage(Canvas& canvas, ArtSet set)
{
    const Target target = wholeCanvas(canvas);
    paintSky(target, set);
    std::vector<Item> items;
    addStars(items);
    addPlanets(items);
    addClouds(items);
    addSea(items);
    addCity(items);
    addHills(items);
    addFlowers(items);
    addFlask(items);
    addPrey(items);
    // The goo's shadow on the grass, added before the goo so that the body covers it.
    items.push_back({ellipse({298, 684}, 76, 10), newOnly(flat(hex(0x1d3a14, 0.18f)))});
    addGoo(items, {292, 606}, 170, {0.85f, -0.35f});
    addTitle(items);
    drawItems(target, items, set);
}

} // namespace

ScreenPicture mainPagePicture()
{
    // Hands over the painter rather than a finished picture, so it can be run once for each art
    // set. The name is written out by hand and does not follow pageWidth.
    return {"mainpage1366", pageWidth, pageHeight, paintMainPage};
}

} // namespace art

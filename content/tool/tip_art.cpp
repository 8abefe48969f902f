// The pictures beside the tips of the laboratory's levels: each a round view down the
// microscope of the goo meeting what that level is about, put together from the
// creatures' own art so the tip shows exactly what the player will meet.
#include "content/tool/catalogue.h"
#include "content/tool/creature_kit.h"
#include "content/tool/goo_art.h"
#include "content/tool/lab_creatures.h"
#include "content/tool/scene_kit.h"
#include "content/tool/tip_kit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace art {

namespace {

using namespace creatures;
using namespace tips;

const RoundFrame eyepiece{106, 10, hex(0x3c4a5c), 0.3f};

// The field of view: the sample's own colour, lit brighter in the middle as a
// microscope's lamp lights it, inside the dark tube of the eyepiece.
std::vector<Item> field(Rgba sample)
{
    std::vector<Item> items;
    addRoundView(items, eyepiece, sample);
    items.push_back(
        {circle(tipMiddle, eyepiece.radius * 0.8f), Look{hex(0xffffff, 0.45f)}.as(Finish::Glow).bare().in(Only::New)});
    return items;
}

// The edge of the field drawn over the scene, so that nothing seems to stick out of
// the eyepiece, with the glint of its glass.
void addEyepiece(std::vector<Item>& items)
{
    addRoundFrame(items, eyepiece);
    items.push_back(
        {ring(tipMiddle, eyepiece.radius - 3, 6), Look{hex(0x0b1322, 0.18f)}.as(Finish::Flat).bare().in(Only::New)});
    addGlint(items, eyepiece.radius + 4, 3, shineNew(0.5f));
}

// Round flecks floating in the sample.
std::vector<Item> flecks(std::initializer_list<Vec2> places, float radius, Rgba colour)
{
    std::vector<Item> items;
    for (Vec2 place : places)
        items.push_back({circle(place, radius), Look{colour}.as(Finish::Flat).bare()});
    return items;
}

// The goo as the player knows it: its jelly body, and a face looking at its next meal,
// worried when something bigger is after it. Its own rather than the scenes' goo, which
// cannot look worried and draws its face's rims heavier.
std::vector<Item> labGoo(Vec2 at, float width, Vec2 look, bool worried = false)
{
    std::vector<Item> items = scenes::placed(goo::bodyFramesPicture(), at, width * 1.25f);
    const float r = width * 0.15f;
    const Vec2 eyes = at + Vec2{look.x, look.y} * (width * 0.08f) - Vec2{0, width * 0.06f};
    addEyes(items, {eyes - Vec2{width * 0.17f, 0}, eyes + Vec2{width * 0.17f, 0}, r, look, worried ? -0.5f : 0});
    const Vec2 mouth = eyes + Vec2{0, width * 0.25f};
    const float w = width * 0.12f;
    const float bow = worried ? -w * 0.5f : w * 0.6f;
    addMouth(items, mouth - Vec2{w, 0}, mouth + Vec2{0, bow}, mouth + Vec2{w, 0}, width * 0.035f);
    return items;
}

// Three strokes behind something on the move.
std::vector<Item> trail(Vec2 behind, Vec2 toward, float reach)
{
    return swoosh(behind, toward, reach, hex(0x8d99a8, 0.7f));
}

// A gentle wave from left to right across the field, as the blood flows.
Shape stream(float y, float swing)
{
    constexpr int steps = 24;
    constexpr float width = 16;
    const float reach = eyepiece.radius - width;
    const float half = std::sqrt(std::max(reach * reach - (y - tipMiddle.y) * (y - tipMiddle.y), 0.0f));
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float x = tipMiddle.x - half + 2 * half * static_cast<float>(i) / steps;
        points.push_back({x, y + swing * std::sin((x - tipMiddle.x) / tipSize * 2 * 3.14159265f)});
    }
    return polyline(points, width);
}

// The streams of the blood, the middle one swinging the other way.
std::vector<Item> streams()
{
    std::vector<Item> items;
    for (float y : {70.0f, 128.0f, 186.0f})
        items.push_back({stream(y, y == 128.0f ? -12.0f : 12.0f), flatInk(hex(0xffffff, 0.55f))});
    return items;
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const TipKinds kinds(lab::creatureArt(), "the laboratory's tips");
    return drawTips(
        {
            // Level 1: the goo goes for the crumbs of soil smaller than itself, under
            // the eye of a paramecium that is bigger.
            {"tip_soil",
             {field(hex(0xf1ece0)),
              flecks({{60, 70}, {178, 60}, {70, 190}, {150, 205}, {205, 120}}, 3, hex(0xc9a27a, 0.6f)),
              {"lab_paramecium", {128, 62}, 96, -12},
              {"lab_clay", {182, 192}, 46},
              trail({52, 150}, {1, -0.2f}, 24),
              labGoo({95, 142}, 72, {1, 0}),
              {"lab_spore", {164, 134}, 26},
              {"lab_clay", {194, 154}, 22},
              {"lab_spore", {186, 108}, 18}}},
            // Level 2: bacteria scatter from the goo while a dust mite comes for it.
            {"tip_bacteria",
             {field(hex(0xd8f1ee)),
              flecks({{80, 60}, {150, 70}, {200, 170}, {120, 200}}, 9, hex(0xb7e3dc, 0.8f)),
              {"lab_bacterium", {196, 94}, 42, -25},
              {"lab_bacterium", {204, 142}, 36, 15},
              {"lab_bacterium", {176, 184}, 34, 50},
              trail({30, 146}, {1, 0}, 14),
              {"lab_dustmite", {80, 136}, 112},
              labGoo({158, 112}, 46, {-0.7f, 0.3f}, true)}},
            // Level 3: food rides the streams of the blood; a white blood cell spits
            // antiseptic.
            {"tip_blood",
             {field(hex(0xfbe3e1)),
              streams(),
              {"lab_spore", {70, 69}, 20},
              {"lab_bacterium", {178, 124}, 42, 8},
              {"lab_spore", {150, 192}, 22},
              {"lab_bacterium", {196, 186}, 36, -10},
              {"lab_whitebloodcell", {146, 70}, 84},
              {"lab_antisepticdrop", {104, 116}, 26, 45},
              labGoo({84, 160}, 54, {1, 0.2f})}},
            // Level 4: a big amoeba reaches for a small one; the goo eyes the small one
            // too, and a pipette tip comes down from above.
            {"tip_amoeba",
             {field(hex(0xdcefe6)),
              {"lab_amoeba", {164, 150}, 118},
              {"lab_amoeba", {88, 186}, 40, 20},
              {"lab_bacterium", {62, 146}, 30, -30},
              {"lab_pipettetip", {160, 76}, 84, 140},
              labGoo({84, 96}, 56, {0.1f, 1})}},
        },
        kinds, addEyepiece);
}

} // namespace art

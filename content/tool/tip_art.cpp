// The pictures beside the tips of the laboratory's levels: each a round view down the
// microscope of the goo meeting what that level is about, put together from the
// creatures' own art so the tip shows exactly what the player will meet.
#include "content/tool/catalogue.h"
#include "content/tool/creature_kit.h"
#include "content/tool/goo_art.h"
#include "content/tool/lab_creatures.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace art {

namespace {

using namespace creatures;

constexpr int tipSize = 240;
constexpr Vec2 middle{tipSize / 2.0f, tipSize / 2.0f};
constexpr float fieldRadius = 106;
constexpr float tubeWidth = 10;
// The creatures' pictures are drawn large and shown smaller; a rim drawn at a scale
// below this would vanish.
constexpr float leastWeight = 1.2f;

const Rgba tube = hex(0x3c4a5c);

// The field of view: the sample's own colour, lit brighter in the middle as a
// microscope's lamp lights it, inside the dark tube of the eyepiece.
void addField(std::vector<Item>& items, Rgba sample)
{
    items.push_back({circle(middle, fieldRadius + tubeWidth), Look{tube}.as(Finish::Gloss).shadowed()});
    items.push_back({circle(middle, fieldRadius), Look{sample}.as(Finish::Flat).rimmed(darker(tube, 0.3f))});
    items.push_back(
        {circle(middle, fieldRadius * 0.8f), Look{hex(0xffffff, 0.45f)}.as(Finish::Glow).bare().in(Only::New)});
}

// The edge of the field drawn over the scene, so that nothing seems to stick out of
// the eyepiece, with the glint of its glass.
void addEyepiece(std::vector<Item>& items)
{
    items.push_back({ring(middle, fieldRadius + tubeWidth / 2, tubeWidth), Look{tube}.as(Finish::Flat).bare()});
    items.push_back(
        {ring(middle, fieldRadius - 3, 6), Look{hex(0x0b1322, 0.18f)}.as(Finish::Flat).bare().in(Only::New)});
    items.push_back({polyline({around(middle, fieldRadius + 4, 200), around(middle, fieldRadius + 4, 215),
                               around(middle, fieldRadius + 4, 230)},
                              3),
                     shineNew(0.5f)});
}

// A picture's first cell moved so that its middle lands on `at`, `width` wide, turned
// `degrees` clockwise.
std::vector<Item> placed(const PictureDef& picture, Vec2 at, float width, float degrees = 0)
{
    const CellDef& cell = picture.cells.front();
    const float cellWidth = static_cast<float>(cell.x2 - cell.x1);
    const Vec2 centre{cellWidth / 2, (cell.y2 - cell.y1) / 2.0f};
    const float factor = width / cellWidth;
    std::vector<Item> items = cell.items;
    for (Item& item : items) {
        item.shape = shifted(turned(scaled(item.shape, centre, factor), centre, degrees), at - centre);
        item.look.scale = std::max(item.look.scale * factor, leastWeight);
    }
    return items;
}

const PictureDef& creature(const std::vector<lab::CreatureArt>& kinds, const std::string& map)
{
    for (const lab::CreatureArt& kind : kinds)
        if (kind.picture.name == map)
            return kind.picture;
    std::fprintf(stderr, "glom_content: the tip pictures have no creature picture \"%s\"\n", map.c_str());
    return kinds.front().picture;
}

// The goo as the player knows it: its jelly body, and a face looking at its next meal.
void addGoo(std::vector<Item>& items, Vec2 at, float width, Vec2 look, bool worried = false)
{
    append(items, placed(goo::bodyFramesPicture(), at, width * 1.25f));
    const float r = width * 0.15f;
    const Vec2 eyes = at + Vec2{look.x, look.y} * (width * 0.08f) - Vec2{0, width * 0.06f};
    addEyes(items, {eyes - Vec2{width * 0.17f, 0}, eyes + Vec2{width * 0.17f, 0}, r, look, worried ? -0.5f : 0});
    const Vec2 mouth = eyes + Vec2{0, width * 0.25f};
    const float w = width * 0.12f;
    const float bow = worried ? -w * 0.5f : w * 0.6f;
    addMouth(items, mouth - Vec2{w, 0}, mouth + Vec2{0, bow}, mouth + Vec2{w, 0}, width * 0.035f);
}

// Three strokes behind something on the move.
void addSwoosh(std::vector<Item>& items, Vec2 behind, Vec2 toward, float reach)
{
    const Vec2 along = toward * (1 / std::max(length(toward), 0.001f));
    const Vec2 across{-along.y, along.x};
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        const Vec2 from = behind + across * (side * reach * 0.35f) - along * (std::fabs(side) * reach * 0.2f);
        items.push_back({polyline({from, from - along * reach}, 3.5f), flatInk(hex(0x8d99a8, 0.7f))});
    }
}

PictureDef tipPicture(const std::string& name, std::vector<Item> items)
{
    PictureDef picture = singleCellPicture(name, tipSize, tipSize, std::move(items));
    picture.alwaysNeeded = false;
    return picture;
}

// Level 1: the goo goes for the crumbs of soil smaller than itself, under the eye of a
// paramecium that is bigger.
PictureDef soilTip(const std::vector<lab::CreatureArt>& kinds)
{
    std::vector<Item> items;
    addField(items, hex(0xf1ece0));
    for (Vec2 speck : {Vec2{60, 70}, Vec2{178, 60}, Vec2{70, 190}, Vec2{150, 205}, Vec2{205, 120}})
        items.push_back({circle(speck, 3), Look{hex(0xc9a27a, 0.6f)}.as(Finish::Flat).bare()});
    append(items, placed(creature(kinds, "lab_paramecium"), {128, 62}, 96, -12));
    append(items, placed(creature(kinds, "lab_clay"), {182, 192}, 46));
    addSwoosh(items, {52, 150}, {1, -0.2f}, 24);
    addGoo(items, {95, 142}, 72, {1, 0});
    append(items, placed(creature(kinds, "lab_spore"), {164, 134}, 26));
    append(items, placed(creature(kinds, "lab_clay"), {194, 154}, 22));
    append(items, placed(creature(kinds, "lab_spore"), {186, 108}, 18));
    addEyepiece(items);
    return tipPicture("tip_soil", std::move(items));
}

// Level 2: bacteria scatter from the goo while a dust mite comes for it.
PictureDef bacteriaTip(const std::vector<lab::CreatureArt>& kinds)
{
    std::vector<Item> items;
    addField(items, hex(0xd8f1ee));
    for (Vec2 dot : {Vec2{80, 60}, Vec2{150, 70}, Vec2{200, 170}, Vec2{120, 200}})
        items.push_back({circle(dot, 9), Look{hex(0xb7e3dc, 0.8f)}.as(Finish::Flat).bare()});
    append(items, placed(creature(kinds, "lab_bacterium"), {196, 94}, 42, -25));
    append(items, placed(creature(kinds, "lab_bacterium"), {204, 142}, 36, 15));
    append(items, placed(creature(kinds, "lab_bacterium"), {176, 184}, 34, 50));
    addSwoosh(items, {30, 146}, {1, 0}, 14);
    append(items, placed(creature(kinds, "lab_dustmite"), {80, 136}, 112));
    addGoo(items, {158, 112}, 46, {-0.7f, 0.3f}, true);
    addEyepiece(items);
    return tipPicture("tip_bacteria", std::move(items));
}

// A gentle wave from left to right across the field, as the blood flows.
Shape stream(float y, float swing)
{
    constexpr int steps = 24;
    constexpr float width = 16;
    const float reach = fieldRadius - width;
    const float half = std::sqrt(std::max(reach * reach - (y - middle.y) * (y - middle.y), 0.0f));
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float x = middle.x - half + 2 * half * static_cast<float>(i) / steps;
        points.push_back({x, y + swing * std::sin((x - middle.x) / tipSize * 2 * 3.14159265f)});
    }
    return polyline(points, width);
}

// Level 3: food rides the streams of the blood; a white blood cell spits antiseptic.
PictureDef bloodTip(const std::vector<lab::CreatureArt>& kinds)
{
    std::vector<Item> items;
    addField(items, hex(0xfbe3e1));
    for (float y : {70.0f, 128.0f, 186.0f})
        items.push_back({stream(y, y == 128.0f ? -12.0f : 12.0f), flatInk(hex(0xffffff, 0.55f))});
    append(items, placed(creature(kinds, "lab_spore"), {70, 69}, 20));
    append(items, placed(creature(kinds, "lab_bacterium"), {178, 124}, 42, 8));
    append(items, placed(creature(kinds, "lab_spore"), {150, 192}, 22));
    append(items, placed(creature(kinds, "lab_bacterium"), {196, 186}, 36, -10));
    append(items, placed(creature(kinds, "lab_whitebloodcell"), {146, 70}, 84));
    append(items, placed(creature(kinds, "lab_antisepticdrop"), {104, 116}, 26, 45));
    addGoo(items, {84, 160}, 54, {1, 0.2f});
    addEyepiece(items);
    return tipPicture("tip_blood", std::move(items));
}

// Level 4: a big amoeba reaches for a small one; the goo eyes the small one too, and a
// pipette tip comes down from above.
PictureDef amoebaTip(const std::vector<lab::CreatureArt>& kinds)
{
    std::vector<Item> items;
    addField(items, hex(0xdcefe6));
    append(items, placed(creature(kinds, "lab_amoeba"), {164, 150}, 118));
    append(items, placed(creature(kinds, "lab_amoeba"), {88, 186}, 40, 20));
    append(items, placed(creature(kinds, "lab_bacterium"), {62, 146}, 30, -30));
    append(items, placed(creature(kinds, "lab_pipettetip"), {160, 76}, 84, 140));
    addGoo(items, {84, 96}, 56, {0.1f, 1});
    addEyepiece(items);
    return tipPicture("tip_amoeba", std::move(items));
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const std::vector<lab::CreatureArt> kinds = lab::creatureArt();
    return {soilTip(kinds), bacteriaTip(kinds), bloodTip(kinds), amoebaTip(kinds)};
}

} // namespace art

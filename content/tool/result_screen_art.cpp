// The pictures of the screens around a level, in the sheet "results" that is always
// loaded: the endurance menu's three mode buttons (128 x 128, each a round window onto
// its world: the microscope's field for the amoebas, a ship's porthole for the ocean,
// a spaceship's window for space), the gallery's question mark for a kind not yet
// eaten (128 x 128, drawn light so the game can tint it), and the big paging arrows of
// the gallery and the comic (96 x 96). A locked or pressed button is the game's tint
// of the same picture, so each is drawn bright.
#include "content/tool/catalogue.h"
#include "content/tool/creature_kit.h"
#include "content/tool/lab_creatures.h"
#include "content/tool/menu_art.h"
#include "content/tool/scene_kit.h"
#include "content/tool/space_kit.h"

#include <cmath>

namespace art {

namespace {

using namespace widgets;
using creatures::around;
using creatures::flatInk;

constexpr int tileSize = 128;
constexpr int arrowSize = 96;
constexpr Vec2 tileMiddle{62, 61};
constexpr float windowRadius = 43;
constexpr float tileWeight = 1.5f;

std::vector<Item> weighted(std::vector<Item> items, float weight)
{
    for (Item& item : items)
        item.look.scale = std::max(item.look.scale, weight);
    return items;
}

// The tile every mode button stands on, in its world's colour, with the round window
// cut into it and the world's backdrop behind the glass.
std::vector<Item> tile(Rgba colour, Rgba rim, Rgba deep, Rgba shallow)
{
    std::vector<Item> items;
    menus::addFace(items, box(5, 4, 119, 118, 22), {5, 4, 119, 118}, colour, rim);
    items.push_back({circle(tileMiddle, windowRadius), Look{deep}.as(Finish::Flat).bare()});
    items.push_back({circle(tileMiddle + Vec2{0, -windowRadius * 0.25f}, windowRadius * 0.85f),
                     Look{withAlpha(shallow, 0.8f)}.as(Finish::Glow).bare().in(Only::New)});
    items.push_back({circle(tileMiddle + Vec2{0, -windowRadius * 0.3f}, windowRadius * 0.6f),
                     Look{withAlpha(shallow, 0.5f)}.as(Finish::Flat).bare().in(Only::Old)});
    return items;
}

// The window's frame over its edge, so that nothing in the view seems to stick out,
// with `bolts` round it and the glint of its glass.
void addWindowFrame(std::vector<Item>& items, Rgba metal, int bolts)
{
    const float middle = windowRadius + 4;
    items.push_back({ring(tileMiddle, middle, 9), Look{metal}.as(Finish::Gloss).rimmed(darker(metal, 0.6f))});
    for (int i = 0; i < bolts; ++i) {
        const Vec2 at = around(tileMiddle, middle, 360.0f * static_cast<float>(i) / bolts - 90);
        items.push_back({circle(at, 2.3f), Look{lighter(metal, 0.3f)}.as(Finish::Dome).rimmed(darker(metal, 0.6f))});
    }
    std::vector<Vec2> glint;
    for (float a = 200; a <= 245; a += 5)
        glint.push_back(around(tileMiddle, windowRadius - 7, a));
    items.push_back({polyline(glint, 4), creatures::shineNew(0.6f)});
    items.push_back({polyline(glint, 2.5f), creatures::shineOld()});
}

// The part of the circle below the line y = cut.
Shape belowLine(Vec2 centre, float radius, float cut)
{
    const float from = std::asin(std::clamp((cut - centre.y) / radius, -1.0f, 1.0f));
    std::vector<Vec2> points;
    for (int i = 0; i <= 24; ++i) {
        const float a = from + (3.14159265f - 2 * from) * static_cast<float>(i) / 24;
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return polygon(std::move(points));
}

const PictureDef& creature(const std::vector<lab::CreatureArt>& kinds, const std::string& map)
{
    for (const lab::CreatureArt& kind : kinds)
        if (kind.picture.name == map)
            return kind.picture;
    return kinds.front().picture;
}

CellDef amoebaButton()
{
    const std::vector<lab::CreatureArt> kinds = lab::creatureArt();
    std::vector<Item> items = tile(hex(0x45b58f), hex(0x145240), hex(0xcfeee2), hex(0xffffff));
    creatures::append(items, scenes::placed(creature(kinds, "lab_bacterium"), tileMiddle + Vec2{-22, -22}, 30, 30));
    creatures::append(items, scenes::placed(creature(kinds, "lab_spore"), tileMiddle + Vec2{26, -20}, 16));
    creatures::append(items, scenes::placed(creature(kinds, "lab_amoeba"), tileMiddle + Vec2{6, 8}, 64));
    creatures::append(items, scenes::placed(creature(kinds, "lab_bacterium"), tileMiddle + Vec2{-26, 22}, 24, -20));
    addWindowFrame(items, hex(0x3c4a5c), 0);
    return {0, 0, tileSize, tileSize, "endurance_bacteria", weighted(std::move(items), tileWeight)};
}

// A little fish seen from the side, `length` long, facing +x (or -x when `back`).
void addFish(std::vector<Item>& items, Vec2 at, float length, Rgba colour, bool back)
{
    const float s = back ? -1.0f : 1.0f;
    const Look scales = Look{colour}.as(Finish::Gloss).rimmed(darker(colour, 0.6f));
    const Vec2 root = at - Vec2{s * length * 0.38f, 0};
    items.push_back({polygon({root, root - Vec2{s * length * 0.3f, length * 0.24f}, root - Vec2{s * length * 0.22f, 0},
                              root - Vec2{s * length * 0.3f, -length * 0.24f}},
                             length * 0.04f),
                     scales});
    items.push_back({ellipse(at, length * 0.42f, length * 0.25f), scales});
    items.push_back(
        {polyline({at + Vec2{-s * length * 0.05f, -length * 0.22f}, at + Vec2{s * length * 0.1f, -length * 0.34f}},
                  length * 0.08f),
         scales});
    addEye(items, {at + Vec2{s * length * 0.2f, -length * 0.05f}, length * 0.09f, {s * 0.5f, 0}, 0.55f});
}

CellDef oceanButton()
{
    std::vector<Item> items = tile(hex(0x3f8ad6), hex(0x173a66), hex(0x1f6f9a), hex(0x7fd6ee));
    const Vec2 c = tileMiddle;
    // Light falling through the water, kelp swaying up from the sand.
    for (float x : {-18.0f, 2.0f, 20.0f})
        items.push_back(
            {polygon({c + Vec2{x - 4, -38}, c + Vec2{x + 6, -38}, c + Vec2{x + 14, 30}, c + Vec2{x - 2, 30}}),
             flatInk(hex(0xffffff, 0.12f))});
    items.push_back(
        {belowLine(c, windowRadius + 1, c.y + 28), Look{hex(0xf0d9a0)}.as(Finish::Satin).rimmed(hex(0x8a6a30))});
    for (float x : {-28.0f, 30.0f}) {
        std::vector<Vec2> kelp;
        for (int i = 0; i <= 8; ++i)
            kelp.push_back(c + Vec2{x + std::sin(static_cast<float>(i) * 0.9f) * 4, 34 - static_cast<float>(i) * 8});
        items.push_back({polyline(kelp, 6), Look{hex(0x4fae5a)}.rimmed(hex(0x1f5a28))});
    }
    addFish(items, c + Vec2{-4, -4}, 46, hex(0xff9b54), false);
    addFish(items, c + Vec2{22, -28}, 22, hex(0xffd34d), true);
    addFish(items, c + Vec2{18, 22}, 20, hex(0xff8fb0), true);
    for (const auto& [at, r] :
         {std::pair{Vec2{-26, -18}, 3.0f}, std::pair{Vec2{-22, -30}, 2.2f}, std::pair{Vec2{-27, -38}, 1.6f}})
        items.push_back({circle(c + at, r), Look{hex(0xffffff, 0.7f)}.as(Finish::Hollow).rimmed(hex(0xffffff, 0.8f))});
    addWindowFrame(items, hex(0xd9a441), 8);
    return {0, 0, tileSize, tileSize, "endurance_fish", weighted(std::move(items), tileWeight)};
}

CellDef spaceButton()
{
    std::vector<Item> items = tile(hex(0x7a5ad0), hex(0x2e1d66), hex(0x0d0a24), hex(0x4a2f8a));
    const Vec2 c = tileMiddle;
    space::addStars(items, {c.x - 31, c.y - 31, c.x + 31, c.y + 31}, 34, 3);
    space::addGalaxy(items, {c + Vec2{-8, 4}, 30, 0.55f, -25, hex(0xbfd2ff), hex(0xfff2c8)});
    space::addGalaxy(items, {c + Vec2{22, -22}, 11, 0.6f, 30, hex(0xffc2e6), hex(0xffffff)});
    space::addGalaxy(items, {c + Vec2{20, 26}, 9, 0.4f, 60, hex(0xc8f0ff), hex(0xffffff)});
    addWindowFrame(items, hex(0xc3ccd8), 6);
    return {0, 0, tileSize, tileSize, "endurance_space", weighted(std::move(items), tileWeight)};
}

// The question mark: a hook, its stem and the dot, in a light grey the game tints.
CellDef questionMark()
{
    const Vec2 hook{64, 44};
    constexpr float r = 24;
    std::vector<Vec2> line;
    for (float a = 195; a <= 400; a += 7)
        line.push_back(around(hook, r, a));
    line.push_back({64, hook.y + r + 6});
    line.push_back({64, 84});
    const Shape mark = unite({polyline(line, 17), circle({64, 106}, 10)});
    const Look face = Look{hex(0xf2f4f8)}.as(Finish::Gloss).rimmed(hex(0x5d6876)).sized(2.6f);
    std::vector<Item> items = {{mark, face}};
    items.push_back(
        {polyline({around(hook, r, 210), around(hook, r, 240), around(hook, r, 265)}, 4), creatures::shineNew(0.8f)});
    return {0, 0, tileSize, tileSize, "questionmark", std::move(items)};
}

// A big round paging button with an arrow; `left` points it the other way.
CellDef arrowButton(bool left)
{
    const Vec2 c{46, 46};
    std::vector<Item> items;
    menus::addFace(items, circle(c, 40), {6, 6, 86, 86}, menus::playFace, menus::playRim);
    const float s = left ? -1.0f : 1.0f;
    const Shape arrow = polygon({c + Vec2{-s * 20, -8}, c + Vec2{s * 2, -8}, c + Vec2{s * 2, -20}, c + Vec2{s * 24, 0},
                                 c + Vec2{s * 2, 20}, c + Vec2{s * 2, 8}, c + Vec2{-s * 20, 8}},
                                2.5f);
    items.push_back({arrow, Look{menus::letterWhite}.as(Finish::Satin).rimmed(withAlpha(menus::playRim, 0.85f))});
    return {0,
            0,
            arrowSize,
            arrowSize,
            left ? "big_arrow_button_left" : "big_arrow_button_right",
            weighted(std::move(items), menus::buttonWeight)};
}

} // namespace

PictureDef resultSheet()
{
    return packedPicture(
        "results", 512,
        {amoebaButton(), oceanButton(), spaceButton(), arrowButton(true), arrowButton(false), questionMark()});
}

} // namespace art

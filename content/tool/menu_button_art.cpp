// The menus' picture buttons and icons, in the sheet "menus" that is always loaded:
// the main menu's Play button, the exit and change-player icons, the round level
// button with the glow that marks the level to play next, and the small main-menu
// button of the 800 x 600 level select. Each cell is the size the button shows at,
// with room right and below for its shadow; a button's pressed and locked looks are
// the game's tints of the same cell, so every face is drawn bright.
#include "content/tool/catalogue.h"
#include "content/tool/creature_kit.h"
#include "content/tool/menu_art.h"

#include <cmath>

namespace art {

namespace menus {

namespace {

using namespace widgets;
using creatures::around;

constexpr Vec2 shadowOffset{2, 3.5f};
constexpr float shadowSpread = 4;
constexpr float shadowStrength = 0.5f;

std::vector<Item> weighted(std::vector<Item> items, float weight = buttonWeight)
{
    for (Item& item : items)
        item.look.scale = weight;
    return items;
}

// The main menu's Play button, 300 x 110: a round-ended bar with a play mark in a
// white disc and the word.
CellDef playButton()
{
    constexpr float x1 = 6, y1 = 6, x2 = 290, y2 = 100;
    const Shape face = box(x1, y1, x2, y2, (y2 - y1) / 2);
    std::vector<Item> items;
    addFace(items, face, {x1, y1, x2, y2}, playFace, playRim);
    const Vec2 disc{54, 53};
    items.push_back({circle(disc, 31), Look{hex(0xfff8ee)}.as(Finish::Dome).rimmed(playRim)});
    items.push_back({polygon({disc + Vec2{-9, -17}, disc + Vec2{19, 0}, disc + Vec2{-9, 17}}, 3.5f),
                     Look{playFace}.rimmed(playRim)});
    addWord(items, "PLAY", {188, 53}, {40, 0.27f, 0.1f}, playRim);
    return {0, 0, 300, 110, "gwmainbuttonplay", weighted(std::move(items))};
}

// A round icon button 64 x 64: face and shine; its symbol goes on top.
std::vector<Item> roundIcon(Rgba colour, Rgba rim)
{
    std::vector<Item> items;
    addFace(items, circle({31, 31}, 27), {4, 4, 58, 58}, colour, rim);
    return items;
}

// White ink for the icons' symbols, with a fine dark edge.
Look symbol(Rgba rim)
{
    return Look{letterWhite}.as(Finish::Satin).rimmed(withAlpha(rim, 0.8f));
}

CellDef exitButton()
{
    std::vector<Item> items = roundIcon(exitFace, exitRim);
    // The power mark: a ring open at the top, and the bar through the gap.
    std::vector<Vec2> bow;
    for (float a = -58; a <= 238; a += 8)
        bow.push_back(around({31, 33}, 14, a));
    const Shape mark = unite({polyline(bow, 5.5f), polyline({{31, 14}, {31, 30}}, 5.5f)});
    items.push_back({mark, symbol(exitRim)});
    return {0, 0, 64, 64, "exitgamebutton", weighted(std::move(items))};
}

// An arrow along the circle of `radius` round `centre`, from one angle to another
// (degrees clockwise), its head at the end.
Shape circlingArrow(Vec2 centre, float radius, float from, float to, float thickness)
{
    std::vector<Vec2> bow;
    const float step = to > from ? 6.0f : -6.0f;
    for (float a = from; (step > 0) ? a < to : a > to; a += step)
        bow.push_back(around(centre, radius, a));
    const Vec2 tip = around(centre, radius, to + step * 1.2f);
    const Vec2 back = around(centre, radius, to - step * 0.6f);
    const Vec2 out = around(centre, radius + thickness * 1.5f, to - step * 0.4f);
    const Vec2 in = around(centre, radius - thickness * 1.5f, to - step * 0.4f);
    bow.push_back(back);
    return unite({polyline(bow, thickness), polygon({tip, out, in}, 0.6f)});
}

CellDef changePlayerIcon()
{
    std::vector<Item> items = roundIcon(palette::slate, palette::slateDeep);
    const Vec2 c{31, 31};
    const Look arrows = Look{palette::accent}.rimmed(palette::accentDeep);
    items.push_back({circlingArrow(c, 20, 200, 320, 3.4f), arrows});
    items.push_back({circlingArrow(c, 20, 20, 140, 3.4f), arrows});
    // The player: a head and round shoulders.
    const Shape person = unite({circle({31, 21}, 6), box(21, 31, 41, 45, 9)});
    items.push_back({person, symbol(palette::slateDeep)});
    return {0, 0, 64, 64, "changeplayericon", weighted(std::move(items))};
}

// The glow behind and over the level to play next, drawn stretched to 80 x 80 round
// a 50-pixel button: warm light, strongest just outside the button's edge and faint
// over its middle, so the button and its medal still read through it.
CellDef levelGlow()
{
    const Vec2 c{40, 40};
    const Rgba warm = hex(0xffcf3a);
    constexpr float inner = 22, peak = 27, outer = 40;
    const auto strength = [&](float r) {
        return r < peak ? 0.3f + 0.5f * (r - inner) / (peak - inner) : 0.8f * (outer - r) / (outer - peak);
    };
    std::vector<Item> items = {{circle(c, inner), newOnly(flat(withAlpha(hex(0xfff3c4), 0.3f)))}};
    // Thin rings as bright as the light at their radius, each overlapping the next so
    // no seam shows between them; the classic set steps the light down in a few wide
    // ones.
    constexpr float fine = 1;
    for (float r = inner + fine / 2; r < outer; r += fine) {
        const float a = strength(r);
        items.push_back({ring(c, r, fine * 2.5f), newOnly(flat(withAlpha(warm, 1 - std::sqrt(1 - a * 0.9f))))});
    }
    items.push_back({circle(c, inner), oldOnly(flat(withAlpha(hex(0xfff3c4), 0.3f)))});
    for (float r = inner + 2; r < outer; r += 4)
        items.push_back({ring(c, r, 4.05f), oldOnly(flat(withAlpha(warm, strength(r))))});
    return {0, 0, 80, 80, "gwguiibuttonglow", std::move(items)};
}

// The round level button, 50 x 50 (shown at 50 or 40 pixels): a white ring round a
// blue glass face, with room in the middle for a small medal.
CellDef levelButton()
{
    const Vec2 c{24.5f, 24.5f};
    std::vector<Item> items;
    addSoftShadow(items, circle(c, 22), {0.8f, 1.6f}, 2.5f, 0.45f);
    items.push_back({circle(c, 22), Look{hex(0xf8fbff)}.as(Finish::Satin).rimmed(levelRim)});
    items.push_back({circle(c, 17), Look{levelFace}.as(Finish::Dome).rimmed(darker(levelFace, 0.35f))});
    items.push_back({ellipse(c + Vec2{-4, -8}, 9, 5, -20), newOnly(flat(hex(0xffffff, 0.45f)))});
    items.push_back({ellipse(c + Vec2{-6, -7}, 3.5f, 2.5f, -20), oldOnly(flat(lighter(levelFace, 0.6f)))});
    return {0, 0, 50, 50, "gwguibuttonlevelscreenipad", weighted(std::move(items), 1.3f)};
}

// The 800 x 600 level select's way back, 120 x 48: a small bar with a house and the
// word MENU.
CellDef mainMenuSmall()
{
    constexpr float x1 = 3, y1 = 3, x2 = 114, y2 = 42;
    std::vector<Item> items;
    addFace(items, box(x1, y1, x2, y2, (y2 - y1) / 2), {x1, y1, x2, y2}, palette::slate, palette::slateDeep);
    const Shape house = unite({polygon({{12, 23}, {25, 11}, {38, 23}}, 1.5f), box(16, 21, 34, 34, 1.5f)});
    items.push_back({house, symbol(palette::slateDeep)});
    items.push_back({box(22.5f, 26, 27.5f, 34, 1), flat(palette::slateDeep)});
    addWord(items, "MENU", {75, 22.5f}, {14, 0.26f, 0.12f}, palette::slateDeep);
    return {0, 0, 120, 48, "mainmenusmall", weighted(std::move(items), 1.4f)};
}

} // namespace

void addFace(std::vector<Item>& items, const Shape& face, Box b, Rgba colour, Rgba rim)
{
    addSoftShadow(items, face, shadowOffset, shadowSpread, shadowStrength);
    items.push_back({face, Look{colour}.rimmed(rim)});
    const float h = b.height();
    items.push_back({box(b.x1 + h * 0.25f, b.y1 + h * 0.07f, b.x2 - h * 0.25f, b.y1 + h * 0.48f, h * 0.22f),
                     newOnly(Look{hex(0xffffff, 0.3f)}.as(Finish::Satin).bare())});
    // The classic set's face shows its roundness with a flat lip of light underneath.
    items.push_back({box(b.x1 + h * 0.3f, b.y2 - h * 0.2f, b.x2 - h * 0.3f, b.y2 - h * 0.1f, h * 0.05f),
                     oldOnly(flat(lighter(colour, 0.3f)))});
}

void addWord(std::vector<Item>& items, const std::string& text, Vec2 centre, const lettering::Setting& setting,
             Rgba edge)
{
    const std::vector<lettering::Stroke> skeleton = lettering::strokes(text, centre, setting);
    const float thickness = setting.weight * setting.height;
    items.push_back({lettering::word(skeleton, thickness), Look{letterWhite}.as(Finish::Satin).rimmed(edge)});
}

std::vector<CellDef> pictureButtonCells()
{
    return {playButton(), levelGlow(), exitButton(), levelButton(), changePlayerIcon(), mainMenuSmall()};
}

} // namespace menus

PictureDef menuSheet()
{
    std::vector<CellDef> cells = menus::pictureButtonCells();
    for (CellDef& cell : menus::medalCells())
        cells.push_back(std::move(cell));
    return widgets::packedPicture("menus", 512, std::move(cells));
}

} // namespace art

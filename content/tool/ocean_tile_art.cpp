// The sea floor: rippled sand under moving light, in the sunlit shallows and in the
// deep; reef rock rising out of it; and kelp swaying over it. The sand fills a level's
// first layer; reef and kelp lie on a second one over it, clear wherever there is none.
#include "content/tool/ocean_kinds.h"

#include "content/tool/creature_kit.h"
#include "content/tool/tile_list.h"
#include "content/tool/tile_sheet.h"

#include <cmath>
#include <string>
#include <utility>

namespace art::ocean {

namespace {

using namespace tiles;
using creatures::flatIn;

constexpr float pi = 3.14159265f;
constexpr float wrap = tileArt; // the sand's pattern repeats every tile

// The sand's colours as the water above tints them.
struct SandInk {
    Rgba sand, crest, trough, light;
};

const SandInk shallowNew{hex(0xa9d6c6), hex(0xcdeedd), hex(0x86bcb0), hex(0xf4fff6, 0.28f)};
const SandInk shallowOld{hex(0x9fd3bf), hex(0xcaf0dc), hex(0x6fae9f), hex(0xe8fff2)};
const SandInk deepNew{hex(0x3f8a93), hex(0x5aa6aa), hex(0x2c6e7c), hex(0xbdf3ee, 0.18f)};
const SandInk deepOld{hex(0x3a8790), hex(0x5fb0b1), hex(0x236574), hex(0x8fd8d6)};

// A line that repeats across the tile: its copies one tile to either side are drawn
// too, so it runs on unbroken into the next tile.
void addWrapped(std::vector<Item>& items, const std::vector<Vec2>& points, float width, Look look)
{
    for (float dx : {-wrap, 0.0f, wrap})
        for (float dy : {-wrap, 0.0f, wrap}) {
            std::vector<Vec2> moved;
            for (Vec2 p : points)
                moved.push_back(p + Vec2{dx, dy});
            items.push_back({polyline(moved, width), look});
        }
}

// Ripples across the sand, each a gentle wave that repeats every tile, a light crest
// above a dark trough.
void addRipples(std::vector<Item>& items, const SandInk& ink, Only set, float crestWidth)
{
    constexpr int ripples = 4;
    constexpr int steps = 16;
    for (int r = 0; r < ripples; ++r) {
        const float base = wrap * (static_cast<float>(r) + 0.5f) / ripples;
        std::vector<Vec2> line;
        for (int i = 0; i <= steps; ++i) {
            const float x = wrap * static_cast<float>(i) / steps;
            line.push_back({x, base + 5 * std::sin(2 * pi * (x / wrap + 0.3f * static_cast<float>(r))) +
                                   2 * std::sin(4 * pi * x / wrap)});
        }
        std::vector<Vec2> trough = line;
        for (Vec2& p : trough)
            p.y += crestWidth + 1;
        addWrapped(items, trough, crestWidth, flatIn(ink.trough, set));
        addWrapped(items, line, crestWidth, flatIn(ink.crest, set));
    }
}

// Sunlight bent by the waves lies on the floor as a net of bright threads.
void addCaustics(std::vector<Item>& items, const SandInk& ink, Only set, float width)
{
    constexpr int strands = 3;
    constexpr int steps = 12;
    for (int s = 0; s < strands; ++s) {
        std::vector<Vec2> down, across;
        const float at = wrap * (static_cast<float>(s) + 0.2f) / strands;
        for (int i = 0; i <= steps; ++i) {
            const float f = wrap * static_cast<float>(i) / steps;
            down.push_back({at + 9 * std::sin(2 * pi * (f / wrap + 0.4f * static_cast<float>(s))), f});
            across.push_back({f, at + 11 + 8 * std::sin(2 * pi * (f / wrap + 0.25f * static_cast<float>(s)))});
        }
        addWrapped(items, down, width, flatIn(ink.light, set));
        addWrapped(items, across, width, flatIn(ink.light, set));
    }
}

void addPebbles(std::vector<Item>& items, const SandInk& ink, Only set)
{
    const Look pebble = flatIn(darker(ink.trough, 0.12f), set);
    for (Vec2 at : {Vec2{22, 40}, Vec2{90, 14}, Vec2{104, 96}, Vec2{46, 112}})
        items.push_back({ellipse(at, 3.5f, 2.5f, 20), pebble});
    const Look shell = flatIn(lighter(ink.crest, 0.35f), set);
    items.push_back({ellipse({70, 66}, 4, 3, -25), shell});
}

std::vector<Item> sandItems(const SandInk& newInk, const SandInk& oldInk)
{
    std::vector<Item> items;
    for (const auto& [ink, set] : {std::pair{newInk, Only::New}, std::pair{oldInk, Only::Old}}) {
        items.push_back({roundRect({64, 64}, 64, 64, 0), flatIn(ink.sand, set)});
        addRipples(items, ink, set, set == Only::New ? 2.6f : 3.2f);
        addPebbles(items, ink, set);
        addCaustics(items, ink, set, set == Only::New ? 2.2f : 1.6f);
    }
    return items;
}

// Reef rock: a mound of purple-grey stone lit from the upper left, freckled with coral
// and sea anemones.
struct RockInk {
    Rgba outline, flank, lit, face, coral, anemone;
    float outlineWidth;
};

const RockInk newRock{hex(0x2e3552), hex(0x5b5f86), hex(0xa7a8cf), hex(0x8083ac), hex(0xff8f70), hex(0xffd166), 1.6f};
const RockInk oldRock{hex(0x1c2036), hex(0x5a5d8a), hex(0xb2b4e0), hex(0x7d80b0), hex(0xff7a5a), hex(0xffcf4d), 3.0f};

Item layer(TilePiece piece, Vec2 shift, float grow, Rgba colour, Only set)
{
    return {regionOutline(piece, shift, grow), flatIn(colour, set)};
}

void addRock(std::vector<Item>& items, TilePiece piece, const RockInk& ink, Only set)
{
    if (set == Only::New) {
        constexpr int layers = 5;
        for (int i = 0; i < layers; ++i)
            items.push_back(
                layer(piece, {5, 8}, 10.0f * static_cast<float>(i) / layers - 2, hex(0x06202a, 0.06f), set));
    }
    items.push_back(layer(piece, {}, ink.outlineWidth, ink.outline, set));
    items.push_back(layer(piece, {}, 0, ink.flank, set));
    items.push_back(layer(piece, {-4, -4}, -8, ink.lit, set));
    items.push_back(layer(piece, {}, -14, ink.face, set));
    // Boulders heaped on the top, kept inside the tile so that no tile needs its
    // neighbour's to look whole.
    for (Vec2 at : {Vec2{34, 36}, Vec2{94, 30}, Vec2{30, 96}, Vec2{92, 94}}) {
        constexpr float boulder = 19;
        if (depthInside(piece, at, -14) < boulder)
            continue;
        items.push_back({ellipse(at, boulder, boulder * 0.8f, 15),
                         Look{lighter(ink.face, 0.1f)}.as(Finish::Dome).rimmed(ink.flank).in(set)});
    }
    constexpr float spotPitch = 32;
    for (float y = 16; y < tileArt; y += spotPitch) {
        for (float x = 16; x < tileArt; x += spotPitch) {
            const bool odd = static_cast<int>((x + y) / spotPitch) % 2 == 1;
            const Vec2 at{x + (odd ? 6.0f : -4.0f), y + (odd ? -3.0f : 5.0f)};
            if (depthInside(piece, at, -14) < 9)
                continue;
            if (odd) {
                items.push_back(
                    {circle(at, 6), Look{ink.anemone}.as(Finish::Dome).rimmed(darker(ink.anemone, 0.5f)).in(set)});
                items.push_back({circle(at, 2.2f), flatIn(darker(ink.anemone, 0.4f), set)});
            } else {
                // A sprig of coral: a stem and two branches.
                const Look coral = flatIn(ink.coral, set);
                items.push_back({polyline({at + Vec2{0, 6}, at + Vec2{0, -7}}, 3.2f), coral});
                items.push_back({polyline({at + Vec2{0, 2}, at + Vec2{-5, -3}, at + Vec2{-5, -7}}, 2.6f), coral});
                items.push_back({polyline({at + Vec2{0, 0}, at + Vec2{5, -4}, at + Vec2{6, -8}}, 2.6f), coral});
            }
        }
    }
}

std::vector<Item> rockItems(TilePiece piece)
{
    std::vector<Item> items;
    addRock(items, piece, newRock, Only::New);
    addRock(items, piece, oldRock, Only::Old);
    return items;
}

// Kelp: three tall fronds rooted in the middle of the tile, leaning with the current.
std::vector<Item> kelpItems()
{
    std::vector<Item> items;
    const Look stem = Look{hex(0x5f8f2e)}.as(Finish::Gloss).shadowed();
    const Look leaf = Look{hex(0x86b83c)}.as(Finish::Gloss).shadowed();
    const Vec2 root{64, 112};
    constexpr float lean[] = {-18, 6, 24};
    for (float l : lean) {
        std::vector<Vec2> line;
        for (int i = 0; i <= 8; ++i) {
            const float f = static_cast<float>(i) / 8;
            line.push_back(root + Vec2{l * f + 6 * std::sin(3 * f + l), -96 * f});
        }
        items.push_back({polyline(line, 4), stem});
        for (int i = 2; i <= 8; i += 2) {
            const Vec2 p = line[i];
            const float side = i % 4 == 0 ? 1.0f : -1.0f;
            items.push_back({ellipse(p + Vec2{side * 8, 2}, 10, 4, side * 35), leaf});
        }
    }
    items.push_back({ellipse(root, 12, 5), Look{hex(0x4a6d2a)}.as(Finish::Dome)});
    return items;
}

const char* const shallowSand = "oceansand";
const char* const deepSand = "oceandeep";
const char* const reef = "oceanreef";
const char* const kelp = "oceankelp";
const char* const sheetName = "oceantiles";

PictureDef tileSheetPicture()
{
    std::vector<CellDef> cells;
    addEdgeCells(cells, reef, rockItems);
    cells.push_back(tileCell(kelp, kelpItems()));
    constexpr int columns = 5;
    return tileSheet(sheetName, columns, std::move(cells));
}

std::vector<PictureDef> fillPictures()
{
    return {tilePicture(shallowSand, tileCell(shallowSand, sandItems(shallowNew, shallowOld))),
            tilePicture(deepSand, tileCell(deepSand, sandItems(deepNew, deepOld))),
            tilePicture(reef, tileCell(reef, rockItems({Piece::Fill})))};
}

} // namespace

std::vector<PictureDef> tilePictures()
{
    std::vector<PictureDef> pictures = fillPictures();
    pictures.push_back(tileSheetPicture());
    return pictures;
}

std::vector<TileDefinition> tileDefinitions()
{
    return stillTiles(tilePictures());
}

} // namespace art::ocean

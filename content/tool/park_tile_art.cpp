// The park's ground, tile by tile: mown lawn in two-tone stripes, gravel paths with a
// kerb, a pond with a muddy bank and lily pads, and flower beds edged with box hedge.
#include "content/tool/creature_kit.h"
#include "content/tool/park_art.h"
#include "content/tool/scene_kit.h"
#include "content/tool/tile_list.h"
#include "content/tool/tile_sheet.h"

#include <cmath>
#include <string>

namespace art::park {

namespace {

using namespace tiles;
using creatures::around;
using creatures::flatIn;

constexpr float reach = 4.0f * tileArt; // bands run this far past the tile either way
constexpr int pondFrames = 4;
constexpr double pondCycleSeconds = 2.0;
constexpr float pi = 3.14159265f;

Item layer(TilePiece piece, Vec2 shift, float grow, Rgba colour, Only set)
{
    return {regionOutline(piece, shift, grow), flatIn(colour, set)};
}

// Both sets' colours of one layer of ground.
struct Tones {
    Rgba fresh, classic;
};

void addLayer(std::vector<Item>& items, TilePiece piece, float grow, Tones tones)
{
    items.push_back(layer(piece, {}, grow, tones.fresh, Only::New));
    items.push_back(layer(piece, {}, grow, tones.classic, Only::Old));
}

// The lawn is mown in stripes half a tile wide, so they run on unbroken from tile to
// tile; short blades of grass are kept clear of a tile's sides.
namespace lawn {

const Tones light{hex(0x78c454), hex(0x6fbd44)};
const Tones dark{hex(0x65b246), hex(0x58a838)};
const Rgba blade = hex(0x3f8a2e, 0.55f);
constexpr float bladeMargin = 8;

void addGrass(std::vector<Item>& items)
{
    items.push_back({polygon({{-reach, -reach}, {edgeAt, -reach}, {edgeAt, reach}, {-reach, reach}}),
                     flatIn(light.fresh, Only::New)});
    items.push_back({polygon({{-reach, -reach}, {edgeAt, -reach}, {edgeAt, reach}, {-reach, reach}}),
                     flatIn(light.classic, Only::Old)});
    items.push_back(
        {polygon({{edgeAt, -reach}, {reach, -reach}, {reach, reach}, {edgeAt, reach}}), flatIn(dark.fresh, Only::New)});
    items.push_back({polygon({{edgeAt, -reach}, {reach, -reach}, {reach, reach}, {edgeAt, reach}}),
                     flatIn(dark.classic, Only::Old)});
    constexpr int blades = 26;
    for (std::uint32_t i = 0; i < blades; ++i) {
        const float span = tileArt - 2 * bladeMargin;
        const Vec2 foot{bladeMargin + span * scenes::fraction(i * 2 + 1),
                        bladeMargin + span * scenes::fraction(i * 2 + 2)};
        const float lean = 4 * (scenes::fraction(i + 101) - 0.5f);
        items.push_back({polyline({foot, foot + Vec2{lean, -6}}, 1.6f), Look{blade}.as(Finish::Flat).bare()});
    }
}

void addDaisy(std::vector<Item>& items, Vec2 at, float size)
{
    constexpr int petals = 7;
    for (int k = 0; k < petals; ++k) {
        const float a = 2 * pi * static_cast<float>(k) / petals;
        items.push_back({ellipse(at + Vec2{std::cos(a), std::sin(a)} * size, size * 0.7f, size * 0.35f, a * 180 / pi),
                         Look{hex(0xffffff)}.as(Finish::Flat).rimmed(hex(0x8aa08a))});
    }
    items.push_back({circle(at, size * 0.55f), Look{hex(0xf6c932)}.as(Finish::Dome).rimmed(hex(0xa07a12))});
}

} // namespace lawn

// Ground around a region is lawn; the region is painted over it.
std::vector<Item> onLawn()
{
    std::vector<Item> items;
    lawn::addGrass(items);
    return items;
}

// Fixed spots for detail inside a region, kept where the region is deep enough.
void addSpeckles(std::vector<Item>& items, TilePiece piece, int count, std::uint32_t seed, float radius, float inset,
                 const std::vector<Rgba>& colours)
{
    for (int i = 0; i < count; ++i) {
        const std::uint32_t n = seed + static_cast<std::uint32_t>(i) * 3;
        const Vec2 at{4 + 120 * scenes::fraction(n), 4 + 120 * scenes::fraction(n + 1)};
        if (depthInside(piece, at) < radius + inset)
            continue;
        const Rgba colour = colours[i % colours.size()];
        items.push_back(
            {circle(at, radius * (0.7f + 0.6f * scenes::fraction(n + 2))), Look{colour}.as(Finish::Flat).bare()});
    }
}

// A gravel path behind a grey kerb.
std::vector<Item> pathItems(TilePiece piece)
{
    std::vector<Item> items = onLawn();
    items.push_back(layer(piece, {2, 3}, 6, hex(0x3f7a2e, 0.35f), Only::New));
    addLayer(items, piece, 3, {hex(0x6f6a62), hex(0x3c3934)});
    addLayer(items, piece, 0, {hex(0xc9c4ba), hex(0xbdb7ab)});
    addLayer(items, piece, -5, {hex(0xb8b1a4), hex(0xaca595)});
    addSpeckles(items, piece, 60, 17, 2.2f, 6, {hex(0x8e877a), hex(0xd8d2c6), hex(0x9d968a), hex(0xe6e0d4)});
    return items;
}

// The pond: a muddy bank, a bright shallow rim and the water deepening to the middle,
// lily pads afloat where it is deep enough.
void addWater(std::vector<Item>& items, TilePiece piece)
{
    addLayer(items, piece, 5, {hex(0x7a6040), hex(0x5a4428)});
    addLayer(items, piece, 0, {hex(0x8fd0d8), hex(0x86cdd6)});
    addLayer(items, piece, -6, {hex(0x4fa9c2), hex(0x3f9fbe)});
    addLayer(items, piece, -20, {hex(0x3a8fb2), hex(0x3f9fbe)});
    addLayer(items, piece, -36, {hex(0x2f7fa6), hex(0x2f84ac)});
}

void addLilyPads(std::vector<Item>& items, TilePiece piece)
{
    constexpr int pads = 3;
    for (int i = 0; i < pads; ++i) {
        const std::uint32_t n = 40 + static_cast<std::uint32_t>(i) * 5;
        const Vec2 at{20 + 88 * scenes::fraction(n), 20 + 88 * scenes::fraction(n + 1)};
        constexpr float radius = 10;
        if (depthInside(piece, at) < radius + 14)
            continue;
        const float turn = 360 * scenes::fraction(n + 2);
        items.push_back({circle(at, radius), Look{hex(0x4f9f3a)}.as(Finish::Dome).shadowed()});
        items.push_back({polygon({at, around(at, radius + 2, turn - 18), around(at, radius + 2, turn + 18)}),
                         Look{hex(0x3f8ab0)}.as(Finish::Flat).bare()});
        if (i == 0)
            items.push_back({circle(at + Vec2{-3, -2}, 3.5f), Look{hex(0xf4a6c8)}.as(Finish::Dome)});
    }
}

std::vector<Item> pondItems(TilePiece piece)
{
    std::vector<Item> items = onLawn();
    addWater(items, piece);
    // Pads on open water would repeat tile by tile across the pond; near the bank they
    // break the edge up instead.
    if (piece.piece != Piece::Fill)
        addLilyPads(items, piece);
    return items;
}

// Open water: rings spread from where a fish rose, a quarter of the way on each frame,
// kept well inside the tile so the still edges meet every frame alike.
std::vector<Item> pondFrameItems(int frame)
{
    std::vector<Item> items = pondItems({Piece::Fill});
    const Vec2 rise{80, 76};
    for (int k = 0; k < 3; ++k) {
        const float radius = 8 + 9 * static_cast<float>(frame) + 9 * static_cast<float>(k);
        const float fade = 1 - (static_cast<float>(frame) + static_cast<float>(k)) / (pondFrames + 2);
        if (radius > 36)
            continue;
        items.push_back({ring(rise, radius, 1.6f), flatIn(hex(0xffffff, 0.35f * fade), Only::New)});
        items.push_back({ring(rise, radius, 2), flatIn(withAlpha(hex(0x8fd6e4), fade), Only::Old)});
    }
    return items;
}

// A flower bed: a low hedge of box round dark soil and clumps of tulips.
std::vector<Item> bedItems(TilePiece piece)
{
    std::vector<Item> items = onLawn();
    items.push_back(layer(piece, {2, 3}, 5, hex(0x1f4f22, 0.4f), Only::New));
    addLayer(items, piece, 2, {hex(0x2f6a2e), hex(0x1f4a1e)});
    addLayer(items, piece, 0, {hex(0x3f8a38), hex(0x3a8434)});
    addLayer(items, piece, -9, {hex(0x6a4a2e), hex(0x5e4026)});
    addSpeckles(items, piece, 40, 71, 1.8f, 10, {hex(0x54381f), hex(0x7a5838)});
    addSpeckles(items, piece, 22, 211, 7, 14, {hex(0xe8403a), hex(0xf6c932), hex(0xb04ad0), hex(0xf08ab8)});
    addSpeckles(items, piece, 22, 211, 2.5f, 18.5f, {hex(0xffffff, 0.7f)});
    return items;
}

std::vector<Item> daisyLawnItems()
{
    std::vector<Item> items = onLawn();
    lawn::addDaisy(items, {30, 36}, 6);
    lawn::addDaisy(items, {92, 24}, 5);
    lawn::addDaisy(items, {70, 96}, 6);
    lawn::addDaisy(items, {104, 86}, 4.5f);
    return items;
}

PictureDef fillPicture(const std::string& name, std::vector<Item> items)
{
    return tilePicture(name, tileCell(name, std::move(items)));
}

// The terrains of the sheet, by name, with their painters.
struct Terrain {
    const char* name;
    std::vector<Item> (*items)(TilePiece);
};
const Terrain terrains[] = {{"park_path", pathItems}, {"park_pond", pondItems}, {"park_bed", bedItems}};

PictureDef tileSheetPicture()
{
    std::vector<CellDef> cells;
    for (const Terrain& t : terrains)
        addEdgeCells(cells, t.name, t.items);
    constexpr int columns = 6;
    return tileSheet("park_tiles", columns, std::move(cells));
}

std::vector<PictureDef> pondFramePictures()
{
    std::vector<PictureDef> frames;
    for (int frame = 0; frame < pondFrames; ++frame) {
        const std::string name = "park_pond" + std::to_string(frame + 1);
        frames.push_back(fillPicture(name, pondFrameItems(frame)));
    }
    return frames;
}

// The pictures of the tiles that stand still: the fills, then the sheet.
std::vector<PictureDef> stillPictures()
{
    return {fillPicture("park_lawn", onLawn()), fillPicture("park_lawndaisies", daisyLawnItems()),
            fillPicture("park_path", pathItems({Piece::Fill})), fillPicture("park_bed", bedItems({Piece::Fill})),
            tileSheetPicture()};
}

} // namespace

std::vector<PictureDef> tilePictures()
{
    std::vector<PictureDef> pictures = stillPictures();
    for (PictureDef& frame : pondFramePictures())
        pictures.push_back(std::move(frame));
    return pictures;
}

std::vector<TileDefinition> tileDefinitions()
{
    std::vector<TileDefinition> tiles = stillTiles(stillPictures());
    tiles.push_back(animatedTile("park_pond", pondFramePictures()));
    return tiles;
}

std::vector<AnimationDefinition> tileAnimations()
{
    return {frameAnimation("park_pond", pondCycleSeconds, pondFramePictures())};
}

} // namespace art::park

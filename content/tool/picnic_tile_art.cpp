// The picnic's ground: a red and cream gingham cloth, and puddles of spilt grape juice
// soaking into it. The checks repeat every 64 pixels, so they run on unbroken from tile
// to tile; a puddle is laid over the cloth in see-through layers, so the checks show
// through it.
#include "content/tool/picnic_creatures.h"
#include "content/tool/picnic_tiles.h"

#include "content/tool/creature_kit.h"
#include "content/tool/tile_sheet.h"

namespace art::picnic {

namespace {

using namespace tiles;
using creatures::flatIn;

constexpr float checkPitch = 64; // one red band and one cream gap
constexpr float bandWidth = 32;
constexpr float reach = 4 * tileArt; // bands run this far past the tile either way
constexpr float threadPitch = 6;

struct Gingham {
    Rgba cream, band, crossing, thread;
};

// The new set lays see-through red bands over the cream so the crossings deepen by
// themselves, with the weave showing as fine threads; the classic set paints the three
// colours flat.
const Gingham newCloth{hex(0xfbf1dc), hex(0xd9323a, 0.5f), hex(0xd9323a, 0.5f), hex(0xffffff, 0.14f)};
const Gingham oldCloth{hex(0xf7ead0), hex(0xe8837a), hex(0xc8232d), hex(0xffffff, 0)};

void addBands(std::vector<Item>& items, const Gingham& cloth, Only set)
{
    items.push_back({roundRect({tileArt / 2.0f, tileArt / 2.0f}, reach, reach, 0), flatIn(cloth.cream, set)});
    const float half = bandWidth / 2;
    for (float at = bandWidth / 2 - checkPitch; at < tileArt + checkPitch; at += checkPitch) {
        items.push_back({roundRect({at, tileArt / 2.0f}, half, reach, 0), flatIn(cloth.band, set)});
        items.push_back({roundRect({tileArt / 2.0f, at}, reach, half, 0), flatIn(cloth.band, set)});
    }
    if (set == Only::Old) {
        for (float x = bandWidth / 2 - checkPitch; x < tileArt + checkPitch; x += checkPitch)
            for (float y = bandWidth / 2 - checkPitch; y < tileArt + checkPitch; y += checkPitch)
                items.push_back({roundRect({x, y}, half, half, 0), flatIn(cloth.crossing, set)});
        return;
    }
    for (float at = threadPitch / 2 - checkPitch; at < tileArt + checkPitch; at += threadPitch) {
        items.push_back({polyline({{at, -reach}, {at, reach}}, 1), flatIn(cloth.thread, set)});
        items.push_back({polyline({{-reach, at}, {reach, at}}, 1), flatIn(cloth.thread, set)});
    }
}

// A puddle of grape juice: a damp stain round it, a bright rim where it meets the
// cloth, and the purple deepening towards the middle. The deepest layer starts 40
// pixels in, short of the 64 from an edge to a tile's far side, so edge pieces and
// open juice show the same depth where they meet.
constexpr int deepLayers = 8;
constexpr float deepFirst = -6, deepLast = -40;

Item layer(TilePiece piece, float grow, Rgba colour, Only set, Vec2 shift = {})
{
    return {regionOutline(piece, shift, grow), flatIn(colour, set)};
}

void addNewPuddle(std::vector<Item>& items, TilePiece piece)
{
    items.push_back(layer(piece, 7, hex(0x8a3c6e, 0.18f), Only::New));
    items.push_back(layer(piece, 0, hex(0xb46aa6, 0.6f), Only::New));
    items.push_back(layer(piece, -3, hex(0xe7c3e6, 0.45f), Only::New, {-0.6f, -0.8f}));
    items.push_back(layer(piece, -5, hex(0x9b3f8e, 0.55f), Only::New));
    for (int i = 0; i < deepLayers; ++i) {
        const float grow = deepFirst + (deepLast - deepFirst) * static_cast<float>(i) / (deepLayers - 1);
        items.push_back(layer(piece, grow, hex(0x5a1f5c, 0.07f), Only::New));
    }
}

void addOldPuddle(std::vector<Item>& items, TilePiece piece)
{
    items.push_back(layer(piece, 3, hex(0x3d1440), Only::Old));
    items.push_back(layer(piece, 0, hex(0xb45aa8), Only::Old));
    items.push_back(layer(piece, -6, hex(0x8e3a86), Only::Old));
    items.push_back(layer(piece, -26, hex(0x74306f), Only::Old));
}

// Glints on the open juice, away from the tile's sides so that they never meet a
// neighbour's.
void addGlints(std::vector<Item>& items)
{
    for (Vec2 at : {Vec2{40, 44}, Vec2{88, 92}, Vec2{96, 34}}) {
        items.push_back({ellipse(at, 12, 3.5f, -20), flatIn(hex(0xffffff, 0.3f), Only::New)});
        items.push_back({ellipse(at, 8, 2.2f, -20), flatIn(hex(0xe7b9e2), Only::Old)});
    }
}

std::vector<Item> juiceItems(TilePiece piece)
{
    std::vector<Item> out = clothItems();
    addNewPuddle(out, piece);
    addOldPuddle(out, piece);
    if (piece.piece == Piece::Fill)
        addGlints(out);
    return out;
}

} // namespace

std::vector<Item> clothItems()
{
    std::vector<Item> items;
    addBands(items, newCloth, Only::New);
    addBands(items, oldCloth, Only::Old);
    return items;
}

PictureDef clothTile()
{
    return tilePicture(clothName, tileCell(clothName, clothItems()));
}

PictureDef juiceTile()
{
    return tilePicture(juiceName, tileCell(juiceName, juiceItems({Piece::Fill})));
}

PictureDef juiceSheet()
{
    std::vector<CellDef> cells;
    addEdgeCells(cells, juiceName, juiceItems);
    constexpr int columns = 6;
    return tileSheet("table_juicetiles", columns, std::move(cells));
}

} // namespace art::picnic

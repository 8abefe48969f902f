#include "content/tool/catalogue.h"
#include "content/tool/tile_sheet.h"

#include <cmath>

namespace art {

namespace {

using namespace tiles;

constexpr float reach = 4.0f * tileArt; // lines run this far past the tile either way
constexpr int waterFrames = 4;
constexpr float pi = 3.14159265f;

Look flatIn(Rgba c, Only set)
{
    return Look{c}.as(Finish::Flat).bare().in(set);
}

// The bench is laid with grid paper: fine lines every 16 pixels, a bolder one every 64,
// none on a tile's side, so the grid runs on unbroken from tile to tile.
constexpr float gridPitch = 16;
constexpr float gridFirst = 8;
constexpr int linesPerMajor = 4;

struct PaperInk {
    Rgba paper, minor, major;
    float minorWidth, majorWidth;
};

const PaperInk newPaper{hex(0xf3f9f7), hex(0xd5ebe8), hex(0xa9d8dc), 1.2f, 2.0f};
const PaperInk oldPaper{hex(0xe6f3ee), hex(0xc9e4e1), hex(0x78c1c9), 1.3f, 2.4f};

void addPaper(std::vector<Item>& items, const PaperInk& ink, Only set)
{
    items.push_back({regionOutline({Piece::Fill}), flatIn(ink.paper, set)});
    for (int i = -1; i <= tileArt / static_cast<int>(gridPitch); ++i) {
        const float at = gridFirst + gridPitch * static_cast<float>(i);
        const bool major = (i % linesPerMajor + linesPerMajor) % linesPerMajor == 2;
        const Look look = flatIn(major ? ink.major : ink.minor, set);
        const float width = major ? ink.majorWidth : ink.minorWidth;
        items.push_back({polyline({{at, -reach}, {at, reach}}, width), look});
        items.push_back({polyline({{-reach, at}, {reach, at}}, width), look});
    }
}

void addFloor(std::vector<Item>& items)
{
    addPaper(items, newPaper, Only::New);
    addPaper(items, oldPaper, Only::Old);
}

// A region layer: the piece's outline moved and grown, in one flat colour.
Item layer(TilePiece piece, Vec2 shift, float grow, Rgba colour, Only set)
{
    return {regionOutline(piece, shift, grow), flatIn(colour, set)};
}

// A soft shadow cast down and to the right: stacked faint copies, each grown a little more.
void addCastShadow(std::vector<Item>& items, TilePiece piece, Vec2 offset, float spread, float strength)
{
    constexpr int layers = 6;
    for (int i = 0; i < layers; ++i) {
        const float grow = spread * (static_cast<float>(i) / (layers - 1) - 0.3f);
        items.push_back(layer(piece, offset, grow, hex(0x0b1322, strength / layers), Only::New));
    }
}

// Walls are raised blocks of white enamel pegboard: a bevel lit from the upper left,
// a darker flank on the lower right, holes in the top face.
namespace wall {

// The bevel's bands, each the block shrunk and moved towards the light (up and to the
// left), so a band is thin on the lit sides and wide on the others: a dark lip, then
// light in two tones on the upper left; the flank in two tones on the lower right.
struct Band {
    float shift, grow;
};
constexpr Band flankSoftBand{-2.5f, -4.5f};
constexpr Band litBand{-4, -8};
constexpr Band litSoftBand{-2, -10};
constexpr float bevel = 12;     // the top face starts this far inside the edge
constexpr float holePitch = 32; // pegboard holes, none on a tile's side
constexpr float holeFirst = 16;
constexpr float holeRadius = 4.2f;
constexpr float holeMargin = 4; // kept clear between a hole and the bevel

// Each band is laid in two tones where the new set shades it; the old set gives
// both tones one colour.
struct Enamel {
    Rgba outline, flank, flankSoft, lit, litSoft, face, hole, holeLight;
    float outlineWidth;
};

const Enamel newEnamel{hex(0x42556a), hex(0x8095ab), hex(0xa4b5c7), hex(0xffffff), hex(0xeef3f8),
                       hex(0xdce5ee), hex(0x75889d), hex(0xf7fafc), 1.6f};
const Enamel oldEnamel{hex(0x25313e), hex(0x93a8bf), hex(0x93a8bf), hex(0xf1f5f9), hex(0xf1f5f9),
                       hex(0xc9d6e3), hex(0x5f7389), hex(0x5f7389), 3.0f};

void addBlock(std::vector<Item>& items, TilePiece piece, const Enamel& p, Only set)
{
    items.push_back(layer(piece, {}, p.outlineWidth, p.outline, set));
    items.push_back(layer(piece, {}, 0, p.flank, set));
    const auto band = [&](Band b, Rgba colour) {
        items.push_back(layer(piece, {b.shift, b.shift}, b.grow, colour, set));
    };
    band(flankSoftBand, p.flankSoft);
    band(litBand, p.lit);
    band(litSoftBand, p.litSoft);
    items.push_back(layer(piece, {}, -bevel, p.face, set));
    for (float y = holeFirst; y < tileArt; y += holePitch) {
        for (float x = holeFirst; x < tileArt; x += holePitch) {
            if (depthInside(piece, {x, y}, -bevel) < holeRadius + holeMargin)
                continue;
            // A hole is lit on its far side, which is how it reads as sunk in.
            items.push_back({circle({x + 1.1f, y + 1.1f}, holeRadius), flatIn(p.holeLight, set)});
            items.push_back({circle({x, y}, holeRadius - 0.3f), flatIn(p.hole, set)});
        }
    }
}

constexpr Vec2 shadowOffset{5, 8};
constexpr float shadowSpread = 10;
constexpr float shadowStrength = 0.3f;

std::vector<Item> items(TilePiece piece)
{
    std::vector<Item> out;
    addFloor(out);
    addCastShadow(out, piece, shadowOffset, shadowSpread, shadowStrength);
    addBlock(out, piece, newEnamel, Only::New);
    addBlock(out, piece, oldEnamel, Only::Old);
    return out;
}

} // namespace wall

// Water is a spill of clear blue-green solution on the paper: a damp margin, a bright
// meniscus at the shore, and depth gathering towards the middle. The deepest layer
// begins 42 pixels from the shore, short of the 64 from an edge to the tile's far
// side, so wherever a piece meets a tile of open water both show the full depth.
namespace water {

// Depth gathers in thin layers, each a little further from the shore.
constexpr int deepLayers = 10;
constexpr float deepFirst = -6, deepLast = -42;

void addNewPool(std::vector<Item>& items, TilePiece piece)
{
    constexpr float damp = 6, meniscus = 2.5f;
    items.push_back(layer(piece, {}, damp, hex(0x6fbcc6, 0.22f), Only::New));
    items.push_back(layer(piece, {}, 0, hex(0xe4fafd, 0.95f), Only::New));
    items.push_back(layer(piece, {0.5f, 0.7f}, -meniscus, hex(0x7fd6e5, 0.82f), Only::New));
    for (int i = 0; i < deepLayers; ++i) {
        const float grow = deepFirst + (deepLast - deepFirst) * static_cast<float>(i) / (deepLayers - 1);
        items.push_back(layer(piece, {}, grow, hex(0x2a9fc2, 0.065f), Only::New));
    }
}

void addOldPool(std::vector<Item>& items, TilePiece piece)
{
    constexpr float outline = 3, shore = -5, deep = -27;
    items.push_back(layer(piece, {}, outline, hex(0x1b5a6d), Only::Old));
    items.push_back(layer(piece, {}, 0, hex(0x9fe3ee), Only::Old));
    items.push_back(layer(piece, {}, shore, hex(0x5ccbdf), Only::Old));
    items.push_back(layer(piece, {}, deep, hex(0x3cb4d2), Only::Old));
}

std::vector<Item> items(TilePiece piece)
{
    std::vector<Item> out;
    addFloor(out);
    addNewPool(out, piece);
    addOldPool(out, piece);
    return out;
}

// Ripples spread from two drops, half a cycle apart, and crests of light shimmer where
// the surface is stirred; each frame is a quarter of the cycle further on. Everything
// stays well inside the tile, so that the still edge pieces around the moving water
// meet it the same way in every frame.
struct Drop {
    Vec2 centre;
    int firstFrame;
};
constexpr Drop drops[] = {{{44, 46}, 0}, {{86, 88}, 2}};
constexpr int ringsPerDrop = 3;
constexpr float ringStart = 8;
constexpr float ringGrowth = 7;  // radius gained per frame
constexpr float ringSpacing = 8; // between the rings of one drop

// A crest is a gentle curve of light, lowest at its middle.
struct Crest {
    Vec2 middle;
    float phase; // its place in the shimmer's cycle, 0..1
};
constexpr Crest crests[] = {
    {{100, 30}, 0.0f}, {{24, 96}, 0.35f}, {{112, 56}, 0.6f}, {{24, 22}, 0.75f}, {{52, 110}, 0.15f}, {{70, 18}, 0.5f},
};
constexpr float crestRadius = 18;
constexpr float crestSpanDegrees = 50;
constexpr float crestDrift = 1.5f; // how far a crest wanders round its place in a cycle

float cycleAngle(int frame, float phase)
{
    return 2 * pi * (static_cast<float>(frame) / waterFrames + phase);
}

void addRing(std::vector<Item>& items, Vec2 centre, float radius, float strength)
{
    items.push_back({ring(centre, radius, 4.2f), flatIn(hex(0xffffff, 0.14f * strength), Only::New)});
    items.push_back({ring(centre, radius, 1.3f), flatIn(hex(0xffffff, 0.55f * strength), Only::New)});
    items.push_back({ring(centre, radius, 2.2f), flatIn(withAlpha(hex(0xb8eef7), strength), Only::Old)});
}

void addCrest(std::vector<Item>& items, const Crest& c, int frame)
{
    constexpr int steps = 10;
    const float turn = cycleAngle(frame, c.phase);
    const Vec2 centre = c.middle + Vec2{std::cos(turn), std::sin(turn)} * crestDrift - Vec2{0, crestRadius};
    std::vector<Vec2> arc;
    for (int i = 0; i <= steps; ++i) {
        const float degrees = 90 + crestSpanDegrees * (static_cast<float>(i) / steps - 0.5f);
        arc.push_back(centre + Vec2{std::cos(degrees * pi / 180), std::sin(degrees * pi / 180)} * crestRadius);
    }
    const float strength = 0.55f + 0.45f * std::sin(turn);
    items.push_back({polyline(arc, 3.6f), flatIn(hex(0xffffff, 0.12f * strength), Only::New)});
    items.push_back({polyline(arc, 1.5f), flatIn(hex(0xffffff, 0.6f * strength), Only::New)});
    if (strength > 0.4f)
        items.push_back({polyline(arc, 2.2f), flatIn(hex(0xb8eef7), Only::Old)});
}

std::vector<Item> frameItems(int frame)
{
    std::vector<Item> out = items({Piece::Fill});
    for (const Drop& d : drops) {
        const int age = (frame - d.firstFrame + waterFrames) % waterFrames;
        const float fade = 1 - static_cast<float>(age) / waterFrames;
        for (int k = 0; k < ringsPerDrop; ++k) {
            const float radius = ringStart + ringGrowth * static_cast<float>(age) - ringSpacing * static_cast<float>(k);
            if (radius > ringStart / 2)
                addRing(out, d.centre, radius, fade * (1 - 0.3f * static_cast<float>(k)));
        }
    }
    for (const Crest& c : crests)
        addCrest(out, c, frame);
    return out;
}

} // namespace water

} // namespace

PictureDef labFloorTile()
{
    std::vector<Item> items;
    addFloor(items);
    return tilePicture("labfloor", tileCell("labfloor", std::move(items)));
}

PictureDef labWallTile()
{
    return tilePicture("labwall", tileCell("labwall", wall::items({Piece::Fill})));
}

PictureDef labTileSheet()
{
    std::vector<CellDef> cells;
    addEdgeCells(cells, "labwall", wall::items);
    addEdgeCells(cells, "labwater", water::items);
    constexpr int columns = 6;
    return tileSheet("labtiles", columns, std::move(cells));
}

std::vector<PictureDef> labWaterFrames()
{
    std::vector<PictureDef> frames;
    for (int frame = 0; frame < waterFrames; ++frame) {
        const std::string name = "labwater" + std::to_string(frame + 1);
        frames.push_back(tilePicture(name, tileCell(name, water::frameItems(frame))));
    }
    return frames;
}

} // namespace art

// The sky's tiles, 64 world units drawn from 128 pixels. The open sky is one colour for
// each height with soft wisps of haze (and, up high, the first stars) that run on across
// a tile's sides, so a layer of it repeats without a seam; banks of cloud lie on it as a
// region with edges and corners, the way the laboratory's walls do.
#include "content/tool/creature_kit.h"
#include "content/tool/sky_area.h"
#include "content/tool/tile_list.h"
#include "content/tool/tile_sheet.h"

#include <cmath>

namespace art::sky {

namespace {

using namespace tiles;
using creatures::flatIn;

// A wisp of haze; drawn once for each neighbouring copy of the tile, so that the part
// that crosses a side comes back on the opposite one.
struct Wisp {
    Vec2 centre;
    float rx, ry, degrees;
};

constexpr Wisp wisps[] = {
    {{30, 24}, 38, 7, -8},
    {{96, 58}, 44, 9, 6},
    {{20, 100}, 30, 6, 4},
    {{84, 116}, 26, 5, -5},
};

struct SkyPlan {
    const char* name;
    Rgba sky, haze;
    bool stars;
};

void addWrapped(std::vector<Item>& items, const Shape& shape, const Look& look)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const Vec2 by{static_cast<float>(dx * tileArt), static_cast<float>(dy * tileArt)};
            items.push_back({creatures::shifted(shape, by), look});
        }
}

constexpr Vec2 starPlaces[] = {{12, 18}, {54, 8}, {100, 30}, {70, 70}, {22, 84}, {118, 96}, {46, 120}, {90, 104}};

std::vector<Item> skyItems(const SkyPlan& plan)
{
    std::vector<Item> items = {{regionOutline({Piece::Fill}), Look{plan.sky}.as(Finish::Flat).bare()}};
    for (const Wisp& w : wisps) {
        const Shape haze = ellipse(w.centre, w.rx, w.ry, w.degrees);
        addWrapped(items, haze, Look{withAlpha(plan.haze, 0.55f)}.as(Finish::Glow).bare().in(Only::New));
        Shape band = ellipse(w.centre, w.rx * 0.8f, w.ry * 0.45f, w.degrees);
        addWrapped(items, band, flatIn(withAlpha(plan.haze, 0.8f), Only::Old));
    }
    if (plan.stars) {
        for (std::size_t i = 0; i < std::size(starPlaces); ++i) {
            const float size = i % 3 == 0 ? 2.6f : 1.5f;
            items.push_back(
                {circle(starPlaces[i], size * 2.2f), Look{hex(0xdfe4ff, 0.35f)}.as(Finish::Glow).bare().in(Only::New)});
            items.push_back({circle(starPlaces[i], size), flatIn(hex(0xf4f6ff), Only::Both)});
        }
    }
    return items;
}

const SkyPlan skies[] = {
    {"sky_dawn", hex(0xf4ad7e), hex(0xffd9b3), false},
    {"sky_day", hex(0x8ccdf2), hex(0xd9f0fc), false},
    {"sky_high", hex(0x4d82d1), hex(0x86aeea), false},
    {"sky_stratosphere", hex(0x262a66), hex(0x4a4a9a), true},
};

// The cloud bank: round puffs on a lattice that every tile shares, heaped on the
// region's body; those just inside the edge bulge out past it, so the bank's rim is a
// row of bumps that runs on from tile to tile. The new set shades each puff softly; the
// classic set rims the whole heap in pale blue.
constexpr float puffPitch = 32;
constexpr float puffRadius = 20;
constexpr float puffDepth = 6; // a puff's centre lies at least this far inside the edge
constexpr float bodyInset = 12;
constexpr float classicRim = 3;
const Rgba cloudWhite = hex(0xfbfcff);
const Rgba cloudShade = hex(0xd5def0);
const Rgba cloudRim = hex(0x9fb3da);

// Puffs differ in size by where they sit in the tile, so that every tile showing a puff
// agrees on it and the heap still looks heaped rather than tiled.
float puffSize(Vec2 at)
{
    constexpr float spread[] = {-4, 1, -1, 3, 0, -2, 4};
    const int period = static_cast<int>(tileArt);
    const int x = (static_cast<int>(std::lround(at.x)) % period + period) % period;
    const int y = (static_cast<int>(std::lround(at.y)) % period + period) % period;
    const int i = x / 16, j = y / 16; // the lattice steps in halves of its pitch
    return puffRadius + spread[static_cast<std::size_t>(i * 3 + j * 5 + i * j) % std::size(spread)];
}

std::vector<Vec2> puffPlaces(TilePiece piece)
{
    const float from = -static_cast<float>(tileBleed) - puffPitch;
    const float to = tileArt + tileBleed + puffPitch;
    std::vector<Vec2> places;
    int row = 0;
    for (float y = from + puffPitch / 2; y < to; y += puffPitch, ++row) {
        const float offset = row % 2 == 0 ? 0 : puffPitch / 2;
        for (float x = from + offset; x < to; x += puffPitch)
            if (depthInside(piece, {x, y}) >= puffDepth)
                places.push_back({x, y});
    }
    return places;
}

std::vector<Item> cloudBankItems(TilePiece piece)
{
    const std::vector<Vec2> puffs = puffPlaces(piece);
    std::vector<Item> items = {{regionOutline(piece, {}, -bodyInset + classicRim), flatIn(cloudRim, Only::Old)}};
    for (Vec2 at : puffs)
        items.push_back({circle(at, puffSize(at) + classicRim), flatIn(cloudRim, Only::Old)});
    items.push_back({regionOutline(piece, {}, -bodyInset), flatIn(cloudWhite, Only::Both)});
    for (Vec2 at : puffs) {
        const float r = puffSize(at);
        items.push_back({circle(at + Vec2{0, 5}, r), flatIn(withAlpha(cloudShade, 0.8f), Only::New)});
        items.push_back({circle(at, r - 1), Look{cloudWhite}.as(Finish::Satin).bare().in(Only::New)});
        items.push_back({circle(at, r), flatIn(cloudWhite, Only::Old)});
    }
    // Some of the classic set's puffs show by a curl of shade on their lower side.
    for (Vec2 at : puffs) {
        if (depthInside(piece, at) < puffPitch * 1.5f || puffSize(at) < puffRadius)
            continue;
        std::vector<Vec2> curl;
        for (float degrees = 30; degrees <= 150; degrees += 20)
            curl.push_back(creatures::around(at, puffSize(at) * 0.7f, degrees));
        items.push_back({polyline(curl, 2.2f), flatIn(cloudShade, Only::Old)});
    }
    return items;
}

} // namespace

std::vector<PictureDef> skyFillTiles()
{
    std::vector<PictureDef> pictures;
    for (const SkyPlan& plan : skies)
        pictures.push_back(tilePicture(plan.name, tileCell(plan.name, skyItems(plan))));
    return pictures;
}

PictureDef cloudBankTile()
{
    return tilePicture("sky_cloudbank", tileCell("sky_cloudbank", cloudBankItems({Piece::Fill})));
}

PictureDef cloudBankSheet()
{
    std::vector<CellDef> cells;
    addEdgeCells(cells, "sky_cloudbank", cloudBankItems);
    constexpr int columns = 6;
    return tileSheet("sky_cloudtiles", columns, std::move(cells));
}

std::vector<TileDefinition> tileDefinitions()
{
    std::vector<PictureDef> pictures = skyFillTiles();
    pictures.push_back(cloudBankTile());
    pictures.push_back(cloudBankSheet());
    return stillTiles(pictures);
}

} // namespace art::sky

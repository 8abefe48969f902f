// The city's ground. Streets are asphalt, flecked with grit; the blocks between them
// are paved with square slabs behind a raised kerb that throws a little shadow on the
// road. Slabs sit on a 32-pixel grid, none crossing a tile's side, so the paving runs
// on unbroken from tile to tile. Seen from high up at night the city is a roofscape:
// dark blocks of roofs with lit windows, streets glowing along their edges.
#include "content/tool/city_creatures.h"
#include "content/tool/creature_kit.h"
#include "content/tool/scene_kit.h"
#include "content/tool/tile_list.h"
#include "content/tool/tile_sheet.h"

#include <algorithm>

namespace art::city {

namespace {

using namespace tiles;
using creatures::flatIn;

Item layer(TilePiece piece, Vec2 shift, float grow, Rgba colour, Only set)
{
    return {regionOutline(piece, shift, grow), flatIn(colour, set)};
}

namespace asphalt {

constexpr int grains = 70;
constexpr float grainMargin = 6; // grit stays clear of a tile's sides

void addRoad(std::vector<Item>& items)
{
    items.push_back({regionOutline({Piece::Fill}), flatIn(hex(0x4a4f57), Only::New)});
    items.push_back({regionOutline({Piece::Fill}), flatIn(hex(0x555a63), Only::Old)});
    // Worn patches, lighter where tyres have polished the road.
    items.push_back({ellipse({40, 88}, 34, 18, 20), flatIn(hex(0x575d66, 0.6f), Only::New)});
    items.push_back({ellipse({96, 30}, 26, 14, -15), flatIn(hex(0x43474f, 0.6f), Only::New)});
    constexpr float span = tileArt - 2 * grainMargin;
    for (int i = 0; i < grains; ++i) {
        const auto n = static_cast<std::uint32_t>(i);
        const Vec2 at{grainMargin + span * scenes::fraction(3 * n), grainMargin + span * scenes::fraction(3 * n + 1)};
        const bool light = scenes::fraction(3 * n + 2) > 0.5f;
        const Rgba grit = light ? hex(0x7b818b, 0.8f) : hex(0x30343a, 0.8f);
        items.push_back({circle(at, 1.2f + scenes::fraction(n + 99)), flatIn(grit, Only::New)});
        if (i % 3 == 0)
            items.push_back({circle(at, 1.6f), flatIn(light ? hex(0x6e747d) : hex(0x3d4148), Only::Old)});
    }
}

} // namespace asphalt

namespace pavement {

constexpr float slabPitch = 32;
constexpr float slabFirst = 16;
constexpr float slabHalf = 14;
constexpr float kerb = 7;       // the kerb stone's width inside the region's edge
constexpr float slabMargin = 2; // kept clear between a slab and the kerb

struct Stone {
    Rgba kerbDark, kerbLight, grout, slab, slabAlt, outline;
};
const Stone newStone{hex(0x8e949c), hex(0xd9dde2), hex(0x9ea3aa), hex(0xc8ccd1), hex(0xbfc4ca), hex(0x2d3238)};
const Stone oldStone{hex(0x7d838b), hex(0xe4e7eb), hex(0x8b9098), hex(0xc9cdd2), hex(0xc9cdd2), hex(0x22262b)};

void addBlock(std::vector<Item>& items, TilePiece piece, const Stone& s, Only set)
{
    if (set == Only::Old)
        items.push_back(layer(piece, {}, 2.5f, s.outline, set));
    items.push_back(layer(piece, {}, 0, s.kerbDark, set));
    items.push_back(layer(piece, {-1.5f, -1.5f}, -1.5f, s.kerbLight, set));
    items.push_back(layer(piece, {}, -kerb, s.grout, set));
    for (float y = slabFirst - slabPitch; y < tileArt + slabPitch; y += slabPitch) {
        for (float x = slabFirst - slabPitch; x < tileArt + slabPitch; x += slabPitch) {
            if (depthInside(piece, {x, y}, -kerb) < slabHalf * 1.42f + slabMargin)
                continue;
            const int k = static_cast<int>((x + 2 * y) / slabPitch);
            const Rgba colour = k % 3 == 0 ? s.slabAlt : s.slab;
            items.push_back({roundRect({x, y}, slabHalf, slabHalf, 2), Look{colour}.as(Finish::Satin).bare().in(set)});
        }
    }
}

void addKerbShadow(std::vector<Item>& items, TilePiece piece)
{
    constexpr int layers = 4;
    for (int i = 0; i < layers; ++i)
        items.push_back(layer(piece, {3, 4}, 2.0f * static_cast<float>(i), hex(0x0b1016, 0.22f / layers), Only::New));
}

std::vector<Item> items(TilePiece piece)
{
    std::vector<Item> out;
    asphalt::addRoad(out);
    addKerbShadow(out, piece);
    addBlock(out, piece, newStone, Only::New);
    addBlock(out, piece, oldStone, Only::Old);
    return out;
}

} // namespace pavement

// The roofscape: a 2 x 2 block of roofs to a tile, streets along its sides.
namespace roofs {

constexpr int size = 256;
constexpr float street = 14; // half a street along each side

struct Roof {
    Vec2 centre, half;
    std::uint32_t colour;
};
constexpr Roof plan[] = {
    {{68, 60}, {50, 42}, 0x4a5468},   {{188, 52}, {52, 34}, 0x5b4a5e}, {{164, 118}, {28, 22}, 0x3f5a66},
    {{220, 118}, {22, 22}, 0x56506a}, {{58, 164}, {40, 46}, 0x48606e}, {{140, 190}, {36, 50}, 0x5a5f70},
    {{214, 192}, {28, 48}, 0x3e4a5e}, {{68, 118}, {50, 8}, 0x2f3646},
};

void addRoof(std::vector<Item>& items, const Roof& r, std::uint32_t seed)
{
    const Rgba colour = hex(r.colour);
    items.push_back(
        {roundRect(r.centre, r.half.x, r.half.y, 3), Look{colour}.as(Finish::Satin).shadowed().rimmed(hex(0x141823))});
    // Plant on the roof: a vent box or two and a water tank, so no two roofs look alike.
    const Look plant = Look{lighter(colour, 0.18f)}.as(Finish::Gloss).rimmed(hex(0x141823));
    const Vec2 corner = r.centre + Vec2{r.half.x * 0.45f, -r.half.y * 0.35f};
    items.push_back({roundRect(corner, std::min(9.0f, r.half.x * 0.3f), std::min(6.0f, r.half.y * 0.3f), 1.5f), plant});
    if (seed % 2 == 1)
        items.push_back({circle(r.centre - Vec2{r.half.x * 0.4f, -r.half.y * 0.3f}, std::min(7.0f, r.half.y * 0.5f)),
                         Look{hex(0x7b6a5a)}.as(Finish::Dome).rimmed(hex(0x141823))});
    if (seed % 3 == 0)
        items.push_back(
            {roundRect(r.centre + Vec2{0, r.half.y * 0.3f}, r.half.x * 0.6f, std::min(5.0f, r.half.y * 0.2f), 2),
             Look{hex(0x4f7a4a)}.as(Finish::Satin).bare()});
    // Windows lit here and there along the roof's edge, as the night goes on.
    const Look lit = Look{hex(0xffd66b)}.as(Finish::Flat).bare();
    for (float x = r.centre.x - r.half.x + 6; x < r.centre.x + r.half.x - 4; x += 9) {
        const auto n = seed * 31u + static_cast<std::uint32_t>(x);
        if (scenes::fraction(n) > 0.55f)
            items.push_back({roundRect({x, r.centre.y - r.half.y + 4}, 2.2f, 1.6f, 0.5f), lit});
        if (scenes::fraction(n + 7) > 0.6f)
            items.push_back({roundRect({x, r.centre.y + r.half.y - 4}, 2.2f, 1.6f, 0.5f), lit});
    }
}

std::vector<Item> items()
{
    std::vector<Item> out = {{roundRect({128, 128}, 128, 128, 0), Look{hex(0x1d2233)}.as(Finish::Flat).bare()}};
    // Street lamps glow along the streets on the tile's sides.
    for (float at = 32; at < size; at += 64) {
        for (Vec2 p : {Vec2{at, 0}, Vec2{at, size}, Vec2{0, at}, Vec2{size, at}}) {
            out.push_back({circle(p, 16), Look{hex(0xffc46b, 0.35f)}.as(Finish::Glow).bare().in(Only::New)});
            out.push_back({circle(p, 3), flatIn(hex(0xffd98a), Only::Old)});
        }
    }
    out.push_back({roundRect({128, 128}, 128 - street, 128 - street, 4), Look{hex(0x262c3e)}.as(Finish::Flat).bare()});
    std::uint32_t seed = 1;
    for (const Roof& r : plan)
        addRoof(out, r, seed++);
    return out;
}

} // namespace roofs

PictureDef pavementSheet()
{
    std::vector<CellDef> cells;
    addEdgeCells(cells, "city_pavement", pavement::items);
    constexpr int columns = 4;
    return tileSheet("city_tiles", columns, std::move(cells));
}

PictureDef asphaltTile()
{
    std::vector<Item> items;
    asphalt::addRoad(items);
    return tilePicture("city_asphalt", tileCell("city_asphalt", std::move(items)));
}

PictureDef pavementTile()
{
    return tilePicture("city_pavement", tileCell("city_pavement", pavement::items({Piece::Fill})));
}

// Drawn at twice the tile's size and shrunk, so the roofs keep fine detail.
PictureDef roofscape()
{
    std::vector<Item> items = roofs::items();
    creatures::scaleItems(items, {0, 0}, static_cast<float>(tileArt) / roofs::size);
    return tilePicture("backdrop_city", tileCell("city_roofs", std::move(items)));
}

} // namespace

std::vector<PictureDef> tilePictures()
{
    return {asphaltTile(), pavementTile(), pavementSheet(), roofscape()};
}

std::vector<TileDefinition> tileDefinitions()
{
    return stillTiles({asphaltTile(), pavementTile(), roofscape(), pavementSheet()});
}

} // namespace art::city

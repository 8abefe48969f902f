// Orbit's ground: the night of space full of stars, the Earth's blue rim along the foot
// of the first levels, and the Sun's blazing edge on the right of the last. The Earth
// and the Sun are regions of the terrain tiles, so an edge joins up with its fill and
// carries its glow out over the dark.
#include "content/tool/creature_kit.h"
#include "content/tool/orbit_art.h"
#include "content/tool/space_kit.h"
#include "content/tool/tile_list.h"
#include "content/tool/tile_sheet.h"

namespace art::orbit {

namespace {

using creatures::flatInk;
using namespace tiles;

constexpr Box wholeTile{0, 0, tileArt, tileArt};
// Stars keep this far from a tile's sides, so no glow is cut off where tiles meet.
constexpr float starMargin = 10;

constexpr TilePiece fill{Piece::Fill};
constexpr TilePiece earthEdge{Piece::Edge, Side::Top};
constexpr TilePiece sunEdge{Piece::Edge, Side::Left};

// The night of space over a whole tile, `stars` of them scattered by `seed`.
std::vector<Item> nightItems(Rgba sky, std::uint32_t seed, int stars)
{
    std::vector<Item> items;
    items.push_back({regionOutline(fill), flatInk(sky)});
    space::addStars(items, wholeTile.grown(-starMargin), stars, seed, 0.8f);
    return items;
}

const Rgba nearSky = hex(0x0a1030);
// Far from the Earth the sky warms a little with the Sun's light scattered in the dust.
const Rgba farSky = hex(0x120c18);

// A tile of a body's terrain: its fill is all body, its edges lie over the night.
std::vector<Item> bodyItems(TilePiece piece, std::vector<Item> night, void (*addBody)(std::vector<Item>&, TilePiece))
{
    std::vector<Item> items;
    if (piece.piece != Piece::Fill)
        items = std::move(night);
    addBody(items, piece);
    return items;
}

// The Earth seen from above its air: a blue sea, green land and white cloud, and the
// thin bright band of the air along its rim.
void addEarth(std::vector<Item>& items, TilePiece piece)
{
    items.push_back({regionOutline(piece, {}, 18), Look{hex(0x5fb8ff, 0.25f)}.as(Finish::Flat).bare().in(Only::New)});
    items.push_back({regionOutline(piece, {}, 9), flatInk(hex(0x8fd0ff, 0.55f))});
    items.push_back({regionOutline(piece), flatInk(hex(0x1f5fae))});
    const auto inside = [&](Vec2 p) { return depthInside(piece, p) > 14; };
    for (const Vec2 land : {Vec2{34, 96}, Vec2{98, 40}})
        if (inside(land))
            items.push_back({ellipse(land, 22, 12, -15), flatInk(hex(0x4f9a4a))});
    for (const Vec2 cloud : {Vec2{84, 100}, Vec2{40, 30}, Vec2{64, 76}})
        if (inside(cloud))
            items.push_back({ellipse(cloud, 18, 6, 10), flatInk(hex(0xf4f8ff, 0.85f))});
}

std::vector<Item> earthItems(TilePiece piece)
{
    return bodyItems(piece, nightItems(nearSky, 37, 6), addEarth);
}

// The Sun's face: a boil of gold over orange, its corona flaring out past the rim.
void addSun(std::vector<Item>& items, TilePiece piece)
{
    items.push_back({regionOutline(piece, {}, 28), Look{hex(0xff9a2e, 0.22f)}.as(Finish::Flat).bare().in(Only::New)});
    items.push_back({regionOutline(piece, {}, 14), flatInk(hex(0xffb347, 0.45f))});
    items.push_back({regionOutline(piece), flatInk(hex(0xff8a1c))});
    items.push_back({regionOutline(piece, {}, -10), flatInk(hex(0xffc23d))});
    for (const Vec2 cell : {Vec2{30, 30}, Vec2{94, 44}, Vec2{60, 92}, Vec2{106, 104}, Vec2{24, 100}})
        if (depthInside(piece, cell) > 22)
            items.push_back({circle(cell, 12), flatInk(hex(0xffe07a, 0.6f))});
}

std::vector<Item> sunItems(TilePiece piece)
{
    return bodyItems(piece, nightItems(farSky, 41, 5), addSun);
}

} // namespace

std::vector<PictureDef> tilePictures()
{
    return {tilePicture("orbit_space", tileCell("orbit_space", nightItems(nearSky, 11, 14))),
            tilePicture("orbit_farspace", tileCell("orbit_farspace", nightItems(farSky, 23, 12))),
            tileSheet("orbit_tiles", 2,
                      {tileCell("orbit_earth", earthItems(fill)), tileCell("orbit_earth_top", earthItems(earthEdge)),
                       tileCell("orbit_sun", sunItems(fill)), tileCell("orbit_sun_left", sunItems(sunEdge))})};
}

std::vector<TileDefinition> tileDefinitions()
{
    return stillTiles(tilePictures());
}

} // namespace art::orbit

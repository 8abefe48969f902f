// Orbit's ground: the night of space full of stars, the Earth's blue rim along the foot
// of the first levels, and the Sun's blazing edge on the right of the last. The Earth
// and the Sun are regions of the terrain tiles, so an edge joins up with its fill and
// carries its glow out over the dark.
#include "content/tool/orbit_art.h"
#include "content/tool/space_kit.h"
#include "content/tool/tile_sheet.h"

namespace art::orbit {

namespace {

using namespace tiles;

constexpr Box wholeTile{0, 0, tileArt, tileArt};
// Stars keep this far from a tile's sides, so no glow is cut off where tiles meet.
constexpr float starMargin = 10;

constexpr TilePiece fill{Piece::Fill};
constexpr TilePiece earthEdge{Piece::Edge, Side::Top};
constexpr TilePiece sunEdge{Piece::Edge, Side::Left};

Look flat(Rgba c)
{
    return Look{c}.as(Finish::Flat).bare();
}

void addNight(std::vector<Item>& items, Rgba sky, std::uint32_t seed, int stars)
{
    items.push_back({regionOutline(fill), flat(sky)});
    space::addStars(items, wholeTile.grown(-starMargin), stars, seed, 0.8f);
}

const Rgba nearSky = hex(0x0a1030);
const Rgba farSky = hex(0x120c18);

std::vector<Item> spaceItems()
{
    std::vector<Item> items;
    addNight(items, nearSky, 11, 14);
    return items;
}

// Far from the Earth the sky warms a little with the Sun's light scattered in the dust.
std::vector<Item> farSpaceItems()
{
    std::vector<Item> items;
    addNight(items, farSky, 23, 12);
    return items;
}

// The Earth seen from above its air: a blue sea, green land and white cloud, and the
// thin bright band of the air along its rim.
void addEarth(std::vector<Item>& items, TilePiece piece)
{
    items.push_back({regionOutline(piece, {}, 18), Look{hex(0x5fb8ff, 0.25f)}.as(Finish::Flat).bare().in(Only::New)});
    items.push_back({regionOutline(piece, {}, 9), flat(hex(0x8fd0ff, 0.55f))});
    items.push_back({regionOutline(piece), flat(hex(0x1f5fae))});
    const auto inside = [&](Vec2 p) { return depthInside(piece, p) > 14; };
    for (const Vec2 land : {Vec2{34, 96}, Vec2{98, 40}})
        if (inside(land))
            items.push_back({ellipse(land, 22, 12, -15), flat(hex(0x4f9a4a))});
    for (const Vec2 cloud : {Vec2{84, 100}, Vec2{40, 30}, Vec2{64, 76}})
        if (inside(cloud))
            items.push_back({ellipse(cloud, 18, 6, 10), flat(hex(0xf4f8ff, 0.85f))});
}

std::vector<Item> earthItems(TilePiece piece)
{
    std::vector<Item> items;
    if (piece.piece != Piece::Fill)
        addNight(items, nearSky, 37, 6);
    addEarth(items, piece);
    return items;
}

// The Sun's face: a boil of gold over orange, its corona flaring out past the rim.
void addSun(std::vector<Item>& items, TilePiece piece)
{
    items.push_back({regionOutline(piece, {}, 28), Look{hex(0xff9a2e, 0.22f)}.as(Finish::Flat).bare().in(Only::New)});
    items.push_back({regionOutline(piece, {}, 14), flat(hex(0xffb347, 0.45f))});
    items.push_back({regionOutline(piece), flat(hex(0xff8a1c))});
    items.push_back({regionOutline(piece, {}, -10), flat(hex(0xffc23d))});
    for (const Vec2 cell : {Vec2{30, 30}, Vec2{94, 44}, Vec2{60, 92}, Vec2{106, 104}, Vec2{24, 100}})
        if (depthInside(piece, cell) > 22)
            items.push_back({circle(cell, 12), flat(hex(0xffe07a, 0.6f))});
}

std::vector<Item> sunItems(TilePiece piece)
{
    std::vector<Item> items;
    if (piece.piece != Piece::Fill)
        addNight(items, farSky, 41, 5);
    addSun(items, piece);
    return items;
}

} // namespace

std::vector<PictureDef> tilePictures()
{
    return {tilePicture("orbit_space", tileCell("orbit_space", spaceItems())),
            tilePicture("orbit_farspace", tileCell("orbit_farspace", farSpaceItems())),
            tileSheet("orbit_tiles", 2,
                      {tileCell("orbit_earth", earthItems(fill)), tileCell("orbit_earth_top", earthItems(earthEdge)),
                       tileCell("orbit_sun", sunItems(fill)), tileCell("orbit_sun_left", sunItems(sunEdge))})};
}

std::vector<TileDefinition> tileDefinitions()
{
    std::vector<TileDefinition> tiles;
    for (const PictureDef& picture : tilePictures())
        for (const CellDef& cell : picture.cells)
            tiles.push_back({cell.name, picture.name, cell.name, ""});
    return tiles;
}

} // namespace art::orbit

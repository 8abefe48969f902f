// The cosmos's ground: violet gas over a field of stars among the stars, and the ink of
// intergalactic space further out, where the specks are whole galaxies. Far lights
// (a distant spiral, a wisp of nebula, a faint cluster) lie scattered on a layer of
// their own above the ground, so no two stretches of sky look alike.
#include "content/tool/cosmos_art.h"
#include "content/tool/creature_kit.h"
#include "content/tool/scene_kit.h"
#include "content/tool/space_kit.h"
#include "content/tool/tile_list.h"
#include "content/tool/tile_sheet.h"

namespace art::cosmos {

namespace {

using creatures::flatInk;
using namespace tiles;

constexpr Box wholeTile{0, 0, tileArt, tileArt};
constexpr Vec2 tileMiddle{tileArt / 2.0f, tileArt / 2.0f};
// Stars and clouds keep this far from a tile's sides, so no glow is cut off where
// tiles meet.
constexpr float lightMargin = 12;

// Among the stars: violet night with a haze of gas and many stars.
std::vector<Item> voidItems()
{
    std::vector<Item> items = {{regionOutline({}), flatInk(hex(0x1a0f33))}};
    space::addNebula(items, tileMiddle + Vec2{-10, 8}, 34, hex(0x7a3cc8, 0.35f), 3);
    space::addStars(items, wholeTile.grown(-lightMargin), 16, 51, 0.9f);
    return items;
}

// Between the galaxies: deep ink, the faint specks galaxies far away.
std::vector<Item> inkItems()
{
    std::vector<Item> items = {{regionOutline({}), flatInk(hex(0x0b0a22))}};
    space::addStars(items, wholeTile.grown(-lightMargin), 10, 67, 0.6f);
    space::addGalaxy(items, {{40, 88}, 9, 0.5f, 30, hex(0x8f86d8), hex(0xd8d0ff)});
    return items;
}

std::vector<Item> farSpiralItems()
{
    std::vector<Item> items;
    space::addGalaxy(items, {tileMiddle, 44, 0.55f, -25, hex(0x9f8fe8), hex(0xffe8c8)});
    return items;
}

std::vector<Item> wispItems()
{
    std::vector<Item> items;
    space::addNebula(items, tileMiddle, 50, hex(0xd05cc8, 0.5f), 12);
    space::addNebula(items, tileMiddle + Vec2{12, -6}, 28, hex(0x5c8aff, 0.45f), 21);
    return items;
}

std::vector<Item> faintClusterItems()
{
    std::vector<Item> items;
    space::addStars(items, {tileMiddle.x - 30, tileMiddle.y - 30, tileMiddle.x + 30, tileMiddle.y + 30}, 26, 88, 0.8f);
    space::addStars(items, {tileMiddle.x - 14, tileMiddle.y - 14, tileMiddle.x + 14, tileMiddle.y + 14}, 14, 91);
    return items;
}

} // namespace

std::vector<PictureDef> tilePictures()
{
    return {tilePicture("cosmos_void", tileCell("cosmos_void", voidItems())),
            tilePicture("cosmos_ink", tileCell("cosmos_ink", inkItems())),
            tileSheet("cosmos_farlights", 3,
                      {tileCell("cosmos_farspiral", farSpiralItems()), tileCell("cosmos_wisp", wispItems()),
                       tileCell("cosmos_faintcluster", faintClusterItems())})};
}

std::vector<TileDefinition> tileDefinitions()
{
    return stillTiles(tilePictures());
}

} // namespace art::cosmos

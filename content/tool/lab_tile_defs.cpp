/*
 * Supplies the lab's tiles and their animation: labWaterFrames() goes into both lists under the
 * one name "labwater", so a change of name or frames must reach both.
 */
#include "content/tool/catalogue.h"
#include "content/tool/tile_list.h"

namespace art {

namespace {

constexpr double waterCycleSeconds = 1.6;

} // namespace

std::vector<TileDefinition> labTileDefinitions()
{
    std::vector<TileDefinition> list = tiles::stillTiles({labFloorTile(), labWallTile(), labTileSheet()});
    // The water plays its ripples.
    list.push_back(tiles::animatedTile("labwater", labWaterFrames()));
    return list;
}

std::vector<AnimationDefinition> labAnimations()
{
    return {tiles::frameAnimation("labwater", waterCycleSeconds, labWaterFrames())};
}

} // namespace art

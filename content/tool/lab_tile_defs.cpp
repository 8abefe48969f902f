#include "content/tool/catalogue.h"
#include "content/tool/tile_sheet.h"

namespace art {

namespace {

constexpr double waterCycleSeconds = 1.6;

} // namespace

std::vector<TileDefinition> labTileDefinitions()
{
    const PictureDef sheet = labTileSheet();
    std::vector<TileDefinition> tiles;
    for (const PictureDef& fill : {labFloorTile(), labWallTile()})
        tiles.push_back({fill.name, fill.name, fill.cells.front().name, ""});
    for (const CellDef& cell : sheet.cells)
        tiles.push_back({cell.name, sheet.name, cell.name, ""});
    // The water plays its ripples; where the animation is missing it lies still, in
    // its first frame.
    const PictureDef firstFrame = labWaterFrames().front();
    tiles.push_back({"labwater", firstFrame.name, firstFrame.cells.front().name, "labwater"});
    return tiles;
}

std::vector<AnimationDefinition> labAnimations()
{
    AnimationDefinition water{"labwater", waterCycleSeconds, true, {}};
    for (const PictureDef& frame : labWaterFrames())
        water.frames.push_back({frame.cells.front().name});
    return {water};
}

} // namespace art

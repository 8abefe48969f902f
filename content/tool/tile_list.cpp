/*
 * Builds tile and animation entries from picture definitions by copying their names. A tile and
 * its animation are tied together only by sharing one name, so animatedTile and frameAnimation
 * must be given the same name and frames.
 */
#include "content/tool/tile_list.h"

namespace art::tiles {

std::vector<TileDefinition> stillTiles(const std::vector<PictureDef>& pictures)
{
    std::vector<TileDefinition> tiles;
    for (const PictureDef& picture : pictures)
        for (const CellDef& cell : picture.cells)
            tiles.push_back({cell.name, picture.name, cell.name, ""});
    return tiles;
}

TileDefinition animatedTile(const std::string& name, const std::vector<PictureDef>& frames)
{
    // frames must not be empty, and its first picture needs a cell.
    const PictureDef& first = frames.front();
    return {name, first.name, first.cells.front().name, name};
}

AnimationDefinition frameAnimation(const std::string& name, double seconds, const std::vector<PictureDef>& frames)
{
    AnimationDefinition animation{name, seconds, true, {}};
    for (const PictureDef& frame : frames)
        animation.frames.push_back({frame.cells.front().name});
    return animation;
}

} // namespace art::tiles

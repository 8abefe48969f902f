/*
 * Gathers the cloth, juice and prop pictures into one list, and derives the still tile definitions
 * from that same list.
 */
#include "content/tool/picnic_creatures.h"
#include "content/tool/picnic_tiles.h"
#include "content/tool/tile_list.h"

namespace art::picnic {

std::vector<PictureDef> tilePictures()
{
    return {clothTile(), juiceTile(), juiceSheet(), propSheet(plate), propSheet(board)};
}

std::vector<TileDefinition> tileDefinitions()
{
    return tiles::stillTiles(tilePictures());
}

} // namespace art::picnic

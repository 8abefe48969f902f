#include "content/tool/picnic_creatures.h"
#include "content/tool/picnic_tiles.h"

namespace art::picnic {

std::vector<PictureDef> tilePictures()
{
    return {clothTile(), juiceTile(), juiceSheet(), propSheet(plate), propSheet(board)};
}

std::vector<TileDefinition> tileDefinitions()
{
    std::vector<TileDefinition> tiles;
    for (const PictureDef& picture : tilePictures())
        for (const CellDef& cell : picture.cells)
            tiles.push_back({cell.name, picture.name, cell.name, ""});
    return tiles;
}

} // namespace art::picnic

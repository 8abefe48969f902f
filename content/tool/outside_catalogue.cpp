/*
 * Gathers the garden's art into one AreaArt: the creatures' pictures come first, then the ground's
 * and the tips', followed by the tile and creature definitions.
 */
#include "content/tool/area_catalogue.h"

#include "content/tool/outside_creatures.h"
#include "content/tool/outside_tiles.h"

namespace art {

AreaArt outsideArt()
{
    AreaArt area;
    for (outside::CreatureArt& kind : outside::creatureArt()) {
        area.pictures.push_back(std::move(kind.picture));
        // The seed and the leaf hold no animation and add a picture alone.
        if (kind.animation)
            area.animations.push_back(std::move(*kind.animation));
    }
    std::vector<PictureDef> more = {outside::soilTile(), outside::mossTile(), outside::litterSheet()};
    for (PictureDef& picture : outside::tipPictures())
        more.push_back(std::move(picture));
    for (PictureDef& picture : more)
        area.pictures.push_back(std::move(picture));
    area.tiles = outside::tileDefinitions();
    area.entities = outside::creatureDefinitions();
    return area;
}

} // namespace art

/*
 * Gathers the picnic area's pictures, animations, tiles and entities into one AreaArt, with the
 * creatures' pictures first, then the tiles', then the tips'.
 */
#include "content/tool/area_catalogue.h"
#include "content/tool/picnic_creatures.h"

namespace art {

AreaArt picnicArt()
{
    AreaArt area;
    for (picnic::CreatureArt& art : picnic::creatureArt()) {
        area.pictures.push_back(std::move(art.picture));
        // Still creatures such as the food carry no animation, so they add a picture alone.
        if (art.animation)
            area.animations.push_back(std::move(*art.animation));
    }
    for (PictureDef& picture : picnic::tilePictures())
        area.pictures.push_back(std::move(picture));
    for (PictureDef& picture : picnic::tipPictures())
        area.pictures.push_back(std::move(picture));
    area.tiles = picnic::tileDefinitions();
    area.entities = picnic::creatureDefinitions();
    return area;
}

} // namespace art

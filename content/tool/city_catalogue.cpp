/*
 * Bundles the city's pictures, tiles, animations and entities into one AreaArt, splitting each
 * creature's art into its picture and its animation.
 */
#include "content/tool/area_catalogue.h"

#include "content/tool/city_creatures.h"

namespace art {

AreaArt cityArt()
{
    AreaArt area;
    for (city::CreatureArt& art : city::creatureArt()) {
        area.pictures.push_back(std::move(art.picture));
        // Still creatures carry no animation, so the optional is tested before it is dereferenced.
        if (art.animation)
            area.animations.push_back(std::move(*art.animation));
    }
    for (PictureDef& picture : city::tilePictures())
        area.pictures.push_back(std::move(picture));
    for (PictureDef& picture : city::tipPictures())
        area.pictures.push_back(std::move(picture));
    area.tiles = city::tileDefinitions();
    area.entities = city::creatureDefinitions();
    return area;
}

} // namespace art

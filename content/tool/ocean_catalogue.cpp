#include "content/tool/area_catalogue.h"
#include "content/tool/ocean_creatures.h"
#include "content/tool/ocean_kinds.h"

namespace art {

AreaArt oceanArt()
{
    AreaArt area;
    for (ocean::CreatureArt& kind : ocean::creatureArt()) {
        area.pictures.push_back(std::move(kind.picture));
        if (kind.animation)
            area.animations.push_back(std::move(*kind.animation));
    }
    for (PictureDef& picture : ocean::tilePictures())
        area.pictures.push_back(std::move(picture));
    for (PictureDef& picture : ocean::tipPictures())
        area.pictures.push_back(std::move(picture));
    area.tiles = ocean::tileDefinitions();
    area.entities = ocean::creatureDefinitions();
    return area;
}

} // namespace art

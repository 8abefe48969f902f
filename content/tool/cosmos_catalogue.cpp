// The cosmos hands over its pictures (things, ground, tips), its tiles and its kinds.
#include "content/tool/area_catalogue.h"
#include "content/tool/cosmos_art.h"
#include "content/tool/cosmos_creatures.h"

namespace art {

AreaArt cosmosArt()
{
    AreaArt area;
    for (cosmos::CreatureArt& art : cosmos::creatureArt()) {
        area.pictures.push_back(std::move(art.picture));
        if (art.animation)
            area.animations.push_back(std::move(*art.animation));
    }
    for (PictureDef& picture : cosmos::tilePictures())
        area.pictures.push_back(std::move(picture));
    for (PictureDef& picture : cosmos::tipPictures())
        area.pictures.push_back(std::move(picture));
    area.tiles = cosmos::tileDefinitions();
    area.entities = cosmos::creatureDefinitions();
    return area;
}

} // namespace art

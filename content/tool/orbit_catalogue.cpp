// Orbit hands over its pictures (things, ground, tips), its tiles and its kinds.
#include "content/tool/area_catalogue.h"
#include "content/tool/orbit_art.h"
#include "content/tool/orbit_creatures.h"

namespace art {

AreaArt orbitArt()
{
    AreaArt area;
    for (orbit::CreatureArt& art : orbit::creatureArt()) {
        area.pictures.push_back(std::move(art.picture));
        if (art.animation)
            area.animations.push_back(std::move(*art.animation));
    }
    for (PictureDef& picture : orbit::tilePictures())
        area.pictures.push_back(std::move(picture));
    for (PictureDef& picture : orbit::tipPictures())
        area.pictures.push_back(std::move(picture));
    area.tiles = orbit::tileDefinitions();
    area.entities = orbit::creatureDefinitions();
    return area;
}

} // namespace art

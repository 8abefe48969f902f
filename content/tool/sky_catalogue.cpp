/*
 * Gathers the sky's art into one AreaArt: creature pictures come first, then the sky fills, the
 * cloud bank and the tips, with the tile and entity definitions taken over whole.
 */
#include "content/tool/area_catalogue.h"
#include "content/tool/sky_area.h"
#include "content/tool/sky_creatures.h"

namespace art {

AreaArt skyArt()
{
    AreaArt area;
    for (sky::CreatureArt& art : sky::creatureArt()) {
        area.pictures.push_back(std::move(art.picture));
        // Still creatures carry no animation, so it is unwrapped only when present.
        if (art.animation)
            area.animations.push_back(std::move(*art.animation));
    }
    for (PictureDef& fill : sky::skyFillTiles())
        area.pictures.push_back(std::move(fill));
    area.pictures.push_back(sky::cloudBankTile());
    area.pictures.push_back(sky::cloudBankSheet());
    for (PictureDef& tip : sky::tipPictures())
        area.pictures.push_back(std::move(tip));
    area.tiles = sky::tileDefinitions();
    area.entities = sky::creatureDefinitions();
    return area;
}

} // namespace art

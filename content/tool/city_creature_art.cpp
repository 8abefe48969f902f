#include "content/tool/city_creatures.h"

namespace art::city {

PictureDef stillPicture(const char* map, const char* cell, int width, int height, std::vector<Item> items)
{
    PictureDef picture = singleCellPicture(map, width, height, std::move(items));
    picture.alwaysNeeded = false;
    picture.cells[0].name = cell;
    return picture;
}

std::vector<CreatureArt> creatureArt()
{
    return {pedestrianArt(), carArt(),  busArt(),   policeCarArt(), fireTruckArt(),
            waterJetArt(),   treeArt(), kioskArt(), houseArt(),     towerArt()};
}

} // namespace art::city

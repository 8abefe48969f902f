/*
 * Calls each of the city's creature art functions and gathers the results in one list.
 */
#include "content/tool/city_creatures.h"

namespace art::city {

std::vector<CreatureArt> creatureArt()
{
    return {pedestrianArt(), carArt(),  busArt(),   policeCarArt(), fireTruckArt(),
            waterJetArt(),   treeArt(), kioskArt(), houseArt(),     towerArt()};
}

} // namespace art::city

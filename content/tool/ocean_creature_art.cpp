#include "content/tool/ocean_creatures.h"

namespace art::ocean {

std::vector<CreatureArt> creatureArt()
{
    std::vector<CreatureArt> kinds = smallFryArt();
    for (std::vector<CreatureArt> (*group)() : {bigLifeArt, dolphinArt})
        for (CreatureArt& kind : group())
            kinds.push_back(std::move(kind));
    return kinds;
}

} // namespace art::ocean

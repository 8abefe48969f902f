#include "content/tool/ocean_creatures.h"

namespace art::ocean {

std::vector<CreatureArt> creatureArt()
{
    return {planktonArt(),  shrimpArt(), sardineArt(), jellyfishArt(),    crabArt(),
            seaTurtleArt(), morayArt(),  sharkArt(),   laserDolphinArt(), laserBoltArt()};
}

} // namespace art::ocean

// The sea's creatures and things, each a picture of its own, loaded only for the levels
// that have them. Swimmers face +x and are seen from above, their eyes side by side at
// the front; the jellyfish, the plankton and the crab never turn and look out of the
// picture. Each picture is as wide as the thing's box, its height following the kind's
// aspect.
#pragma once

#include "content/tool/lab_creatures.h"

#include <vector>

namespace art::ocean {

using lab::CreatureArt;

// The small fry (ocean_small_art.cpp): plankton, shrimps, sardines and jellyfish.
std::vector<CreatureArt> smallFryArt();
// The bigger life (ocean_big_art.cpp): crabs, sea turtles, morays and sharks.
std::vector<CreatureArt> bigLifeArt();
// The laser dolphin and its bolt (ocean_dolphin_art.cpp).
std::vector<CreatureArt> dolphinArt();

// All of them, in that order.
std::vector<CreatureArt> creatureArt();

} // namespace art::ocean

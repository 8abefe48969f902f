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

CreatureArt planktonArt();
CreatureArt shrimpArt();
CreatureArt sardineArt();
CreatureArt jellyfishArt();
CreatureArt crabArt();
CreatureArt seaTurtleArt();
CreatureArt morayArt();
CreatureArt sharkArt();
CreatureArt laserDolphinArt();
CreatureArt laserBoltArt();

std::vector<CreatureArt> creatureArt();

} // namespace art::ocean

// The cosmos's kinds of thing ("entitydefs.xml"): how each looks, sounds, turns and touches.
#pragma once

#include "content/tool/entity_definitions.h"

#include <vector>

namespace art::cosmos {

std::vector<EntityDefinition> creatureDefinitions();

} // namespace art::cosmos

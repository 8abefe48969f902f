// Orbit's kinds of thing ("entitydefs.xml"): how each looks, sounds, turns and touches.
#pragma once

#include "content/tool/entity_definitions.h"

#include <vector>

namespace art::orbit {

std::vector<EntityDefinition> creatureDefinitions();

} // namespace art::orbit

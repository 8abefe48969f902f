/*
 * Sets up a controller that adds no steering of its own and competes at priority 0.5 in both
 * phases until a setter changes it.
 */
#include "world/controllers/controller_stationary.h"

namespace {

constexpr double kDefaultPriority = 0.5;

} // namespace

ControllerStationary::ControllerStationary(WorldHost* game, EntityList* list) : EntityController(game, list)
{
    type_ = kTypeStationary;
    priority_ = firstPriority_ = kDefaultPriority;
    affectDist_ = firstAffectDist_ = 0.0;
    first_ = false;
}

double ControllerStationary::getPriority()
{
    return getCurrentPriority();
}

/*
 * Looks for an obstacle when thinking and turns from it when acting, with the base class's act run
 * after the steering.
 */
#include "world/controllers/controller_avoid.h"

namespace {

constexpr double kDefaultPriority = 0.8;
// Seconds ahead.
constexpr double kDefaultHorizon = 1.0;

} // namespace

ControllerAvoid::ControllerAvoid(WorldHost* game, EntityList* list)
    : ControllerTargeting(game, list, kTypeAvoid, kDefaultPriority, kDefaultHorizon)
{
}

void ControllerAvoid::think()
{
    targetObstacle();
}

void ControllerAvoid::act()
{
    steerAway();
    EntityController::act();
}

/*
 * Chooses whom to flee when thinking and steers away when acting, so between thoughts it works
 * from the last choice.
 */
#include "world/controllers/controller_evade.h"

namespace {

constexpr double kDefaultPriority = 0.7;
constexpr double kDefaultReach = 200.0;

} // namespace

ControllerEvade::ControllerEvade(WorldHost* game, EntityList* list)
    : ControllerTargeting(game, list, kTypeEvade, kDefaultPriority, kDefaultReach)
{
}

void ControllerEvade::think()
{
    targetNearest();
}

void ControllerEvade::act()
{
    steerAway();
    EntityController::act();
}

/*
 * Builds a live controller from a recipe in two stages. A switch on the type makes the right class
 * and hands it the values that only that class understands; then the settings common to every real
 * controller and copies of the filters are added. The recipe is read and not changed, so it can
 * serve again for the next entity. An unknown type yields a bare controller in place of null.
 */
#include "world/controllers/controller_factory.h"

#include "world/controllers/controller_attack.h"
#include "world/controllers/controller_avoid.h"
#include "world/controllers/controller_evade.h"
#include "world/controllers/controller_leave_level.h"
#include "world/controllers/controller_move_direction.h"
#include "world/controllers/controller_path_follow.h"
#include "world/controllers/controller_recipe.h"
#include "world/controllers/controller_stationary.h"
#include "world/controllers/controller_stay_in_level.h"

namespace {

std::unique_ptr<EntityController> makeMoveDirection(const ControllerSpec& recipe, WorldHost* game, EntityList* list)
{
    auto controller = std::make_unique<ControllerMoveDirection>(game, list);
    // The setters for variances, accelerations and speeds take the absolute value, but the
    // direction goes in with its sign.
    controller->setDirection(recipe.direction);
    controller->setDirectionVariance(recipe.directionVariance);
    controller->setDirectionVaryAccel(recipe.directionVaryAccel);
    controller->setSpeed(recipe.speed);
    controller->setSpeedVariance(recipe.speedVariance);
    controller->setSpeedVaryAccel(recipe.speedVaryAccel);
    return controller;
}

std::unique_ptr<EntityController> makePathFollow(const ControllerSpec& recipe, WorldHost* game, EntityList* list)
{
    // The controller gets a bare pointer and the recipe keeps ownership, so the recipe must
    // outlive each follower built from it. A recipe without a path passes null, and such a
    // follower reports priority 0.
    auto controller = std::make_unique<ControllerPathFollow>(recipe.path.get(), game, list);
    controller->setLoop(recipe.loop);
    controller->setSpeed(recipe.speed);
    controller->setPathPosition(recipe.initialPathPosition);
    return controller;
}

std::unique_ptr<EntityController> makeAttack(const ControllerSpec& recipe, WorldHost* game, EntityList* list)
{
    auto controller = std::make_unique<ControllerAttack>(game, list);
    controller->setSpeed(recipe.speed);
    controller->setShotNumber(recipe.shotNumber);
    controller->setShotOffset(recipe.shotX, recipe.shotY);
    controller->setShotPeriod(recipe.shotPeriod);
    return controller;
}

// For classes whose one setting of their own is the speed. The concrete type is needed here
// because setSpeed is called on it before it is returned as the base.
template <typename Controller>
std::unique_ptr<EntityController> makeWithSpeed(const ControllerSpec& recipe, WorldHost* game, EntityList* list)
{
    auto controller = std::make_unique<Controller>(game, list);
    controller->setSpeed(recipe.speed);
    return controller;
}

std::unique_ptr<EntityController> makeLeaveLevel(const ControllerSpec& recipe, WorldHost* game, EntityList* list)
{
    auto controller = std::make_unique<ControllerLeaveLevel>(game, list);
    controller->setSpeed(recipe.speed);
    controller->setLeaveSize(recipe.leaveSize);
    controller->setLeaveTime(recipe.leaveTime);
    return controller;
}

// A new controller type needs a case here, or its recipes end in the default branch and get the
// bare controller.
std::unique_ptr<EntityController> makeOfType(const ControllerSpec& recipe, WorldHost* game, EntityList* list)
{
    switch (recipe.type) {
    case EntityController::kTypeMoveDirection:
        return makeMoveDirection(recipe, game, list);
    case EntityController::kTypePathFollow:
        return makePathFollow(recipe, game, list);
    case EntityController::kTypeAttack:
        return makeAttack(recipe, game, list);
    case EntityController::kTypeEvade:
        return makeWithSpeed<ControllerEvade>(recipe, game, list);
    case EntityController::kTypeStayInLevel:
        return makeWithSpeed<ControllerStayInLevel>(recipe, game, list);
    case EntityController::kTypeLeaveLevel:
        return makeLeaveLevel(recipe, game, list);
    case EntityController::kTypeStationary:
        // The one type that takes nothing from the recipe at this stage, not even a speed.
        return std::make_unique<ControllerStationary>(game, list);
    case EntityController::kTypeAvoid:
        return makeWithSpeed<ControllerAvoid>(recipe, game, list);
    default:
        return nullptr;
    }
}

// Each filter is cloned because the controller takes ownership of what it is given, while the
// recipe needs its own for later spawns. The copies keep the order of the recipe's lists.
void copyFilters(const ControllerSpec& recipe, EntityController& controller)
{
    for (const auto& filter : recipe.affectFilters)
        controller.addAffect(std::make_unique<EntityFilter>(*filter));
    for (const auto& filter : recipe.dontAffectFilters)
        controller.addDontAffect(std::make_unique<EntityFilter>(*filter));
}

} // namespace

std::unique_ptr<EntityController> buildController(const ControllerSpec& recipe, WorldHost* game, EntityList* list)
{
    std::unique_ptr<EntityController> controller = makeOfType(recipe, game, list);
    // Nothing of the recipe is given to the stand-in: a priority or "first" would make
    // it lead, and it has nothing to do.
    if (!controller)
        return std::make_unique<EntityController>(game, list);
    // Set after construction, so these act on top of the defaults from the class's constructor.
    // Priorities and reaches that were not given arrive as -1 and are passed on unfiltered.
    controller->setAccel(recipe.accel);
    controller->setUpdatePeriod(recipe.updatePeriod);
    controller->setPriority(recipe.priority);
    controller->setFirstPriority(recipe.firstPriority);
    controller->setAffectDist(recipe.affectDist);
    controller->setFirstAffectDist(recipe.firstAffectDist);
    controller->setFirst(recipe.first);
    copyFilters(recipe, *controller);
    return controller;
}

#include "world/controllers/controller_factory.h"

#include "world/controllers/controller_attack.h"
#include "world/controllers/controller_avoid.h"
#include "world/controllers/controller_evade.h"
#include "world/controllers/controller_leave_level.h"
#include "world/controllers/controller_move_direction.h"
#include "world/controllers/controller_path_follow.h"
#include "world/controllers/controller_spec.h"
#include "world/controllers/controller_stationary.h"
#include "world/controllers/controller_stay_in_level.h"

namespace {

std::unique_ptr<EntityController> makeMoveDirection(const ControllerSpec& spec, WorldHost* game, EntityList* list)
{
    auto controller = std::make_unique<ControllerMoveDirection>(game, list);
    controller->setDirection(spec.direction);
    controller->setDirectionVariance(spec.directionVariance);
    controller->setDirectionVaryAccel(spec.directionVaryAccel);
    controller->setSpeed(spec.speed);
    controller->setSpeedVariance(spec.speedVariance);
    controller->setSpeedVaryAccel(spec.speedVaryAccel);
    return controller;
}

std::unique_ptr<EntityController> makePathFollow(const ControllerSpec& spec, WorldHost* game, EntityList* list)
{
    auto controller = std::make_unique<ControllerPathFollow>(spec.path.get(), game, list);
    controller->setLoop(spec.loop);
    controller->setSpeed(spec.speed);
    controller->setPathPosition(spec.initialPathPosition);
    return controller;
}

std::unique_ptr<EntityController> makeAttack(const ControllerSpec& spec, WorldHost* game, EntityList* list)
{
    auto controller = std::make_unique<ControllerAttack>(game, list);
    controller->setSpeed(spec.speed);
    controller->setShotNumber(spec.shotNumber);
    controller->setShotOffset(spec.shotX, spec.shotY);
    controller->setShotPeriod(spec.shotPeriod);
    return controller;
}

template <typename Controller>
std::unique_ptr<EntityController> makeWithSpeed(const ControllerSpec& spec, WorldHost* game, EntityList* list)
{
    auto controller = std::make_unique<Controller>(game, list);
    controller->setSpeed(spec.speed);
    return controller;
}

std::unique_ptr<EntityController> makeLeaveLevel(const ControllerSpec& spec, WorldHost* game, EntityList* list)
{
    auto controller = std::make_unique<ControllerLeaveLevel>(game, list);
    controller->setSpeed(spec.speed);
    controller->setLeaveSize(spec.leaveSize);
    controller->setLeaveTime(spec.leaveTime);
    return controller;
}

std::unique_ptr<EntityController> makeOfType(const ControllerSpec& spec, WorldHost* game, EntityList* list)
{
    switch (spec.type) {
    case EntityController::kTypeMoveDirection:
        return makeMoveDirection(spec, game, list);
    case EntityController::kTypePathFollow:
        return makePathFollow(spec, game, list);
    case EntityController::kTypeAttack:
        return makeAttack(spec, game, list);
    case EntityController::kTypeEvade:
        return makeWithSpeed<ControllerEvade>(spec, game, list);
    case EntityController::kTypeStayInLevel:
        return makeWithSpeed<ControllerStayInLevel>(spec, game, list);
    case EntityController::kTypeLeaveLevel:
        return makeLeaveLevel(spec, game, list);
    case EntityController::kTypeStationary:
        return std::make_unique<ControllerStationary>(game, list);
    case EntityController::kTypeAvoid:
        return makeWithSpeed<ControllerAvoid>(spec, game, list);
    default:
        return nullptr;
    }
}

void copyFilters(const ControllerSpec& spec, EntityController& controller)
{
    for (const auto& filter : spec.affectFilters)
        controller.addAffect(std::make_unique<EntityFilter>(*filter));
    for (const auto& filter : spec.dontAffectFilters)
        controller.addDontAffect(std::make_unique<EntityFilter>(*filter));
}

} // namespace

std::unique_ptr<EntityController> buildController(const ControllerSpec& spec, WorldHost* game, EntityList* list)
{
    std::unique_ptr<EntityController> controller = makeOfType(spec, game, list);
    // Nothing of the spec is given to the stand-in: a priority or "first" would make
    // it lead, and it has nothing to do.
    if (!controller)
        return std::make_unique<EntityController>(game, list);
    controller->setAccel(spec.accel);
    controller->setUpdatePeriod(spec.updatePeriod);
    controller->setPriority(spec.priority);
    controller->setFirstPriority(spec.firstPriority);
    controller->setAffectDist(spec.affectDist);
    controller->setFirstAffectDist(spec.firstAffectDist);
    controller->setFirst(spec.first);
    copyFilters(spec, *controller);
    return controller;
}

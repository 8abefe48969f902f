#include "world/controllers/controller_targeting.h"

#include "world/entities/entity.h"
#include "world/entity_list/entity_list.h"

#include <cmath>

namespace {

// Steering aims at a point this far along the wanted direction.
constexpr double kAimDistance = 1000.0;
constexpr double kHalfTurn = 180.0;

} // namespace

ControllerTargeting::ControllerTargeting(WorldHost* game, EntityList* list, int32_t type, double priority,
                                         double affectDist)
    : EntityController(game, list)
{
    type_ = type;
    priority_ = firstPriority_ = priority;
    affectDist_ = firstAffectDist_ = affectDist;
    first_ = false;
}

ControllerTargeting::~ControllerTargeting()
{
    setTarget(nullptr);
}

// The entity has already forgotten its reference when this is called.
void ControllerTargeting::onTargetRemoved(Entity* target)
{
    if (target == target_)
        target_ = nullptr;
}

double ControllerTargeting::getPriority()
{
    return target_ ? getCurrentPriority() : 0.0;
}

void ControllerTargeting::setSpeed(double speed)
{
    speed_ = std::fabs(speed);
}

void ControllerTargeting::setTarget(Entity* target)
{
    if (target == target_)
        return;
    if (target_ && entity_)
        entity_->removeReference(target_);
    target_ = nullptr;
    if (!target || !entity_)
        return;
    // An entity on its way out refuses the reference; holding it anyway would leave a
    // pointer nobody clears.
    entity_->addReference(target);
    if (entity_->getReferenceCount(target) > 0)
        target_ = target;
}

void ControllerTargeting::targetNearest()
{
    if (entity_ && entityList_)
        setTarget(entityList_->findNearestAffected(this, getCurrentAffectDist()));
}

void ControllerTargeting::targetObstacle()
{
    if (entity_ && entityList_)
        setTarget(entityList_->sweepForObstacle(this, getCurrentAffectDist()));
}

void ControllerTargeting::steerAway()
{
    if (!entity_ || !target_)
        return;
    const Vector2 position = entity_->getPosition();
    Vector2 away = target_->getPosition() - position;
    away.setLength(kAimDistance);
    away.setAngle(away.angle() + kHalfTurn);
    entity_->moveToward(position + away, speed_, accel_);
}

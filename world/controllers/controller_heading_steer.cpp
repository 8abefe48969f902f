/*
 * Sets up and steers controllers that follow a heading. Derived classes decide in their own code
 * when to engage and where to head; here that state gates both the priority and the steering.
 */
#include "world/controllers/controller_heading_steer.h"

#include "world/entities/entity.h"

#include <cmath>

namespace {

constexpr double kAimDistance = 1000.0;

} // namespace

ControllerHeadingSteer::ControllerHeadingSteer(WorldHost* game, EntityList* list, int32_t type, double priority,
                                               double affectDist)
    : EntityController(game, list)
{
    type_ = type;
    priority_ = firstPriority_ = priority;
    affectDist_ = firstAffectDist_ = affectDist;
    first_ = false;
}

double ControllerHeadingSteer::getPriority()
{
    return engaged_ ? getCurrentPriority() : 0.0;
}

void ControllerHeadingSteer::setSpeed(double speed)
{
    speed_ = std::fabs(speed);
}

void ControllerHeadingSteer::act()
{
    if (entity_ && engaged_) {
        // A copy is stretched, so heading_ keeps its own length; (3, 4) aims at (600, 800) from
        // the entity.
        Vector2 aim = heading_;
        aim.setLength(kAimDistance);
        entity_->moveToward(aim + entity_->getPosition(), speed_, accel_);
    }
    EntityController::act();
}

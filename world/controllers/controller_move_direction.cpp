/*
 * Makes an entity wander by letting two drift rates walk at random and adding them to its present
 * heading and speed. Each act starts from the entity's actual velocity, so a push from elsewhere
 * feeds into the next step until a band edge stops it. The drift rates are the state kept between
 * frames.
 */
#include "world/controllers/controller_move_direction.h"

#include "framework/core/angles.h"
#include "framework/core/frame_timer.h"
#include "framework/core/random.h"
#include "world/entities/entity.h"
#include "world/entities/polar.h"

#include <cmath>

namespace {

constexpr double kDefaultPriority = 0.5;
// The walk steers at a point this far ahead along the new heading.
constexpr double kAimDistance = 1000.0;

// Brings an angle into one turn from 0 up to 360. Rounding down makes negatives work too: -90
// gives 270, and 720 gives 0.
double wrap360(double degrees)
{
    return degrees - std::floor(degrees / 360.0) * 360.0;
}

} // namespace

ControllerMoveDirection::ControllerMoveDirection(WorldHost* game, EntityList* list) : EntityController(game, list)
{
    type_ = kTypeMoveDirection;
    priority_ = firstPriority_ = kDefaultPriority;
    affectDist_ = firstAffectDist_ = 0.0;
    first_ = false;
}

double ControllerMoveDirection::getPriority()
{
    return getCurrentPriority();
}

void ControllerMoveDirection::setDirection(double degrees)
{
    direction_ = degrees;
}

void ControllerMoveDirection::setDirectionVariance(double degrees)
{
    directionVariance_ = std::fabs(degrees);
}

void ControllerMoveDirection::setDirectionVaryAccel(double degreesPerSecondSquared)
{
    directionVaryAccel_ = std::fabs(degreesPerSecondSquared);
}

void ControllerMoveDirection::setSpeed(double speed)
{
    speed_ = std::fabs(speed);
}

void ControllerMoveDirection::setSpeedVariance(double speed)
{
    speedVariance_ = std::fabs(speed);
}

void ControllerMoveDirection::setSpeedVaryAccel(double accel)
{
    speedVaryAccel_ = std::fabs(accel);
}

// Leaving the band snaps the heading onto its nearer edge (a tie goes to the upper
// one) and stills the drift. The band is tested against the direction brought into one
// turn, so a direction written as 720 behaves as 0.
double ControllerMoveDirection::nextHeading(double heading, double dt)
{
    // The random part changes the rate, not the heading, so turns build up smoothly; hence dt
    // enters twice, here and in the next line.
    directionDriftRate_ += randomRange(-directionVaryAccel_, directionVaryAccel_) * dt;
    const double next = heading + directionDriftRate_ * dt;
    if (anglesWithin(next, wrap360(direction_), directionVariance_))
        return next;
    directionDriftRate_ = 0.0;
    const double lo = wrap360(direction_ - directionVariance_);
    const double hi = wrap360(direction_ + directionVariance_);
    // With direction 0 and variance 30 the edges are 330 and 30; a heading of 40 is 10 from the
    // upper and 70 from the lower, so it becomes 30.
    return std::fabs(angleDifference(next, hi)) > std::fabs(angleDifference(next, lo)) ? lo : hi;
}

double ControllerMoveDirection::nextSpeed(double speed, double dt)
{
    speedDriftRate_ += randomRange(-speedVaryAccel_, speedVaryAccel_) * dt;
    const double next = speedDriftRate_ * dt + speed;
    // Reaching an edge counts as leaving: speed 100 with variance 20 turns 125 into 120 and clears
    // the drift. With variance 0 one of the two tests holds for every value, so the speed stays
    // exactly speed_.
    if (next <= speed_ - speedVariance_) {
        speedDriftRate_ = 0.0;
        return speed_ - speedVariance_;
    }
    if (next >= speed_ + speedVariance_) {
        speedDriftRate_ = 0.0;
        return speed_ + speedVariance_;
    }
    return next;
}

void ControllerMoveDirection::act()
{
    if (entity_) {
        const double dt = FrameTimer::instance()->delta();
        const Vector2 velocity = entity_->getVelocity();
        const double heading = nextHeading(velocity.angle(), dt);
        const double speed = nextSpeed(velocity.length(), dt);
        entity_->moveToward(polar(kAimDistance, heading) + entity_->getPosition(), speed, accel_);
    }
    EntityController::act();
}

#include "world/entities/entity.h"

#include "framework/core/angles.h"
#include "framework/core/math_helpers.h"
#include "world/entities/polar.h"

#include <algorithm>
#include <cmath>

namespace {

// A speed this far above the limit counts as over it.
constexpr double kOverLimit = 1.01;
// Above the limit the speed falls by this many times itself per second.
constexpr double kSpeedDecay = 5.0;
// Directed travel only speeds up while the heading is this close to the target's.
constexpr double kAccelerateCone = 25.0;
constexpr double kDirectedTurnAcceleration = 500.0;
constexpr double kMoveToTurnAcceleration = 1000.0;
// The circumference factor of the data's turning rates; near enough to 2 pi.
constexpr double kTurnCircle = 6.28;

constexpr double kWobbleTilt = 20.0;
constexpr double kWobbleSwing = 5.0;
constexpr double kWobbleQuarter = 90.0;
// Added to the angular velocity every update, not scaled by time.
constexpr double kWobbleStep = 1.0;

// The gravity well pulls at this over the distance, up to the fastest pull.
constexpr double kPullStrength = 30000.0;
constexpr double kFastestPull = 400.0;

double wrap360(double degrees)
{
    return degrees - std::floor(degrees / 360.0) * 360.0;
}

Vector2 withLength(Vector2 v, double length)
{
    v.setLength(length);
    return v;
}

Vector2 capped(Vector2 v, double maxSpeed)
{
    if (v.length() > maxSpeed)
        v.setLength(maxSpeed);
    return v;
}

} // namespace

bool Entity::limitSpeed(double max)
{
    const double speed = velocity_.length();
    if (!(speed > kOverLimit * max))
        return false;
    velocity_.setLength(std::max(max, speed - frameDelta() * kSpeedDecay * speed));
    return true;
}

void Entity::moveToward(Vector2 target, double maxSpeed, double accel)
{
    const double dt = frameDelta();
    const Vector2 toTarget = target - position_;
    const bool atMax = limitSpeed(maxSpeed);
    if (!isDirectedTravel()) {
        const Vector2 push = withLength(toTarget, 1.0) * (accel * dt);
        setVelocity(capped(getVelocity() + push, maxSpeed));
        return;
    }
    if (moveToTurn_)
        steerMoveToTurn(toTarget, maxSpeed, accel, dt);
    else
        steerDirected(toTarget, maxSpeed, accel, atMax, dt);
}

// A vehicle: it turns at the rate of driving a circle of its turning radius, so it
// must be moving to turn at all (unless it has an extra turning rate).
void Entity::steerMoveToTurn(Vector2 toTarget, double maxSpeed, double accel, double dt)
{
    const double circle = height_ * turnRadius_ * kTurnCircle;
    const double drivenRate = circle > 0.0 ? velocity_.length() * 360.0 / circle : 0.0;
    targetAngle_ = toTarget.angle();
    angularAcceleration_ = kMoveToTurnAcceleration;
    maxAngularVelocity_ = drivenRate + moveToTurnExtra_;
    turning_ = true;
    const Vector2 push = withLength(getVelocity(), accel) * dt;
    setVelocity(capped(getVelocity() + push, maxSpeed));
}

// While over the limit the velocity is left unclamped, so the decay brings it down
// gradually instead of at once.
void Entity::steerDirected(Vector2 toTarget, double maxSpeed, double accel, bool atMax, double dt)
{
    const double stillToTurn = angleDifference(toTarget.angle(), getAngle());
    targetAngle_ = toTarget.angle();
    angularAcceleration_ = kDirectedTurnAcceleration;
    turning_ = true;
    if (std::abs(stillToTurn) < kAccelerateCone) {
        const Vector2 v = getVelocity() + polar(accel, targetAngle_) * dt;
        setVelocity(atMax ? v : capped(v, maxSpeed));
    } else if (!atMax) {
        setVelocity(capped(getVelocity(), maxSpeed));
    }
}

void Entity::pullToward(Vector2 point)
{
    const Vector2 toPoint = point - position_;
    const double distance = toPoint.length();
    const double speed = distance > 0.0 ? std::min(kPullStrength / distance, kFastestPull) : kFastestPull;
    position_ += withLength(toPoint, 1.0) * (speed * frameDelta());
}

// The look rocks a few degrees around a tilt that leans into the heading.
void Entity::wobble()
{
    const double heading = velocity_.angle();
    const double fromRight = angleDifference(heading, 0.0);
    const double fromLeft = angleDifference(heading, 180.0);
    double tilt = 0.0;
    if (std::abs(fromLeft) > std::abs(fromRight))
        tilt = -kWobbleTilt * std::clamp(1.0 - std::abs(fromRight) / kWobbleQuarter, 0.0, 1.0);
    else
        tilt = kWobbleTilt * std::clamp(1.0 - std::abs(fromLeft) / kWobbleQuarter, 0.0, 1.0);
    const double high = wrap360(tilt + kWobbleSwing);
    const double low = wrap360(tilt - kWobbleSwing);
    if (wobbleSwing_ && angleDifference(angle_, low) < 0.0)
        wobbleSwing_ = false;
    if (!wobbleSwing_ && angleDifference(angle_, high) > 0.0)
        wobbleSwing_ = true;
    angularVelocity_ += wobbleSwing_ ? -kWobbleStep : kWobbleStep;
}

void Entity::move(double dt)
{
    position_ += velocity_ * dt;
    if (turning_) {
        if (smoothTurn_)
            turnSmoothly(dt);
        else
            turnDirectly(dt);
    }
    clampDouble(angularVelocity_, -maxAngularVelocity_, maxAngularVelocity_);
    if (!turning_ || smoothTurn_)
        angle_ += angularVelocity_ * dt;
    angle_ = wrap360(angle_);
    if (matchAngleToVel_)
        angle_ = velocity_.angle();
    if (directedTravel_ && !newtonTravel_)
        velocity_.setAngle(angle_);
}

// Brakes in time to come to rest on the target heading: it aims by where it would stop
// if it braked now, and snaps onto the target once the turn has nearly ended.
void Entity::turnSmoothly(double dt)
{
    const double a = angularAcceleration_;
    const double omega = angularVelocity_;
    const double stopTime = a != 0.0 ? std::abs(omega / a) : 0.0;
    const double brake = copySign(a, -omega);
    const double stopAngle = wrap360(0.5 * brake * stopTime * stopTime + stopTime * omega + angle_);
    const double fromStop = angleDifference(targetAngle_, stopAngle);
    const double step = dt * a;
    const double toGo = angleDifference(targetAngle_, angle_);
    bool crossesZero = false;
    if (fromStop < 0.0) {
        angularVelocity_ = omega - step;
        crossesZero = omega >= 0.0 && angularVelocity_ < 0.0;
    } else {
        angularVelocity_ = omega + step;
        crossesZero = omega <= 0.0 && angularVelocity_ > 0.0;
    }
    if (crossesZero && std::abs(step) > std::abs(toGo) && std::abs(dt * maxAngularVelocity_) > std::abs(toGo)) {
        angularVelocity_ = 0.0;
        angle_ = targetAngle_;
        turning_ = false;
    }
}

void Entity::turnDirectly(double dt)
{
    const double toGo = angleDifference(targetAngle_, angle_);
    const double step = maxAngularVelocity_ * dt;
    if (toGo > 0.0 && step > toGo) {
        setAngularVelocity(0.0);
        setAngle(angle_ + toGo);
    } else if (toGo > 0.0) {
        setAngularVelocity(maxAngularVelocity_);
        setAngle(angle_ + step);
    } else if (toGo > -step) {
        setAngularVelocity(0.0);
        setAngle(angle_ + toGo);
    } else {
        setAngularVelocity(-maxAngularVelocity_);
        setAngle(angle_ - step);
    }
}

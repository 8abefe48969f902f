#include "world/controllers/controller_path_follow.h"

#include "framework/core/frame_timer.h"
#include "world/entities/entity.h"
#include "world/paths/curve_path.h"

#include <cmath>

namespace {

constexpr double kDefaultFirstPriority = 0.55;

} // namespace

ControllerPathFollow::ControllerPathFollow(CurvePath* path, WorldHost* game, EntityList* list)
    : EntityController(game, list), path_(path)
{
    type_ = kTypePathFollow;
    priority_ = 0.0;
    firstPriority_ = kDefaultFirstPriority;
    affectDist_ = firstAffectDist_ = 0.0;
    first_ = false;
}

double ControllerPathFollow::getPriority()
{
    if (!path_ || pathPosition_ >= 1.0)
        return 0.0;
    return getCurrentPriority();
}

CurvePath* ControllerPathFollow::getPath()
{
    return path_;
}

void ControllerPathFollow::setLoop(bool loop)
{
    loop_ = loop;
}

void ControllerPathFollow::setSpeed(double speed)
{
    speed_ = std::fabs(speed);
}

void ControllerPathFollow::setPathPosition(double position)
{
    pathPosition_ = position;
}

// Only one lap is taken off, so a step longer than the whole path can leave the
// position past the end for a frame.
void ControllerPathFollow::advance(double dt)
{
    const double length = path_->getLength();
    if (length > 0.0)
        pathPosition_ += speed_ / length * dt;
    if (loop_ && pathPosition_ >= 1.0)
        pathPosition_ -= 1.0;
}

// The entity is placed, not steered: its own update must neither move it again nor
// push it out of what it touches this frame.
void ControllerPathFollow::act()
{
    if (entity_ && path_) {
        const double dt = FrameTimer::instance()->delta();
        advance(dt);
        const Vector2 point = path_->pointAt(pathPosition_);
        const Vector2 step = point - entity_->getPosition();
        const bool moving = !entity_->isFresh() && dt > 0.0;
        entity_->setVelocity(moving ? step / dt : Vector2());
        if (entity_->isDirectedTravel() || entity_->isMatchAngleToVel())
            entity_->setAngle(step.angle());
        else
            entity_->setAngle(entity_->getAngle() + entity_->getAngularVelocity() * dt);
        entity_->setPosition(point);
        entity_->setAutoMove(false);
        entity_->setCollisionResponse(false);
    }
    EntityController::act();
}

/*
 * Turns a chosen target into pursuit and gunfire. Thinking picks the target; acting steers towards
 * it and, once a shot number is set, runs the shot timer, tests the aim and fires. Target and
 * timer carry over between frames, and the base class's act runs last, with or without a target.
 */
#include "world/controllers/controller_attack.h"

#include "framework/core/angles.h"
#include "framework/core/frame_timer.h"
#include "framework/gfx/sprite.h"
#include "world/entities/entity.h"
#include "world/host/world_host.h"
#include "world/host/world_sounds.h"

#include <cmath>

namespace {

constexpr double kDefaultPriority = 0.6;
constexpr double kDefaultReach = 300.0;
constexpr double kAimDistance = 1000.0;
// It fires only while facing its target at least this closely, in degrees.
constexpr double kFiringCone = 15.0;
constexpr float kCentrePan = 0.0f;

} // namespace

ControllerAttack::ControllerAttack(WorldHost* game, EntityList* list)
    : ControllerTargeting(game, list, kTypeAttack, kDefaultPriority, kDefaultReach)
{
}

void ControllerAttack::think()
{
    targetNearest();
}

void ControllerAttack::setShotNumber(int32_t number)
{
    shotNumber_ = number;
}

void ControllerAttack::setShotOffset(double x, double y)
{
    shotX_ = x;
    shotY_ = y;
}

void ControllerAttack::setShotPeriod(double seconds)
{
    shotPeriod_ = seconds;
}

void ControllerAttack::act()
{
    if (entity_ && target_) {
        const Vector2 position = entity_->getPosition();
        Vector2 aim = target_->getPosition() - position;
        // Stretched to 1000, the aim keeps its direction alone: a target 30 units off still gives
        // a steering point far ahead.
        aim.setLength(kAimDistance);
        entity_->moveToward(position + aim, speed_, accel_);
        if (shotNumber_ >= 0)
            shootWhenAligned(FrameTimer::instance()->delta());
    }
    EntityController::act();
}

// While the aim is off the timer keeps running, so the shot comes the moment the
// entity faces its target.
void ControllerAttack::shootWhenAligned(double dt)
{
    shotTimer_ += dt;
    if (!(shotTimer_ > shotPeriod_))
        return;
    const double toTarget = (target_->getPosition() - entity_->getPosition()).angle();
    // The cone counts to either side and across the turn: facing 350 with the target at 0 is 10
    // off, so it fires.
    if (std::fabs(angleDifference(entity_->getAngle(), toTarget)) > kFiringCone)
        return;
    // Time beyond the period is dropped: a period of 0.5 at 0.2 a frame gives a shot every 0.6.
    shotTimer_ = 0.0;
    fire();
}

void ControllerAttack::fire()
{
    const double angle = entity_->getAngle();
    const double size = entity_->getMaxDimension();
    Vector2 offset(size * shotX_, size * shotY_);
    // At size 40 and shotX_ 0.5 the offset is 20 long; adding the entity's angle keeps it at the
    // same spot on the body.
    offset.setAngle(offset.angle() + angle);
    const Vector2 origin = entity_->getPosition() + offset;
    EntityDef* def = entity_->getDef();
    if (def && def->attackSound) {
        float volume = 1.0f;
        float pan = 0.0f;
        entity_->getVolumePan(volume, pan);
        def->attackSound->play(volume, kCentrePan);
    }
    game_->triggerShotEmitters(shotNumber_, origin, angle);
    Sprite* sprite = entity_->getSprite();
    if (def && def->attackAnimation && sprite)
        sprite->setAnimation(def->attackAnimation, nullptr);
}

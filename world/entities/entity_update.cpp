#include "world/entities/entity.h"

#include "framework/gfx/sprite.h"
#include "world/controllers/entity_controller.h"
#include "world/host/world_host.h"

#include <algorithm>

namespace {

// After a meal the drawn size holds the bulge this long before it settles on the area.
constexpr double kSwellHold = 1.15;
// Both the gap to the target and the size itself drive the drawn area toward the target.
constexpr double kSwellRate = 2.0;
// Longer than this outside the level and the entity is gone.
constexpr double kLongestOutside = 1.0;

} // namespace

void Entity::update()
{
    const double dt = frameDelta();
    autoMove_ = collisionResponse_ = true;
    age_ += dt;
    checkLifeLength();
    chooseActiveController();
    if (activeController_)
        activeController_->act();
    updateOutsideTimer();
    damageTime_ += dt;
    updateSwell(dt);
    if (beingEaten_ && !dead_)
        digest(dt);
    if (def_ && def_->wobble)
        wobble();
    if (autoMove_)
        move(dt);
    if (!beingEaten_ && !dead_ && def_ && def_->loopSound)
        updateLoopSound();
    if (sprite_)
        sprite_->updateAnimation();
    updateShapes();
    fresh_ = false;
}

void Entity::checkLifeLength()
{
    if (def_ && def_->hasLifeLength && age_ > def_->lifeLength && !dead_)
        removeFromWorld();
}

// The flag of the frame's start is what every controller sees, whatever the loop picks.
void Entity::chooseActiveController()
{
    if (beingEaten_ || dead_) {
        activeController_ = nullptr;
        return;
    }
    const bool phaseAtStart = firstPhase_;
    double best = 0.0;
    EntityController* chosen = nullptr;
    // By index: a controller's think may attach another one.
    for (size_t i = 0; i < controllers_.size(); ++i) {
        EntityController* controller = controllers_[i].get();
        controller->tick(phaseAtStart);
        const double priority = controller->getPriority();
        if (priority > best) {
            best = priority;
            chosen = controller;
        }
    }
    activeController_ = chosen;
    firstPhase_ = chosen && chosen->isFirst();
}

void Entity::updateSwell(double dt)
{
    mealTime_ += dt;
    double target = area_;
    if (mealTime_ < kSwellHold)
        target = swellArea_;
    else
        swellArea_ = area_;
    if (target > drawArea_)
        growDrawnArea(target, dt);
    if (drawArea_ > target)
        shrinkDrawnArea(target, dt);
}

void Entity::growDrawnArea(double target, double dt)
{
    const double rate = kSwellRate * drawArea_ + kSwellRate * (target - drawArea_);
    const double next = drawArea_ + rate * dt;
    if (next > target) {
        mealTime_ = kLongAgoMeal;
        swellArea_ = area_;
    }
    setDrawArea(std::min(std::max(next, 0.0), target));
}

void Entity::shrinkDrawnArea(double target, double dt)
{
    const double rate = kSwellRate * drawArea_ + kSwellRate * (drawArea_ - target);
    const double next = drawArea_ - rate * dt;
    setDrawArea(std::max(next, target));
}

bool Entity::isInLevel()
{
    const double r = diagonal_ / 2.0;
    return !(position_.x + r < game_->getWorldMinX() || position_.x - r > game_->getWorldMaxX() ||
             position_.y + r < game_->getWorldMinY() || position_.y - r > game_->getWorldMaxY());
}

void Entity::updateOutsideTimer()
{
    if (isInLevel()) {
        outsideTime_ = 0.0;
        return;
    }
    outsideTime_ += frameDelta();
    if (outsideTime_ > kLongestOutside && !dead_)
        removeFromWorld();
}

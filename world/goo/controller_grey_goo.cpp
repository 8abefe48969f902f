#include "world/goo/controller_grey_goo.h"

#include "world/entities/entity.h"
#include "world/host/world_settings.h"

namespace {

// Long enough ago that the goo starts with the mouse's gentler damping.
constexpr double kKeysLongAgo = 10000.0;
// The player's controller always wins the entity's choice.
constexpr double kAlwaysActive = 1.0;

} // namespace

ControllerGreyGoo::ControllerGreyGoo(WorldHost* game, EntityList* list)
    : EntityController(game, list), timeSinceKeys_(kKeysLongAgo)
{
    type_ = kType;
    // The goo's prey searches ask whether it affects a candidate: it affects all.
    auto everything = std::make_unique<EntityFilter>();
    everything->all = true;
    addAffect(std::move(everything));
}

// The target's reference is not let go here: at the end of a level the entities are
// deleted in any order, and the entity drops its records before its controllers.
ControllerGreyGoo::~ControllerGreyGoo() = default;

void ControllerGreyGoo::onTargetRemoved(Entity* target)
{
    if (target != target_)
        return;
    target_ = nullptr;
    hasTarget_ = false;
}

void ControllerGreyGoo::resetTarget()
{
    dropTarget();
    movingToPoint_ = false;
    hasTarget_ = false;
}

void ControllerGreyGoo::think()
{
}

double ControllerGreyGoo::getPriority()
{
    return kAlwaysActive;
}

void ControllerGreyGoo::act()
{
    switch (WorldSettings::current()->getControlMethod()) {
    case WorldSettings::kTouch:
        actTouch();
        break;
    case WorldSettings::kMouseKeyboard:
        actMouseKeyboard();
        break;
    default:
        break;
    }
}

void ControllerGreyGoo::holdTarget(Entity* target)
{
    if (target == target_)
        return;
    dropTarget();
    target_ = target;
    if (entity_)
        entity_->addReference(target_);
}

void ControllerGreyGoo::dropTarget()
{
    if (target_ && entity_)
        entity_->removeReference(target_);
    target_ = nullptr;
}

void ControllerGreyGoo::damp(double factor, double dt)
{
    const Vector2 v = entity_->getVelocity();
    entity_->setVelocity(v - v * factor * dt);
}

void ControllerGreyGoo::push(Vector2 a, double maxSpeed, double dt)
{
    const Vector2 side = sideTerm(a, entity_->getVelocity());
    Vector2 v = entity_->getVelocity() + a * dt + side * dt;
    v.clampLength(0.0, maxSpeed);
    entity_->setVelocity(v);
}

Vector2 sideTerm(Vector2 a, Vector2 v)
{
    constexpr double kLeastPush = 100.0;
    if (a.length() <= kLeastPush)
        return Vector2();
    const double heading = a.angle();
    v.rotate(-heading);
    v.x = 0.0;
    v.y = -v.y;
    v.setAngle(heading);
    return v;
}

/*
 * Keeps the settings controllers share, decides when one thinks, filters its candidates and picks
 * its entity's animation. Each tick first stores the phase flag, and getCurrentPriority and
 * getCurrentAffectDist read it, so both answer for the latest tick. think, onTargetRemoved and
 * resetTarget do nothing here and leave the behaviour to subclasses.
 */
#include "world/controllers/entity_controller.h"

#include "framework/core/frame_timer.h"
#include "framework/gfx/sprite.h"
#include "world/entities/entity.h"
#include "world/host/world_host.h"

// A null game is replaced once, here, by the world that is current at construction; a later change
// of world is not picked up.
EntityController::EntityController(WorldHost* game, EntityList* list)
    : game_(game ? game : WorldHost::current()), entityList_(list)
{
}

EntityController::~EntityController() = default;

void EntityController::setEntity(Entity* entity)
{
    entity_ = entity;
}

Entity* EntityController::getEntity()
{
    return entity_;
}

void EntityController::setUpdatePeriod(double seconds)
{
    updatePeriod_ = seconds;
    thinkTimer_ = seconds;
}

void EntityController::setAccel(double accel)
{
    accel_ = accel;
}

void EntityController::addAffect(std::unique_ptr<EntityFilter> filter)
{
    if (filter)
        affectFilters_.push_back(std::move(filter));
}

void EntityController::addDontAffect(std::unique_ptr<EntityFilter> filter)
{
    if (filter)
        dontAffectFilters_.push_back(std::move(filter));
}

bool EntityController::affects(Entity* candidate)
{
    // With no affect filters nothing is affected, whatever the don't-affect list holds. One match
    // there is enough, and one don't-affect match then overrules it.
    bool affected = false;
    for (const auto& filter : affectFilters_) {
        if (filter->matches(entity_, candidate)) {
            affected = true;
            break;
        }
    }
    if (!affected)
        return false;
    for (const auto& filter : dontAffectFilters_) {
        if (filter->matches(entity_, candidate))
            return false;
    }
    return true;
}

void EntityController::setPriority(double priority)
{
    if (priority >= 0.0)
        priority_ = priority;
}

void EntityController::setFirstPriority(double priority)
{
    if (priority >= 0.0)
        firstPriority_ = priority;
}

void EntityController::setAffectDist(double distance)
{
    if (distance >= 0.0)
        affectDist_ = distance;
}

void EntityController::setFirstAffectDist(double distance)
{
    if (distance >= 0.0)
        firstAffectDist_ = distance;
}

void EntityController::setFirst(bool first)
{
    first_ = first;
}

bool EntityController::isFirst()
{
    return first_;
}

double EntityController::getCurrentPriority()
{
    return inFirstPhase_ ? firstPriority_ : priority_;
}

double EntityController::getCurrentAffectDist()
{
    return inFirstPhase_ ? firstAffectDist_ : affectDist_;
}

void EntityController::onTargetRemoved(Entity*)
{
}

void EntityController::resetTarget()
{
}

void EntityController::think()
{
}

double EntityController::getPriority()
{
    // Does not depend on the phase. A subclass whose first-phase priority should count overrides
    // this, as ControllerStationary does with getCurrentPriority.
    return priority_;
}

// A controller with no part in the first phase sleeps through it: its timer does not
// even run, so it thinks afresh when the phase ends.
void EntityController::tick(bool entityInFirstPhase)
{
    // Stored before the early return, so a sleeping controller still reports its first-phase
    // values.
    inFirstPhase_ = entityInFirstPhase;
    if (entityInFirstPhase && !first_ && firstPriority_ <= 0.0)
        return;
    thinkTimer_ += FrameTimer::instance()->delta();
    if (thinkTimer_ >= updatePeriod_) {
        // Restarts from zero and drops the overshoot. With a period of 0.5 and frames of 0.2, it
        // thinks on every third tick, 0.6 apart; a period of 0 thinks on every tick.
        thinkTimer_ = 0.0;
        think();
    }
}

// An unfinished attack animation plays to its end; otherwise the speed picks the look,
// falling back to the slower looks the definition has.
void EntityController::act()
{
    if (!entity_)
        return;
    EntityDef* def = entity_->getDef();
    Sprite* sprite = entity_->getSprite();
    if (!def || !sprite)
        return;
    AnimationDef* playing = entity_->getAnimationDef();
    if (!entity_->isAnimationFinished() && playing == def->attackAnimation)
        return;
    const double speed = entity_->getVelocity().length();
    AnimationDef* slow = def->moveSlowAnimation ? def->moveSlowAnimation : def->animationDef;
    AnimationDef* fast = def->moveFastAnimation ? def->moveFastAnimation : slow;
    AnimationDef* wanted = def->animationDef;
    // With a slow limit of 50 and a fast limit of 200, a speed of 30 keeps the plain animation,
    // 120 takes the slow one and 200 already takes the fast one.
    if (speed >= entity_->getSlowAnimSpeed())
        wanted = speed < entity_->getFastAnimSpeed() ? slow : fast;
    // The animation is set only when it differs from the one playing, so a running one is not set
    // again each frame.
    if (!wanted)
        sprite->clearAnimation();
    else if (playing != wanted)
        sprite->setAnimation(wanted, nullptr);
}

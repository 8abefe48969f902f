/*
 * Decides when to emit and builds the entities. update advances two clocks and runs random
 * emission, scheduled emission or both; each calls the virtual emit, where subclasses get an
 * entity from spawnEntity and position it. spawnEntity sets the parameters, adds one controller
 * per recipe and hands the entity to the list. liveCount_ rises with each spawn and falls in
 * onEntityRemoved, which is what lets random emission respect its limit.
 */
#include "world/emitters/entity_emitter.h"

#include "backend/kptk.h"
#include "framework/core/frame_timer.h"
#include "framework/core/math_helpers.h"
#include "world/controllers/controller_factory.h"
#include "world/controllers/controller_move_direction.h"
#include "world/controllers/controller_recipe.h"
#include "world/entities/entity.h"
#include "world/entities/entity_def.h"
#include "world/entity_list/entity_list.h"
#include "world/host/world_host.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

// Pictures are never prepared narrower than this, however small the spawns.
constexpr int kLeastPictureSize = 50;
// A kind that grows by eating may end up any size; its pictures are prepared for the
// largest.
constexpr int kGrowingPictureSize = 10000;

bool isOdd(int n)
{
    // Compared with 0 rather than 1 because % gives -1 for a negative odd number.
    return n % 2 != 0;
}

} // namespace

EntityEmitter::EntityEmitter() : EntityEmitter(nullptr, nullptr, nullptr, nullptr)
{
}

EntityEmitter::EntityEmitter(WorldHost* game, EntityList* list, EntityDefs* defs, const ControllerTypeParser* parser)
    : game_(game), entityList_(list), defs_(defs), typeParser_(parser)
{
}

EntityEmitter::~EntityEmitter() = default;

void EntityEmitter::emit()
{
}

void EntityEmitter::fire(Vector2 origin, double angle)
{
}

bool EntityEmitter::canSpawn() const
{
    return def_ != nullptr;
}

WorldHost* EntityEmitter::game() const
{
    // Looked up on each call, so an emitter built without a game uses whichever world is current
    // at that moment.
    return game_ ? game_ : WorldHost::current();
}

void EntityEmitter::setRandomRate(double rate)
{
    randomEmit_ = true;
    rate_ = rate;
}

void EntityEmitter::onEntityRemoved()
{
    --liveCount_;
}

void EntityEmitter::update()
{
    const double dt = FrameTimer::instance()->delta();
    timeSinceRandomEmit_ += dt;
    elapsed_ += dt;
    if (randomEmit_)
        updateRandom(dt);
    if (scheduled_)
        updateScheduled();
}

void EntityEmitter::updateRandom(double dt)
{
    // The rate is per second: 2 with a frame of 0.02 gives a chance of 0.04. Without a rate the
    // chance is -1 rather than 0, since a draw of exactly 0 would pass the <= test.
    const double chance = rate_ > 0.0 ? rate_ * dt : -1.0;
    if (random01() <= chance && timeSinceRandomEmit_ >= minEmitPeriod_ && liveCount_ < maxLive_) {
        timeSinceRandomEmit_ = 0.0;
        emit();
    }
}

// Entries come out strictly in the file's order: a late entry holds back every one after
// it. Neither the live limit nor the period applies.
void EntityEmitter::updateScheduled()
{
    // One update can emit several entries. With times 1.0 and 0.5 in that order, both come out
    // once the clock reaches 1.0.
    while (!scheduledEmits_.empty() && elapsed_ >= scheduledEmits_.front().time) {
        const double pathPosition = scheduledEmits_.front().pathPosition;
        // Must come before emit, which reads the position from the recipes. An entry with position
        // 0 leaves them as they are.
        if (pathPosition != 0.0)
            startPathsAt(pathPosition);
        scheduledEmits_.pop_front();
        emit();
    }
}

void EntityEmitter::startPathsAt(double position)
{
    // The recipes are shared by all spawns of this emitter, so the position stays in force until
    // another entry changes it.
    for (const auto& recipe : specs_)
        recipe->initialPathPosition = position;
}

Entity* EntityEmitter::spawnEntity()
{
    if (!canSpawn() || !entityList_)
        return nullptr;
    std::unique_ptr<Entity> made = def_->createEntity(game());
    if (!made)
        return nullptr;
    Entity* entity = made.get();
    applySpawnParameters(entity);
    // Counted only once creation has succeeded, so a failed spawn takes no place under the live
    // limit.
    ++liveCount_;
    entity->setEmitter(this);
    attachControllers(entity);
    // The move passes on ownership but not the object itself, so the raw pointer taken earlier
    // still points at the entity for the caller to place.
    entityList_->addEntity(std::move(made));
    return entity;
}

void EntityEmitter::applySpawnParameters(Entity* entity) const
{
    // One draw serves both areas, so the drawn size agrees with the real one from the start.
    const double area = randomRange(minArea_, maxArea_);
    entity->setArea(area);
    entity->setDrawArea(area);
    entity->setSlowAnimSpeed(slowAnimSpeed_);
    entity->setFastAnimSpeed(fastAnimSpeed_);
    entity->setAbsDamage(absDamage_);
    entity->setFracDamage(fracDamage_);
    entity->setSpecial(special_);
    // The variance reaches to both sides: angle 90 with variance 15 gives 75 to 105. The spin
    // below works the same way.
    entity->setAngle(randomRange(angle_ - angleVariance_, angle_ + angleVariance_));
    double spin = randomRange(angularVel_ - angularVelVariance_, angularVel_ + angularVelVariance_);
    if (spinSignRandom_ && isOdd(Random::rand()))
        spin = -spin;
    entity->setAngularVelocity(spin);
    entity->setShadow(hasShadow_, shadowX_, shadowY_);
}

void EntityEmitter::attachControllers(Entity* entity)
{
    // Adding them in recipe order is what lets controllerFor find a recipe's controller by the
    // recipe's index.
    for (const auto& recipe : specs_)
        entity->addController(buildController(*recipe, game(), entityList_));
}

EntityController* EntityEmitter::controllerFor(Entity* entity, size_t index)
{
    const int slot = static_cast<int>(index);
    // An index past the entity's controllers gives null, which callers have to allow for.
    return slot < entity->getControllerCount() ? entity->getController(slot) : nullptr;
}

ControllerMoveDirection* EntityEmitter::aimMoveDirections(Entity* entity, double angle) const
{
    ControllerMoveDirection* last = nullptr;
    for (size_t i = 0; i < specs_.size(); ++i) {
        if (specs_[i]->type != EntityController::kTypeMoveDirection)
            continue;
        auto* mover = dynamic_cast<ControllerMoveDirection*>(controllerFor(entity, i));
        if (!mover)
            continue;
        mover->setDirection(angle);
        last = mover;
    }
    return last;
}

void EntityEmitter::place(Entity* entity, Vector2 position)
{
    entity->setPosition(position);
    // The shapes are brought up to date after the position changes, so they do not stay where the
    // entity was before.
    entity->updateShapes();
}

void EntityEmitter::preloadGraphics()
{
    if (!canSpawn())
        return;
    // Sized for the largest spawn: area 10000 with coverage 0.5 and aspect ratio 2 gives the root
    // of 40000, so 200.
    double size = std::sqrt(maxArea_ / def_->areaCoverage * def_->aspectRatio);
    if (def_->growEat)
        size = kGrowingPictureSize;
    def_->preloadGraphics(maxInt(kLeastPictureSize, truncateToInt(size)));
}

void EntityEmitter::log(const char* format, ...) const
{
    char text[1024];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 1023 characters plus the terminator.
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    KPTK::logText("Emitter of \"%s\": %s", defName_.c_str(), text);
}

/*
 * Builds an entity from its definition, tears it down and gives access to its plain state. The
 * constructor resets the fields, then copies the definition's look, travel settings and collision
 * shapes, so the setters change one entity and not the definition it shares with others. Area,
 * position and velocity are still 0 after construction and have to be set by the caller. The
 * entity owns its sprite, controllers and shapes, but merely points at its definition, emitter and
 * eater. Position and angle setters only store their value; updateShapes carries both, with the
 * size, over to the shapes.
 */
#include "world/entities/entity.h"

#include "framework/core/frame_timer.h"
#include "framework/gfx/animation.h"
#include "framework/gfx/sprite.h"
#include "framework/shapes/aa_rect.h"
#include "framework/shapes/circle.h"
#include "framework/shapes/rot_rect.h"
#include "world/controllers/entity_controller.h"
#include "world/host/world_host.h"
#include "world/host/world_sounds.h"

#include <algorithm>
#include <cmath>

namespace {

// In degrees per second, so one full turn a second. The constructor overwrites it with the
// definition's maxAngularVel when there is a definition.
constexpr double kDefaultTurning = 360.0;
constexpr double kDefaultAngularAcceleration = 1.0;
constexpr double kDefaultTurnRadius = 1.0;
// Negative, so it stays distinct from an area of 0, which an emitter's range may include.
constexpr double kNoAreaYet = -1.0;
// Long enough ago that the first hit always lands.
constexpr double kLongAgoDamage = 100.0;
constexpr double kDefaultEatenDrawArea = 10.0;

// Builds a new shape from the offset and dimensions alone; the origin, scale and angle are left
// for updateShapes to set. The kind decides which static_cast is valid, so a new kind needs its
// own case here, or it yields null and the constructor leaves the shape out.
std::unique_ptr<OGUI::Shape> copyShape(const OGUI::Shape& shape)
{
    switch (shape.getKind()) {
    case OGUI::ShapeKind::Circle: {
        const auto& circle = static_cast<const OGUI::Circle&>(shape);
        return std::make_unique<OGUI::Circle>(circle.getOffset(), circle.getRadius());
    }
    case OGUI::ShapeKind::AARect: {
        const auto& box = static_cast<const OGUI::AARect&>(shape);
        return std::make_unique<OGUI::AARect>(box.getOffset(), box.getX1(), box.getY1(), box.getX2(), box.getY2());
    }
    case OGUI::ShapeKind::RotRect: {
        const auto& box = static_cast<const OGUI::RotRect&>(shape);
        return std::make_unique<OGUI::RotRect>(box.getOffset(), box.getWidth(), box.getHeight(), box.getAngleOffset());
    }
    default:
        return nullptr;
    }
}

} // namespace

Entity::Entity(EntityDef* def, WorldHost* game)
{
    // Must come before the definition is stored, because initDefaults sets def_ to null and drops
    // the sprite. Called from a constructor, it runs Entity's own version even when a subclass
    // overrides it.
    initDefaults(game);
    def_ = def;
    if (!def)
        return;
    // An image takes precedence over an animation when the definition has both; with neither, the
    // entity has no sprite.
    if (def->imageMap) {
        sprite_ = std::make_unique<Sprite>();
        sprite_->setImage(def->imageMap);
        sprite_->setCell(def->imageCell);
    } else if (def->animationDef) {
        sprite_ = std::make_unique<Sprite>();
        sprite_->setAnimation(def->animationDef, nullptr);
    }
    aspectRatio_ = def->aspectRatio;
    areaCoverage_ = def->areaCoverage;
    directedTravel_ = def->directedTravel;
    newtonTravel_ = def->newtonTravel;
    moveToTurn_ = def->moveToTurn;
    matchAngleToVel_ = def->matchAngleToVel;
    turnRadius_ = def->turnRadius;
    moveToTurnExtra_ = def->moveToTurnExtra;
    maxAngularVelocity_ = def->maxAngularVel;
    smoothTurn_ = def->smoothTurn;
    reactShape_ = def->reactShape;
    gooReactionOnly_ = def->gooReactionOnly;
    // Runs only now because it needs both def_ and the sprite made above.
    resetColour();
    effectColour_ = def->effectColour;
    loopChannel_ = firstLoopChannel_ = WorldLoopSound::kNoSlot;
    special_ = false;
    // Each entity needs shapes of its own, since updateShapes writes that entity's position, size
    // and angle into them.
    for (const auto& shape : def->shapes) {
        if (std::unique_ptr<OGUI::Shape> copy = copyShape(*shape))
            shapes_.push_back(std::move(copy));
    }
}

// The reference records go before the controllers, so a controller that lets go of its
// target as it is deleted finds no record and touches no other entity: at the end of a
// level the whole list is deleted in any order.
Entity::~Entity()
{
    sprite_.reset();
    references_.clear();
    controllers_.clear();
    shapes_.clear();
    // The loop sounds are reached through the definition, so it has to outlive its entities. Each
    // loop is stopped with its own channel.
    if (def_) {
        stopLoop(def_->firstLoopSound, firstLoopChannel_);
        stopLoop(def_->loopSound, loopChannel_);
    }
}

// Not a complete reset: the controllers, shapes, digesting list, references, loop channels and
// special_ keep their values, while the sprite is deleted and activeController_ is cleared.
void Entity::initDefaults(WorldHost* game)
{
    game_ = game ? game : WorldHost::current();
    sprite_.reset();
    activeController_ = nullptr;
    def_ = nullptr;
    position_ = velocity_ = Vector2();
    angle_ = angularVelocity_ = 0.0;
    maxAngularVelocity_ = kDefaultTurning;
    smoothTurn_ = false;
    reactShape_ = EntityDef::kReactCircle;
    slowAnimSpeed_ = fastAnimSpeed_ = absDamage_ = fracDamage_ = 0.0;
    area_ = drawArea_ = swellArea_ = aspectRatio_ = areaCoverage_ = 0.0;
    width_ = height_ = maxDimension_ = diagonal_ = radius_ = 0.0;
    digestTime_ = outsideTime_ = age_ = targetAngle_ = 0.0;
    wobbleSwing_ = turning_ = directedTravel_ = newtonTravel_ = moveToTurn_ = matchAngleToVel_ = false;
    shadowOn_ = beingEaten_ = dead_ = digestBurstDone_ = firstPhase_ = gooReactionOnly_ = false;
    autoMove_ = collisionResponse_ = fresh_ = true;
    angularAcceleration_ = kDefaultAngularAcceleration;
    turnRadius_ = kDefaultTurnRadius;
    moveToTurnExtra_ = 0.0;
    effectColour_ = EntityColour();
    shadowDx_ = shadowDy_ = 0;
    startArea_ = kNoAreaYet;
    mealTime_ = kLongAgoMeal;
    eatenOffset_ = Vector2();
    eatenDrawArea_ = kDefaultEatenDrawArea;
    damageTime_ = kLongAgoDamage;
    eater_ = nullptr;
    emitter_ = nullptr;
}

double Entity::frameDelta() const
{
    return FrameTimer::instance()->delta();
}

// The previous sprite is deleted here, so a pointer obtained earlier from getSprite is no longer
// valid.
void Entity::setSprite(std::unique_ptr<Sprite> sprite)
{
    sprite_ = std::move(sprite);
}

Sprite* Entity::getSprite()
{
    return sprite_.get();
}

void Entity::setShadow(bool on, int dx, int dy)
{
    shadowOn_ = on;
    shadowDx_ = dx;
    shadowDy_ = dy;
}

void Entity::addController(std::unique_ptr<EntityController> controller)
{
    if (!controller)
        return;
    controller->setEntity(this);
    // The raw pointer is taken before the move, which leaves controller empty. It stays valid as
    // the vector grows, because only the unique_ptrs move and not the controllers they own.
    EntityController* added = controller.get();
    controllers_.push_back(std::move(controller));
    // If several controllers are marked first, the one added last becomes active.
    if (added->isFirst()) {
        activeController_ = added;
        firstPhase_ = true;
    }
}

// A bad index throws std::out_of_range from at(); a negative one does too, since the cast turns it
// into a huge size_t.
EntityController* Entity::getController(int index)
{
    return controllers_.at(static_cast<size_t>(index)).get();
}

void Entity::resetActiveController()
{
    // Null until a controller marked first is added or another is chosen, and then there is
    // nothing to reset.
    if (activeController_)
        activeController_->resetTarget();
}

// The collision shapes do not follow by themselves: they keep their old place until updateShapes
// runs.
void Entity::setPosition(Vector2 position)
{
    position_ = position;
}

Vector2 Entity::getPosition() const
{
    return position_;
}

void Entity::setAngle(double degrees)
{
    angle_ = degrees;
}

double Entity::getAngle() const
{
    return angle_;
}

void Entity::setVelocity(Vector2 velocity)
{
    velocity_ = velocity;
}

Vector2 Entity::getVelocity() const
{
    return velocity_;
}

double Entity::getAngularVelocity() const
{
    return angularVelocity_;
}

void Entity::setAngularVelocity(double degreesPerSecond)
{
    angularVelocity_ = degreesPerSecond;
}

void Entity::setSlowAnimSpeed(double speed)
{
    slowAnimSpeed_ = speed;
}

double Entity::getSlowAnimSpeed() const
{
    return slowAnimSpeed_;
}

void Entity::setFastAnimSpeed(double speed)
{
    fastAnimSpeed_ = speed;
}

double Entity::getFastAnimSpeed() const
{
    return fastAnimSpeed_;
}

void Entity::setAbsDamage(double damage)
{
    absDamage_ = damage;
}

void Entity::setFracDamage(double damage)
{
    fracDamage_ = damage;
}

bool Entity::isDirectedTravel() const
{
    return directedTravel_;
}

void Entity::setDirectedTravel(bool on)
{
    directedTravel_ = on;
}

bool Entity::isNewtonTravel() const
{
    return newtonTravel_;
}

void Entity::setNewtonTravel(bool on)
{
    newtonTravel_ = on;
}

bool Entity::isMatchAngleToVel() const
{
    return matchAngleToVel_;
}

void Entity::setMatchAngleToVel(bool on)
{
    matchAngleToVel_ = on;
}

double Entity::getAge() const
{
    return age_;
}

bool Entity::isFresh() const
{
    return fresh_;
}

bool Entity::isAnimationFinished() const
{
    return sprite_ && sprite_->getAnimation() && sprite_->getAnimation()->isFinished();
}

AnimationDef* Entity::getAnimationDef() const
{
    return sprite_ && sprite_->getAnimation() ? sprite_->getAnimation()->getDef() : nullptr;
}

// The three inputs are set before updateWorld, so that it works from the current values. Call this
// after changing position, angle or size if collisions are to be tested before the shapes are next
// refreshed. The scale is maxDimension_, a single factor for the whole shape.
void Entity::updateShapes()
{
    for (const auto& shape : shapes_) {
        shape->setOrigin(position_);
        shape->setScale(maxDimension_);
        shape->setAngle(angle_);
        shape->updateWorld();
    }
}

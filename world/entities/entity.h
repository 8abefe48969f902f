#pragma once
// A creature or thing of a level: the player's goo, the special kinds and every plain
// thing an emitter spawns. It has two sizes: its area, which eating compares and
// grows, and its drawn area, from which its width, height and radius follow and which
// trails the area (bulging for a moment after a meal). It carries a look, copies of its
// definition's collision shapes, the controllers that steer it, the entities it is
// digesting and counted references to and from other entities.
//
// An entity leaves the world at once (removeFromWorld unlinks it from its eater, its
// emitter and every entity that refers to it, and marks it dead) but is deleted only
// at the end of the entity list's pass, so no pointer held during a frame dangles.
#include "framework/core/vector2.h"
#include "world/entities/entity_def.h"
#include "world/entities/entity_reference.h"
#include "world/reactions/reaction_effect.h"
#include "world/sound_user.h"

#include <cstdint>
#include <memory>
#include <vector>

class AnimationDef;
class EntityController;
class EntityEmitter;
class Sprite;
class ViewTransform;
class WorldHost;
class WorldLoopSound;

namespace OGUI {
class Shape;
}

class Entity : public LoopSoundUser {
public:
    // game: the play screen; null means the installed host (WorldHost::current).
    Entity(EntityDef* def, WorldHost* game);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // The virtual operations, in the order subclasses rely on.

    // Pushes this entity out of other; false when they did not touch, or when ten
    // pushes did not free it. normalAngle: the direction it was pushed in.
    virtual bool resolveOverlap(Entity* other, double& normalAngle);
    // Particles in the effect colour.
    virtual void burst();
    // Particles thrown toward the attacker.
    virtual void damageBurst(Entity* attacker, double amount);
    virtual void getEffectColour(float& r, float& g, float& b, float& a);
    // 0.4 for small things up to 1 for large ones.
    virtual float getSizeLoudness();
    virtual void playDamageSound();
    virtual void playEatenSound();
    // Slows a speed above max down toward it; true when it did.
    virtual bool limitSpeed(double max);
    // The sprite takes the definition's colour.
    virtual void resetColour();
    ~Entity() override;
    virtual void initDefaults(WorldHost* game);
    // Replaces (and frees) the look.
    virtual void setSprite(std::unique_ptr<Sprite> sprite);
    virtual Sprite* getSprite();
    virtual void setShadow(bool on, int dx, int dy);
    // Takes the controller; one marked first becomes active at once and starts the
    // entity's first phase.
    virtual void addController(std::unique_ptr<EntityController> controller);
    // index must be below getControllerCount.
    virtual EntityController* getController(int index);
    virtual void setPosition(Vector2 position);
    virtual Vector2 getPosition() const;
    // Stored as given, not wrapped.
    virtual void setAngle(double degrees);
    virtual double getAngle() const;
    virtual void setVelocity(Vector2 velocity);
    virtual Vector2 getVelocity() const;
    virtual double getAngularVelocity() const;
    virtual void setAngularVelocity(double degreesPerSecond);
    virtual void setSlowAnimSpeed(double speed);
    virtual double getSlowAnimSpeed() const;
    virtual void setFastAnimSpeed(double speed);
    virtual double getFastAnimSpeed() const;
    virtual void setAbsDamage(double damage);
    virtual void setFracDamage(double damage);
    virtual bool isDirectedTravel() const;
    virtual void setDirectedTravel(bool on);
    virtual bool isNewtonTravel() const;
    virtual void setNewtonTravel(bool on);
    virtual bool isMatchAngleToVel() const;
    virtual void setMatchAngleToVel(bool on);
    // The first area ever set also becomes the start area, below which damage never goes.
    virtual void setArea(double area);
    // The drawn size; width, height, diagonal and radius follow from it.
    virtual void setDrawArea(double drawArea);
    // Both take effect at the next setDrawArea.
    virtual void setAspectRatio(double ratio);
    virtual void setAreaCoverage(double coverage);
    virtual double getArea() const;
    virtual double getDrawArea() const;
    // -1 until the first setArea.
    virtual double getStartArea() const;
    virtual double getWidth() const;
    virtual double getHeight() const;
    virtual double getDiagonal() const;
    virtual double getRadius() const;
    virtual void setMaxDimension(double dimension);
    virtual double getMaxDimension() const;
    virtual double getAge() const;
    // Until the end of the first update.
    virtual bool isFresh() const;
    // The circles of the two radii meet.
    virtual bool radiiOverlap(const Entity* other) const;
    // Some shape of each intersects; never while either is eaten or dead.
    virtual bool collidesWith(const Entity* other) const;
    // Does to other what this entity's reaction table says.
    virtual void react(Entity* other);
    virtual bool isInLevel();
    virtual void updateOutsideTimer();
    virtual void eatEntity(Entity* victim);
    virtual void damage(Entity* other);
    // Leaves the world with a burst or an explosion.
    virtual void destroySelf();
    virtual void bounce(Entity* other);
    virtual void slide(Entity* other);
    // At most one hit per 1.5 s.
    virtual void takeDamage(Entity* attacker);
    // One frame; every override calls this first.
    virtual void update();
    // The entities being digested, drawn by their eater.
    virtual void drawEaten(const ViewTransform* view);
    virtual void draw(const ViewTransform* view);

    // Counted references: the holder is told (through its controllers) when the target
    // leaves the world. Null targets, and targets leaving the world, are ignored.
    void addReference(Entity* target);
    void removeReference(Entity* target);
    // Unlinks the entity from everything that refers to it and marks it dead; the
    // entity list deletes it at the end of its pass. A second call does nothing.
    void removeFromWorld();

    bool isBeingEaten() const { return beingEaten_; }
    bool isDead() const { return dead_; }
    Entity* getEater() const { return eater_; }
    bool isSpecial() const { return special_; }
    void setSpecial(bool on) { special_ = on; }
    void setEmitter(EntityEmitter* emitter) { emitter_ = emitter; }
    EntityEmitter* getEmitter() const { return emitter_; }
    // For one update; every update starts with both true.
    void setAutoMove(bool on) { autoMove_ = on; }
    void setCollisionResponse(bool on) { collisionResponse_ = on; }
    EntityDef* getDef() const { return def_; }
    WorldHost* getGame() const { return game_; }
    double getOutsideTime() const { return outsideTime_; }
    bool isGooReactionOnly() const { return gooReactionOnly_; }
    int32_t getReactShape() const { return reactShape_; }
    double getEffectRed() const { return effectColour_.r; }
    double getEffectGreen() const { return effectColour_.g; }
    double getEffectBlue() const { return effectColour_.b; }
    double getEffectAlpha() const { return effectColour_.a; }
    // False without a sprite or without an animation.
    bool isAnimationFinished() const;
    // Null without an animation.
    AnimationDef* getAnimationDef() const;
    // Places every collision shape at the entity's position, size and angle.
    void updateShapes();
    // The play screen's window shows a screen-sized rectangle around the entity, kept
    // inside the level.
    void centerViewOn();
    void resetActiveController();
    // By distance from the player and by size; pan by the side the entity is on.
    void getVolumePan(float& volume, float& pan);
    void onLoopSoundReleased(int channel) override;
    void stopLoopSound();
    void stopFirstLoopSound();
    // One steering step toward target.
    void moveToward(Vector2 target, double maxSpeed, double accel);
    // One step of the gravity-well cheat's pull.
    void pullToward(Vector2 point);
    // What this entity's table says to do to other.
    ReactionEffect getReactionEffect(const Entity* other) const;

    // State the play screen, the controllers and the tests read.
    int getControllerCount() const { return static_cast<int>(controllers_.size()); }
    EntityController* getActiveController() const { return activeController_; }
    bool isFirstPhase() const { return firstPhase_; }
    double getSwellArea() const { return swellArea_; }
    double getMealTime() const { return mealTime_; }
    double getDigestTime() const { return digestTime_; }
    double getDamageTime() const { return damageTime_; }
    double getTargetAngle() const { return targetAngle_; }
    bool isTurning() const { return turning_; }
    double getMaxAngularVelocity() const { return maxAngularVelocity_; }
    double getAngularAcceleration() const { return angularAcceleration_; }
    int getLoopChannel() const { return loopChannel_; }
    int getFirstLoopChannel() const { return firstLoopChannel_; }
    const std::vector<Entity*>& getDigesting() const { return digesting_; }
    const std::vector<Entity*>& getReferrers() const { return referrers_; }
    // 0 when this entity holds no reference on target.
    int getReferenceCount(const Entity* target) const;
    const std::vector<std::unique_ptr<OGUI::Shape>>& getShapes() const { return shapes_; }

protected:
    // Long enough ago that the first meal and the first swell behave as if nothing had
    // happened for a while.
    static constexpr double kLongAgoMeal = 1000.0;

    double frameDelta() const;
    void chooseActiveController();
    void checkLifeLength();
    void updateSwell(double dt);
    void growDrawnArea(double target, double dt);
    void shrinkDrawnArea(double target, double dt);
    void digest(double dt);
    void digestionBurst();
    void updateLoopSound();
    // The loop's request, with this entity told of releases of that loop only.
    int requestLoop(WorldLoopSound* loop, float volume, float pan, int channel);
    void stopLoop(WorldLoopSound* loop, int channel);
    void playSound(WorldSound* sound);
    bool isVisibleIn(const ViewTransform& view) const;
    void stopVictimLoops(Entity* victim);
    void explode();
    void puffAway();
    void wobble();
    void move(double dt);
    void turnSmoothly(double dt);
    void turnDirectly(double dt);
    void steerDirected(Vector2 toTarget, double maxSpeed, double accel, bool atMax, double dt);
    void steerMoveToTurn(Vector2 toTarget, double maxSpeed, double accel, double dt);
    void dropReferences();
    void tellReferrers();
    int findReference(const Entity* target) const;

    WorldHost* game_ = nullptr;
    std::unique_ptr<Sprite> sprite_;
    std::vector<std::unique_ptr<EntityController>> controllers_;
    EntityController* activeController_ = nullptr;
    EntityDef* def_ = nullptr;
    Vector2 position_;
    Vector2 velocity_;
    double angle_ = 0.0;
    double angularVelocity_ = 0.0;
    double maxAngularVelocity_ = 0.0;
    bool smoothTurn_ = false;
    int32_t reactShape_ = EntityDef::kReactCircle;
    double slowAnimSpeed_ = 0.0;
    double fastAnimSpeed_ = 0.0;
    bool wobbleSwing_ = false;
    double absDamage_ = 0.0;
    double fracDamage_ = 0.0;
    bool autoMove_ = true;
    bool collisionResponse_ = true;
    bool turning_ = false;
    double angularAcceleration_ = 0.0;
    double targetAngle_ = 0.0;
    bool directedTravel_ = false;
    bool newtonTravel_ = false;
    bool moveToTurn_ = false;
    bool matchAngleToVel_ = false;
    double turnRadius_ = 0.0;
    double moveToTurnExtra_ = 0.0;
    EntityColour effectColour_;
    bool shadowOn_ = false;
    int32_t shadowDx_ = 0;
    int32_t shadowDy_ = 0;
    double area_ = 0.0;
    double drawArea_ = 0.0;
    double startArea_ = 0.0;
    double swellArea_ = 0.0;
    double mealTime_ = 0.0;
    double aspectRatio_ = 0.0;
    double areaCoverage_ = 0.0;
    double width_ = 0.0;
    double height_ = 0.0;
    double maxDimension_ = 0.0;
    double diagonal_ = 0.0;
    double radius_ = 0.0;
    std::vector<std::unique_ptr<OGUI::Shape>> shapes_;
    bool beingEaten_ = false;
    bool dead_ = false;
    Entity* eater_ = nullptr;
    double digestTime_ = 0.0;
    bool digestBurstDone_ = false;
    Vector2 eatenOffset_;
    double eatenDrawArea_ = 0.0;
    std::vector<Entity*> digesting_;
    std::vector<EntityReference> references_;
    std::vector<Entity*> referrers_;
    EntityEmitter* emitter_ = nullptr;
    double outsideTime_ = 0.0;
    double damageTime_ = 0.0;
    double age_ = 0.0;
    bool fresh_ = true;
    bool firstPhase_ = false;
    int32_t loopChannel_ = -1;
    int32_t firstLoopChannel_ = -1;
    bool special_ = false;
    bool gooReactionOnly_ = false;

private:
    // Set from the start of removeFromWorld, before dead: the entity can no longer be
    // referred to, and a second removal does nothing.
    bool leaving_ = false;
    // The loop sound whose request or stop this entity is making, so a release it
    // reports is put down to the right one of the two loops.
    WorldLoopSound* callingLoop_ = nullptr;
};

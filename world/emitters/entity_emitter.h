#pragma once
// Everything in a level but the goo enters the world through an emitter. One emitter
// stands for one "emitter" element of the level file and spawns entities of one
// definition: at random moments at a given rate, at scheduled times, or when an
// attacker fires it. This class holds what every kind shares (the spawn parameters,
// the controller recipes, both kinds of emission and the count of its entities still in
// the world); the kinds decide where a new entity appears.
//
// The emitter owns its controller recipes; the entity list owns what it spawns. Each
// spawned entity points back at its emitter and tells it when it leaves the world.
#include "framework/core/vector2.h"
#include "world/emitters/scheduled_emit.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class ControllerMoveDirection;
class ControllerTypeParser;
class Entity;
class EntityController;
class EntityDef;
class EntityDefs;
class EntityList;
class WorldHost;
class XmlElement;
struct ControllerSpec;

class EntityEmitter {
public:
    static constexpr double kDefaultSlowAnimSpeed = 5.0;
    static constexpr double kDefaultFastAnimSpeed = 75.0;
    static constexpr int kDefaultMaxLive = 200;
    static constexpr int kNoShotNumber = -1;
    // The time since the last random emission at the start, long enough that the first
    // one is not held back by the period.
    static constexpr double kLongAgo = 1000.0;

    // An emitter with nothing to spawn from and nowhere to put it: it only counts.
    EntityEmitter();
    // game: the play screen (null: the installed host); list: the level's entities;
    // defs: the definitions "entitydef" is looked up in; parser: reads the controllers'
    // type keywords.
    EntityEmitter(WorldHost* game, EntityList* list, EntityDefs* defs, const ControllerTypeParser* parser);
    EntityEmitter(const EntityEmitter&) = delete;
    EntityEmitter& operator=(const EntityEmitter&) = delete;

    // The virtual operations, in the order the kinds rely on.

    // One entity where this kind places it; the base places none.
    virtual void emit();
    virtual ~EntityEmitter();
    // The level file's "emitter" element. In the timed mode the spawn parameters may
    // carry a "ta" variant; the definition, the kinds' own attributes and the
    // controllers have none.
    virtual void readEmitterXml(bool timed, const XmlElement& element);
    // Turns random emission on.
    virtual void setRandomRate(double rate);
    // An entity this emitter spawned has left the world.
    virtual void onEntityRemoved();
    // One frame of random and scheduled emission.
    virtual void update();
    // One shot from origin heading angle degrees; only shot emitters fire.
    virtual void fire(Vector2 origin, double angle);

    // Whether an emission can make anything: a definition was found (and the kind has
    // somewhere to place it).
    virtual bool canSpawn() const;

    // A new entity of the definition, sized, turned and counted, its controllers
    // attached, already in the entity list; the caller places it. Null when nothing can
    // be spawned.
    Entity* spawnEntity();
    // One controller per recipe, in recipe order, so the entity's controller i is recipe i's.
    void attachControllers(Entity* entity);
    // Marks the definition's pictures needed at the width of the largest spawn.
    void preloadGraphics();

    // Scheduled emissions not yet made.
    int getScheduledCount() const { return static_cast<int>(scheduledEmits_.size()); }
    int getShotEmitNum() const { return shotEmitNum_; }
    // A "randomemit" child was read.
    bool hasRandomEmit() const { return randomEmit_; }
    double getMinArea() const { return minArea_; }
    double getMaxArea() const { return maxArea_; }
    int getLiveCount() const { return liveCount_; }
    // For tests of the entities' side of the count.
    void setLiveCount(int count) { liveCount_ = count; }
    int getMaxLive() const { return maxLive_; }
    double getRandomRate() const { return rate_; }
    double getMinEmitPeriod() const { return minEmitPeriod_; }
    // "shadowx" or "shadowy" was not 0.
    bool hasShadow() const { return hasShadow_; }
    // Null when "entitydef" named nothing that exists.
    EntityDef* getDef() const { return def_; }
    const std::vector<std::unique_ptr<ControllerSpec>>& getSpecs() const { return specs_; }

protected:
    // The play screen the entities are made for.
    WorldHost* game() const;
    // Children the kind reads itself, which the base must not call unknown.
    virtual bool isOwnChild(const std::string& tag) const;
    // The controller made from recipe index of a fresh entity; null when there is none.
    static EntityController* controllerFor(Entity* entity, size_t index);
    // Points every movedirection controller of entity at angle; the last one aimed,
    // or null when there is none.
    ControllerMoveDirection* aimMoveDirections(Entity* entity, double angle) const;
    // The entity's collision shapes follow its new position at once, so it does not
    // touch anything at the origin before its first update.
    static void place(Entity* entity, Vector2 position);
    void setShotEmitNum(int number) { shotEmitNum_ = number; }
    // A line about this emitter, with its definition's name first.
    void log(const char* format, ...) const
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

private:
    void readDefinition(const XmlElement& element);
    void readSpawnParameters(bool timed, const XmlElement& element);
    void checkSpawnParameters();
    void readChildren(bool timed, const XmlElement& element);
    void readRandomEmit(bool timed, const XmlElement& child);
    void readScheduledEmit(bool timed, const XmlElement& child);
    void readController(bool timed, const XmlElement& child);
    void updateRandom(double dt);
    void updateScheduled();
    void startPathsAt(double position);
    void applySpawnParameters(Entity* entity) const;

    WorldHost* game_ = nullptr;
    EntityList* entityList_ = nullptr;
    EntityDefs* defs_ = nullptr;
    const ControllerTypeParser* typeParser_ = nullptr;
    EntityDef* def_ = nullptr;
    std::string defName_;
    std::vector<std::unique_ptr<ControllerSpec>> specs_;
    double minArea_ = 0.0;
    double maxArea_ = 0.0;
    double slowAnimSpeed_ = kDefaultSlowAnimSpeed;
    double fastAnimSpeed_ = kDefaultFastAnimSpeed;
    double angle_ = 0.0;
    double angleVariance_ = 0.0;
    bool spinSignRandom_ = false;
    double angularVel_ = 0.0;
    double angularVelVariance_ = 0.0;
    bool hasShadow_ = false;
    int shadowX_ = 0;
    int shadowY_ = 0;
    double absDamage_ = 0.0;
    double fracDamage_ = 0.0;
    bool special_ = false;
    int liveCount_ = 0;
    int maxLive_ = kDefaultMaxLive;
    bool randomEmit_ = false;
    double rate_ = 0.0;
    double minEmitPeriod_ = 0.0;
    double timeSinceRandomEmit_ = kLongAgo;
    double elapsed_ = 0.0;
    bool scheduled_ = false;
    std::deque<ScheduledEmit> scheduledEmits_;
    int shotEmitNum_ = kNoShotNumber;
};

#pragma once
// One behaviour of an entity. Every frame the entity ticks all its controllers (each
// thinks at its own period), picks the one reporting the highest positive priority and
// lets only that one act: steer the entity and choose its animation. The base class
// holds what every behaviour shares: its reach, priorities, think timer, the filters
// of whom it may target, and the choice of animation by speed.
#include "world/reactions/entity_filter.h"

#include <cstdint>
#include <memory>
#include <vector>

class Entity;
class EntityList;
class WorldHost;

class EntityController {
public:
    // The type codes of the level files' controller keywords.
    static constexpr int32_t kNoType = -1;
    static constexpr int32_t kTypeGreyGoo = 0;
    static constexpr int32_t kTypeMoveDirection = 1;
    static constexpr int32_t kTypePathFollow = 2;
    static constexpr int32_t kTypeAttack = 3;
    static constexpr int32_t kTypeEvade = 4;
    static constexpr int32_t kTypeStayInLevel = 5;
    static constexpr int32_t kTypeLeaveLevel = 6;
    static constexpr int32_t kTypeStationary = 7;
    static constexpr int32_t kTypeAvoid = 8;

    // list: the level's entities for target searches; the player's controller has none.
    EntityController(WorldHost* game, EntityList* list);
    EntityController(const EntityController&) = delete;
    EntityController& operator=(const EntityController&) = delete;

    // The virtual operations, in the order subclasses rely on.
    virtual ~EntityController();
    virtual void setEntity(Entity* entity);
    virtual Entity* getEntity();
    // The think timer starts full, so the first tick thinks at once.
    virtual void setUpdatePeriod(double seconds);
    virtual void setAccel(double accel);
    virtual void addAffect(std::unique_ptr<EntityFilter> filter);
    virtual void addDontAffect(std::unique_ptr<EntityFilter> filter);
    // Some affect filter passes the candidate and no don't-affect filter does.
    virtual bool affects(Entity* candidate);
    // The four setters ignore negative values, which leave the class default.
    virtual void setPriority(double priority);
    virtual void setFirstPriority(double priority);
    virtual void setAffectDist(double distance);
    virtual void setFirstAffectDist(double distance);
    virtual void setFirst(bool first);
    virtual bool isFirst();
    // The first-phase values while the entity is in its first phase.
    virtual double getCurrentPriority();
    virtual double getCurrentAffectDist();
    // target, which this controller's entity holds a reference on, left the world.
    virtual void onTargetRemoved(Entity* target);
    virtual void resetTarget();
    virtual void think();
    // What the entity's choice compares; the base reports its priority.
    virtual double getPriority();
    // Chooses the entity's animation by its speed; every subclass's act ends with it.
    virtual void act();

    // Once per frame, with the entity's first-phase flag of the frame's start.
    void tick(bool entityInFirstPhase);

    int32_t getType() const { return type_; }
    double getUpdatePeriod() const { return updatePeriod_; }
    double getThinkTimer() const { return thinkTimer_; }
    double getAccel() const { return accel_; }
    bool isInFirstPhase() const { return inFirstPhase_; }

protected:
    WorldHost* game_;
    EntityList* entityList_;
    Entity* entity_ = nullptr;
    int32_t type_ = kNoType;
    double updatePeriod_ = 0.0;
    double thinkTimer_ = 0.0;
    double accel_ = 0.0;
    double priority_ = 0.0;
    double firstPriority_ = 0.0;
    double affectDist_ = 0.0;
    double firstAffectDist_ = 0.0;
    bool first_ = false;
    bool inFirstPhase_ = false;
    std::vector<std::unique_ptr<EntityFilter>> affectFilters_;
    std::vector<std::unique_ptr<EntityFilter>> dontAffectFilters_;
};

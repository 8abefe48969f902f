#pragma once
// What every entity of one kind shares: its look, sounds, motion, colours, collision
// shapes (in unit size, copied by each entity) and reactions to other kinds. The
// definitions are read once from "entitydefs.xml" (see entity_defs.h) and never change
// afterwards; entities keep plain pointers to theirs.
#include "world/reactions/reaction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AnimationDef;
class Entity;
class ImageMap;
class WorldHost;
class WorldLoopSound;
class WorldSound;

namespace OGUI {
class Shape;
}

// The class createEntity builds.
enum class EntityKind : int32_t {
    plain = 0,
    energy = 1,
    galaxyGroup = 2,
    policeCar = 3,
    soil = 4,
};

struct EntityColour {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;
};

class EntityDef {
public:
    // How others push out of an entity of this kind.
    static constexpr int32_t kReactCircle = 0;
    static constexpr int32_t kReactRect = 1;

    EntityDef();
    ~EntityDef();
    EntityDef(const EntityDef&) = delete;
    EntityDef& operator=(const EntityDef&) = delete;

    // kind from name: the special kinds have names of their own.
    void setKindFromName();
    // A new entity of this kind for world, not yet in any list.
    std::unique_ptr<Entity> createEntity(WorldHost* world);
    // Marks the pictures needed to draw this kind size pixels wide.
    void preloadGraphics(int size);

    std::string name;
    // As the player reads it; "#####" when the text table has none.
    std::string displayName;
    EntityKind kind = EntityKind::plain;
    ImageMap* imageMap = nullptr;
    int32_t imageCell = 0;
    // The animated look, used when there is no image map.
    AnimationDef* animationDef = nullptr;
    AnimationDef* moveSlowAnimation = nullptr;
    AnimationDef* moveFastAnimation = nullptr;
    AnimationDef* attackAnimation = nullptr;
    WorldSound* eatenSound = nullptr;
    WorldSound* deathSound = nullptr;
    WorldSound* attackSound = nullptr;
    WorldSound* damageSound = nullptr;
    WorldLoopSound* loopSound = nullptr;
    // Looped instead of loopSound while the entity is in its first phase.
    WorldLoopSound* firstLoopSound = nullptr;
    bool growEat = false;
    bool wobble = false;
    // Width over height of the entity's box.
    double aspectRatio = 1.0;
    // Share of the box that the thing covers.
    double areaCoverage = 1.0;
    bool hasLifeLength = false;
    double lifeLength = 0.0;
    bool directedTravel = false;
    bool newtonTravel = false;
    bool moveToTurn = false;
    bool matchAngleToVel = false;
    // Kept for the data's sake; nothing depends on it.
    bool drawFloat = true;
    double turnRadius = 1.0;
    double moveToTurnExtra = 0.0;
    // Degrees per second.
    double maxAngularVel = 360.0;
    int32_t reactShape = kReactCircle;
    bool smoothTurn = false;
    // The player's goo can eat this kind; only the goo's own reactions clear it.
    bool gooEatsIt = true;
    bool normalDeathExplosion = false;
    EntityColour colour;
    // The colour of the entity's particles.
    EntityColour effectColour;
    // In the collision pass only the player is tested against it.
    bool gooReactionOnly = false;
    std::vector<std::unique_ptr<OGUI::Shape>> shapes;
    std::vector<Reaction> reactions;
};

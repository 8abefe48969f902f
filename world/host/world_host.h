#pragma once
// The play screen as the game world sees it. The world sits below the gameplay layer,
// so it cannot name the play screen; the play screen implements this interface and
// hands itself to the entities and controllers it makes, and installs itself as the
// current host. Without one the world runs against a host with no player, no
// particles and a level far larger than anything in it, so tools and tests run it
// headless.
#include "framework/core/vector2.h"

class Camera;
class Entity;
class EntityList;
class ParticlePool;

namespace OGUI {
class Window;
}

class WorldHost {
public:
    virtual ~WorldHost() = default;

    // The level's player (the goo); null before a level has been loaded.
    virtual Entity* getPlayer() = 0;
    virtual void setPlayer(Entity* player) = 0;
    // The position the goo stored this frame; (0, 0) before the first store.
    virtual Vector2 getPlayerPosition() = 0;
    virtual void setPlayerPosition(Vector2 position) = 0;
    // How much of an eaten thing's area its eater gains.
    virtual double getGrowthRate() = 0;
    // Null when there is nowhere to show particles; emitters then make none.
    virtual ParticlePool* getParticles() = 0;
    virtual EntityList* getEntityList() = 0;
    virtual Camera* getCamera() = 0;
    // The level rectangle, centred on (0, 0); y grows downward, so the minimum y is
    // the top edge.
    virtual double getWorldMinX() = 0;
    virtual double getWorldMaxX() = 0;
    virtual double getWorldMinY() = 0;
    virtual double getWorldMaxY() = 0;
    virtual double getLevelWidth() = 0;
    virtual double getLevelHeight() = 0;
    // The player ate victim.
    virtual void onEntityEaten(Entity* victim) = 0;
    // Fires every shot emitter with that number, in the emitter list's order.
    virtual void triggerShotEmitters(int shotNumber, Vector2 origin, double angle) = 0;
    // The window whose virtual rectangle follows the player; null when there is none.
    virtual OGUI::Window* getWindow() = 0;

    // Null brings back the headless host. The host must outlive its installation.
    static void install(WorldHost* host);
    // Never null.
    static WorldHost* current();
};

/*
 * Supplies the world with its surroundings: player, level bounds, growth rate and event hooks.
 * With no host installed, a headless one stands in that discards what it is told and offers no
 * player, particles, entity list, camera or window. World code can therefore run without a game,
 * provided it checks those pointers for null.
 */
#include "world/host/world_host.h"

namespace {

// Big enough that nothing a tool or test places is ever outside it, small enough that
// every distance computed against its edges stays an ordinary number.
constexpr double kHeadlessLevelSize = 1.0e6;
constexpr double kWholeGrowth = 1.0;

class HeadlessHost : public WorldHost {
public:
    Entity* getPlayer() override { return nullptr; }
    void setPlayer(Entity*) override {}
    Vector2 getPlayerPosition() override { return {}; }
    // The position is dropped, so getPlayerPosition() keeps returning its default whatever was
    // set.
    void setPlayerPosition(Vector2) override {}
    double getGrowthRate() override { return kWholeGrowth; }
    ParticlePool* getParticles() override { return nullptr; }
    EntityList* getEntityList() override { return nullptr; }
    Camera* getCamera() override { return nullptr; }
    // The level is centred on the origin, from -500000 to 500000 on each axis, which agrees with
    // the width and height of 1000000 given below.
    double getWorldMinX() override { return -kHeadlessLevelSize / 2; }
    double getWorldMaxX() override { return kHeadlessLevelSize / 2; }
    double getWorldMinY() override { return -kHeadlessLevelSize / 2; }
    double getWorldMaxY() override { return kHeadlessLevelSize / 2; }
    double getLevelWidth() override { return kHeadlessLevelSize; }
    double getLevelHeight() override { return kHeadlessLevelSize; }
    void onEntityEaten(Entity*) override {}
    void triggerShotEmitters(int, Vector2, double) override {}
    OGUI::Window* getWindow() override { return nullptr; }
};

WorldHost*& installedHost()
{
    static WorldHost* host = nullptr;
    return host;
}

} // namespace

void WorldHost::install(WorldHost* host)
{
    installedHost() = host;
}

WorldHost* WorldHost::current()
{
    static HeadlessHost headless;
    WorldHost* host = installedHost();
    return host ? host : &headless;
}

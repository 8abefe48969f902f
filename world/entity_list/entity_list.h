#pragma once
// Every entity of the level being played, in the order added, and the running of them:
// the per-frame update, the collision pass that lets touching entities react, the
// deletion of those that left the world, drawing, and the area searches with which
// controllers and the goo find targets and obstacles.
//
// The collision pass keeps a grid of levels whose cells halve in size from level to
// level (SpatialGrid). Entities too large for even the coarsest cells are kept apart
// and tested against everything, so a goo grown larger than the level still eats.
#include "framework/core/vector2.h"

#include <memory>
#include <vector>

class Camera;
class Entity;
class EntityController;
class SpatialGrid;
class WorldHost;

class EntityList {
public:
    // The grid's levels, coarsest first; cells halve from one to the next.
    static constexpr int kGridLevels = 6;
    // The sweep of sweepForObstacle looks ahead in at most this many steps.
    static constexpr int kMostSweepSteps = 256;
    // findPreyNearPoint ignores prey this many times smaller than the hunter.
    static constexpr double kTooSmallRatio = 20.0;

    // game: the play screen, for the player; null means the installed host.
    explicit EntityList(WorldHost* game);
    EntityList(const EntityList&) = delete;
    EntityList& operator=(const EntityList&) = delete;
    ~EntityList();

    // Takes the entity and returns it; null is refused. It is updated and collides
    // from the next updateAll on (an entity added during an update, a shot say, from
    // the one after).
    Entity* addEntity(std::unique_ptr<Entity> entity);
    // The grid over the level rectangle centred on (0, 0). False, logged and with no
    // grid (so nothing collides) for a width or height that is 0, negative or not a
    // finite number.
    bool buildGrid(double levelWidth, double levelHeight);
    // One frame: update, gravity well, filing, collisions, deletion of the dead.
    void updateAll();
    // The filing and collisions of a frame alone, over every entity: what the
    // benchmarks time against other ways of finding the touching pairs.
    void collidePass();
    // Everything not being digested (eaters draw their meals), the player last.
    void drawAll(Camera* camera, int x, int y, int w, int h);
    // Some other entity, eaten ones included, is no larger than e.
    bool hasSmallerThan(const Entity* e) const;

    // The searches see the entities filed at the last updateAll; distances use their
    // current positions. Among equal scores the first one met wins. A controller
    // without an entity finds nothing.

    // The affected entity nearest by edge gap, within range of the edge.
    Entity* findNearestAffected(EntityController* controller, double range);
    // The first affected entity the controller's entity would touch, swollen to twice
    // its drawn area, moving along its velocity for horizon seconds. The entity's
    // position, drawn area and shapes are as before afterwards.
    Entity* sweepForObstacle(EntityController* controller, double horizon);
    // The best prey near point for the goo: not too small, large relative to it and
    // near.
    Entity* findPreyNearPoint(EntityController* controller, Vector2 point, double radius);
    // Appends every edible entity below areaLimit whose edge is within radius of point.
    void collectEdibleNear(Vector2 point, double radius, double areaLimit, std::vector<Entity*>& out);
    // The goo's target indicator: the best edible affected prey below areaLimit within
    // range, inside the level.
    Entity* findBestPrey(EntityController* controller, double range, double areaLimit);

    const std::vector<std::unique_ptr<Entity>>& getEntities() const { return entities_; }
    int getCount() const { return static_cast<int>(entities_.size()); }
    int getLevelCount() const { return static_cast<int>(levels_.size()); }
    // Null outside 0 .. getLevelCount() - 1.
    const SpatialGrid* getLevel(int i) const;
    // The entities filed at the last updateAll that no grid level could take.
    const std::vector<Entity*>& getOversize() const { return oversize_; }

private:
    Entity* getPlayer() const;
    // Files the first count entities afresh and lets the touching pairs among them react.
    void collideFirst(size_t count);
    void updateEntities(size_t count);
    void pullTowardPlayer();
    void fileEntities(size_t count);
    void collideOversize(Entity* player);
    void removeDeadFromGrid();
    void deleteDead();
    // visit for every filed entity near the world rectangle: the oversize ones, then
    // each level coarsest first; true as soon as visit returns true.
    template <typename Visit> bool scanNear(double left, double right, double top, double bottom, Visit&& visit) const;
    Entity* firstObstacle(EntityController* controller, Entity* self) const;

    WorldHost* game_;
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<std::unique_ptr<SpatialGrid>> levels_;
    std::vector<Entity*> oversize_;
};

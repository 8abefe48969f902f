/*
 * Owns the entities through unique_ptr, while the grid levels and the oversize list hold bare
 * pointers to them. Those pointers survive growth of the list, since only the unique_ptrs move,
 * but not the deletion of the entity.
 */
#include "world/entity_list/entity_list.h"

#include "backend/kptk.h"
#include "framework/gfx/view_transform.h"
#include "world/camera/camera.h"
#include "world/entities/entity.h"
#include "world/entity_list/spatial_grid.h"
#include "world/host/world_host.h"

EntityList::EntityList(WorldHost* game) : game_(game ? game : WorldHost::current())
{
}

// The grid only points at the entities, so it goes first; the entities do not touch
// one another as they are deleted.
EntityList::~EntityList()
{
    oversize_.clear();
    levels_.clear();
    entities_.clear();
}

Entity* EntityList::addEntity(std::unique_ptr<Entity> entity)
{
    if (!entity) {
        KPTK::logText("EntityList: no entity to add");
        return nullptr;
    }
    entities_.push_back(std::move(entity));
    return entities_.back().get();
}

const SpatialGrid* EntityList::getLevel(int i) const
{
    // Before a grid is built the count is 0, so every index gives null.
    if (i < 0 || i >= getLevelCount())
        return nullptr;
    return levels_[static_cast<size_t>(i)].get();
}

Entity* EntityList::getPlayer() const
{
    return game_->getPlayer();
}

bool EntityList::hasSmallerThan(const Entity* e) const
{
    if (!e)
        return false;
    for (const auto& other : entities_) {
        // An equal area counts too: with e at 50, another entity of exactly 50 gives true.
        if (other.get() != e && other->getArea() <= e->getArea())
            return true;
    }
    return false;
}

// Without a camera there is no view to draw through.
void EntityList::drawAll(Camera* camera, int x, int y, int w, int h)
{
    if (!camera)
        return;
    ViewTransform view;
    view.setupUnscaled(*camera, x, y, w, h);
    Entity* player = getPlayer();
    // Set only when the player is met in the list, so a null or unlisted player is never drawn or
    // dereferenced below.
    bool playerListed = false;
    for (size_t i = 0; i < entities_.size(); ++i) {
        Entity* e = entities_[i].get();
        if (e == player)
            playerListed = true;
        else if (!e->getEater())
            e->draw(&view);
    }
    if (playerListed && !player->getEater())
        player->draw(&view);
}

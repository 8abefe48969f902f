#include "world/entity_list/entity_list.h"

#include "framework/ui/input.h"
#include "world/entities/entity.h"
#include "world/entity_list/contact_pair.h"
#include "world/entity_list/spatial_grid.h"
#include "world/host/world_cheats.h"
#include "world/host/world_host.h"

#include <algorithm>

// Entities added while the list updates (shots fired by controllers, say) land behind
// count: they are not updated, filed or collided before the next frame, so they enter
// the world with their first update done, and the list may grow freely meanwhile.
void EntityList::updateAll()
{
    const size_t count = entities_.size();
    updateEntities(count);
    pullTowardPlayer();
    collideFirst(count);
    if (std::any_of(entities_.begin(), entities_.end(), [](const auto& e) { return e->isDead(); })) {
        removeDeadFromGrid();
        deleteDead();
    }
}

void EntityList::collidePass()
{
    collideFirst(entities_.size());
}

void EntityList::collideFirst(size_t count)
{
    for (const auto& level : levels_)
        level->clear();
    oversize_.clear();
    fileEntities(count);
    Entity* player = getPlayer();
    for (const auto& level : levels_)
        level->setPlayer(player);
    collideOversize(player);
    for (const auto& level : levels_)
        level->collideAll();
}

void EntityList::updateEntities(size_t count)
{
    for (size_t i = 0; i < count; ++i)
        entities_[i]->update();
}

// The gravity-well cheat, while the left button is held.
void EntityList::pullTowardPlayer()
{
    if (!WorldCheats::current()->isGravityWell() || !Input::instance()->isLeftButtonDown())
        return;
    Entity* player = getPlayer();
    if (!player)
        return;
    const Vector2 centre = player->getPosition();
    for (size_t i = 0; i < entities_.size(); ++i) {
        if (entities_[i].get() != player)
            entities_[i]->pullToward(centre);
    }
}

// The finest level that takes an entity holds it. Dead and eaten entities are filed
// too; the contact test ignores them. Without a grid nothing is filed.
void EntityList::fileEntities(size_t count)
{
    if (levels_.empty())
        return;
    for (size_t i = 0; i < count; ++i) {
        Entity* e = entities_[i].get();
        bool filed = false;
        for (size_t level = levels_.size(); level-- > 0 && !filed;)
            filed = levels_[level]->insert(e);
        if (!filed)
            oversize_.push_back(e);
    }
}

// The oversize entities are one cell above the coarsest level: each meets the later
// ones of its kind, then everything filed under its box on every level.
void EntityList::collideOversize(Entity* player)
{
    for (size_t place = 0; place < oversize_.size(); ++place) {
        Entity* a = oversize_[place];
        if (a->isDead() || a->isBeingEaten())
            continue;
        if (a->isGooReactionOnly()) {
            reactWithPlayer(a, player);
            continue;
        }
        for (size_t later = oversize_.size(); later-- > place + 1;)
            reactPair(a, oversize_[later], player);
        if (levels_.empty())
            continue;
        const SpatialGrid& top = *levels_[0];
        const Vector2 position = a->getPosition();
        const double reach = a->getRadius();
        levels_[0]->collideRange(a, position.x - reach - top.getOriginX(), position.x + reach - top.getOriginX(),
                                 position.y - reach - top.getOriginY(), position.y + reach - top.getOriginY());
    }
}

void EntityList::removeDeadFromGrid()
{
    for (const auto& level : levels_)
        level->removeDead();
    oversize_.erase(std::remove_if(oversize_.begin(), oversize_.end(), [](const Entity* e) { return e->isDead(); }),
                    oversize_.end());
}

// The dead are taken out of the list before any is deleted, so nothing a destructor
// does can disturb the list mid-erase. Their links to eaters and meals were undone
// when they left the world.
void EntityList::deleteDead()
{
    std::vector<std::unique_ptr<Entity>> leaving;
    size_t kept = 0;
    for (size_t i = 0; i < entities_.size(); ++i) {
        if (entities_[i]->isDead())
            leaving.push_back(std::move(entities_[i]));
        else if (kept++ != i)
            entities_[kept - 1] = std::move(entities_[i]);
    }
    entities_.resize(kept);
    for (auto& e : leaving)
        e.reset();
}

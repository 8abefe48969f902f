/*
 * Drops null slots and dead entities from the owning list in one pass; dropping an entry's
 * unique_ptr deletes its entity.
 */
#include "world/entities/dead_entities.h"

#include "world/entities/entity.h"

#include <algorithm>

void deleteDeadEntities(std::vector<std::unique_ptr<Entity>>& entities)
{
    entities.erase(std::remove_if(entities.begin(), entities.end(),
                                  [](const std::unique_ptr<Entity>& entity) { return !entity || entity->isDead(); }),
                   entities.end());
}

#pragma once
// The end of an update pass: entities that left the world during it are deleted only
// now, after everything that might still have pointed at them has run.
#include <memory>
#include <vector>

class Entity;

// Deletes every dead entity of the list; the others keep their order.
void deleteDeadEntities(std::vector<std::unique_ptr<Entity>>& entities);

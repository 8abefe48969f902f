#pragma once
// A fresh controller from a level's controller recipe, set up with the recipe's values and
// its own copies of the recipe's filters, ready for Entity::addController.
#include <memory>

class EntityController;
class EntityList;
class WorldHost;
struct ControllerSpec;

// A recipe that names no controller an emitted entity can have still takes its place in
// the entity's list, so the indices that refer to the file's controllers stay right:
// as a bare controller of priority 0, which is never chosen and never acts. (Its recipe
// logged why when it was read.)
std::unique_ptr<EntityController> buildController(const ControllerSpec& recipe, WorldHost* game, EntityList* list);

#pragma once
// A fresh controller from a level's controller spec, set up with the spec's values and
// its own copies of the spec's filters, ready for Entity::addController.
#include <memory>

class EntityController;
class EntityList;
class WorldHost;
struct ControllerSpec;

// A spec that names no controller an emitted entity can have still takes its place in
// the entity's list, so the indices that refer to the file's controllers stay right:
// as a bare controller of priority 0, which is never chosen and never acts. (Its spec
// logged why when it was read.)
std::unique_ptr<EntityController> buildController(const ControllerSpec& spec, WorldHost* game, EntityList* list);

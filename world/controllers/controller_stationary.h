#pragma once
// Stands still: the entity keeps whatever motion its own update gives it, and only
// its animation is chosen.
#include "world/controllers/entity_controller.h"

class ControllerStationary : public EntityController {
public:
    ControllerStationary(WorldHost* game, EntityList* list);

    double getPriority() override;
};

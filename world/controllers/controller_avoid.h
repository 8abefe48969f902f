#pragma once
// Steers away from the first entity it affects that lies ahead on its course. Its
// reach is a time: how many seconds of the entity's present velocity it looks ahead.
#include "world/controllers/controller_targeting.h"

class ControllerAvoid : public ControllerTargeting {
public:
    ControllerAvoid(WorldHost* game, EntityList* list);

    void think() override;
    void act() override;
};

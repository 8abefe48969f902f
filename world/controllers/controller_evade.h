#pragma once
// Flees the nearest entity it affects within reach: it finds targets as the attacker
// does and steers away from them as the avoider does.
#include "world/controllers/controller_targeting.h"

class ControllerEvade : public ControllerTargeting {
public:
    ControllerEvade(WorldHost* game, EntityList* list);

    void think() override;
    void act() override;
};

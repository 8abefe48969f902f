#pragma once
// An energy orb: it sparkles, and its sparkles carry its own velocity, so a moving orb
// trails them forward.
#include "framework/core/rate_counter.h"
#include "world/entities/entity.h"

class EntityEnergy : public Entity {
public:
    EntityEnergy(EntityDef* def, WorldHost* game);
    ~EntityEnergy() override;

    void update() override;

private:
    RateCounter sparkleRate_;
};

#pragma once
// A group of galaxies: soft glows in its effect colour appear around it and stay put.
#include "framework/core/rate_counter.h"
#include "world/entities/entity.h"

class EntityGalaxyGroup : public Entity {
public:
    EntityGalaxyGroup(EntityDef* def, WorldHost* game);
    ~EntityGalaxyGroup() override;

    void update() override;

private:
    RateCounter glowRate_;
};

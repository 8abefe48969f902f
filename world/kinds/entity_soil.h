#pragma once
// A clod of soil: two streams of crumbs leave its flanks and spread out behind it.
#include "framework/core/rate_counter.h"
#include "world/entities/entity.h"

class EntitySoil : public Entity {
public:
    EntitySoil(EntityDef* def, WorldHost* game);
    ~EntitySoil() override;

    void update() override;

private:
    void emitCrumb(int side, float size);

    RateCounter trailRate_;
};

#pragma once
// What the stay-in-level and leave-level controllers share: while engaged, steer along
// a heading. They lead only while engaged.
#include "framework/core/vector2.h"
#include "world/controllers/entity_controller.h"

class ControllerHeadingSteer : public EntityController {
public:
    ControllerHeadingSteer(WorldHost* game, EntityList* list, int32_t type, double priority, double affectDist);

    double getPriority() override;
    void act() override;

    // The size of what it is given.
    void setSpeed(double speed);
    double getSpeed() const { return speed_; }

protected:
    // Only its direction counts.
    Vector2 heading_;
    bool engaged_ = false;
    double speed_ = 0.0;
};

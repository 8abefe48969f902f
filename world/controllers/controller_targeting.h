#pragma once
// What the attacking, evading and avoiding controllers share: one target, held through
// a counted reference of the controlled entity so that the target's leaving reaches
// onTargetRemoved, and a speed. They lead only while they hold a target.
#include "world/controllers/entity_controller.h"

class ControllerTargeting : public EntityController {
public:
    ControllerTargeting(WorldHost* game, EntityList* list, int32_t type, double priority, double affectDist);
    // Lets go of a target still held.
    ~ControllerTargeting() override;

    void onTargetRemoved(Entity* target) override;
    double getPriority() override;

    // The size of what it is given.
    void setSpeed(double speed);
    double getSpeed() const { return speed_; }
    Entity* getTarget() const { return target_; }

protected:
    // Swaps the reference from the old target to the new one (null to hold none).
    void setTarget(Entity* target);
    // The nearest entity within reach that this controller affects.
    void targetNearest();
    // The first entity ahead on the entity's course that this controller affects.
    void targetObstacle();
    // Steers straight away from the target, when one is held.
    void steerAway();

    Entity* target_ = nullptr;
    double speed_ = 0.0;
};

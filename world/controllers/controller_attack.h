#pragma once
// Chases the nearest entity it affects within reach and, given a shot number, fires
// the level's shot emitters of that number whenever it faces its target.
#include "world/controllers/controller_targeting.h"

class ControllerAttack : public ControllerTargeting {
public:
    ControllerAttack(WorldHost* game, EntityList* list);

    void think() override;
    void act() override;

    // -1 never fires.
    void setShotNumber(int32_t number);
    // In units of the entity's largest dimension, turned with the entity.
    void setShotOffset(double x, double y);
    // Seconds between shots at least.
    void setShotPeriod(double seconds);

    int32_t getShotNumber() const { return shotNumber_; }
    double getShotTimer() const { return shotTimer_; }

private:
    void shootWhenAligned(double dt);
    void fire();

    int32_t shotNumber_ = -1;
    double shotX_ = 0.0;
    double shotY_ = 0.0;
    double shotPeriod_ = 0.0;
    // Starts long past any period, so the first aligned moment fires at once.
    double shotTimer_ = 1000.0;
};

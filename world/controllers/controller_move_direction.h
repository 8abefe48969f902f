#pragma once
// A wanderer: heading and speed each drift at random, the heading within a band
// around a direction and the speed within a band around a speed. It acts every
// frame and never thinks.
#include "world/controllers/entity_controller.h"

class ControllerMoveDirection : public EntityController {
public:
    ControllerMoveDirection(WorldHost* game, EntityList* list);

    double getPriority() override;
    void act() override;

    // Degrees, stored as given. The emitters aim fresh entities with it.
    void setDirection(double degrees);
    // These store the size of what they are given: a band has no direction.
    void setDirectionVariance(double degrees);
    void setDirectionVaryAccel(double degreesPerSecondSquared);
    void setSpeed(double speed);
    void setSpeedVariance(double speed);
    void setSpeedVaryAccel(double accel);

    double getDirection() const { return direction_; }
    double getSpeed() const { return speed_; }
    double getDirectionDriftRate() const { return directionDriftRate_; }
    double getSpeedDriftRate() const { return speedDriftRate_; }

private:
    double nextHeading(double heading, double dt);
    double nextSpeed(double speed, double dt);

    double direction_ = 0.0;
    double directionVariance_ = 0.0;
    double directionVaryAccel_ = 0.0;
    double speed_ = 0.0;
    double speedVariance_ = 0.0;
    double speedVaryAccel_ = 0.0;
    // Degrees per second.
    double directionDriftRate_ = 0.0;
    double speedDriftRate_ = 0.0;
};

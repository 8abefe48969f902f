#pragma once
// Rides its entity along a curve: the position along the path runs from 0 to 1 at the
// controller's speed, and the entity is placed on the curve each frame. By default it
// leads only the first phase; without loop it lets go once it reaches the end.
#include "world/controllers/entity_controller.h"

class CurvePath;

class ControllerPathFollow : public EntityController {
public:
    // path: shared with every follower of the same controller element, and owned by
    // that element's recipe. Without a path the follower never leads.
    ControllerPathFollow(CurvePath* path, WorldHost* game, EntityList* list);

    double getPriority() override;
    void act() override;

    // Null when the level gave the controller no path.
    CurvePath* getPath();
    void setLoop(bool loop);
    void setSpeed(double speed);
    void setPathPosition(double position);

    double getPathPosition() const { return pathPosition_; }
    bool isLooping() const { return loop_; }

private:
    void advance(double dt);

    CurvePath* path_;
    double pathPosition_ = 0.0;
    bool loop_ = true;
    double speed_ = 0.0;
};

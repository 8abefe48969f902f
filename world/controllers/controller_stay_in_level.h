#pragma once
// Turns its entity back when it comes within reach of an edge of the level, steering
// away from every edge that near (inward, diagonally in a corner).
#include "world/controllers/controller_heading_steer.h"

class ControllerStayInLevel : public ControllerHeadingSteer {
public:
    ControllerStayInLevel(WorldHost* game, EntityList* list);

    void think() override;

    bool isTurningBack() const { return engaged_; }
    // A unit vector while turning back. How hard it steers is the accel's business.
    Vector2 getPushDirection() const { return heading_; }
};

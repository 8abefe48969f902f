#pragma once
// Once its entity is big enough or old enough, steers it out of the level, away from
// the centre, for good.
#include "world/controllers/controller_heading_steer.h"

class ControllerLeaveLevel : public ControllerHeadingSteer {
public:
    ControllerLeaveLevel(WorldHost* game, EntityList* list);

    void think() override;

    // Area above which it leaves.
    void setLeaveSize(double area);
    // Age in seconds above which it leaves.
    void setLeaveTime(double seconds);

    bool isLeaving() const { return engaged_; }
    Vector2 getLeaveDirection() const { return heading_; }

private:
    double leaveSize_;
    double leaveTime_;
};

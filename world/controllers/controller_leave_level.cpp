#include "world/controllers/controller_leave_level.h"

#include "world/entities/entity.h"

#include <limits>

namespace {

constexpr double kDefaultPriority = 0.65;
constexpr double kDefaultReach = 100.0;
constexpr double kDirectionLength = 100.0;

} // namespace

ControllerLeaveLevel::ControllerLeaveLevel(WorldHost* game, EntityList* list)
    : ControllerHeadingSteer(game, list, kTypeLeaveLevel, kDefaultPriority, kDefaultReach),
      leaveSize_(std::numeric_limits<double>::max()),
      leaveTime_(std::numeric_limits<double>::max())
{
}

void ControllerLeaveLevel::setLeaveSize(double area)
{
    leaveSize_ = area;
}

void ControllerLeaveLevel::setLeaveTime(double seconds)
{
    leaveTime_ = seconds;
}

// Outward through the entity from the level's centre, the origin; an entity right at
// the centre leaves along +x.
void ControllerLeaveLevel::think()
{
    if (!entity_)
        return;
    if (entity_->getArea() > leaveSize_ || entity_->getAge() > leaveTime_)
        engaged_ = true;
    if (engaged_) {
        heading_ = entity_->getPosition();
        heading_.setLength(kDirectionLength);
    }
}

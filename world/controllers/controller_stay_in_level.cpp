#include "world/controllers/controller_stay_in_level.h"

#include "world/entities/entity.h"
#include "world/host/world_host.h"

namespace {

constexpr double kDefaultPriority = 0.8;
constexpr double kDefaultReach = 100.0;
// Pushes from opposite edges that cancel out leave nothing to turn toward.
constexpr double kLeastPush = 0.1;

} // namespace

ControllerStayInLevel::ControllerStayInLevel(WorldHost* game, EntityList* list)
    : ControllerHeadingSteer(game, list, kTypeStayInLevel, kDefaultPriority, kDefaultReach)
{
}

// The push is kept at unit length: scaled by the accel, an accel of 0 would leave a
// zero vector, whose direction is +x, and steer the entity out through the right edge.
void ControllerStayInLevel::think()
{
    if (!entity_)
        return;
    const Vector2 position = entity_->getPosition();
    const double r = entity_->getRadius();
    const double reach = getCurrentAffectDist();
    Vector2 push;
    if ((position.x - r) - game_->getWorldMinX() < reach)
        push += Vector2(1.0, 0.0);
    if (game_->getWorldMaxX() - (position.x + r) < reach)
        push += Vector2(-1.0, 0.0);
    if ((position.y - r) - game_->getWorldMinY() < reach)
        push += Vector2(0.0, 1.0);
    if (game_->getWorldMaxY() - (position.y + r) < reach)
        push += Vector2(0.0, -1.0);
    engaged_ = push.length() > kLeastPush;
    if (engaged_)
        push.setLength(1.0);
    heading_ = push;
}

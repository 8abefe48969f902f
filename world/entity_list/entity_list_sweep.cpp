#include "world/entity_list/entity_list.h"

#include "world/controllers/entity_controller.h"
#include "world/entities/entity.h"
#include "world/entity_list/entity_list_scan.h"

#include <cmath>

namespace {

// The entity is swept at this many times its drawn area, so it keeps a margin.
constexpr double kSweepSwell = 2.0;

// One step per radius of travel, capped: a zero radius or a huge speed would otherwise
// ask for endless steps, which are spread over the whole horizon instead. 0 when the
// entity goes nowhere (standing still, no horizon, or no number).
int sweepSteps(double travel, double radius)
{
    if (!std::isfinite(travel))
        return 0;
    const double steps = std::ceil(travel / radius);
    if (!(steps >= 1.0))
        return 0;
    return steps > EntityList::kMostSweepSteps ? EntityList::kMostSweepSteps : static_cast<int>(steps);
}

} // namespace

Entity* EntityList::firstObstacle(EntityController* controller, Entity* self) const
{
    const Vector2 centre = self->getPosition();
    const double reach = self->getRadius();
    Entity* hit = nullptr;
    scanNear(centre.x - reach, centre.x + reach, centre.y - reach, centre.y + reach, [&](Entity* candidate) {
        if (candidate == self || candidate->isBeingEaten() || candidate->isDead() || !self->radiiOverlap(candidate) ||
            !controller->affects(candidate) || !self->collidesWith(candidate))
            return false;
        hit = candidate;
        return true;
    });
    return hit;
}

Entity* EntityList::sweepForObstacle(EntityController* controller, double horizon)
{
    Entity* self = controller ? controller->getEntity() : nullptr;
    if (!self)
        return nullptr;
    const Vector2 velocity = self->getVelocity();
    const int steps = sweepSteps(velocity.length() * horizon, self->getRadius());
    if (steps < 1)
        return nullptr;
    const Vector2 start = self->getPosition();
    const double drawArea = self->getDrawArea();
    const Vector2 step = velocity * (horizon / steps);
    self->setDrawArea(drawArea * kSweepSwell);
    Entity* hit = nullptr;
    for (int i = 0; i < steps && !hit; ++i) {
        self->setPosition(start + step * i);
        self->updateShapes();
        hit = firstObstacle(controller, self);
    }
    self->setPosition(start);
    self->setDrawArea(drawArea);
    self->updateShapes();
    return hit;
}

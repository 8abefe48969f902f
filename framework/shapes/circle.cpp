/*
 * Places a circle in the world and runs its overlap tests against each kind of shape. The tests
 * read the position and radius stored by the last updateWorld, so a changed origin, scale or angle
 * has no effect on them until it runs again.
 */
#include "framework/shapes/circle.h"

#include "framework/shapes/aa_rect.h"
#include "framework/shapes/overlap.h"
#include "framework/shapes/rot_rect.h"

namespace OGUI {

Circle::Circle(Vector2 offset, double radius)
    : Shape(offset, ShapeKind::Circle), radius_(soundLength(radius, "circle radius")), worldRadius_(radius_)
{
}

Circle::~Circle() = default;

void Circle::updateWorld()
{
    // Radius 0.5 at scale 40 becomes 20.
    worldRadius_ = radius_ * scale_;
    Shape::updateWorld();
}

bool Circle::intersectsRotRect(const RotRect& other) const
{
    return circleOverlapsTurnedBox(worldPosition_, worldRadius_, other.worldBox());
}

bool Circle::intersectsAARect(const AARect& other) const
{
    return circleOverlapsBox(worldPosition_, worldRadius_, other.worldBox());
}

bool Circle::intersectsCircle(const Circle& other) const
{
    return circlesOverlap(worldPosition_, worldRadius_, other.getWorldPosition(), other.getWorldRadius());
}

} // namespace OGUI

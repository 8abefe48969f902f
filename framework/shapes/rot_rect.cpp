/*
 * Places a freely turning rectangle and tests it against the other kinds of shape. The tests use
 * the half size, centre and angle stored by updateWorld, which must run first, as the half size is
 * zero until then.
 */
#include "framework/shapes/rot_rect.h"

#include "framework/shapes/aa_rect.h"
#include "framework/shapes/circle.h"

namespace OGUI {

RotRect::RotRect(Vector2 offset, double width, double height, double angleOffset)
    : Shape(offset, ShapeKind::RotRect),
      halfSize_(soundLength(width, "rectangle width") * 0.5, soundLength(height, "rectangle height") * 0.5),
      angleOffset_(soundAngle(angleOffset, "rectangle angle"))
{
}

RotRect::~RotRect() = default;

void RotRect::updateWorld()
{
    scaledHalfSize_ = halfSize_ * scale_;
    Shape::updateWorld();
    // Offset 30 with owner angle 350 gives 380.
    worldAngle_ = angleOffset_ + angle_;
}

bool RotRect::intersectsRotRect(const RotRect& other) const
{
    return turnedBoxesOverlap(worldBox(), other.worldBox());
}

bool RotRect::intersectsAARect(const AARect& other) const
{
    return turnedBoxesOverlap(worldBox(), asTurnedBox(other.worldBox()));
}

bool RotRect::intersectsCircle(const Circle& other) const
{
    // The circle holds the test for this pair, so both call orders share one calculation.
    return other.intersectsRotRect(*this);
}

} // namespace OGUI

/*
 * Holds the placement that all shapes share and chooses the test for a pair. The setters only
 * store values; updateWorld turns them into a world position, so call it after the setters and
 * before any test. In intersects, the other shape's kind selects the method and the virtual call
 * on this shape supplies the second type.
 */
#include "framework/shapes/shape.h"

#include "backend/kptk.h"
#include "framework/shapes/aa_rect.h"
#include "framework/shapes/circle.h"
#include "framework/shapes/rot_rect.h"
#include "framework/shapes/shape_placement.h"

#include <cmath>

namespace OGUI {

Shape::Shape(Vector2 offset) : Shape(offset, ShapeKind::None)
{
}

// The world position starts at the offset, which matches an owner at the origin with scale 1 and
// angle 0.
Shape::Shape(Vector2 offset, ShapeKind::Code kind) : offset_(soundOffset(offset)), worldPosition_(offset_), kind_(kind)
{
}

Shape::~Shape() = default;

void Shape::setOffset(Vector2 offset)
{
    offset_ = soundOffset(offset);
}

Vector2 Shape::getOffset() const
{
    return offset_;
}

void Shape::setOrigin(Vector2 origin)
{
    origin_ = origin;
}

void Shape::setAngle(double degrees)
{
    // turnToNearestQuarter relies on this range: -90 is stored as 270 and gets three quarter
    // turns, while a raw -90 would match none of its bands.
    angle_ = wrapAngle360(degrees);
}

void Shape::setScale(double scale)
{
    scale_ = scale;
}

void Shape::setMirror(bool x, bool y)
{
    mirrorX_ = x;
    mirrorY_ = y;
}

void Shape::updateWorld()
{
    // The origin is added last, so that mirroring, scaling and turning act about the owner and not
    // about the world's origin.
    worldPosition_ = origin_ + placeOffset(offset_, mirrorX_, mirrorY_, scale_, angle_);
}

Vector2 Shape::getWorldPosition() const
{
    return worldPosition_;
}

bool Shape::intersects(const Shape& other) const
{
    // The downcasts are valid only while each kind is used by its own class.
    switch (other.kind_) {
    case ShapeKind::Circle:
        return intersectsCircle(static_cast<const Circle&>(other));
    case ShapeKind::AARect:
        return intersectsAARect(static_cast<const AARect&>(other));
    case ShapeKind::RotRect:
        return intersectsRotRect(static_cast<const RotRect&>(other));
    default:
        return false;
    }
}

void Shape::drawInView(const ViewTransform&, bool, double, double, double, double) const
{
}

double Shape::soundLength(double value, const char* what)
{
    // Tested before the sign, or negative infinity would be flipped and returned as an infinite
    // length.
    if (!std::isfinite(value)) {
        KPTK::logText("Shape: %s is not a number; taken as 0", what);
        return 0.0;
    }
    if (value < 0.0) {
        KPTK::logText("Shape: %s %g is negative; its size %g is used", what, value, -value);
        return -value;
    }
    return value;
}

double Shape::soundAngle(double degrees, const char* what)
{
    if (std::isfinite(degrees))
        return degrees;
    KPTK::logText("Shape: %s is not a number; taken as 0", what);
    return 0.0;
}

Vector2 Shape::soundOffset(Vector2 offset)
{
    // One bad part discards both, so (5, NaN) becomes (0, 0) and not (5, 0).
    if (std::isfinite(offset.x) && std::isfinite(offset.y))
        return offset;
    KPTK::logText("Shape: offset is not a number; taken as (0, 0)");
    return Vector2();
}

} // namespace OGUI

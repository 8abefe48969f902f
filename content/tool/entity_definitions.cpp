/*
 * Fills in collision shapes and turns the reaction enums into keyword text. The shape helpers
 * start from HitShape's defaults and set only the fields their kind uses.
 */
#include "content/tool/entity_definitions.h"

namespace art {

HitShape hitCircle(double radius, double x, double y)
{
    // The kind is left at its default, Circle; changing that default would change what this
    // returns.
    HitShape shape;
    shape.radius = radius;
    shape.x = x;
    shape.y = y;
    return shape;
}

HitShape hitRect(double width, double height, double x, double y, double degrees)
{
    HitShape shape;
    shape.kind = HitShape::Kind::RotatedRect;
    shape.width = width;
    shape.height = height;
    shape.x = x;
    shape.y = y;
    shape.degrees = degrees;
    return shape;
}

const char* keyword(SizeTest test)
{
    switch (test) {
    case SizeTest::All:
        return "all";
    case SizeTest::Smaller:
        return "smaller";
    case SizeTest::SmallerEqual:
        return "smallerequal";
    case SizeTest::Larger:
        return "larger";
    case SizeTest::LargerEqual:
        return "largerequal";
    }
    // Reached only by a value outside the enum. A new enumerator needs its own case above, or it
    // would come out as "none".
    return "none";
}

const char* keyword(Effect effect)
{
    switch (effect) {
    case Effect::None:
        return "none";
    case Effect::Eat:
        return "eat";
    case Effect::Bounce:
        return "bounce";
    case Effect::Slide:
        return "slide";
    case Effect::Damage:
        return "damage";
    case Effect::DestroySelf:
        return "destroyself";
    case Effect::DamageDestroySelf:
        return "damagedestroyself";
    }
    // The same word as Effect::None, so an effect without a case would read as no effect.
    return "none";
}

} // namespace art

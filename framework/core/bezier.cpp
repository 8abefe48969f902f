/*
 * Evaluates a cubic Bezier curve as a weighted sum of its four points. The weights add up to 1: t
 * = 0 gives start, t = 1 gives end, and t = 0.5 weighs them 0.125, 0.375, 0.375, 0.125.
 */
#include "framework/core/bezier.h"

Vector2 cubicBezier(const Vector2& start, const Vector2& end, const Vector2& firstControl, const Vector2& secondControl,
                    double t)
{
    const double u = 1.0 - t;
    const double a = u * u * u;
    const double b = 3.0 * u * u * t;
    const double c = 3.0 * u * t * t;
    const double d = t * t * t;
    return Vector2(a * start.x + b * firstControl.x + c * secondControl.x + d * end.x,
                   a * start.y + b * firstControl.y + c * secondControl.y + d * end.y);
}

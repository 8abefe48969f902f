/*
 * Wraps the radian-based C math functions for use with degrees and brings angles back into one
 * turn. randomAngle takes one draw from the shared generator per call, so calling it shifts every
 * later random choice.
 */
#include "framework/core/angles.h"

#include "framework/core/random.h"

#include <cmath>

double atan2Degrees(double y, double x)
{
    return std::atan2(y, x) * kDegreesPerRadian;
}

double cosDegrees(double degrees)
{
    return std::cos(degrees / kDegreesPerRadian);
}

double sinDeg(double degrees)
{
    return std::sin(degrees / kDegreesPerRadian);
}

double angleDifference(double a, double b)
{
    double d = a - b;
    // 350 - 10 is 340, which becomes -20, the short way round.
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

bool anglesWithin(double a, double b, double limit)
{
    return limit > std::fabs(angleDifference(b, a));
}

double normaliseAngle180(double& a)
{
    // floor also removes negative turns: -190 becomes 170. 540 becomes 180, which the test below
    // leaves alone.
    a -= std::floor(a / 360.0) * 360.0;
    if (a > 180.0)
        a -= 360.0;
    return a;
}

double randomAngle(double centre, double spread)
{
    const double lo = centre - spread;
    const double hi = centre + spread;
    const double v = lo + random01() * (hi - lo);
    double wrapped = v - std::floor(v / 360.0) * 360.0;
    // A value a hair below zero wraps to 360 itself after rounding; keep the range half-open.
    if (wrapped >= 360.0)
        wrapped = 0.0;
    return wrapped;
}

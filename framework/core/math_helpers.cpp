/*
 * Clamps, compares, rounds and converts plain numbers without keeping any state. roundToInt and
 * ceilToInt first move the value to a whole number, then leave the conversion to truncateToInt, so
 * the limits of int are handled in one place.
 */
#include "framework/core/math_helpers.h"

#include <climits>
#include <cmath>

double& clampDouble(double& v, double lo, double hi)
{
    // A NaN fails both comparisons and comes out unchanged.
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
    return v;
}

float& clampFloat(float& v, float lo, float hi)
{
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
    return v;
}

int& clampInt(int& v, int lo, int hi)
{
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
    return v;
}

int minInt(int a, int b)
{
    return a < b ? a : b;
}

int maxInt(int a, int b)
{
    return a > b ? a : b;
}

double minDouble(double a, double b)
{
    return a < b ? a : b;
}

double maxDouble(double a, double b)
{
    return a > b ? a : b;
}

int absInt(int n)
{
    // Negating INT_MIN would overflow, which is undefined for a signed int.
    if (n == INT_MIN)
        return INT_MAX;
    return n < 0 ? -n : n;
}

double absDouble(double x)
{
    return std::fabs(x);
}

double copySign(double a, double b)
{
    const double magnitude = std::fabs(a);
    return b > 0.0 ? magnitude : -magnitude;
}

double distance(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

bool nearlyEqual(float a, float b)
{
    const float difference = a - b;
    return std::fabs(difference) <= 0.0001f;
}

int truncateToInt(double x)
{
    // This has to be caught separately: NaN fails both range tests below and would reach the cast.
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

int roundToInt(double x)
{
    // 2.5 gives floor(3.0) = 3, and -2.6 gives floor(-2.1) = -3.
    return truncateToInt(std::floor(x + 0.5));
}

int ceilToInt(double x)
{
    return truncateToInt(std::ceil(x));
}

int identityInt(int n)
{
    return n;
}

void swapDoubles(double& a, double& b)
{
    const double kept = a;
    a = b;
    b = kept;
}

bool toggleBool(bool& b)
{
    b = !b;
    return b;
}

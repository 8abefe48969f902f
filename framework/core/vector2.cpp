/*
 * Does the vector arithmetic that is not inline in the class. Setting or clamping a length and
 * setting an angle go through polar form: length() and angle() read the current vector, and
 * setPolar overwrites both coordinates. normalise and rotate work on the coordinates directly.
 */
#include "framework/core/vector2.h"

#include "framework/core/angles.h"

#include <cmath>

Vector2& Vector2::operator+=(const Vector2& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

Vector2& Vector2::operator-=(const Vector2& v)
{
    x -= v.x;
    y -= v.y;
    return *this;
}

Vector2& Vector2::operator*=(double k)
{
    x *= k;
    y *= k;
    return *this;
}

Vector2& Vector2::operator/=(double k)
{
    x /= k;
    y /= k;
    return *this;
}

double Vector2::length() const
{
    return std::sqrt(x * x + y * y);
}

double Vector2::lengthSquared() const
{
    return x * x + y * y;
}

double Vector2::angle() const
{
    // Screen y points down, so the y that counts counter-clockwise is its negation.
    return atan2Degrees(-y, x);
}

void Vector2::setPolar(double length, double degrees)
{
    x = cosDegrees(degrees) * length;
    // The minus sign turns upward angles into negative screen y: length 2 at 90 degrees gives y =
    // -2.
    y = -sinDeg(degrees) * length;
}

void Vector2::setLength(double length)
{
    setPolar(length, angle());
}

void Vector2::setAngle(double degrees)
{
    setPolar(length(), degrees);
}

void Vector2::normalise()
{
    const double l = length();
    // Also keeps a zero length out of the divisions below.
    if (l <= 0.0001) {
        set(0.0, 0.0);
        return;
    }
    x /= l;
    y /= l;
}

void Vector2::rotate(double degrees)
{
    const double c = cosDegrees(degrees);
    const double s = sinDeg(degrees);
    // Both formulas need the coordinates from before the turn. (1, 0) rotated by 90 becomes (0,
    // -1), up to rounding.
    const double oldX = x;
    const double oldY = y;
    x = oldX * c + oldY * s;
    y = oldY * c - oldX * s;
}

void Vector2::clampLength(double min, double max)
{
    // A length already in range leaves the vector untouched, with no rounding from polar form. A
    // zero vector raised to min points along +x.
    const double l = length();
    if (l < min)
        setPolar(min, angle());
    else if (l > max)
        setPolar(max, angle());
}

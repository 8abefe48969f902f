#pragma once
// Vectors from a length and a heading, as motion and the particle effects build them.
#include "framework/core/vector2.h"

// A vector of that length pointing at that angle, in degrees.
inline Vector2 polar(double length, double degrees)
{
    Vector2 v;
    v.setPolar(length, degrees);
    return v;
}

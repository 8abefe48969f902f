#pragma once
// The point of a cubic Bezier curve. Both end points come first, then the two control
// points, then t in [0, 1].
#include "framework/core/vector2.h"

Vector2 cubicBezier(const Vector2& start, const Vector2& end, const Vector2& firstControl, const Vector2& secondControl,
                    double t);

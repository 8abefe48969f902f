#pragma once
// Screen coordinates arrive as floats from anywhere in the game; SDL takes ints.
#include <algorithm>
#include <cmath>

// Far beyond any screen, yet a rectangle's corner plus or minus its size stays an int.
constexpr double kFarthestPixel = 1 << 30;

// Toward zero; absurd coordinates (a damaged level, a runaway camera) stop far off the
// screen, where a plain conversion would be undefined.
inline int truncatedPixel(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -kFarthestPixel, kFarthestPixel));
}

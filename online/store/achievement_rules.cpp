#include "online/store/achievement_rules.h"

#include <algorithm>
#include <cmath>

namespace achievements {

namespace {

constexpr double fullPercent = 100.0;
constexpr double roundingHalf = 0.5;

// Clamped as a double first: a huge count must not reach the int conversion.
int clampedPercent(double percent)
{
    return static_cast<int>(std::clamp(percent, 0.0, fullPercent));
}

double fraction(int count, int total)
{
    return total > 0 ? static_cast<double>(count) * fullPercent / total : 0.0;
}

} // namespace

int roundedPercent(int count, int total)
{
    return clampedPercent(std::floor(fraction(count, total) + roundingHalf));
}

int truncatedPercent(int count, int target)
{
    return clampedPercent(std::trunc(fraction(count, target)));
}

} // namespace achievements

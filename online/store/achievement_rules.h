#pragma once
// How far the player is toward an achievement, in whole percent; an achievement
// unlocks above 99.
namespace achievements {

constexpr int unlockAbovePercent = 99;

// count of total, rounded half up, within 0..100: 29 of 30 levels is 97.
int roundedPercent(int count, int total);
// count of target, truncated, within 0..100: 999 of 1000 cats is 99.
int truncatedPercent(int count, int target);

inline bool unlocks(int percent)
{
    return percent > unlockAbovePercent;
}

} // namespace achievements

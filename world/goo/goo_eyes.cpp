/*
 * Turns the active eye cheats into positions and sizes for both art styles, and limits the pupils'
 * angles. Cheats can be on together, so the order of the tests decides which one wins.
 */
#include "world/goo/goo_eyes.h"

#include "world/host/world_cheats.h"

#include <algorithm>

namespace {

constexpr double kSpacing = 0.232;
constexpr double kWideSpacing = 0.4;
constexpr double kEyeSize = 0.27;
constexpr double kSmallEyeSize = 0.15;
constexpr double kBigEyeSize = 0.5;
constexpr double kPupilShare = 0.4;

const Vector2 kFaceEyes(0.17, 0.095);
const Vector2 kWideFaceEyes(0.17, 0.2);
const Vector2 kWideSmallFaceEyes(0.17, 0.12);
const Vector2 kBigFaceEyes(0.17, 0.12);
const Vector2 kSmallFaceEyes(0.185, 0.07);
// With y at 0 the mirrored right eye falls on the left one.
const Vector2 kCyclopsEye(0.11, 0.0);
constexpr double kPupilLimit = 90.0;

} // namespace

ClassicEyeLayout classicEyeLayout(WorldCheats& cheats)
{
    ClassicEyeLayout layout{};
    layout.spacing = cheats.isWideEyes() || cheats.isBigEyes() ? kWideSpacing : kSpacing;
    if (cheats.isCyclops())
        layout.spacing = 0.0;
    layout.eyeSize = cheats.isSmallEyes() ? kSmallEyeSize : kEyeSize;
    // Big eyes win here over small ones but leave eyeSize alone: with both on, eyeSize is 0.15,
    // the drawn size 0.5 and the pupil 0.2.
    layout.drawnEyeSize = cheats.isBigEyes() ? kBigEyeSize : layout.eyeSize;
    layout.pupilSize = layout.drawnEyeSize * kPupilShare;
    return layout;
}

Vector2 faceEyeOffset(WorldCheats& cheats)
{
    if (cheats.isCyclops())
        return kCyclopsEye;
    if (cheats.isWideEyes())
        return cheats.isSmallEyes() && !cheats.isBigEyes() ? kWideSmallFaceEyes : kWideFaceEyes;
    if (cheats.isBigEyes())
        return kBigFaceEyes;
    if (cheats.isSmallEyes())
        return kSmallFaceEyes;
    return kFaceEyes;
}

double faceEyeScale(WorldCheats& cheats, double bigEyeScale, double smallEyeScale)
{
    if (cheats.isBigEyes())
        return bigEyeScale;
    if (cheats.isSmallEyes())
        return smallEyeScale;
    return 1.0;
}

void limitPupilAngles(double& left, double& right)
{
    const auto outside = [](double a) { return a < -kPupilLimit || a > kPupilLimit; };
    // The left pupil decides the side when both are out of range: 120 and -130 become 90 and 90,
    // while 120 and 40 become 90 and 40.
    if (left < -kPupilLimit) {
        left = -kPupilLimit;
        if (outside(right))
            right = -kPupilLimit;
    } else if (left > kPupilLimit) {
        left = kPupilLimit;
        if (outside(right))
            right = kPupilLimit;
    } else {
        right = std::clamp(right, -kPupilLimit, kPupilLimit);
    }
}

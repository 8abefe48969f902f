/*
 * Pure arithmetic shared by the sound code: nothing here keeps state or touches the engine.
 */
#include "gameplay/audio/sound_levels.h"

#include "framework/core/math_helpers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr double fullPan = 2.0;
constexpr double loudnessScale = 0.5;
constexpr double percent = 100.0;

template <typename T> T clampedOrZero(T value, T lo, T hi)
{
    // Tested first because std::clamp hands a NaN back unchanged.
    return std::isnan(value) ? T(0) : std::clamp(value, lo, hi);
}

} // namespace

float soundLoudness(float volume, float pan)
{
    // Volume 0.8 at pan -1 gives (2 - 1) * 0.5 * 0.8 = 0.4. The pan is not clamped here, so beyond
    // 2 either way a positive volume counts negative.
    const double loudness = (fullPan - std::fabs(static_cast<double>(pan))) * loudnessScale * volume;
    if (!std::isfinite(loudness))
        return 0.0f;
    // Absurd requests would not fit a float.
    return static_cast<float>(std::clamp(loudness, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

int sampleMixerVolume(float baseVolume, float volume, double masterVolume)
{
    // 0.5 * 0.5 * 0.5 * 100 = 12.5 becomes 12.
    return truncateToInt(static_cast<double>(baseVolume) * volume * masterVolume * percent);
}

int musicEngineVolume(double fadeFactor, double volume)
{
    return roundToInt(fadeFactor * volume * percent);
}

float unitVolume(float volume)
{
    return clampedOrZero(volume, 0.0f, 1.0f);
}

double unitVolume(double volume)
{
    return clampedOrZero(volume, 0.0, 1.0);
}

float clampedPan(float pan)
{
    return clampedOrZero(pan, -1.0f, 1.0f);
}

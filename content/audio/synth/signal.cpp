/*
 * Does the arithmetic on sample buffers: mono versions do the work and the stereo ones apply them
 * to both channels. Times pass through samplesFor, so mixing and fading deal in whole samples.
 */
#include "content/audio/synth/signal.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double quarterTurn = 0.7853981633974483; // pi / 4
constexpr double centreLift = 1.4142135623730951;  // sqrt 2: a centred sound keeps its level

// With a count of 4, rising multiplies by 0, 0.25, 0.5, 0.75 and falling by 0.75, 0.5, 0.25, 0. A
// count of 0 never enters the loop, so nothing is divided by it.
void ramp(Mono& samples, std::size_t first, std::size_t count, bool rising)
{
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        // Rising starts at exactly zero and falling ends at exactly zero.
        const float step = static_cast<float>(rising ? i : i + 1) / static_cast<float>(count);
        samples[first + i] *= rising ? step : 1.0f - step;
    }
}

} // namespace

void Stereo::resize(std::size_t count)
{
    left.resize(count);
    right.resize(count);
}

std::size_t samplesFor(double seconds)
{
    // Negated so that a NaN also gives 0 rather than reaching the conversion.
    if (!(seconds > 0.0))
        return 0;
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double secondsOf(std::size_t samples)
{
    return static_cast<double>(samples) / sampleRate;
}

void mixInto(Mono& target, const Mono& source, std::size_t offset, float gain)
{
    // Growth is filled with zeros, and a longer target is never cut. Source and target must be
    // different buffers, since growing one would lengthen the other.
    if (target.size() < offset + source.size())
        target.resize(offset + source.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        target[offset + i] += source[i] * gain;
}

void mixInto(Stereo& target, const Mono& source, std::size_t offset, float gain, float pan)
{
    // Pan -1, 0 and 1 become 0, 45 and 90 degrees. In the centre both channels get 0.7071 × 1.4142
    // = 1; at a far side one gets about 1.414 and the other about 0.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * quarterTurn;
    mixInto(target.left, source, offset, static_cast<float>(gain * std::cos(angle) * centreLift));
    mixInto(target.right, source, offset, static_cast<float>(gain * std::sin(angle) * centreLift));
}

void mixInto(Stereo& target, const Stereo& source, std::size_t offset, float gain)
{
    mixInto(target.left, source.left, offset, gain);
    mixInto(target.right, source.right, offset, gain);
}

float peak(const Mono& samples)
{
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    return loudest;
}

float peak(const Stereo& samples)
{
    return std::max(peak(samples.left), peak(samples.right));
}

void scale(Mono& samples, float gain)
{
    for (float& s : samples)
        s *= gain;
}

void scale(Stereo& samples, float gain)
{
    scale(samples.left, gain);
    scale(samples.right, gain);
}

void normalise(Mono& samples, float targetPeak)
{
    const float loudest = peak(samples);
    if (loudest > 0.0f)
        scale(samples, targetPeak / loudest);
}

void normalise(Stereo& samples, float targetPeak)
{
    // One gain, taken from the louder channel, keeps the balance between the sides.
    const float loudest = peak(samples);
    if (loudest > 0.0f)
        scale(samples, targetPeak / loudest);
}

void fadeIn(Mono& samples, double seconds)
{
    ramp(samples, 0, std::min(samplesFor(seconds), samples.size()), true);
}

void fadeOut(Mono& samples, double seconds)
{
    // The limit gives a short sound a whole ramp and keeps the subtraction below from wrapping
    // under zero.
    const std::size_t count = std::min(samplesFor(seconds), samples.size());
    ramp(samples, samples.size() - count, count, false);
}

void fadeIn(Stereo& samples, double seconds)
{
    fadeIn(samples.left, seconds);
    fadeIn(samples.right, seconds);
}

void fadeOut(Stereo& samples, double seconds)
{
    fadeOut(samples.left, seconds);
    fadeOut(samples.right, seconds);
}

} // namespace synth

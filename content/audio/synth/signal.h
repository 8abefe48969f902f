// Sample buffers and the plain arithmetic on them: mixing, panning, levels and fades.
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

// Everything is made at the rate the game opens its mixer with, so nothing is
// resampled on the way to the speakers.
constexpr int sampleRate = 44100;

using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;

    std::size_t size() const { return left.size(); }
    void resize(std::size_t count);
};

std::size_t samplesFor(double seconds); // rounded to the nearest sample; 0 for negative times
double secondsOf(std::size_t samples);

// Adds `source` × gain into `target` from sample `offset` on; `target` grows to fit.
void mixInto(Mono& target, const Mono& source, std::size_t offset, float gain = 1.0f);
// The same into both channels, placed by `pan` (-1 left, 0 centre, 1 right) at equal power.
void mixInto(Stereo& target, const Mono& source, std::size_t offset, float gain, float pan);
void mixInto(Stereo& target, const Stereo& source, std::size_t offset, float gain = 1.0f);

float peak(const Mono& samples);
float peak(const Stereo& samples);
void scale(Mono& samples, float gain);
void scale(Stereo& samples, float gain);
// Scales so the loudest sample reaches `targetPeak`; silence stays silence.
void normalise(Mono& samples, float targetPeak);
void normalise(Stereo& samples, float targetPeak);

// Linear ramps over the first or last `seconds`, so a sound starts and ends at zero.
void fadeIn(Mono& samples, double seconds);
void fadeOut(Mono& samples, double seconds);
void fadeIn(Stereo& samples, double seconds);
void fadeOut(Stereo& samples, double seconds);

// Calls `sample(time)` once for every sample of `seconds`, in order, and keeps the results.
template <class Sample> Mono generate(double seconds, Sample&& sample)
{
    Mono out(samplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(sample(secondsOf(i)));
    return out;
}

} // namespace synth

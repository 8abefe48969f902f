// Tone and noise sources.
#pragma once

#include "content/audio/synth/random.h"
#include "content/audio/synth/signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square, Pulse };

// A phase-accumulating oscillator. The saw, square and pulse have their steps
// smoothed over one sample (polyBLEP), which keeps high notes free of the aliasing
// whistle that hard edges make.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0, double pulseWidth = 0.5);

    // One sample at `frequency` Hz; the phase then moves on by one sample. Defined
    // here so the compiler can fold it into the instruments' sample loops.
    float next(double frequency)
    {
        const double step = std::clamp(std::fabs(frequency) / sampleRate, lowestStep, highestStep);
        const float value = shape(step);
        phase_ += step;
        if (phase_ >= 1.0)
            phase_ -= 1.0;
        return value;
    }
    void setPulseWidth(double width);
    double phase() const { return phase_; }

    static constexpr double lowestStep = 1e-9;
    static constexpr double highestStep = 0.49; // just under half a cycle per sample: the Nyquist limit

private:
    float shape(double step) const;

    Wave wave_;
    double phase_;
    double width_;
};

// A sine at a fixed pitch dying away exponentially, made by turning a point round a
// circle a little each sample: far cheaper than a sine call per sample, which matters
// for instruments built of many partials.
class DampedSine {
public:
    // `decaySeconds` to fall by 60 dB; 0 or less holds the level for ever.
    DampedSine(double hz, double amplitude, double decaySeconds);

    float next();
    double level() const;

private:
    double x_ = 0.0, y_ = 0.0;
    double turnX_ = 1.0, turnY_ = 0.0;
};

// White noise from its own seeded stream.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : random_(seed) {}
    float next() { return random_.bipolar(); }

private:
    Random random_;
};

} // namespace synth

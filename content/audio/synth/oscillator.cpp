#include "content/audio/synth/oscillator.h"

#include "content/audio/synth/signal.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double twoPi = 6.283185307179586;
constexpr double narrowestPulse = 0.02;

// The correction that turns a hard step at phase 0 into a smooth one, for a phase
// `t` that advances by `step` per sample.
double blep(double t, double step)
{
    if (t < step) {
        t /= step;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step) {
        t = (t - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrapped(double phase)
{
    return phase - std::floor(phase);
}

} // namespace

Oscillator::Oscillator(Wave wave, double phase, double pulseWidth) : wave_(wave), phase_(wrapped(phase)), width_(0.5)
{
    setPulseWidth(wave == Wave::Pulse ? pulseWidth : 0.5);
}

void Oscillator::setPulseWidth(double width)
{
    width_ = std::clamp(width, narrowestPulse, 1.0 - narrowestPulse);
}

float Oscillator::shape(double step) const
{
    const double t = phase_;
    switch (wave_) {
    case Wave::Sine:
        return static_cast<float>(std::sin(twoPi * t));
    case Wave::Triangle:
        return static_cast<float>(4.0 * std::fabs(t - 0.5) - 1.0);
    case Wave::Saw:
        return static_cast<float>(2.0 * t - 1.0 - blep(t, step));
    case Wave::Square:
    case Wave::Pulse: {
        const double high = t < width_ ? 1.0 : -1.0;
        const double edges = blep(t, step) - blep(wrapped(t + 1.0 - width_), step);
        const double offset = 2.0 * width_ - 1.0; // a narrow pulse stays centred on zero
        return static_cast<float>(high + edges - offset);
    }
    }
    return 0.0f;
}

} // namespace synth

namespace synth {

DampedSine::DampedSine(double hz, double amplitude, double decaySeconds) : x_(amplitude)
{
    constexpr double sixtyDecibels = 6.907755278982137; // ln 1000
    const double shrink = decaySeconds > 0.0 ? std::exp(-sixtyDecibels / (decaySeconds * sampleRate)) : 1.0;
    const double angle = twoPi * std::clamp(hz / sampleRate, 0.0, Oscillator::highestStep);
    turnX_ = shrink * std::cos(angle);
    turnY_ = shrink * std::sin(angle);
}

float DampedSine::next()
{
    const float out = static_cast<float>(y_); // starts at zero, so the partial never clicks on
    const double x = x_ * turnX_ - y_ * turnY_;
    y_ = x_ * turnY_ + y_ * turnX_;
    x_ = x;
    return out;
}

double DampedSine::level() const
{
    return std::sqrt(x_ * x_ + y_ * y_);
}

} // namespace synth

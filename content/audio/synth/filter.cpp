/*
 * Filters a signal one sample at a time, with a one-pole smoother or a second-order section.
 * Setting a cutoff changes only the coefficients, while processing updates the memory, so each
 * signal needs its own filter and its samples in order.
 */
#include "content/audio/synth/filter.h"

#include "content/audio/synth/signal.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double twoPi = 6.283185307179586;
constexpr double lowestCutoff = 10.0;
// Staying below half the sample rate keeps sin(w) positive in Biquad::set, and so alpha too.
constexpr double highestCutoff = 0.45 * sampleRate;
constexpr double lowestQ = 0.1;
constexpr double tiny = 1e-18;

double clampedCutoff(double hz)
{
    return std::clamp(hz, lowestCutoff, highestCutoff);
}

} // namespace

void OnePole::setCutoff(double hz)
{
    coefficient_ = static_cast<float>(1.0 - std::exp(-twoPi * clampedCutoff(hz) / sampleRate));
}

float OnePole::lowPass(float x)
{
    state_ += coefficient_ * (x - state_);
    // Stops a fading state from lingering in very slow denormal numbers.
    if (std::fabs(state_) < static_cast<float>(tiny))
        state_ = 0.0f;
    return state_;
}

Biquad::Biquad(Kind kind, double hz, double q) : kind_(kind)
{
    set(hz, q);
}

void Biquad::set(double hz, double q)
{
    const double w = twoPi * clampedCutoff(hz) / sampleRate;
    const double cosW = std::cos(w);
    // The floor on q prevents a division by zero.
    const double alpha = std::sin(w) / (2.0 * std::max(q, lowestQ));
    const double a0 = 1.0 + alpha;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (kind_) {
    case Kind::LowPass:
        // These weights give a gain of exactly 1 at 0 Hz.
        b1 = 1.0 - cosW;
        b0 = b2 = b1 / 2.0;
        break;
    case Kind::HighPass:
        b1 = -(1.0 + cosW);
        b0 = b2 = -b1 / 2.0;
        break;
    case Kind::BandPass: // unity gain at the centre
        b0 = alpha;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here spares process() a division per sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cosW / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::process(float x)
{
    const double y = b0_ * x + z1_;
    // Must come before the z2_ update, because it needs the previous sample's z2_.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    // A state decaying towards zero would end in denormal numbers, which are very slow.
    if (std::fabs(z1_) < tiny && std::fabs(z2_) < tiny)
        z1_ = z2_ = 0.0;
    return static_cast<float>(y);
}

} // namespace synth

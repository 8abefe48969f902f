// Loudness shapes over time.
#pragma once

#include <cstddef>

namespace synth {

// Attack, decay, sustain, release, all times in seconds. The attack rises in a
// straight line, the decay and release fall away exponentially, and the release
// reaches exactly zero at its end so a note never stops with a click.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7; // level, 0..1
    double release = 0.1;

    // The level `time` seconds into a note whose key is held for `held` seconds.
    double at(double time, double held) const;
    // How long the note sounds in all.
    double length(double held) const { return held + release; }

private:
    double holding(double time) const;
};

// The same shape followed one sample after another, for the instruments' inner
// loops: a multiplication a sample instead of an exponential.
class AdsrRun {
public:
    AdsrRun(const Adsr& shape, double held);

    double next();

private:
    std::size_t attack_, held_, release_;
    double sustain_;
    double excess_ = 0.0;    // the decay's height above the sustain
    double decayStep_ = 1.0; // what the excess is multiplied by each sample
    double releaseStep_ = 1.0;
    double releaseFrom_ = 0.0;
    double releaseCurve_ = 1.0;
    std::size_t index_ = 0;
};

// 1 falling exponentially to -60 dB at `seconds` and on; 0 for a zero time.
double decayLevel(double time, double seconds);

// 0 rising in a straight line to 1 over `seconds`.
double riseLevel(double time, double seconds);

} // namespace synth

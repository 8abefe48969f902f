// Filters: a one-pole smoother and the usual second-order sections.
#pragma once

namespace synth {

// The gentlest filter: a 6 dB per octave low pass, and the high pass left over.
class OnePole {
public:
    explicit OnePole(double cutoff = 1000.0) { setCutoff(cutoff); }

    void setCutoff(double hz);
    float lowPass(float x);
    float highPass(float x) { return x - lowPass(x); }

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

// A second-order section after the well-known cookbook formulas. `set` keeps the
// filter's memory, so the cutoff can sweep while a sound plays.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double hz, double q);

    void set(double hz, double q);
    float process(float x);

private:
    Kind kind_;
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

} // namespace synth

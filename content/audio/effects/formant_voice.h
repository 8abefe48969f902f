// A small singing voice: a buzzing source through three vowel resonances, for the
// cartoon screams and the cat.
#pragma once

#include "content/audio/synth/filter.h"
#include "content/audio/synth/oscillator.h"

#include <cstdint>

namespace sfx {

// The three resonances of the mouth that make a vowel, in Hz.
struct Vowel {
    double f1, f2, f3;
};

namespace vowels {
constexpr Vowel a{800.0, 1200.0, 2500.0}; // "ah"
constexpr Vowel e{480.0, 1900.0, 2600.0}; // "eh"
constexpr Vowel i{300.0, 2300.0, 3000.0}; // "ee"
constexpr Vowel o{480.0, 850.0, 2500.0};  // "oh"
constexpr Vowel u{330.0, 720.0, 2400.0};  // "oo"
constexpr Vowel m{260.0, 1000.0, 2600.0}; // a closed, humming mouth
} // namespace vowels

// `from` moved `amount` (0..1) of the way to `to`.
Vowel blend(const Vowel& from, const Vowel& to, double amount);
// Every resonance moved by `factor`: a smaller mouth for a higher voice.
Vowel scaled(const Vowel& vowel, double factor);

class FormantVoice {
public:
    explicit FormantVoice(std::uint64_t seed);

    // One sample at `pitch` Hz, shaped as `vowel`, with `breath` (0..1) of hiss.
    float next(double pitch, const Vowel& vowel, double breath);

private:
    synth::Oscillator source_;
    synth::Noise noise_;
    synth::Biquad first_, second_, third_;
    std::size_t count_ = 0;
};

} // namespace sfx

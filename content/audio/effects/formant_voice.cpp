/*
 * Mixes a saw wave with noise, passes the mix through three band-pass filters side by side and
 * adds their weighted outputs. Recipes shape a vowel with the blending and scaling helpers, then
 * ask for one sample at a time. Oscillator, filters and sample count carry on from call to call,
 * so one object serves one continuous sound.
 */
#include "content/audio/effects/formant_voice.h"

#include <algorithm>

namespace sfx {

namespace {

using synth::Biquad;

// The filters are retuned on samples 0, 16, 32 and so on; a vowel passed in between has no effect.
constexpr std::size_t retuneEvery = 16;
// Each resonance's width: the higher ones are wider, as in a real voice.
constexpr double firstWidth = 90.0, secondWidth = 130.0, thirdWidth = 180.0;
constexpr float secondLevel = 0.6f, thirdLevel = 0.3f;
constexpr float loudness = 3.0f; // the narrow resonances pass only part of the source

double lerp(double from, double to, double amount)
{
    return from + (to - from) * std::clamp(amount, 0.0, 1.0);
}

} // namespace

Vowel blend(const Vowel& from, const Vowel& to, double amount)
{
    return {lerp(from.f1, to.f1, amount), lerp(from.f2, to.f2, amount), lerp(from.f3, to.f3, amount)};
}

Vowel scaled(const Vowel& vowel, double factor)
{
    return {vowel.f1 * factor, vowel.f2 * factor, vowel.f3 * factor};
}

// A filter's sharpness is its centre over its width: 800 / 90, about 8.9, for the first. The first
// call of next() retunes all three, since count_ starts at 0.
FormantVoice::FormantVoice(std::uint64_t seed)
    : source_(synth::Wave::Saw),
      noise_(seed),
      first_(Biquad::Kind::BandPass, vowels::a.f1, vowels::a.f1 / firstWidth),
      second_(Biquad::Kind::BandPass, vowels::a.f2, vowels::a.f2 / secondWidth),
      third_(Biquad::Kind::BandPass, vowels::a.f3, vowels::a.f3 / thirdWidth)
{
}

float FormantVoice::next(double pitch, const Vowel& vowel, double breath)
{
    if (count_++ % retuneEvery == 0) {
        first_.set(vowel.f1, vowel.f1 / firstWidth);
        second_.set(vowel.f2, vowel.f2 / secondWidth);
        third_.set(vowel.f3, vowel.f3 / thirdWidth);
    }
    const float mix = static_cast<float>(1.0 - breath);
    const float x = source_.next(pitch) * mix + noise_.next() * static_cast<float>(breath);
    return loudness * (first_.process(x) + secondLevel * second_.process(x) + thirdLevel * third_.process(x));
}

} // namespace sfx

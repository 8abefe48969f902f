// The game's signals: the fanfare, the clock, the buzz and the button click.
#include "content/audio/effects/recipes.h"

#include "content/audio/music/voices.h"
#include "content/audio/synth/envelope.h"
#include "content/audio/synth/filter.h"
#include "content/audio/synth/oscillator.h"
#include "content/audio/synth/pitch.h"
#include "content/audio/synth/reverb.h"

#include <array>
#include <cmath>

namespace sfx {

namespace {

using synth::Biquad;
using synth::decayLevel;
using synth::Mono;
using synth::Oscillator;
using synth::Wave;

constexpr double twoPi = 6.283185307179586;

void addRoom(Mono& dry, float amount, double tail)
{
    const synth::Stereo wet = synth::roomSound(dry, {0.6f, 0.4f}, tail);
    dry.resize(wet.size());
    for (std::size_t i = 0; i < wet.size(); ++i)
        dry[i] += amount * 0.5f * (wet.left[i] + wet.right[i]);
}

} // namespace

Mono levelComplete(synth::Random& random)
{
    // Brass running up the major chord to a held chord, and a music box sparkling
    // over the top.
    constexpr std::array<int, 4> run = {67, 72, 76, 79};
    constexpr std::array<int, 4> chord = {72, 76, 79, 84};
    constexpr std::array<int, 4> sparkle = {84, 88, 91, 96};
    constexpr double step = 0.11;
    constexpr double chordAt = 0.44;
    Mono out;
    for (std::size_t i = 0; i < run.size(); ++i)
        synth::mixInto(out, music::brass({synth::noteHz(run[i]), 0.09, 0.8f}, random), synth::samplesFor(i * step));
    for (int note : chord) {
        const Mono held = music::brass({synth::noteHz(note), 0.75, 0.85f}, random);
        synth::mixInto(out, held, synth::samplesFor(chordAt), 0.55f);
    }
    for (std::size_t i = 0; i < sparkle.size(); ++i) {
        const Mono ding = music::musicBox({synth::noteHz(sparkle[i]), 0.3, 0.6f}, random);
        synth::mixInto(out, ding, synth::samplesFor(chordAt + 0.06 + 0.06 * i), 0.35f);
    }
    addRoom(out, 0.3f, 0.6);
    synth::fadeOut(out, 0.2);
    return out;
}

Mono clockTick(synth::Random& random)
{
    // A wood block: a click of noise sets three resonances ringing, each dying
    // quickly, as the modes of a small piece of hard wood do.
    constexpr double strike = 0.0015;
    Biquad low(Biquad::Kind::BandPass, 1250.0, 28.0);
    Biquad middle(Biquad::Kind::BandPass, 2380.0, 22.0);
    Biquad high(Biquad::Kind::BandPass, 3900.0, 16.0);
    synth::Noise noise(random.next());
    return synth::generate(0.09, [&](double t) {
        const float hit = t < strike ? noise.next() * static_cast<float>(1.0 - t / strike) : 0.0f;
        return 6.0 * (low.process(hit) + 0.6 * middle.process(hit) + 0.3 * high.process(hit)) + 0.2 * hit;
    });
}

Mono buzz(synth::Random& random)
{
    // A rubbery "nope": a low buzzing saw that wobbles in pitch and loudness.
    const synth::Adsr envelope{0.01, 0.1, 0.85, 0.12};
    constexpr double held = 0.3;
    const double base = random.range(94.0, 102.0);
    Oscillator saw(Wave::Saw), square(Wave::Square);
    Biquad rubber(Biquad::Kind::BandPass, 650.0, 1.3);
    Biquad body(Biquad::Kind::LowPass, 2500.0, 0.7);
    return synth::generate(envelope.length(held), [&](double t) {
        const double hz = base * (1.0 + 0.04 * std::sin(twoPi * 9.0 * t)) * synth::glide(1.0, 0.9, 0.35, t);
        const double tremolo = 0.75 + 0.25 * std::sin(twoPi * 30.0 * t);
        const float tone = saw.next(hz) + 0.5f * square.next(hz * 2.0);
        return envelope.at(t, held) * tremolo * (1.5 * rubber.process(tone) + 0.4 * body.process(tone));
    });
}

Mono click(synth::Random& random)
{
    synth::Noise noise(random.next());
    Biquad crisp(Biquad::Kind::HighPass, 3500.0, 0.7);
    Oscillator ping(Wave::Sine), knock(Wave::Sine);
    return synth::generate(0.035, [&](double t) {
        return crisp.process(noise.next()) * decayLevel(t, 0.006) + 0.6 * ping.next(3100.0) * decayLevel(t, 0.012) +
               0.3 * knock.next(1500.0) * decayLevel(t, 0.008);
    });
}

} // namespace sfx

// Loops that entities carry while they live. Each is exactly one period long: every
// tone and wobble makes a whole number of cycles in it, filters run round it twice
// (synth/loop.h) and events that ring over the end are wrapped onto the start.
#include "content/audio/effects/recipes.h"

#include "content/audio/synth/envelope.h"
#include "content/audio/synth/filter.h"
#include "content/audio/synth/loop.h"
#include "content/audio/synth/oscillator.h"
#include "content/audio/synth/pitch.h"

#include <cmath>

namespace sfx {

namespace {

using synth::Biquad;
using synth::Mono;
using synth::OnePole;
using synth::Oscillator;
using synth::Wave;

constexpr double twoPi = 6.283185307179586;

// One period of white noise; repeated, it repeats exactly.
Mono noiseCycle(std::size_t samples, synth::Random& random)
{
    Mono out(samples);
    for (float& s : out)
        s = random.bipolar();
    return out;
}

Mono lowPassed(const Mono& cycle, double cutoff)
{
    OnePole filter(cutoff);
    return synth::processCircular(cycle, [&](float x) { return filter.lowPass(x); });
}

Mono filtered(const Mono& cycle, Biquad filter)
{
    return synth::processCircular(cycle, [&](float x) { return filter.process(x); });
}

} // namespace

Mono humLoop(synth::Random&)
{
    // Mains hum with a slow shimmer: 300 and 301 Hz beat once a second.
    constexpr double seconds = 1.0;
    Oscillator saw(Wave::Saw), octave(Wave::Sine), shimmer(Wave::Sine);
    const Mono raw = synth::generate(seconds, [&](double t) {
        const double swell = 0.85 + 0.15 * std::sin(twoPi * 2.0 * t);
        return swell * (0.5 * saw.next(100.0) + 0.4 * octave.next(200.0) + 0.25 * shimmer.next(301.0));
    });
    return lowPassed(raw, 900.0);
}

Mono bubbleLoop(synth::Random& random)
{
    // Water moving softly, and bubbles rising at random: each a quick upward chirp.
    constexpr double seconds = 2.0;
    constexpr int bubbles = 9;
    const std::size_t period = synth::samplesFor(seconds);
    Mono out = lowPassed(noiseCycle(period, random), 350.0);
    synth::scale(out, 0.6f);
    for (int i = 0; i < bubbles; ++i) {
        const double from = random.range(300.0, 700.0);
        const double to = from * random.range(1.8, 2.6);
        const double length = random.range(0.03, 0.07);
        Oscillator tone(Wave::Sine);
        const Mono bubble = synth::generate(length * 2.5, [&](double t) {
            const double level = synth::decayLevel(t, length * 2.5) * synth::riseLevel(t, 0.003);
            return tone.next(synth::glide(from, to, length, t)) * level;
        });
        synth::mixInto(out, bubble, static_cast<std::size_t>(random.below(static_cast<int>(period))),
                       static_cast<float>(random.range(0.4, 1.0)));
    }
    synth::wrapTail(out, period);
    return out;
}

Mono engineLoop(synth::Random& random)
{
    // A small motor firing 36 times a second, its speed wavering three times a second.
    constexpr double seconds = 1.0;
    constexpr double firing = 36.0;
    Oscillator pulse(Wave::Pulse, 0.0, 0.18), saw(Wave::Saw);
    const Mono rumble = lowPassed(noiseCycle(synth::samplesFor(seconds), random), 200.0);
    std::size_t index = 0;
    const Mono raw = synth::generate(seconds, [&](double t) {
        const double hz = firing * (1.0 + 0.03 * std::sin(twoPi * 3.0 * t));
        const double flutter = 0.9 + 0.1 * std::sin(twoPi * 6.0 * t);
        return flutter * (0.6 * pulse.next(hz) + 0.3 * saw.next(2.0 * hz)) + 1.5 * rumble[index++];
    });
    return filtered(raw, Biquad(Biquad::Kind::LowPass, 600.0, 1.2));
}

Mono wingsLoop(synth::Random&)
{
    // Beating wings: a thin saw, swelling with each wing beat.
    constexpr double seconds = 1.0;
    Oscillator saw(Wave::Saw);
    const Mono raw = synth::generate(seconds, [&](double t) {
        const double hz = 220.0 * (1.0 + 0.015 * std::sin(twoPi * 7.0 * t));
        const double beat = 0.7 + 0.3 * std::sin(twoPi * 44.0 * t);
        return beat * saw.next(hz);
    });
    return filtered(raw, Biquad(Biquad::Kind::BandPass, 1100.0, 1.5));
}

Mono sirenLoop(synth::Random&)
{
    // A toy police car: two tones taking turns, gliding briefly between them.
    constexpr double seconds = 2.0;
    constexpr double high = 960.0, low = 770.0, turn = 0.5;
    const std::size_t period = synth::samplesFor(seconds);
    Mono target(period);
    for (std::size_t i = 0; i < period; ++i)
        target[i] = static_cast<float>(std::fmod(synth::secondsOf(i), 2.0 * turn) < turn ? high : low);
    const Mono pitch = lowPassed(target, 25.0);
    Oscillator square(Wave::Square), sine(Wave::Sine);
    Mono raw(period);
    for (std::size_t i = 0; i < period; ++i)
        raw[i] = 0.6f * square.next(pitch[i]) + 0.4f * sine.next(pitch[i] / 2.0);
    return filtered(raw, Biquad(Biquad::Kind::LowPass, 2500.0, 0.8));
}

} // namespace sfx

// Eating: the goo's soft pop and happy chirp, and the sounds prey makes going down,
// high and short for small things, low and round for big ones.
#include "content/audio/effects/recipes.h"

#include "content/audio/synth/envelope.h"
#include "content/audio/synth/filter.h"
#include "content/audio/synth/oscillator.h"
#include "content/audio/synth/pitch.h"

#include <cmath>

namespace sfx {

namespace {

using synth::Biquad;
using synth::decayLevel;
using synth::glide;
using synth::Mono;
using synth::Oscillator;
using synth::riseLevel;
using synth::Wave;

constexpr double twoPi = 6.283185307179586;
constexpr double pi = twoPi / 2.0;
// Samples between two settings of a moving filter: its frequency follows the sweep in small steps
// instead of being set anew for every sample.
constexpr std::size_t retuneEvery = 16;

// A burst of filtered noise, the building block of crunches and clacks.
Mono burst(synth::Random& random, double centre, double q, double seconds)
{
    // The noise gets its own generator, seeded by a single draw, so the length of a burst does not
    // change what later draws from random return.
    synth::Noise noise(random.next());
    Biquad band(Biquad::Kind::BandPass, centre, q);
    // The buffer is half as long again as the decay time, leaving room for the tail: a burst of
    // 0.02 s fills 0.03 s.
    return synth::generate(seconds * 1.5,
                           [&](double t) { return band.process(noise.next()) * decayLevel(t, seconds); });
}

// A falling sine blob: the body of pops, thuds and gulps.
Mono bloop(double from, double to, double sweep, double seconds)
{
    Oscillator tone(Wave::Sine);
    return synth::generate(seconds, [&](double t) {
        return tone.next(glide(from, to, sweep, t)) * decayLevel(t, seconds) * riseLevel(t, 0.002);
    });
}

} // namespace

Mono puff(synth::Random& random)
{
    // One factor scales both the tone's glide and the noise filter, so variants differ in size but
    // not in character. At 0.85 the tone falls from 476 to 119 Hz and the filter sits at 1360 Hz.
    const double pitch = random.range(0.85, 1.2);
    Oscillator body(Wave::Sine);
    synth::Noise noise(random.next());
    Biquad air(Biquad::Kind::LowPass, 1600.0 * pitch, 0.8);
    return synth::generate(0.18, [&](double t) {
        const double tone = body.next(glide(560.0 * pitch, 140.0 * pitch, 0.07, t)) * decayLevel(t, 0.13);
        const double breath = air.process(noise.next()) * decayLevel(t, 0.07);
        return riseLevel(t, 0.002) * (0.8 * tone + 0.7 * breath);
    });
}

Mono yumYum(synth::Random& random)
{
    // Two syllables, "yum, yum", the second a little higher: a saw through a low
    // pass that opens and closes like a mouth.
    constexpr double syllable = 0.14;
    // Counted from the start of the sound: the first syllable ends at 0.14 s, which leaves 0.04 s
    // of silence before the second.
    constexpr double secondStart = 0.18;
    const double pitch = random.range(0.95, 1.08);
    Oscillator voice(Wave::Saw), body(Wave::Sine);
    Biquad mouth(Biquad::Kind::LowPass, 400.0, 3.0);
    const synth::Vibrato vibrato{9.0, 0.3, 0.03, 0.05};
    std::size_t index = 0;
    return synth::generate(secondStart + syllable + 0.02, [&](double t) {
        const bool second = t >= secondStart;
        // Time since the current syllable began, so both syllables run through the same mouth,
        // pitch and level curves. At t = 0.25 this is 0.07, through is 0.5 and open is 1, which
        // puts the filter at its highest, 2950 Hz.
        const double into = second ? t - secondStart : t;
        const double through = into / syllable;
        const double open = through < 1.0 ? std::sin(pi * through) : 0.0;
        if (index++ % retuneEvery == 0)
            mouth.set(350.0 + 2600.0 * open, 3.0);
        const double from = (second ? 560.0 : 470.0) * pitch;
        const double hz = glide(from, from * 1.45, syllable * 0.6, into) * vibrato.factor(into);
        // Zero in the gap and after the second syllable; the test also keeps the square root from
        // a negative argument. The oscillators and the filter keep running through the silence.
        const double level = through < 1.0 ? riseLevel(into, 0.01) * std::sqrt(1.0 - through) : 0.0;
        return level * (mouth.process(voice.next(hz)) + 0.3 * body.next(hz));
    });
}

Mono eatSmall(synth::Random& random)
{
    const double pitch = random.range(0.85, 1.25);
    // Here bloop is given a higher end than start, so this part chirps upward by an octave, while
    // the quieter one mixed in below falls like a pop.
    Mono out = bloop(1300.0 * pitch, 2600.0 * pitch, 0.04, 0.12);
    synth::mixInto(out, bloop(600.0 * pitch, 200.0 * pitch, 0.02, 0.04), 0, 0.5f);
    return out;
}

Mono eatSqueak(synth::Random& random)
{
    const double pitch = random.range(0.88, 1.15);
    const synth::Adsr envelope{0.008, 0.05, 0.8, 0.06};
    constexpr double held = 0.14;
    const synth::Vibrato vibrato{22.0, 0.8, 0.02, 0.03};
    Oscillator tone(Wave::Sine), edge(Wave::Triangle);
    return synth::generate(envelope.length(held), [&](double t) {
        // The second glide starts at the 2300 Hz the first one aims for and counts its time from
        // the joint at 0.05 s, so the squeak rises quickly and then sinks more slowly.
        const double contour = t < 0.05 ? glide(1600.0, 2300.0, 0.05, t) : glide(2300.0, 1500.0, 0.15, t - 0.05);
        const double hz = contour * pitch * vibrato.factor(t);
        return envelope.at(t, held) * (tone.next(hz) + 0.2 * edge.next(hz * 2.0));
    });
}

Mono eatCrunch(synth::Random& random)
{
    Mono out(synth::samplesFor(0.26));
    const int bites = 5 + random.below(4);
    double at = 0.0;
    for (int i = 0; i < bites; ++i) {
        // Later crumbs get quieter, from full level towards half: with five bites the last one, i
        // = 4, is scaled by 0.6.
        const float fading = 1.0f - 0.5f * static_cast<float>(i) / static_cast<float>(bites);
        const Mono crumb = burst(random, random.range(1500.0, 4200.0), 1.5, random.range(0.012, 0.025));
        synth::mixInto(out, crumb, synth::samplesFor(at), static_cast<float>(random.range(0.5, 1.0)) * fading);
        // Crumbs last 0.018 to 0.0375 s, tail included, so with steps this short neighbours often
        // overlap and the crunch sounds irregular rather than like separate ticks.
        at += random.range(0.012, 0.035);
    }
    synth::mixInto(out, bloop(140.0, 70.0, 0.04, 0.06), 0, 0.15f);
    return out;
}

Mono eatSquish(synth::Random& random)
{
    synth::Noise noise(random.next());
    Biquad wet(Biquad::Kind::BandPass, 1400.0, 5.0);
    const double wobble = random.range(14.0, 20.0);
    std::size_t index = 0;
    Mono out = synth::generate(0.26, [&](double t) {
        // Counts every sample and retunes on samples 0, 16, 32 and so on. The centre falls from
        // 1400 towards 280 Hz while the sine swings it by up to a quarter either way.
        if (index++ % retuneEvery == 0)
            wet.set(glide(1400.0, 280.0, 0.22, t) * (1.0 + 0.25 * std::sin(twoPi * wobble * t)), 5.0);
        return 3.0 * wet.process(noise.next()) * riseLevel(t, 0.01) * decayLevel(t, 0.25);
    });
    synth::mixInto(out, bloop(320.0, 110.0, 0.15, 0.2), 0, 0.5f);
    return out;
}

Mono eatGulp(synth::Random& random)
{
    // "Gl-" falling deep, then "-ulp", a short rising swallow.
    const double pitch = random.range(0.85, 1.1);
    Oscillator low(Wave::Sine), throat(Wave::Triangle);
    Biquad dark(Biquad::Kind::LowPass, 700.0, 1.2);
    Mono out = synth::generate(0.3, [&](double t) {
        // Both oscillators share this frequency, so the filtered triangle adds overtones to the
        // sine without drifting out of tune with it.
        const double hz = glide(190.0 * pitch, 85.0 * pitch, 0.12, t);
        return (low.next(hz) + 0.5 * dark.process(throat.next(hz))) * decayLevel(t, 0.28) * riseLevel(t, 0.006);
    });
    Oscillator swallow(Wave::Sine);
    const Mono second = synth::generate(0.14, [&](double t) {
        return swallow.next(glide(110.0 * pitch, 230.0 * pitch, 0.07, t)) * decayLevel(t, 0.13) * riseLevel(t, 0.004);
    });
    // The swallow lasts 0.14 s, so starting at 0.16 s it ends together with the 0.3 s buffer.
    synth::mixInto(out, second, synth::samplesFor(0.16), 0.8f);
    return out;
}

Mono bite(synth::Random& random)
{
    // Teeth meeting twice, a thock in the jaw, then a little crunch.
    Mono out(synth::samplesFor(0.22));
    // Each call draws a new noise seed and centre frequency, so the two clacks differ in more than
    // level.
    const auto clack = [&](double at, float level) {
        Mono teeth = burst(random, random.range(2300.0, 2900.0), 3.0, 0.02);
        synth::mixInto(teeth, bloop(1900.0, 1700.0, 0.01, 0.015), 0, 0.3f);
        synth::mixInto(out, teeth, synth::samplesFor(at), level);
    };
    clack(0.0, 1.0f);
    synth::mixInto(out, bloop(260.0, 120.0, 0.03, 0.05), 0, 0.4f);
    clack(random.range(0.06, 0.08), 0.6f);
    // The crunch starts after the second clack, which comes at 0.08 s at the latest. A crumb takes
    // 0.0225 s with its tail, so even one starting just before 0.17 s ends within the 0.22 s
    // buffer.
    for (double at = 0.09; at < 0.17; at += random.range(0.02, 0.03))
        synth::mixInto(out, burst(random, random.range(1500.0, 3500.0), 1.5, 0.015), synth::samplesFor(at), 0.35f);
    return out;
}

} // namespace sfx

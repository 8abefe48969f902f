/*
 * Builds each drum from oscillators, filtered noise and falling levels, and keeps several takes of
 * each for playback. A recipe draws its variations from the Random it is given, and drumSound then
 * sets the take's loudness and fades its end. The DrumKit constructor runs every recipe from one
 * seeded Random in a fixed order, so the same seed gives the same kit and an extra draw in one
 * recipe changes the takes made after it. Playback through DrumKit::sound only looks up finished
 * takes.
 */
#include "content/audio/music/drum_kit.h"

#include "content/audio/synth/envelope.h"
#include "content/audio/synth/filter.h"
#include "content/audio/synth/oscillator.h"
#include "content/audio/synth/pitch.h"

#include <array>
#include <cmath>

namespace music {

namespace {

using synth::Biquad;
using synth::decayLevel;
using synth::Mono;
using synth::Oscillator;
using synth::Wave;

constexpr int versions = 4;
// DrumKit makes only the drums listed here. One left out would have no takes, and DrumKit::sound
// would then index past the end or divide by zero.
constexpr Drum allDrums[] = {Drum::Kick,    Drum::Snare,  Drum::Rim,    Drum::Clap,    Drum::HatClosed,
                             Drum::HatOpen, Drum::Shaker, Drum::TomLow, Drum::TomHigh, Drum::Crash};

Mono kick(synth::Random& random)
{
    Oscillator body(Wave::Sine);
    synth::Noise noise(random.next());
    const double top = random.range(145.0, 158.0);
    return synth::generate(0.45, [&](double t) {
        // The pitch falls from a slightly varied top towards 48, which gives the thump; the noise
        // click fades about a hundred times faster and marks only the attack.
        const double thump = body.next(synth::glide(top, 48.0, 0.09, t)) * decayLevel(t, 0.42);
        const double click = noise.next() * decayLevel(t, 0.004) * 0.3;
        // tanh rounds off the peaks instead of clipping them: a sum of 1 goes in as 1.4 and comes
        // out near 0.89.
        return std::tanh(1.4 * (thump + click));
    });
}

Mono snare(synth::Random& random)
{
    Oscillator low(Wave::Sine), high(Wave::Sine);
    synth::Noise noise(random.next());
    // Takes the low end out of the noise, leaving that range to the two skin tones at 185 and 330.
    Biquad rattle(Biquad::Kind::HighPass, 1200.0, 0.7);
    const double ring = random.range(0.2, 0.24);
    return synth::generate(0.3, [&](double t) {
        const double skin = (low.next(185.0) + 0.5 * high.next(330.0)) * decayLevel(t, 0.12);
        const double wires = rattle.process(noise.next()) * decayLevel(t, ring);
        return 0.5 * skin + 0.8 * wires;
    });
}

Mono rim(synth::Random& random)
{
    Oscillator high(Wave::Sine), low(Wave::Sine);
    synth::Noise noise(random.next());
    Biquad crack(Biquad::Kind::BandPass, 1800.0, 4.0);
    // The tones are the same in every take; only the noise seed differs.
    return synth::generate(0.08, [&](double t) {
        return 0.6 * high.next(1700.0) * decayLevel(t, 0.03) + 0.4 * low.next(820.0) * decayLevel(t, 0.05) +
               1.5 * crack.process(noise.next()) * decayLevel(t, 0.03);
    });
}

Mono clap(synth::Random& random)
{
    // A few hands not quite together, then the room.
    constexpr std::array<double, 3> claps = {0.0, 0.011, 0.022};
    constexpr double tailStart = 0.031;
    synth::Noise noise(random.next());
    Biquad body(Biquad::Kind::BandPass, 1200.0, 1.2);
    return synth::generate(0.28, [&](double t) {
        // Before the tail, the level is the loudest of the claps begun so far, not their sum, so
        // overlapping claps don't pile up. At 0.015 s two have begun, 0.015 and 0.004 s old, and
        // the younger one sets the level. From 0.031 s only the tail counts.
        double level = t >= tailStart ? decayLevel(t - tailStart, 0.14) : 0.0;
        for (double start : claps)
            if (t >= start && t < tailStart)
                level = std::max(level, decayLevel(t - start, 0.01));
        return body.process(noise.next()) * level;
    });
}

// The ring of a cymbal: square waves at unrelated pitches, which together sound
// metallic, with noise for the hiss.
Mono metal(synth::Random& random, double seconds, double cutoff)
{
    constexpr std::array<double, 6> pitches = {263.0, 400.0, 421.0, 474.0, 587.0, 845.0};
    std::vector<Oscillator> squares;
    for (std::size_t i = 0; i < pitches.size(); ++i)
        squares.emplace_back(Wave::Square, random.uniform());
    synth::Noise noise(random.next());
    Biquad bright(Biquad::Kind::HighPass, cutoff, 0.7);
    // Two equal high-pass filters in series cut the low end more steeply than one. Each holds its
    // own state, so a single filter could not be run twice in its place.
    Biquad brighter(Biquad::Kind::HighPass, cutoff, 0.7);
    // Runs 15% past the decay time, so a 0.35 s open hat fills about 0.4 s and has more time to
    // die away.
    return synth::generate(seconds * 1.15, [&](double t) {
        double ring = 0.0;
        for (std::size_t i = 0; i < pitches.size(); ++i)
            ring += squares[i].next(pitches[i] * 1.7);
        const float sound = static_cast<float>(ring / pitches.size() + 0.6 * noise.next());
        return brighter.process(bright.process(sound)) * decayLevel(t, seconds);
    });
}

Mono shaker(synth::Random& random)
{
    synth::Noise noise(random.next());
    Biquad beads(Biquad::Kind::BandPass, random.range(5500.0, 6500.0), 1.0);
    // The short rise softens the start, so the beads swish instead of clicking; the varied filter
    // centre changes the colour of each take.
    return synth::generate(
        0.12, [&](double t) { return beads.process(noise.next()) * synth::riseLevel(t, 0.012) * decayLevel(t, 0.08); });
}

// Both toms share this recipe and differ only in where the pitch starts and ends.
Mono tom(synth::Random& random, double top, double bottom)
{
    Oscillator body(Wave::Sine);
    synth::Noise noise(random.next());
    Biquad skin(Biquad::Kind::LowPass, 1500.0, 0.7);
    return synth::generate(0.5, [&](double t) {
        return body.next(synth::glide(top, bottom, 0.15, t)) * decayLevel(t, 0.45) +
               0.3 * skin.process(noise.next()) * decayLevel(t, 0.03);
    });
}

// How loud each drum sits in the kit against the kick.
float level(Drum drum)
{
    switch (drum) {
    case Drum::Kick:
        return 1.0f;
    case Drum::Snare:
        return 0.7f;
    case Drum::Rim:
        return 0.45f;
    case Drum::Clap:
        return 0.6f;
    case Drum::HatClosed:
        return 0.28f;
    case Drum::HatOpen:
        return 0.25f;
    case Drum::Shaker:
        return 0.22f;
    case Drum::TomLow:
    case Drum::TomHigh:
        return 0.7f;
    case Drum::Crash:
        return 0.3f;
    }
    // Reached only by a value outside the listed drums.
    return 0.5f;
}

Mono unlevelled(Drum drum, synth::Random& random)
{
    switch (drum) {
    case Drum::Kick:
        return kick(random);
    case Drum::Snare:
        return snare(random);
    case Drum::Rim:
        return rim(random);
    case Drum::Clap:
        return clap(random);
    case Drum::HatClosed:
        return metal(random, 0.05, 7000.0);
    case Drum::HatOpen:
        return metal(random, 0.35, 7000.0);
    case Drum::Shaker:
        return shaker(random);
    case Drum::TomLow:
        return tom(random, 140.0, 95.0);
    case Drum::TomHigh:
        return tom(random, 210.0, 150.0);
    case Drum::Crash:
        return metal(random, 1.6, 4500.0);
    }
    return {};
}

} // namespace

Mono drumSound(Drum drum, synth::Random& random)
{
    Mono sound = unlevelled(drum, random);
    // The recipes peak at different heights, so each take is first brought to its drum's level.
    // The fade comes after and takes the last 5 ms down, so a sound cut off while still ringing
    // does not end in a click.
    synth::normalise(sound, level(drum));
    synth::fadeOut(sound, 0.005);
    return sound;
}

float drumPan(Drum drum)
{
    switch (drum) {
    case Drum::HatClosed:
    case Drum::HatOpen:
        return 0.35f;
    case Drum::Shaker:
        return -0.4f;
    case Drum::TomHigh:
        return 0.25f;
    case Drum::TomLow:
        return -0.25f;
    case Drum::Crash:
        return -0.3f;
    case Drum::Rim:
        return 0.1f;
    // Kick, snare and clap stay in the middle.
    default:
        return 0.0f;
    }
}

DrumKit::DrumKit(std::uint64_t seed)
{
    synth::Random random(seed);
    for (Drum drum : allDrums) {
        const auto index = static_cast<std::size_t>(drum);
        // Slots are indexed by the enum's value and grown on demand, so the order of allDrums need
        // not follow the enum's. That order does decide which draws each drum gets.
        if (sounds_.size() <= index)
            sounds_.resize(index + 1);
        for (int v = 0; v < versions; ++v)
            sounds_[index].push_back(drumSound(drum, random));
    }
}

const Mono& DrumKit::sound(Drum drum, std::size_t count) const
{
    const std::vector<Mono>& all = sounds_[static_cast<std::size_t>(drum)];
    // Takes rotate with the count: with four, hits 0 to 5 use 0, 1, 2, 3, 0, 1. The reference
    // points into the kit, so the kit must outlive its use.
    return all[count % all.size()];
}

} // namespace music

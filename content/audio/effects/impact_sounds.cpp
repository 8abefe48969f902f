// Attacks and damage: the explosion, the zap, the shot and the "ouch".
#include "content/audio/effects/recipes.h"

#include "content/audio/synth/envelope.h"
#include "content/audio/synth/filter.h"
#include "content/audio/synth/oscillator.h"
#include "content/audio/synth/pitch.h"
#include "content/audio/synth/reverb.h"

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

// The explosion's low pass follows its glide in steps of this many samples, so new coefficients
// are not worked out for every one.
constexpr std::size_t retuneEvery = 32;

} // namespace

Mono explosion(synth::Random& random)
{
    // A toy boom: noise whose low pass closes as it dies, a falling thump under it,
    // crackles scattered through the first part, and a room to ring in.
    synth::Noise noise(random.next());
    // The crackles draw from a generator of their own while the samples are being made.
    synth::Random crackles = random.fork(1);
    Biquad rumble(Biquad::Kind::LowPass, 5000.0, 0.9);
    Biquad sparks(Biquad::Kind::BandPass, 3000.0, 2.0);
    Oscillator thump(Wave::Sine);
    std::size_t index = 0;
    Mono out = synth::generate(1.5, [&](double t) {
        // The index starts at 0, so the first sample already sets the filter from the glide.
        if (index++ % retuneEvery == 0)
            rumble.set(glide(5000.0, 180.0, 0.9, t), 0.9);
        const double body = rumble.process(noise.next()) * riseLevel(t, 0.004) * decayLevel(t, 1.3);
        const double boom = thump.next(glide(95.0, 32.0, 0.35, t)) * riseLevel(t, 0.003) * decayLevel(t, 0.6);
        // In the first 0.7 s a few samples in a thousand carry a lone impulse of up to 8 either
        // way, the rest zero. It has to be this large because the band pass spreads a single
        // sample into a short, much quieter ring. Later the time test fails first and nothing more
        // is drawn.
        const float spark = t < 0.7 && crackles.chance(0.003) ? crackles.bipolar() * 8.0f : 0.0f;
        const double crackle = sparks.process(spark) * decayLevel(t, 0.9);
        // The three layers can add up to more than 1; tanh bends such peaks smoothly and keeps the
        // result between -1 and 1.
        return std::tanh(1.6 * (0.9 * body + 0.9 * boom + 0.6 * crackle));
    });
    const synth::Stereo room = synth::roomSound(out, {0.7f, 0.5f}, 0.4);
    // The sample takes the room's length before the room is added, so the loop can index both
    // alike. Left and right are folded into the one channel.
    out.resize(room.size());
    for (std::size_t i = 0; i < room.size(); ++i)
        out[i] += 0.2f * (room.left[i] + room.right[i]);
    // Faded only after the room is mixed in, so that the ringing tail fades too.
    synth::fadeOut(out, 0.3);
    return out;
}

Mono zap(synth::Random& random)
{
    // Drawn before the noise seed; swapping the two draws would change the sound of every version.
    const double top = random.range(2100.0, 2600.0);
    Oscillator saw(Wave::Saw), ring(Wave::Square);
    synth::Noise noise(random.next());
    Biquad tone(Biquad::Kind::LowPass, 7000.0, 0.8);
    return synth::generate(0.32, [&](double t) {
        const double hz = glide(top, 160.0, 0.26, t);
        // The 55 Hz square switches the saw's gain between about 0.2 and 1, which gives the
        // rattle.
        const double buzzing = saw.next(hz) * (0.6 + 0.4 * ring.next(55.0));
        // The noise dies far sooner than the buzz, 0.05 against 0.35, so it colours just the
        // start.
        const double fizz = 0.25 * noise.next() * decayLevel(t, 0.05);
        return tone.process(static_cast<float>(buzzing + fizz)) * riseLevel(t, 0.003) * decayLevel(t, 0.35);
    });
}

Mono shoot(synth::Random& random)
{
    // "Pew".
    const double top = random.range(1550.0, 1850.0);
    Oscillator square(Wave::Square), under(Wave::Sine);
    Biquad soft(Biquad::Kind::LowPass, 5000.0, 0.7);
    return synth::generate(0.2, [&](double t) {
        const double hz = glide(top, 280.0, 0.16, t);
        // The sine runs an octave below the square, from 850 Hz when the top is 1700, and bypasses
        // the low pass.
        return (soft.process(square.next(hz)) + 0.3 * under.next(hz / 2.0)) * riseLevel(t, 0.002) * decayLevel(t, 0.22);
    });
}

Mono hurt(synth::Random& random)
{
    // A wobbling drop, "bwoing", more surprised than pained.
    const synth::Adsr envelope{0.005, 0.1, 0.8, 0.1};
    // The same value must go to length() and at(), or the envelope would not match the sample's
    // length.
    constexpr double held = 0.24;
    const synth::Vibrato wobble{14.0, 1.2, 0.0, 0.02};
    const double top = random.range(520.0, 600.0);
    Oscillator pulse(Wave::Pulse, 0.0, 0.35), body(Wave::Sine);
    Biquad soft(Biquad::Kind::LowPass, 2200.0, 1.5);
    return synth::generate(envelope.length(held), [&](double t) {
        // Both oscillators take this one pitch, so the wobble moves them together.
        const double hz = glide(top, 170.0, 0.26, t) * wobble.factor(t);
        return envelope.at(t, held) * (0.7 * soft.process(pulse.next(hz)) + 0.5 * body.next(hz));
    });
}

} // namespace sfx

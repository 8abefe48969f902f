// Instruments made of oscillators through filters, shaped by envelopes.
#include "content/audio/music/voices.h"

#include "content/audio/synth/envelope.h"
#include "content/audio/synth/filter.h"
#include "content/audio/synth/oscillator.h"
#include "content/audio/synth/pitch.h"

#include <algorithm>
#include <cmath>

namespace music {

namespace {

using synth::Adsr;
using synth::Biquad;
using synth::Mono;
using synth::Oscillator;
using synth::Wave;

// Filters that sweep are re-tuned every few samples rather than every one: the
// ear cannot tell, and the tuning is the costly part.
constexpr std::size_t retuneEvery = 32;

// A low pass whose cutoff moves during a note. It counts the samples it has processed, so each
// note needs its own instance.
class SweptLowPass {
public:
    SweptLowPass(double hz, double q) : filter_(Biquad::Kind::LowPass, hz, q), q_(q) {}

    // `cutoff()` is asked for the cutoff only when the filter is re-tuned.
    template <class Cutoff> float process(float x, Cutoff&& cutoff)
    {
        // The count starts at zero, so the first sample already re-tunes and the constructor's
        // cutoff is replaced before any sound passes. The next re-tunings fall on samples 32, 64
        // and so on.
        if (count_++ % retuneEvery == 0)
            filter_.set(cutoff(), q_);
        return filter_.process(x);
    }

private:
    Biquad filter_;
    // Kept because set() needs the resonance again at each re-tuning.
    double q_;
    std::size_t count_ = 0;
};

// Runs `sample(time)` for the whole note and shapes it with `envelope`.
template <class Sample> Mono shaped(const NoteSound& note, const Adsr& envelope, Sample&& sample)
{
    // The envelope moves on one step per call, so it stays in time only if the lambda below runs
    // once per sample, in order.
    synth::AdsrRun level(envelope, note.held);
    return synth::generate(envelope.length(note.held),
                           [&](double t) { return sample(t) * level.next() * note.velocity; });
}

} // namespace

Mono flute(const NoteSound& note, synth::Random& random)
{
    const Adsr envelope{0.06, 0.2, 0.8, releaseSeconds(Voice::Flute)};
    const synth::Vibrato vibrato{5.0, 0.12, 0.2, 0.3};
    Oscillator tone(Wave::Sine), second(Wave::Sine);
    // One draw seeds a separate noise stream, so a longer note uses more noise without shifting
    // what later notes draw from the shared generator.
    synth::Noise noise(random.next());
    Biquad breath(Biquad::Kind::BandPass, note.hz * 2.0, 2.0);
    return shaped(note, envelope, [&](double t) {
        const double hz = note.hz * vibrato.factor(t);
        // Falls from 1 to a floor of 0.25: at 0.04 s decayLevel is 0.1, giving 0.25 + 0.075 =
        // 0.325.
        const double chiff = 0.25 + 0.75 * synth::decayLevel(t, 0.12); // breath is strongest at the start
        // The second sine takes its pitch from the same wavering hz, so it stays exactly an octave
        // above the first.
        return tone.next(hz) + 0.15 * second.next(hz * 2.0) + 0.3 * chiff * breath.process(noise.next());
    });
}

Mono squareLead(const NoteSound& note, synth::Random& random)
{
    const Adsr envelope{0.008, 0.15, 0.7, releaseSeconds(Voice::SquareLead)};
    const synth::Vibrato vibrato{5.5, 0.15, 0.18, 0.15};
    // A random starting phase keeps repeated notes from beginning with an identical waveform.
    Oscillator tone(Wave::Pulse, random.uniform(), 0.3);
    SweptLowPass filter(3000.0, 1.1);
    return shaped(note, envelope, [&](double t) {
        // Velocity brightens the tone as well as raising its level: at 0.8 the cutoff starts at
        // 1400 + 2880 = 4280 Hz and is down to about 1403 Hz after 0.35 s.
        const auto cutoff = [&] { return 1400.0 + 3600.0 * note.velocity * synth::decayLevel(t, 0.35); };
        return 0.6 * filter.process(tone.next(note.hz * vibrato.factor(t)), cutoff);
    });
}

Mono brass(const NoteSound& note, synth::Random& random)
{
    const Adsr envelope{0.03, 0.25, 0.8, releaseSeconds(Voice::Brass)};
    const synth::Vibrato vibrato{5.0, 0.1, 0.25, 0.2};
    // The two draws happen in the order written; swapping them would change the rendered samples
    // for the same seed.
    Oscillator low(Wave::Saw, random.uniform()), high(Wave::Saw, random.uniform());
    SweptLowPass filter(800.0, 0.9);
    // Ratios around 1, not frequencies, so the detuning follows the glide and vibrato applied to
    // hz below.
    const double flat = synth::shifted(1.0, -0.05), sharp = synth::shifted(1.0, 0.05);
    return shaped(note, envelope, [&](double t) {
        // A player's lips find the note from a little below it, and the tone opens
        // up as the breath arrives.
        const double hz = note.hz * vibrato.factor(t) * synth::glide(0.97, 1.0, 0.04, t);
        // For a velocity of 0.8 this opens from 700 Hz to about 2749 Hz at 0.05 s, then settles
        // towards 700 + 2560 * 0.6 = 2236 Hz.
        const auto cutoff = [&] {
            return 700.0 + 3200.0 * note.velocity * std::min(1.0, t / 0.05) * (0.6 + 0.4 * synth::decayLevel(t, 0.5));
        };
        const float tone = 0.5f * (low.next(hz * flat) + high.next(hz * sharp));
        return 0.7 * filter.process(tone, cutoff);
    });
}

Mono pad(const NoteSound& note, synth::Random& random)
{
    // The slow attack means a short note never reaches full level: held for 0.25 s, it starts its
    // release from about 0.25 / 0.35 = 0.71.
    const Adsr envelope{0.35, 0.6, 0.75, releaseSeconds(Voice::Pad)};
    Oscillator a(Wave::Saw, random.uniform()), b(Wave::Saw, random.uniform()), c(Wave::Saw, random.uniform());
    // The cutoff follows the pitch up to 440 Hz, where five times the note meets the 2200 Hz
    // limit. It stays fixed during the note, so a plain Biquad is enough.
    Biquad filter(Biquad::Kind::LowPass, std::min(note.hz * 5.0, 2200.0), 0.7);
    const double flat = synth::shifted(note.hz, -0.08), sharp = synth::shifted(note.hz, 0.07);
    return shaped(note, envelope, [&](double) {
        // Three saws can add up to about 3; the factor 0.35 brings the peak back near 1.
        const float sum = a.next(flat) + b.next(note.hz) + c.next(sharp);
        return 0.35 * filter.process(sum);
    });
}

Mono chip(const NoteSound& note, synth::Random& random)
{
    const Adsr envelope{0.002, 0.08, 0.35, releaseSeconds(Voice::Chip)};
    Oscillator tone(Wave::Square, random.uniform());
    Biquad filter(Biquad::Kind::LowPass, 5000.0, 0.7);
    return shaped(note, envelope, [&](double) { return 0.5 * filter.process(tone.next(note.hz)); });
}

Mono synthBass(const NoteSound& note, synth::Random& random)
{
    const Adsr envelope{0.004, 0.2, 0.6, releaseSeconds(Voice::SynthBass)};
    // The sine skips the filter, so the fundamental stays firm while the sweep darkens the saw.
    Oscillator saw(Wave::Saw, random.uniform()), sub(Wave::Sine);
    SweptLowPass filter(1200.0, 1.3);
    return shaped(note, envelope, [&](double t) {
        // At velocity 0.8 this falls from 1420 Hz to about 221 Hz in 0.25 s.
        const auto cutoff = [&] { return 220.0 + 1500.0 * note.velocity * synth::decayLevel(t, 0.25); };
        return 0.55 * filter.process(saw.next(note.hz), cutoff) + 0.5 * sub.next(note.hz);
    });
}

} // namespace music

// Instruments that are struck or plucked: sums of sine partials, each dying away at
// its own speed, the high ones first, as a struck bar or string does.
#include "content/audio/music/voices.h"

#include "content/audio/synth/envelope.h"
#include "content/audio/synth/filter.h"
#include "content/audio/synth/oscillator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace music {

namespace {

using synth::DampedSine;
using synth::Mono;

struct Partial {
    double ratio; // of the note's frequency
    double level;
    double decay; // seconds to -60 dB for a note at the reference pitch
};

constexpr double referenceHz = 440.0;
constexpr double highestPartialHz = 16000.0;
constexpr double shortestDecayScale = 0.35;
constexpr double longestDecayScale = 2.5;
constexpr double inaudible = 1e-5;
constexpr std::size_t pruneEvery = 256;

// Lower notes ring longer, as longer bars and strings do.
double decayScale(double hz)
{
    return std::clamp(std::sqrt(referenceHz / hz), shortestDecayScale, longestDecayScale);
}

// 1 while the key is down, then falling to exactly zero over the release.
double damper(double time, double held, double release)
{
    return time < held ? 1.0 : synth::Adsr{0.0, 0.0, 1.0, release}.at(time, held);
}

Mono partials(const NoteSound& note, const std::vector<Partial>& list, double release)
{
    std::vector<DampedSine> sines;
    const double scale = decayScale(note.hz);
    for (const Partial& p : list)
        if (p.ratio * note.hz < highestPartialHz)
            sines.emplace_back(p.ratio * note.hz, p.level, p.decay * scale);
    Mono out(synth::samplesFor(note.held + release));
    const std::size_t heldSamples = synth::samplesFor(note.held);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % pruneEvery == 0) // partials that have died away cost time and add nothing
            sines.erase(
                std::remove_if(sines.begin(), sines.end(), [](const DampedSine& s) { return s.level() < inaudible; }),
                sines.end());
        if (sines.empty())
            break;
        double sum = 0.0;
        for (DampedSine& sine : sines)
            sum += sine.next();
        const double damping = i < heldSamples ? 1.0 : damper(synth::secondsOf(i), note.held, release);
        out[i] = static_cast<float>(sum * damping * note.velocity);
    }
    return out;
}

// The thud of a hammer or a fingertip: a few milliseconds of soft noise.
void addStrike(Mono& out, double cutoff, double seconds, float level, synth::Random& random)
{
    synth::Noise noise(random.next());
    synth::Biquad tone(synth::Biquad::Kind::LowPass, cutoff, 0.7);
    const std::size_t count = std::min(out.size(), synth::samplesFor(seconds));
    for (std::size_t i = 0; i < count; ++i) {
        const auto fading = static_cast<float>(synth::decayLevel(synth::secondsOf(i), seconds));
        out[i] += tone.process(noise.next()) * level * fading;
    }
}

} // namespace

Mono pluck(const NoteSound& note, synth::Random& random)
{
    // A string plucked near its end: many partials, falling off gently, softer
    // plucks darker.
    std::vector<Partial> list;
    const double brightness = 0.45 + 0.35 * note.velocity;
    constexpr int count = 10;
    for (int k = 1; k <= count; ++k)
        list.push_back({static_cast<double>(k), std::pow(brightness, k - 1) / k, 1.6 / std::pow(k, 0.7)});
    Mono out = partials(note, list, releaseSeconds(Voice::Pluck));
    addStrike(out, note.hz * 4.0, 0.006, 0.25f * note.velocity, random);
    return out;
}

Mono mallet(const NoteSound& note, synth::Random& random)
{
    // A tuned wooden bar: the strong fundamental, the bar's high partial near four
    // times it and a faint knock high above.
    const std::vector<Partial> list = {{1.0, 1.0, 1.1}, {3.93, 0.3, 0.16}, {9.2, 0.07, 0.05}, {2.0, 0.05, 0.4}};
    Mono out = partials(note, list, releaseSeconds(Voice::Mallet));
    addStrike(out, std::min(note.hz * 6.0, 9000.0), 0.004, 0.35f * note.velocity, random);
    return out;
}

Mono musicBox(const NoteSound& note, synth::Random& random)
{
    // A steel tine: long and pure, with a glassy partial that fades quickly.
    const std::vector<Partial> list = {{1.0, 1.0, 2.6}, {2.0, 0.18, 1.3}, {3.0, 0.07, 0.7}, {5.4, 0.09, 0.25}};
    Mono out = partials(note, list, releaseSeconds(Voice::MusicBox));
    addStrike(out, 7000.0, 0.002, 0.12f * note.velocity, random);
    return out;
}

Mono roundBass(const NoteSound& note, synth::Random& random)
{
    // A plucked double bass: round, with a thump at the start and a slow fade.
    const std::vector<Partial> list = {{1.0, 1.0, 2.2}, {2.0, 0.45, 1.2}, {3.0, 0.18, 0.6}, {4.0, 0.06, 0.3}};
    Mono out = partials(note, list, releaseSeconds(Voice::RoundBass));
    addStrike(out, note.hz * 3.0, 0.012, 0.3f * note.velocity, random);
    return out;
}

Mono organ(const NoteSound& note, synth::Random& random)
{
    // Drawbars: steady harmonics while the key is down, with a short percussive
    // click of the third harmonic, which is what makes organ chords bounce.
    const std::vector<Partial> steady = {{1.0, 0.8, 0.0}, {2.0, 0.55, 0.0}, {4.0, 0.2, 0.0}, {6.0, 0.08, 0.0}};
    const std::vector<Partial> click = {{3.0, 0.5, 0.25}};
    const double release = releaseSeconds(Voice::Organ);
    Mono out = partials(note, steady, release);
    synth::mixInto(out, partials(note, click, release), 0);
    const synth::Adsr attack{0.004, 0.0, 1.0, 0.0};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(std::min(1.0, attack.at(synth::secondsOf(i), 1e9)));
    return out;
}

} // namespace music

// The synthesis pieces: their pitches, shapes and responses, measured.
#include "content/audio/synth/envelope.h"
#include "content/audio/synth/filter.h"
#include "content/audio/synth/loop.h"
#include "content/audio/synth/oscillator.h"
#include "content/audio/synth/random.h"
#include "content/audio/synth/reverb.h"
#include "tests/content_audio/audio_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace synth;

namespace {

constexpr double twoPi = 6.283185307179586;

// The oscillator lives outside the lambda, so its phase runs on from sample to sample; the
// argument generate() passes in is not needed.
Mono sine(double hz, double seconds)
{
    Oscillator oscillator(Wave::Sine);
    return generate(seconds, [&](double) { return oscillator.next(hz); });
}

// Upward zero crossings a second: the pitch of a periodic wave.
double pitchOf(const Mono& samples)
{
    // Counting starts at the second sample and needs a negative one before it, so a wave that
    // begins on zero does not count its own start. A crossing lost at either edge of a one-second
    // buffer lowers the result by one, which is why callers allow 1 Hz.
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
    return crossings / secondsOf(samples.size());
}

// Sums in double so that tens of thousands of float samples add up without visible rounding. The
// buffer must not be empty, as the sum is divided by its size.
double mean(const Mono& samples)
{
    double sum = 0.0;
    for (float s : samples)
        sum += s;
    return sum / static_cast<double>(samples.size());
}

// The amplitude of the component at `hz`, by correlation over the whole buffer.
double amplitudeAt(const Mono& samples, double hz)
{
    // Cosine and sine parts together make the result independent of the component's phase. A sine
    // of amplitude A gives a hypot of A * n / 2 over n samples, hence the factor 2 / n. This is
    // exact when the buffer holds whole cycles, as one second does for a whole number of hertz.
    double re = 0.0, im = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double angle = twoPi * hz * secondsOf(i);
        re += samples[i] * std::cos(angle);
        im += samples[i] * std::sin(angle);
    }
    return 2.0 * std::hypot(re, im) / static_cast<double>(samples.size());
}

// Feeds a sine through the filter and compares output with input level. The filter is called once
// for each sample, in order, so it may keep state between calls.
template <class Filter> float gainAt(Filter&& filter, double hz)
{
    const Mono in = sine(hz, 0.5);
    Mono out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = filter(in[i]);
    // Only the second half is measured, since the first half still holds the filter's response to
    // the sudden start. The same number serves as the window's start and its length.
    const std::size_t settled = in.size() / 2;
    return audiotest::rmsOf(out, settled, settled) / audiotest::rmsOf(in, settled, settled);
}

} // namespace

TEST(Random, SameSeedSameNumbersAndRangesHold)
{
    Random a(99), b(99), c(100);
    std::set<int> seen;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double u = a.uniform();
        EXPECT_EQ(u, b.uniform());
        differs = differs || u != c.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const int n = a.below(6);
        // The result is dropped, but the call keeps b in step with a; without it the two would
        // have drawn different amounts by the next uniform() comparison.
        b.below(6);
        seen.insert(n);
    }
    EXPECT_TRUE(differs);
    // A thousand draws make a missed value practically impossible, and the fixed seed makes the
    // outcome the same on every run. The set also shows that 6 itself is excluded.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // A count of zero has no valid result to pick from, and 0 is the agreed answer.
    EXPECT_EQ(a.below(0), 0);
    EXPECT_EQ(seedFor("puff"), seedFor("puff"));
    EXPECT_NE(seedFor("puff"), seedFor("puff_2"));
}

TEST(Oscillator, EveryWaveSoundsAtItsFrequencyCentredOnZero)
{
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Pulse}) {
        for (double hz : {110.0, 1000.0}) {
            SCOPED_TRACE(testing::Message() << "wave " << static_cast<int>(wave) << " at " << hz << " Hz");
            Oscillator oscillator(wave, 0.25, 0.2);
            const Mono one = generate(1.0, [&](double) { return oscillator.next(hz); });
            // The buffer lasts one second, so the number of crossings is the frequency itself.
            EXPECT_NEAR(pitchOf(one), hz, 1.0);
            EXPECT_NEAR(mean(one), 0.0, 0.01);
            const auto [low, high] = std::minmax_element(one.begin(), one.end());
            // A wave from -1 to 1 spans 2.0; the extra 0.2 leaves room for slight overshoot at the
            // edges.
            EXPECT_LE(*high - *low, 2.2f);
        }
    }
}

TEST(Oscillator, SmoothedEdgesKeepHighNotesFromAliasing)
{
    // A saw at 5 kHz has harmonics past half the sample rate, which a naive saw
    // folds back to frequencies no harmonic has: 45 kHz lands on 900 Hz, 40 kHz on
    // 4.1 kHz. The smoothed saw keeps its real harmonics and all but loses those.
    constexpr double hz = 5000.0;
    // Both saws run at the same pitch for the same time, so their spectra can be compared
    // frequency by frequency.
    Oscillator smooth(Wave::Saw);
    double phase = 0.0;
    const Mono smoothed = generate(1.0, [&](double) { return smooth.next(hz); });
    const Mono naive = generate(1.0, [&](double) {
        // The value is read before the phase moves on, giving a ramp from -1 towards 1 that drops
        // in a single sample when floor() takes off the whole turn. That hard drop is what causes
        // the aliasing.
        const double value = 2.0 * phase - 1.0;
        phase += hz / sampleRate;
        phase -= std::floor(phase);
        return value;
    });
    // At 44.1 kHz the ninth, eighth and seventh harmonics (45, 40 and 35 kHz) fold to 900, 4100
    // and 9100 Hz. None of these is a multiple of 5 kHz, so whatever is found there is aliasing.
    for (double alias : {900.0, 4100.0, 9100.0}) {
        SCOPED_TRACE(alias);
        EXPECT_LT(amplitudeAt(smoothed, alias), 0.1 * amplitudeAt(naive, alias));
    }
    // Guards against passing the alias check by merely being quieter: the fundamental must keep at
    // least nine tenths of its level.
    EXPECT_GT(amplitudeAt(smoothed, hz), 0.9 * amplitudeAt(naive, hz));
}

TEST(DampedSine, FallsSixtyDecibelsOverItsDecayTime)
{
    DampedSine partial(440.0, 1.0, 0.5);
    Mono out(samplesFor(0.6));
    for (float& s : out)
        s = partial.next();
    EXPECT_EQ(out[0], 0.0f);
    // The first crest comes about 0.57 ms in, when the decay has already taken it to roughly
    // 0.992, so the tolerance of 0.01 is just wide enough.
    EXPECT_NEAR(peak(out), 1.0f, 0.01f);
    // Sixty decibels is a factor of 1000, so the amplitude after 0.5 s is 0.001 and its RMS is
    // that over the square root of 2. The window is 441 samples, or 10 ms, in which the tone falls
    // a little further; the tolerance covers this.
    EXPECT_NEAR(audiotest::rmsOf(out, samplesFor(0.5), 441), 0.001f / std::sqrt(2.0f), 0.0002f);
}

TEST(Envelope, RunFollowsTheShapeAndBothEndAtZero)
{
    struct Case {
        Adsr shape;
        double held;
    };
    // The second case lets go after 0.02 s, in the middle of a 0.05 s attack, so the release must
    // start from a level short of the peak. The third has neither attack nor decay.
    for (const Case& c :
         {Case{{0.01, 0.1, 0.6, 0.2}, 0.5}, Case{{0.05, 0.2, 0.3, 0.1}, 0.02}, Case{{0.0, 0.0, 1.0, 0.05}, 0.1}}) {
        SCOPED_TRACE(testing::Message() << "attack " << c.shape.attack << ", held " << c.held);
        AdsrRun run(c.shape, c.held);
        const std::size_t count = samplesFor(c.shape.length(c.held));
        double worst = 0.0;
        for (std::size_t i = 0; i < count; ++i)
            worst = std::max(worst, std::fabs(run.next() - c.shape.at(secondsOf(i), c.held)));
        EXPECT_LT(worst, 2e-3);
        EXPECT_NEAR(c.shape.at(c.shape.length(c.held), c.held), 0.0, 1e-12);
        // One call past the full length must give exactly zero, not a small remainder.
        EXPECT_EQ(run.next(), 0.0);
    }
    const Adsr shape{0.01, 0.1, 0.6, 0.2};
    EXPECT_EQ(shape.at(0.0, 1.0), 0.0);
    EXPECT_NEAR(shape.at(0.01, 1.0), 1.0, 1e-9);
    // At 0.9 s the attack and decay, 0.11 s together, are long over and the hold of 1 s has not
    // ended, so the level rests at 0.6.
    EXPECT_NEAR(shape.at(0.9, 1.0), 0.6, 1e-3);
}

TEST(Filters, PassAndStopWhereTheirKindSays)
{
    struct Case {
        const char* name;
        Biquad::Kind kind;
        double low, centre, high; // test frequencies, Hz
        bool passLow, passCentre, passHigh;
    };
    for (const Case& c : {Case{"low pass", Biquad::Kind::LowPass, 50.0, 1000.0, 15000.0, true, true, false},
                          Case{"high pass", Biquad::Kind::HighPass, 50.0, 1000.0, 15000.0, false, true, true},
                          Case{"band pass", Biquad::Kind::BandPass, 50.0, 1000.0, 15000.0, false, true, false}}) {
        SCOPED_TRACE(c.name);
        // Each cutoff leaves the 1 kHz centre tone in the passband: below 2000 for the low pass,
        // above 500 for the high pass, and right on it for the band pass.
        const double cutoff = c.kind == Biquad::Kind::LowPass    ? 2000.0
                              : c.kind == Biquad::Kind::HighPass ? 500.0
                                                                 : 1000.0;
        const auto gain = [&](double hz) {
            // A new filter for each tone, so that nothing left in its state from the last
            // measurement colours this one.
            Biquad filter(c.kind, cutoff, 0.9);
            return gainAt([&](float x) { return filter.process(x); }, hz);
        };
        // Gains from 0.1 to 0.7 fail either way, so a filter that only half works satisfies
        // neither expectation.
        const auto expectation = [](bool pass, float g) { return pass ? g > 0.7f : g < 0.1f; };
        EXPECT_TRUE(expectation(c.passLow, gain(c.low))) << gain(c.low);
        EXPECT_TRUE(expectation(c.passCentre, gain(c.centre))) << gain(c.centre);
        EXPECT_TRUE(expectation(c.passHigh, gain(c.high))) << gain(c.high);
    }
    OnePole smooth(500.0);
    EXPECT_GT(gainAt([&](float x) { return smooth.lowPass(x); }, 50.0), 0.95f);
    OnePole again(500.0);
    EXPECT_LT(gainAt([&](float x) { return again.lowPass(x); }, 15000.0), 0.05f);
}

TEST(Room, AnswersOnlyAfterItsFirstReflectionAndDiesAway)
{
    Mono click(samplesFor(0.01), 0.0f);
    click[0] = 1.0f;
    const Stereo wet = roomSound(click, {0.8f, 0.4f}, 4.0);
    // The tail's four seconds are added to the input's length. This has to hold before the windows
    // below, which reach up to 4 s, are read.
    ASSERT_EQ(wet.size(), click.size() + samplesFor(4.0));
    // No dry sound: nothing before the shortest comb has gone round once.
    EXPECT_EQ(peak(Mono(wet.left.begin(), wet.left.begin() + 1000)), 0.0f);
    const float early = audiotest::rmsOf(wet.left, samplesFor(0.05), samplesFor(0.2));
    const float late = audiotest::rmsOf(wet.left, samplesFor(3.5), samplesFor(0.5));
    EXPECT_GT(early, 0.0f);
    // A thousandth of the early level is a fall of 60 dB.
    EXPECT_LT(late, early * 0.001f);
    // The two sides must not be copies of each other, or the room would sound mono.
    EXPECT_NE(wet.left, wet.right);
}

TEST(Echo, RepeatsAtItsGapEachQuieterAndAlternatingSides)
{
    Mono click(1, 1.0f);
    const Stereo echoes = pingPongEcho(click, {0.1, 0.5f, 1.0f});
    const std::size_t gap = samplesFor(0.1);
    // The click itself is not in the output, only its repeats.
    EXPECT_EQ(echoes.left[0], 0.0f);
    // Taking the louder side makes the ratio depend on the repeat's level alone and not on which
    // side it lands; the sides are checked separately below.
    const float first = std::max(echoes.left[gap], echoes.right[gap]);
    const float second = std::max(echoes.left[2 * gap], echoes.right[2 * gap]);
    EXPECT_NEAR(second / first, 0.5f, 1e-4f);
    EXPECT_GT(echoes.left[gap], echoes.right[gap]);
    EXPECT_GT(echoes.right[2 * gap], echoes.left[2 * gap]);
}

TEST(Loop, WrappedTailIsOnePeriodOfTheRepeatedSound)
{
    // A decaying tone started once a period, ringing on for three periods: one period
    // with its tail wrapped round must equal a period of the sound repeated for ever,
    // which is the fourth period of four repeats laid end to end.
    constexpr std::size_t period = 1000;
    Mono ring(period * 3);
    // The tone makes 13 whole cycles in a period of 1000 samples, and by the end of the third
    // period it has decayed to about a quarter of a percent.
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i] = static_cast<float>(std::sin(twoPi * 0.013 * i) * std::exp(-0.002 * i));
    Mono wrapped = ring;
    wrapTail(wrapped, period);
    ASSERT_EQ(wrapped.size(), period);
    Mono repeated;
    // Repeats 1, 2 and 3 all sound in the fourth period, so sample i there is ring[2000 + i] +
    // ring[1000 + i] + ring[i]. Repeat 0 has just ended, which is why four repeats are enough.
    for (std::size_t r = 0; r < 4; ++r)
        mixInto(repeated, ring, r * period);
    for (std::size_t i = 0; i < period; ++i)
        ASSERT_NEAR(wrapped[i], repeated[3 * period + i], 1e-5f) << i;
}

TEST(Loop, CircularFilteringRepeatsSeamlessly)
{
    // Noise has no period of its own that could hide a click at the seam, and its fixed seed keeps
    // the input the same on each run.
    Random random(5);
    Mono cycle(4000);
    for (float& s : cycle)
        s = random.bipolar();
    Biquad first(Biquad::Kind::LowPass, 300.0, 2.0);
    const Mono circular = processCircular(cycle, [&](float x) { return first.process(x); });
    // The same filter run over many repeats settles into exactly this period.
    Biquad second(Biquad::Kind::LowPass, 300.0, 2.0);
    Mono settled;
    // One filter runs through all five repeats without a reset. The first four, 16000 samples, let
    // its starting transient die out, and the fifth is the one compared.
    for (int r = 0; r < 5; ++r)
        for (float x : cycle)
            settled.push_back(second.process(x));
    for (std::size_t i = 0; i < cycle.size(); ++i)
        ASSERT_NEAR(circular[i], settled[4 * cycle.size() + i], 1e-4f) << i;
}

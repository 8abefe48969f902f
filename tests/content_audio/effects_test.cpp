// Every sound effect and loop as the tool makes it: the same each time, at its
// level, the right length, and, for loops, without a seam.
#include "content/audio/effects/effect_catalogue.h"
#include "tests/content_audio/audio_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace sfx;

namespace {

constexpr double shortestEffect = 0.02, longestEffect = 3.0; // seconds
constexpr double shortestLoop = 0.5, longestLoop = 4.0;
constexpr float audible = 0.1f;
// Slack for rounding when a sound is scaled right up to its limit.
constexpr float levelMargin = 1e-3f;

} // namespace

TEST(Effects, EveryVersionIsRepeatableShortAtItsLevelAndStartsAndEndsAtZero)
{
    for (const OneShot& effect : oneShots()) {
        for (int v = 0; v < effect.versions; ++v) {
            SCOPED_TRACE(sampleName(effect.name, v));
            const synth::Mono sound = renderOneShot(effect, v);
            // A second render must match sample for sample, so random numbers have to be seeded
            // alike and nothing may carry over from the first call.
            EXPECT_EQ(sound, renderOneShot(effect, v));
            const double seconds = synth::secondsOf(sound.size());
            EXPECT_GE(seconds, shortestEffect);
            EXPECT_LE(seconds, longestEffect);
            EXPECT_LE(synth::peak(sound), effectPeak + levelMargin);
            EXPECT_GT(synth::peak(sound), audible);
            // Peak and RMS are both ceilings: a sharp click can reach the peak with a low RMS, so
            // the only floor is the audible peak above.
            EXPECT_LE(audiotest::rmsOf(sound, 0, sound.size()), effectRms + levelMargin);
            // Exact zeros, so that neither the start nor the end makes a click.
            EXPECT_EQ(sound.front(), 0.0f);
            EXPECT_EQ(sound.back(), 0.0f);
        }
    }
}

TEST(Effects, VersionsOfAnEffectDiffer)
{
    for (const OneShot& effect : oneShots()) {
        // The set drops equal renders, so three versions of which two are the same would give a
        // size of 2 and fail.
        std::set<synth::Mono> versions;
        for (int v = 0; v < effect.versions; ++v)
            versions.insert(renderOneShot(effect, v));
        EXPECT_EQ(static_cast<int>(versions.size()), effect.versions) << effect.name;
    }
}

TEST(Effects, LoopsPlayRoundWithoutASeam)
{
    for (const LoopSound& loop : loopSounds()) {
        SCOPED_TRACE(loop.name);
        const synth::Mono sound = renderLoop(loop);
        EXPECT_EQ(sound, renderLoop(loop));
        const double seconds = synth::secondsOf(sound.size());
        EXPECT_GE(seconds, shortestLoop);
        EXPECT_LE(seconds, longestLoop);
        EXPECT_LE(synth::peak(sound), effectPeak + levelMargin);
        EXPECT_GT(synth::peak(sound), audible);
        // Going round from the end to the start is no bigger a jump than any the loop
        // makes inside itself, the loop keeps to its own period across the seam, and
        // the level carries on: no fade, no gap.
        EXPECT_LE(audiotest::seamStep(sound), audiotest::largestStep(sound));
        const audiotest::PeriodCheck period = audiotest::periodAcrossSeam(sound);
        // The limit grows with the loop's own roughness: if pairs elsewhere differ by up to 0.04,
        // the seam may reach 1.25 * 0.04 + 0.01 = 0.06. At 44100 Hz the shortest allowed loop has
        // 22050 samples, enough for periodAcrossSeam to measure it rather than return zeros.
        EXPECT_LE(period.seam, 1.25f * period.elsewhere + 0.01f) << "period " << period.period;
        const std::size_t edge = synth::samplesFor(0.02);
        const float start = audiotest::rmsOf(sound, 0, edge);
        const float end = audiotest::rmsOf(sound, sound.size() - edge, edge);
        // Together the two checks keep the ends within a factor of two of each other: with an end
        // level of 0.3 the start must lie between 0.15 and 0.6. Being strict, they also fail when
        // both ends are silent.
        EXPECT_GT(start, 0.5f * end);
        EXPECT_GT(end, 0.5f * start);
    }
}

TEST(Effects, ListNamesEveryVersionAndTheNamesTheGamePlays)
{
    const std::vector<synth::EffectListing> listed = effectListings();
    std::set<std::string> names;
    for (const synth::EffectListing& effect : listed) {
        // insert reports false for a name already in the set. The loops below go into the same
        // set, so a loop may not share a name with an effect either.
        EXPECT_TRUE(names.insert(effect.name).second) << effect.name << " is listed twice";
        EXPECT_FALSE(effect.samples.empty()) << effect.name;
        for (const synth::SampleListing& sample : effect.samples) {
            EXPECT_GT(sample.volume, 0.0);
            EXPECT_LE(sample.volume, 1.0);
        }
    }
    for (const char* needed :
         {"puff", "yumyum", "levelcomplete", "clock", "buzz", "click", "scream", "womanscream", "cat"})
        EXPECT_EQ(names.count(needed), 1u) << needed;
    for (const synth::LoopListing& loop : loopListings()) {
        EXPECT_TRUE(names.insert(loop.name).second) << loop.name << " is listed twice";
        EXPECT_GE(loop.slots, 1);
    }
    // Version 0 keeps the bare name and later ones add their index plus one, so index 2 becomes
    // puff_3.
    EXPECT_EQ(sampleName("puff", 0), "puff");
    EXPECT_EQ(sampleName("puff", 2), "puff_3");
}

TEST(Effects, SilenceIsSilent)
{
    const synth::Mono quiet = silence();
    EXPECT_FALSE(quiet.empty());
    EXPECT_EQ(synth::peak(quiet), 0.0f);
}

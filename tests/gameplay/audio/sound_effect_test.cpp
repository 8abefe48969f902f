// One-shot effects: which requests are loud enough, which sample a request gets, and
// when a playing sample is restarted.
#include "gameplay/audio/sound_effect.h"

#include "gameplay/audio/sound_sample.h"
#include "tests/gameplay/audio/audio_fixture.h"

#include <SDL_mixer.h>

#include <cmath>

namespace {

// A mixer effect is dropped when its channel stops, so it shows whether a sample restarted.
void silentEffect(int, void*, int, void*)
{
}

class SoundEffectTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        writeSound("s.wav");
    }

    // Builds the effect without a bank or XML. All its samples load the same file, so only their
    // loudness tells them apart.
    std::unique_ptr<SoundEffect> effect(int sampleCount, float baseVolume = 1.0f)
    {
        auto sound = std::make_unique<SoundEffect>("test");
        for (int i = 0; i < sampleCount; ++i)
            sound->addSample(std::make_unique<SoundSample>(folder(), "s", baseVolume, master_));
        return sound;
    }

    // Marks the sample's channel, so that restarting it shows.
    static void mark(SoundSample& sample)
    {
        // Registering gives 0 on failure, for instance when the sample has no channel, so the
        // sample must already be playing.
        ASSERT_NE(Mix_RegisterEffect(sample.getChannel(), &silentEffect, nullptr, nullptr), 0);
    }
    // Unregistering gives 0 when the effect is no longer on the channel, which means the channel
    // was stopped or restarted since mark(). When the mark is still there this call removes it, so
    // mark again before the next check.
    static bool wasRestarted(SoundSample& sample)
    {
        return Mix_UnregisterEffect(sample.getChannel(), &silentEffect) == 0;
    }

    // The master volume given to the samples; a test that needs another value sets it before
    // calling effect().
    double master_ = 1.0;
};

TEST_F(SoundEffectTest, RequestsBelowTheThresholdPlayNothing)
{
    struct Case {
        float volume;
        float pan;
        bool plays;
    };
    // The threshold is 0.05 and includes that value. Full pan to either side halves the request:
    // 0.1 counts as 0.05 and plays, 0.09 counts as 0.045 and does not. A pan of 3 is not cut back
    // to 1, or 0.1 would still reach 0.05 and play. NaN and infinity play nothing, but a huge
    // finite volume does.
    const Case cases[] = {
        {0.04f, 0.0f, false}, {0.05f, 0.0f, true},     {0.1f, 1.0f, true},     {0.1f, -1.0f, true},
        {0.09f, 1.0f, false}, {0.1f, 3.0f, false},     {-1.0f, 0.0f, false},   {NAN, 0.0f, false},
        {1.0f, NAN, false},   {INFINITY, 0.0f, false}, {1e30f, -1e30f, false}, {1e30f, 0.0f, true},
    };
    auto sound = effect(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
        sound->play(c.volume, c.pan);
        EXPECT_EQ(sound->isPlaying(), c.plays);
        // Without this a sample still playing from one case would make the next look as if it had
        // played.
        sound->stopAllSamples();
        EXPECT_FALSE(sound->isPlaying());
    }
}

TEST_F(SoundEffectTest, AOneSampleEffectRestartsOnlyForALouderRequest)
{
    auto sound = effect(1);
    SoundSample& sample = sound->getSample(0);
    sound->play(0.5f, 0.0f);
    ASSERT_TRUE(sound->isPlaying());
    mark(sample);

    sound->play(0.5f, 0.0f); // equal
    sound->play(1.0f, 1.0f); // equal: panned to one side it counts at half
    sound->play(0.3f, 0.0f); // quieter
    EXPECT_FALSE(wasRestarted(sample));
    EXPECT_FLOAT_EQ(sample.loudness(), 0.5f);

    // The check above took the mark off, so it has to be set again.
    mark(sample);
    sound->play(0.8f, 0.0f);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(wasRestarted(sample));
    // 0.8 x 128 is 102.4, which the mixer gets as 102.
    EXPECT_EQ(Mix_Volume(sample.getChannel(), -1), static_cast<int>(0.8f * MIX_MAX_VOLUME));
}

TEST_F(SoundEffectTest, AFreeSampleComesFirstThenTheQuietestIsRestarted)
{
    auto sound = effect(2);
    sound->play(0.5f, 0.0f);
    sound->play(0.3f, 0.0f);
    ASSERT_TRUE(sound->getSample(0).isPlaying());
    ASSERT_TRUE(sound->getSample(1).isPlaying());
    // Which of the two free samples is taken first is left open, so the test finds the quieter one
    // by its loudness.
    const int quiet = sound->getSample(0).loudness() < sound->getSample(1).loudness() ? 0 : 1;
    const int loud = 1 - quiet;
    EXPECT_FLOAT_EQ(sound->getSample(quiet).loudness(), 0.3f);

    // Both samples are busy, and 0.4 is louder than the quietest at 0.3, so that one is restarted
    // and the one at 0.5 is left alone.
    sound->play(0.4f, 0.0f);
    EXPECT_FLOAT_EQ(sound->getSample(quiet).loudness(), 0.4f);
    EXPECT_FLOAT_EQ(sound->getSample(loud).loudness(), 0.5f);

    // 0.35 is below both 0.4 and 0.5, so the request is dropped.
    sound->play(0.35f, 0.0f);
    EXPECT_FLOAT_EQ(sound->getSample(quiet).loudness(), 0.4f);
    EXPECT_FLOAT_EQ(sound->getSample(loud).loudness(), 0.5f);
}

// base x volume x master x 100, truncated: 99.9 gives 99, never 100.
TEST_F(SoundEffectTest, TheMixerVolumeIsTheTruncatedProductOfTheThreeVolumes)
{
    struct Case {
        float base;
        float volume;
        double master;
        int percent;
    };
    // For example 0.5 x 0.8 x 0.5 x 100 gives 20. The last row asks for volume 7 and must still
    // end at 100.
    const Case cases[] = {{1.0f, 0.999f, 1.0, 99},
                          {0.5f, 0.8f, 0.5, 20},
                          {1.0f, 1.0f, 0.0, 0},
                          {0.0f, 1.0f, 1.0, 0},
                          {1.0f, 7.0f, 1.0, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " x " << c.volume << " x " << c.master);
        master_ = c.master;
        auto sound = effect(1, c.base);
        sound->play(c.volume, 0.0f);
        SoundSample& sample = sound->getSample(0);
        // The rows with a master or base volume of 0 must get a channel too: the threshold looks
        // at the request alone, not at the product.
        ASSERT_GE(sample.getChannel(), 0);
        // The percentage is scaled to the mixer's range and truncated again: 99 gives 126.72, so
        // 126 of 128.
        EXPECT_EQ(Mix_Volume(sample.getChannel(), -1), static_cast<int>(c.percent / 100.0f * MIX_MAX_VOLUME));
    }
}

TEST_F(SoundEffectTest, AnEffectWithoutSamplesPlaysNothing)
{
    auto sound = effect(0);
    sound->play(1.0f, 0.0f);
    EXPECT_FALSE(sound->isPlaying());
    sound->stopAllSamples();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

} // namespace

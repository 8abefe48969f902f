// The WAV and Ogg Vorbis writers, read back by a strict header check and by the
// Vorbis decoder.
#include "content/audio/files/ogg_file.h"
#include "content/audio/files/wav_file.h"
#include "tests/content_audio/audio_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace synth;
using audiotest::decodeOgg;
using audiotest::readWav;

namespace {

constexpr double twoPi = 6.283185307179586;

// Each angle is worked out from the index instead of being added up, so long tones do not drift.
// The first sample is 0, and a count of 0 gives an empty tone.
Mono tone(double hz, std::size_t count, double level, int rate = sampleRate)
{
    Mono out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<float>(level * std::sin(twoPi * hz * static_cast<double>(i) / rate));
    return out;
}

} // namespace

TEST(WavFile, HeaderDescribesTheSamplesForEveryLayout)
{
    struct Case {
        int channels;
        int rate;
        std::size_t frames;
    };
    // The last case has no frames at all: the file is then only its 44-byte header, with a RIFF
    // size of 36 and a data size of 0, and must still pass readWav.
    for (const Case& c : {Case{1, 44100, 441}, Case{1, 22050, 1}, Case{2, 44100, 100}, Case{2, 22050, 0}}) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.rate << " Hz, " << c.frames << " frames");
        const Mono left = tone(440.0, c.frames, 0.5, c.rate);
        // The right side has its own pitch and level, so swapped channels would show up when the
        // left one is compared below.
        const Stereo both{left, tone(660.0, c.frames, 0.25, c.rate)};
        const Bytes bytes = c.channels == 1 ? encodeWav(left, c.rate) : encodeWav(both, c.rate);
        const audiotest::WavFile wav = readWav(bytes);
        ASSERT_EQ(wav.problem, "");
        EXPECT_EQ(wav.channels, c.channels);
        EXPECT_EQ(wav.rate, c.rate);
        // Samples are interleaved, so 100 stereo frames give 200 values and the left side sits at
        // every second index.
        ASSERT_EQ(wav.samples.size(), c.frames * c.channels);
        for (std::size_t i = 0; i < c.frames; ++i)
            ASSERT_EQ(wav.samples[i * c.channels], toPcm16(left[i])) << "frame " << i;
    }
}

TEST(WavFile, SamplesRoundToTheNearestStepAndHoldAtFullScale)
{
    struct Case {
        float sample;
        std::int16_t pcm;
    };
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // The scale is 32767 both ways: 0.5 gives 16383.5, which rounds away from zero to 16384, and
    // -1 gives -32767, not -32768. Values beyond full scale stop at the limit, and a NaN becomes
    // 0.
    for (const Case& c : {Case{0.0f, 0}, Case{1.0f, 32767}, Case{-1.0f, -32767}, Case{0.5f, 16384}, Case{-0.5f, -16384},
                          Case{1.5f, 32767}, Case{-7.0f, -32767}, Case{1e-6f, 0}, Case{notANumber, 0}}) {
        SCOPED_TRACE(c.sample);
        EXPECT_EQ(toPcm16(c.sample), c.pcm);
    }
}

TEST(OggFile, DecodesToExactlyTheSamplesGivenAtTheirRate)
{
    // An odd length, so the last block is a part one and the stream's end position
    // has to trim it.
    constexpr std::size_t frames = 44100 + 777;
    const Stereo music{tone(440.0, frames, 0.5), tone(550.0, frames, 0.3)};
    const std::optional<Bytes> bytes = encodeOggVorbis(music, {0.4f, 7, "test"});
    ASSERT_TRUE(bytes);
    const audiotest::OggFile ogg = decodeOgg(*bytes);
    ASSERT_EQ(ogg.problem, "");
    EXPECT_EQ(ogg.channels, 2);
    EXPECT_EQ(ogg.rate, 44100);
    // Must stop the test on failure, because the loop below indexes the decoded audio by this
    // count.
    ASSERT_EQ(ogg.frames, frames);
    // Lossy, but close to the tone away from the very edges, and the channels stay apart.
    float worst = 0.0f;
    // Leaves out 2048 frames at each end, so indices 2048 to 42828 are compared.
    for (std::size_t i = 2048; i + 2048 < frames; ++i) {
        worst = std::max(worst, std::fabs(ogg.audio.left[i] - music.left[i]));
        worst = std::max(worst, std::fabs(ogg.audio.right[i] - music.right[i]));
    }
    // The two tones differ in pitch and level, so swapped or blended channels would miss by far
    // more than this.
    EXPECT_LT(worst, 0.02f);
}

TEST(OggFile, SameSamplesGiveTheSameBytes)
{
    const Stereo music{tone(300.0, 20000, 0.5), tone(301.0, 20000, 0.5)};
    const OggSettings settings{0.4f, 42, "same"};
    EXPECT_EQ(encodeOggVorbis(music, settings), encodeOggVorbis(music, settings));
    // An Ogg stream's serial number is written in each page header, so changing it alone must
    // change the bytes.
    const std::optional<Bytes> otherSerial = encodeOggVorbis(music, {0.4f, 43, "same"});
    EXPECT_NE(encodeOggVorbis(music, settings), otherSerial);
}

TEST(OggFile, RefusedSettingsGiveNoFile)
{
    const Stereo music{tone(300.0, 1000, 0.5), tone(300.0, 1000, 0.5)};
    // A refusal comes back as an empty optional, not as a partly written file.
    EXPECT_FALSE(encodeOggVorbis(music, {0.4f, 1, ""}, 0));
    EXPECT_FALSE(encodeOggVorbis(music, {0.4f, 1, ""}, 1000000)); // beyond every mode the encoder has
}

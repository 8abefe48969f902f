// Every piece as the tool renders it, one test per piece: its length, its level,
// and the loop's seam.
#include "content/audio/music/score_render.h"
#include "content/audio/music/songs.h"
#include "tests/content_audio/audio_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace music;

namespace {

constexpr double shortestSong = 60.0, longestSong = 120.0; // seconds
constexpr double shortestLoop = 15.0, longestLoop = 60.0;
constexpr float quietestBar = 0.1f; // against the median bar

class PieceTest : public testing::TestWithParam<std::size_t> {
protected:
    const SongPlan& plan() const { return songPlans()[GetParam()]; }
};

std::size_t barSamples(const SongPlan& plan)
{
    return synth::samplesFor(4.0 * 60.0 / plan.tempo);
}

} // namespace

TEST_P(PieceTest, LastsItsBarsAndPeaksBelowFullScale)
{
    const synth::Stereo audio = renderSong(plan());
    const double seconds = synth::secondsOf(audio.size());
    const double bars = barCount(plan()) * 4.0 * 60.0 / plan().tempo;
    if (plan().loops) {
        EXPECT_EQ(audio.size(), synth::samplesFor(bars)) << "a loop is exactly its bars long";
        EXPECT_GE(seconds, shortestLoop);
        EXPECT_LE(seconds, longestLoop);
    } else {
        EXPECT_GT(seconds, bars) << "a song rings out after its last bar";
        EXPECT_GE(seconds, shortestSong);
        EXPECT_LE(seconds, longestSong);
        EXPECT_EQ(audio.left.front(), 0.0f);
        EXPECT_EQ(audio.left.back(), 0.0f);
        EXPECT_EQ(audio.right.back(), 0.0f);
    }
    EXPECT_NEAR(synth::peak(audio), musicPeak, 1e-4f);
    // Every bar has music in it: no silent stretch, no bar drowned out by the rest.
    const std::size_t bar = barSamples(plan());
    std::vector<float> levels;
    for (std::size_t at = 0; at + bar <= synth::samplesFor(bars); at += bar)
        levels.push_back(audiotest::rmsOf(audio.left, at, bar));
    std::vector<float> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const float median = sorted[sorted.size() / 2];
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_GT(levels[i], quietestBar * median) << "bar " << i;
}

TEST(MenuLoop, GoesRoundAsSmoothlyAsItMovesFromBarToBar)
{
    const auto loop = std::find_if(songPlans().begin(), songPlans().end(), [](const SongPlan& p) { return p.loops; });
    ASSERT_NE(loop, songPlans().end());
    const synth::Stereo audio = renderSong(*loop);
    const std::size_t bar = barSamples(*loop);
    const std::size_t edge = synth::samplesFor(0.1);
    for (const synth::Mono* channel : {&audio.left, &audio.right}) {
        // Every bar line has the same kinds of notes starting on it as the loop
        // point has; the loop point must be no rougher than the roughest of them,
        // and the level must carry over it as it does over them.
        float roughest = 0.0f, widestSwing = 1.0f;
        for (std::size_t at = bar; at + bar <= channel->size(); at += bar) {
            roughest = std::max(roughest, std::fabs((*channel)[at] - (*channel)[at - 1]));
            const float swing = audiotest::rmsOf(*channel, at, edge) / audiotest::rmsOf(*channel, at - edge, edge);
            widestSwing = std::max({widestSwing, swing, 1.0f / swing});
        }
        EXPECT_LE(audiotest::seamStep(*channel), roughest);
        const float seamSwing =
            audiotest::rmsOf(*channel, 0, edge) / audiotest::rmsOf(*channel, channel->size() - edge, edge);
        EXPECT_LE(std::max(seamSwing, 1.0f / seamSwing), widestSwing * 1.25f);
    }
}

TEST_P(PieceTest, SameEveryTime)
{
    const synth::Stereo first = renderSong(plan());
    const synth::Stereo second = renderSong(plan());
    EXPECT_TRUE(first.left == second.left && first.right == second.right);
}

INSTANTIATE_TEST_SUITE_P(Music, PieceTest, testing::Range<std::size_t>(0, songPlans().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name = songPlans()[info.param].file;
                             return name.substr(0, name.find('.'));
                         });

/*
 * Feeds FixedStepLoop made-up clock readings and checks when it updates, when it renders and how
 * much time it carries over. Most tests are tables run through runPasses(), with one update
 * allowed per render; the others call advance() directly.
 */
#include "app/fixed_step_loop.h"

#include <gtest/gtest.h>

namespace {

constexpr int kStep = 16;
constexpr int kMaxUpdates = 1;

struct Expect {
    uint32_t now;
    bool update;
    bool render;
    int accumulator;
};

void runPasses(const std::vector<Expect>& passes)
{
    // One loop serves the whole table, so each row depends on the time left by the rows before it.
    FixedStepLoop loop;
    for (size_t i = 0; i < passes.size(); ++i) {
        const Expect& e = passes[i];
        const FixedStepLoop::Pass pass = loop.advance(e.now, kStep, kMaxUpdates);
        SCOPED_TRACE("pass " + std::to_string(i) + " at " + std::to_string(e.now) + " ms");
        EXPECT_EQ(pass.update, e.update);
        EXPECT_EQ(pass.render, e.render);
        EXPECT_EQ(loop.accumulatorMs(), e.accumulator);
    }
}

TEST(FixedStepLoop, FirstPassUpdatesAndRendersWithNoTimeElapsed)
{
    runPasses({{1000, true, true, 0}});
}

TEST(FixedStepLoop, ShortPassesWaitUntilAStepHasGathered)
{
    // The 5 and 10 ms passes add up to 15, one short of a step; 1016 completes it. At 1040, 24 ms
    // have passed and one step leaves 8.
    runPasses({
        {1000, true, true, 0},
        {1005, false, false, 5},
        {1015, false, false, 15},
        {1016, true, true, 0},
        {1040, true, true, 8},
    });
}

TEST(FixedStepLoop, NeverRunsMoreThanOneUpdatePerPass)
{
    // 100 ms behind: the loop slows down instead of catching up in one pass, and
    // with at most one update per render every update is drawn.
    runPasses({
        {0, true, true, 0},
        {100, true, true, 84},
        {100, true, true, 68},
        {100, true, true, 52},
    });
}

TEST(FixedStepLoop, StallDropsTheBacklogAndLeavesOneStepDue)
{
    // Of the 400 ms only 33 are kept, two steps and one more: 33 - 16 = 17, then 17 - 16 = 1,
    // which is too little for a third update.
    runPasses({
        {0, true, true, 0},
        {400, true, true, 17},
        {400, true, true, 1},
        {400, false, false, 1},
    });
}

TEST(FixedStepLoop, RendersWhenTheUpdateLimitIsReachedEvenIfBehind)
{
    FixedStepLoop loop;
    loop.advance(0, kStep, 2);
    // After this update 60 - 16 = 44 ms remain, more than a step, so drawing is put off until the
    // second update.
    FixedStepLoop::Pass p = loop.advance(60, kStep, 2);
    EXPECT_TRUE(p.update);
    EXPECT_FALSE(p.render);
    p = loop.advance(60, kStep, 2);
    EXPECT_TRUE(p.update);
    EXPECT_TRUE(p.render) << "two updates since the last render reach the limit of two";
}

TEST(FixedStepLoop, TickCounterWrapGivesASmallInterval)
{
    // Unsigned subtraction across the wrap gives 32 ms, and one step taken from that leaves 16.
    runPasses({
        {0xFFFFFFF0u, true, true, 0},
        {0x00000010u, true, true, 16},
    });
}

TEST(FixedStepLoop, TellsHowLongUntilTheNextStep)
{
    FixedStepLoop loop;
    loop.advance(0, kStep, kMaxUpdates);
    EXPECT_EQ(loop.msUntilDue(kStep), kStep);
    loop.advance(10, kStep, kMaxUpdates);
    EXPECT_EQ(loop.msUntilDue(kStep), 6);
    // The 10 ms carried over and 20 new ones make 30; a step leaves 14, so 2 are missing.
    loop.advance(30, kStep, kMaxUpdates);
    EXPECT_EQ(loop.msUntilDue(kStep), 2);
}

} // namespace

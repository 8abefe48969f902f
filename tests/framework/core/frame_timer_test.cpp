/*
 * Checks how the shared frame timer turns millisecond clock readings into a step in seconds and a
 * frame rate. Each test begins and ends by destroying the single instance, and the next timer()
 * call builds a new one. Passing readings to tickAt() makes the steps exact, where tick() depends
 * on real time. The step is held twice, in the instance and in a static, and the two agree once a
 * tick or setDelta() has happened.
 */
#include "framework/core/frame_timer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace {

class FrameTimerTest : public testing::Test {
protected:
    void SetUp() override { FrameTimer::destroyInstance(); }
    void TearDown() override { FrameTimer::destroyInstance(); }
    FrameTimer& timer() { return *FrameTimer::instance(); }
};

} // namespace

TEST_F(FrameTimerTest, BeforeTheFirstTick)
{
    EXPECT_EQ(timer().delta(), 0.0);
    // Before a tick the static copy holds 10 ms while the instance reports 0.
    EXPECT_EQ(FrameTimer::currentDelta, 0.01);
    EXPECT_EQ(timer().fps(), 0.0);
}

TEST_F(FrameTimerTest, StepIsClampedBetweenOneAndFiftyMilliseconds)
{
    struct Case {
        uint32_t first, second;
        double delta;
    };
    // Unsigned subtraction survives the wrap: 0x10 - 0xFFFFFFF0 is 0x20, or 32 ms.
    const Case cases[] = {
        {1000, 1200, 0.05},  // a stall counts as 50 ms
        {1000, 1000, 0.001}, // same millisecond
        {1000, 1016, 0.016}, {1000, 1050, 0.05},
        {1000, 1001, 0.001}, {0xFFFFFFF0u, 0x00000010u, 0.032}, // the tick counter wrapped
        {1000, 999, 0.05},                                      // a clock going back is a huge unsigned step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " -> " << c.second);
        // Sets the clock to a known reading; only the step to the second reading is checked, so
        // cases can share one timer.
        timer().tickAt(c.first);
        timer().tickAt(c.second);
        EXPECT_DOUBLE_EQ(timer().delta(), c.delta);
        EXPECT_EQ(FrameTimer::currentDelta, timer().delta());
    }
}

TEST_F(FrameTimerTest, RealTickMeasuresFromConstruction)
{
    timer().tick();
    EXPECT_GE(timer().delta(), 0.001);
    EXPECT_LE(timer().delta(), 0.05);
}

TEST_F(FrameTimerTest, FpsSettlesNearSixtyAfterTwoSecondsAndIsZeroBefore)
{
    // Steps follow the timer's own clock reading from its construction, give or take
    // the millisecond the test may take to start.
    const uint32_t start = SDL_GetTicks();
    timer();
    int step = 1;
    // Dividing the running total gives 16, 33, 50 and so on, so rounding never builds up as it
    // would with a fixed 16 ms step.
    auto msOf = [](int n) { return n * 1000 / 60; };
    auto stepAt60 = [&] { timer().tickAt(start + static_cast<uint32_t>(msOf(step++))); };
    // Stopping at 1980 and resuming to 2030 leaves a margin on both sides of the two-second mark.
    while (msOf(step) <= 1980) {
        stepAt60();
        ASSERT_EQ(timer().fps(), 0.0) << "step " << step;
    }
    while (msOf(step) <= 2030)
        stepAt60();
    EXPECT_NEAR(timer().fps(), 60.0, 1.0);
    for (int i = 0; i < 300; ++i)
        stepAt60();
    EXPECT_NEAR(timer().fps(), 60.0, 1.0);
}

TEST_F(FrameTimerTest, SetDeltaReachesBothCopies)
{
    timer().setDelta(0.02);
    EXPECT_EQ(timer().delta(), 0.02);
    EXPECT_EQ(FrameTimer::currentDelta, 0.02);
}

TEST_F(FrameTimerTest, ANewTimerStartsUnticked)
{
    timer().tickAt(5);
    timer().tickAt(25);
    FrameTimer::destroyInstance();
    EXPECT_EQ(timer().delta(), 0.0);
    EXPECT_EQ(FrameTimer::currentDelta, 0.01);
}

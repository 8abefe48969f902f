/*
 * Checks how a rate per second becomes a whole number of events for each frame. count() takes no
 * time argument: it reads the step from the shared frame timer, which the fixture sets beforehand.
 * Fractions carry over between calls, jitter scatters the counts, and rates that are unusable give
 * none.
 */
#include "framework/core/rate_counter.h"

#include "framework/core/frame_timer.h"
#include "framework/core/random.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

class RateCounterTest : public testing::Test {
protected:
    // Dropping the timer keeps a step set here from reaching other tests.
    void TearDown() override { FrameTimer::destroyInstance(); }

    std::vector<int> counts(RateCounter& counter, double step, int steps)
    {
        // The step must be set before the first count() and holds for all of them.
        FrameTimer::instance()->setDelta(step);
        std::vector<int> result;
        for (int i = 0; i < steps; ++i)
            result.push_back(counter.count());
        return result;
    }
};

} // namespace

TEST_F(RateCounterTest, WholeEventsWithTheFractionCarried)
{
    struct Case {
        double rate, step;
        std::vector<int> expected;
    };
    // At 30 a second a 0.05 s step is worth 1.5 events: 1 now with 0.5 carried, then 2, and so on.
    // At 1 a second, 19 steps reach only 0.95.
    const Case cases[] = {
        {10, 0.016, {0, 0, 0, 0, 0, 0, 1}}, // the carry passes 0.1 s on the seventh step
        {100, 0.05, {5, 5, 5}},
        {30, 0.05, {1, 2, 1, 2}},
        {1, 0.05, std::vector<int>(19, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << "/s at " << c.step);
        RateCounter counter(c.rate);
        EXPECT_EQ(counts(counter, c.step, static_cast<int>(c.expected.size())), c.expected);
    }
}

TEST_F(RateCounterTest, CountsAddUpToRateTimesTime)
{
    RateCounter counter(37.5);
    int total = 0;
    for (int n : counts(counter, 0.016, 1000))
        total += n;
    // 1000 steps of 0.016 s make 16 s, so 600 events; only the uncounted fraction may be missing.
    EXPECT_NEAR(total, 37.5 * 16.0, 1.0);
}

TEST_F(RateCounterTest, JitterScattersAroundTheRate)
{
    Random::srand(99);
    RateCounter counter(50);
    counter.setJitter(true);
    int total = 0;
    bool uneven = false;
    std::vector<int> seen = counts(counter, 0.05, 2000);
    for (int n : seen) {
        total += n;
        uneven = uneven || n != seen[0];
    }
    EXPECT_TRUE(uneven);
    // The expected total is 5000, with 500 either way allowed for the scatter.
    EXPECT_NEAR(total, 50 * 0.05 * 2000, 50 * 0.05 * 2000 * 0.1);
}

TEST_F(RateCounterTest, NoRateMeansNoEvents)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double rate : {0.0, -0.0, -10.0, nan, inf, -inf}) {
        SCOPED_TRACE(rate);
        RateCounter counter(rate);
        // Turns jitter on for -10 and minus infinity, so the scattered path is covered too.
        counter.setJitter(rate < 0);
        EXPECT_EQ(counts(counter, 0.05, 50), std::vector<int>(50, 0));
    }
}

TEST_F(RateCounterTest, ARateThatIsNoNumberIsLogged)
{
    LogCapture log;
    RateCounter counter(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(log.contains("RateCounter"));
    // Removes the first message, so that the next check sees only what a rate of 0 logs.
    log.clear();
    RateCounter none(0.0);
    EXPECT_TRUE(log.lines().empty()) << "a rate of 0 is a plain \"none\"";
}

TEST_F(RateCounterTest, AbsurdRateSaturatesInsteadOfOverflowing)
{
    RateCounter counter(1e300);
    EXPECT_EQ(counts(counter, 0.05, 3), std::vector<int>(3, 2147483647));
}

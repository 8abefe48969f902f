/*
 * Runs a list of delayed calls frame by frame and checks which fire and in what order. The frame
 * timer is the clock: the fixture sets its delta to 0.1, so one update() moves time on by that
 * much without real waiting. Recorders write their names into the fixture's journal, which the
 * tests compare with the expected sequence. TearDown destroys the list and then the timer, so
 * neither entries nor delta carry over to the next test.
 */
#include "framework/core/timed_calls.h"

#include "framework/core/frame_timer.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records its firing in a shared journal and may run an extra action when it fires.
class Recorder : public TimedCall {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void fire() override
    {
        // The name goes in before the extra action runs, so a call that sets off others stands
        // ahead of them.
        journal_.push_back(name_);
        if (onFire)
            onFire();
    }
    std::function<void()> onFire;

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class TimedCallsTest : public testing::Test {
protected:
    void SetUp() override { FrameTimer::instance()->setDelta(0.1); }
    void TearDown() override
    {
        TimedCalls::destroy();
        FrameTimer::destroyInstance();
    }
    TimedCalls& calls() { return *TimedCalls::instance(); }
    std::vector<std::string> journal;
};

} // namespace

TEST_F(TimedCallsTest, FiresOnceTheDelayHasPassedInListOrder)
{
    Recorder late(journal, "late"), early(journal, "early"), now(journal, "now");
    calls().add(&late, 0.3);
    calls().add(&early, 0.2);
    calls().add(&now, 0.0);

    calls().update();
    EXPECT_EQ(journal, std::vector<std::string>({"now"}));
    calls().update();
    EXPECT_EQ(journal, std::vector<std::string>({"now", "early"}));
    // Two updates pass before the next check, so it holds whether rounding in repeated steps of
    // 0.1 makes 0.3 due on the third or the fourth.
    calls().update();
    calls().update();
    EXPECT_EQ(journal, std::vector<std::string>({"now", "early", "late"}));
    EXPECT_TRUE(calls().empty());
}

TEST_F(TimedCallsTest, ADelayEqualToTheElapsedTimeIsDue)
{
    // 0.25 is exact in binary, so the test meets true equality and not a rounded neighbour.
    FrameTimer::instance()->setDelta(0.25);
    Recorder call(journal, "call");
    calls().add(&call, 0.25);
    calls().update();
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TimedCallsTest, TheListDoesNotOwnItsEntries)
{
    // Leak checking would flag a double delete or, had the list kept it, a leak.
    auto* call = new Recorder(journal, "heap");
    calls().add(call, 0.5);
    TimedCalls::destroy();
    EXPECT_TRUE(journal.empty());
    delete call;
}

TEST_F(TimedCallsTest, CancelledCallsNeverFire)
{
    Recorder first(journal, "first"), second(journal, "second");
    calls().add(&first, 0.0);
    // Both are due in the same update, and the one added earlier fires first, so it gets the
    // chance to cancel the other.
    calls().add(&second, 0.0);
    // The first one to fire cancels the other, which is still in the same pass.
    first.onFire = [&] { calls().cancel(&second); };
    calls().update();
    EXPECT_EQ(journal, std::vector<std::string>({"first"}));
    EXPECT_TRUE(calls().empty());

    Recorder waiting(journal, "waiting");
    calls().add(&waiting, 1.0);
    calls().cancel(&waiting);
    EXPECT_TRUE(calls().empty());
}

TEST_F(TimedCallsTest, CallsAddedWhileFiringWaitForTheNextUpdate)
{
    Recorder chained(journal, "chained"), pending(journal, "pending"), first(journal, "first");
    calls().add(&first, 0.0);
    // After one step of 0.1 this is not due yet. If the nested update moved time on as well, 0.2
    // would be reached and "pending" would fire too early.
    calls().add(&pending, 0.15);
    first.onFire = [&] {
        calls().add(&chained, 0.0);
        calls().update(); // a nested update must not disturb the running one
    };
    calls().update();
    EXPECT_EQ(journal, std::vector<std::string>({"first"}));
    // Still waiting are "pending", short of its delay, and "chained", added during the pass.
    EXPECT_EQ(calls().size(), 2);
    calls().update();
    EXPECT_EQ(journal, std::vector<std::string>({"first", "pending", "chained"}));
}

TEST_F(TimedCallsTest, ANullCallIsRefusedWithALogLine)
{
    LogCapture log;
    calls().add(nullptr, 0.0);
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(log.contains("TimedCalls"));
    calls().update();
}

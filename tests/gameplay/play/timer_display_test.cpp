// The clock: the time left in whole seconds, and its two states, shown for a level
// with a time limit and invisible for one without.
#include "framework/ui/label.h"
#include "gameplay/play/timer_display.h"
#include "tests/gameplay/play/hud_fixture.h"
#include "tests/support/log_capture.h"

#include <limits>

TEST_F(HudTest, TheClockShowsMinutesAndWholeSecondsNeverRoundingUp)
{
    TimerDisplay clock;
    root.addChild(&clock);
    EXPECT_EQ(clock.timeLabel().getText(), "0:00") << "before any time is set";
    struct Case {
        double seconds;
        const char* shows;
    };
    // Fractions are cut off, so 59.9 shows 0:59 and 10.0001 shows 0:10 where rounding up would
    // give 0:11. Seconds are padded to two digits and minutes are not, as 61 and 600 show. A
    // negative time and a NaN both come out as 0:00.
    const Case cases[] = {
        {90, "1:30"},      {61, "1:01"},   {59.9, "0:59"},
        {10.0001, "0:10"}, {0.99, "0:00"}, {0, "0:00"},
        {-3, "0:00"},      {600, "10:00"}, {std::numeric_limits<double>::quiet_NaN(), "0:00"},
    };
    for (const Case& c : cases) {
        clock.setTime(c.seconds);
        EXPECT_EQ(clock.timeLabel().getText(), c.shows) << c.seconds;
    }
}

TEST_F(HudTest, TheClockIsInvisibleInALevelWithoutATimeLimit)
{
    TimerDisplay clock;
    root.addChild(&clock);
    step();
    struct Case {
        bool shown;
        double alpha;
    };
    // The last case repeats the first after the clock has been shown, so it proves that the alpha
    // goes back to 0 and does not just start there.
    for (const Case& c : {Case{false, 0.0}, Case{true, 1.0}, Case{false, 0.0}}) {
        clock.setShown(c.shown);
        step();
        EXPECT_EQ(clock.getAlpha(), c.alpha);
        EXPECT_EQ(clock.timeLabel().isVisible(), c.shown);
        EXPECT_TRUE(clock.isVisible()) << "it stays in the tree, only unseen";
    }
}

TEST_F(HudTest, TheClockSitsAtTheTopRightAtItsPicturesSize)
{
    TimerDisplay clock;
    root.addChild(&clock);
    step(2);
    EXPECT_EQ(clock.getWidth(), 92);
    EXPECT_EQ(clock.getScreenRight(), host.width - 10);
    EXPECT_EQ(clock.getScreenTop(), 10);
}

TEST_F(HudTest, WithoutItsArtTheClockStillTellsTheTime)
{
    // The empty art has to be in place, and the log capture running, before the clock is built,
    // because its constructor is what reports the missing cell.
    useArt("<imagemaps/>");
    LogCapture log;
    TimerDisplay clock;
    EXPECT_TRUE(log.contains("Time display: the art has no image-map cell \"gwguitime\""));
    root.addChild(&clock);
    clock.setTime(75);
    step();
    EXPECT_EQ(clock.timeLabel().getText(), "1:15");
}

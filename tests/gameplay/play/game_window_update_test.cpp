// The play screen's steps: the clock and its sounds, the time limit, victory and
// failure and the screens they lead to, and what the goo ate.
#include "gameplay/play/level.h"
#include "tests/gameplay/play/game_window_fixture.h"
#include "tests/support/log_capture.h"
#include "world/entities/entity.h"
#include "world/entities/entity_defs.h"
#include "world/entity_list/entity_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The goo is already four times the victory size, so the earliest time for a victory is all that
// holds the win back.
const std::string kWonAtOnce = playLevel(R"(victorysize="100")", R"(<goo area="400"/>)");

class PlayScreenUpdate : public PlayScreenTest {
protected:
    void TearDown() override
    {
        // The victims were made with the play screen as their game, so they go before the base
        // class destroys it.
        entities.clear();
        PlayScreenTest::TearDown();
    }

    // A thing of that kind for the goo to eat, made for the play screen.
    Entity* victim(const char* kind, bool special = false)
    {
        // The fixture's list owns the victim and the caller borrows it until teardown. It is not
        // put into the play screen's own entity list.
        entities.push_back(play->getEntityDefs()->findDef(kind)->createEntity(play.get()));
        entities.back()->setSpecial(special);
        return entities.back().get();
    }
};

TEST_F(PlayScreenUpdate, TheClockTicksForEachOfTheLastSecondsCrossedAndBuzzesAtZero)
{
    struct Crossing {
        double before, now;
        int clocks, buzzes;
    };
    // Times left, before and after a step. A whole second counts when the time falls to it or past
    // it: 12.0 to 7.5 crosses 10, 9 and 8 for three ticks, while 11 is too early to count.
    // Reaching 10.0 from 11.0 ticks once, staying at 10.0 does not tick again, and zero buzzes
    // instead of ticking.
    const Crossing crossings[] = {
        {10.01, 9.99, 1, 0}, {12.0, 7.5, 3, 0}, {0.01, 0.0, 0, 1}, {10.0, 10.0, 0, 0}, {11.0, 10.0, 1, 0},
    };
    ASSERT_TRUE(loadText(playLevel(R"(timelimit="60")", "<goo/>")));
    for (const Crossing& c : crossings) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.now));
        sounds.plays.clear();
        // The new time goes first and the old one second, the reverse of the order in the table.
        play->playClockSounds(c.now, c.before);
        EXPECT_EQ(sounds.count("clock"), c.clocks);
        EXPECT_EQ(sounds.count("buzz"), c.buzzes);
    }

    start(kWonAtOnce);
    runUntil(GameWindow::kEarliestVictory);
    step();
    ASSERT_TRUE(play->isWon());
    sounds.plays.clear();
    // In a level still being played these two calls would tick for 5, 4 and 3 and then buzz.
    play->playClockSounds(3.0, 6.0);
    play->playClockSounds(0.0, 0.5);
    EXPECT_TRUE(sounds.plays.empty()) << "a won level is silent";
}

TEST_F(PlayScreenUpdate, TheLevelIsLostOnlyOnceTheTimeIsPastItsLimit)
{
    start(playLevel(R"(timelimit="60" victorysize="100000")", "<goo/>"));
    // Setting the clock and calling the check directly tests the limit itself, which whole steps
    // would jump over.
    play->setElapsed(60.0);
    EXPECT_FALSE(play->checkFailure()) << "at the limit the time is not out yet";
    play->setElapsed(60.001);
    EXPECT_TRUE(play->checkFailure());
    EXPECT_EQ(screen(screen_names::kFailure).reason, FailureReason::TimeOut);

    start(playLevel(R"(timelimit="1" victorysize="100000")", "<goo/>"));
    runUntil(1.0);
    step();
    ASSERT_TRUE(play->isFailed());
    // The clock has run past the limit by now, so the time left is held at zero and does not go
    // negative.
    EXPECT_EQ(play->getTimeLeft(), 0.0);
    EXPECT_EQ(sounds.count("buzz"), 1);
    EXPECT_FALSE(play->isStopped()) << "the failure shows half a second later";
    // The cast drops a part step, and the extra step makes up for it so that the whole delay has
    // passed.
    step(static_cast<int>(GameWindow::kResultDelay / kStep) + 1);
    EXPECT_TRUE(play->isStopped());
    EXPECT_TRUE(screen(screen_names::kFailure).keepsFocus());
    ASSERT_NE(play->getTransition(), nullptr);
    EXPECT_EQ(play->getTransition()->getNextWindow(), &screen(screen_names::kFailure));
}

TEST_F(PlayScreenUpdate, NothingIsWonBeforeTwoSecondsAndTheTimeIsTakenAtTheTest)
{
    RecordingSound* yumYum = sounds.addSound("yumyum");
    start(kWonAtOnce);
    // The meal sound is marked as playing by hand, so the victory has something to stop.
    yumYum->playing = true;
    // The loop ends while the next step could still reach the earliest time, so each step inside
    // it must leave the level unwon.
    while (play->getElapsed() + kStep < GameWindow::kEarliestVictory) {
        step();
        ASSERT_FALSE(play->isWon()) << "at " << play->getElapsed();
    }
    step();
    // Added-up steps may fall a hair short of two seconds, so a second step is allowed.
    if (!play->isWon())
        step();
    ASSERT_TRUE(play->isWon());
    EXPECT_FALSE(yumYum->playing) << "the goo's meal sound stops for the fanfare";
    EXPECT_EQ(sounds.count("levelcomplete"), 1);

    ResultScreen& victory = screen(screen_names::kVictory);
    EXPECT_EQ(victory.results, 0);
    step(static_cast<int>(GameWindow::kResultDelay / kStep) + 1);
    EXPECT_EQ(victory.results, 1);
    // The time is in hundredths of a second: 200 is the two seconds at which the win is tested. A
    // time taken when the window appears, half a second later, would be near 250.
    EXPECT_GE(victory.timeCs, 200);
    EXPECT_LE(victory.timeCs, 205) << "the time of the test, not of the window";
    EXPECT_EQ(victory.levelFile, kFile);
    // The screen is given the play screen's own tally, not a copy, so the pointers must match.
    EXPECT_EQ(victory.tally, play->getEatenTally());
    EXPECT_TRUE(victory.keepsFocus());
    EXPECT_TRUE(play->isStopped());
}

TEST_F(PlayScreenUpdate, AVictoryWhileAFailureIsPendingWins)
{
    // The limit of three seconds lies beyond the earliest victory, so a win is already allowed
    // while the failure waits out its delay.
    start(playLevel(R"(timelimit="3" victorysize="100000")", R"(<goo area="400"/>)"));
    runUntil(3.0);
    step();
    ASSERT_TRUE(play->isFailed());
    // Twice the victory size, set directly, makes the next step find a victory with the failure
    // still pending.
    play->getPlayer()->setArea(200000.0);
    step();
    EXPECT_TRUE(play->isWon());
    EXPECT_FALSE(play->isFailed());
    step(static_cast<int>(GameWindow::kResultDelay / kStep) + 1);
    EXPECT_EQ(screen(screen_names::kVictory).results, 1);
    EXPECT_TRUE(screen(screen_names::kVictory).keepsFocus());
    EXPECT_FALSE(screen(screen_names::kFailure).keepsFocus());
    ASSERT_NE(play->getTransition(), nullptr);
    EXPECT_EQ(play->getTransition()->getNextWindow(), &screen(screen_names::kVictory));
}

TEST_F(PlayScreenUpdate, ALevelWithAnEndFadesOutToItsComicOrTheCredits)
{
    struct Ending {
        const char* end;
        const char* next;
        double shade;
    };
    const Ending endings[] = {
        {"<end/>", screen_names::kComic, 1.0},
        {R"(<end creditsonly="true"/>)", screen_names::kCredits, 0.0},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.end);
        start(playLevel(R"(victorysize="100")", std::string(R"(<goo area="400"/>)") + e.end));
        runUntil(GameWindow::kEarliestVictory + GameWindow::kResultDelay + kStep);
        ASSERT_TRUE(play->isStopped());
        EXPECT_EQ(screen(screen_names::kVictory).results, 1) << "the victory window is readied for later";
        EXPECT_FALSE(screen(screen_names::kVictory).keepsFocus());
        ASSERT_NE(play->getTransition(), nullptr);
        EXPECT_EQ(play->getTransition()->getType(), OGUI::TransitionType::FadeOut);
        ResultScreen& next = screen(e.next);
        // The next screen gets its transition when the fade-out is over, not when the level stops.
        EXPECT_EQ(next.getTransition(), nullptr);
        // One of the two extra steps covers the rounding, the other the host, which starts a
        // queued successor a step after it is handed over.
        step(static_cast<int>(1.0 / kStep) + 2);
        EXPECT_TRUE(next.keepsFocus());
        ASSERT_NE(next.getTransition(), nullptr);
        EXPECT_EQ(next.getTransition()->getType(), OGUI::TransitionType::FadeIn);
        screen(screen_names::kVictory).results = 0;
    }
    EXPECT_TRUE(screen(screen_names::kComic).endComic);
    EXPECT_EQ(screen(screen_names::kComic).play, play.get());
}

TEST_F(PlayScreenUpdate, WithoutTheResultScreensTheLevelStillEndsAndIsLogged)
{
    for (const char* name : {screen_names::kVictory, screen_names::kFailure})
        removeScreen(name);
    LogCapture log;
    start(kWonAtOnce);
    runUntil(GameWindow::kEarliestVictory + 1.0);
    EXPECT_TRUE(play->isStopped());
    EXPECT_TRUE(log.contains("no window \"victorywindow\""));
    ASSERT_NE(play->getTransition(), nullptr);
    // The play screen still gets a transition to leave by, but with no successor chained to it.
    EXPECT_EQ(play->getTransition()->getNext(), nullptr) << "nothing to bring in";

    start(playLevel(R"(timelimit="1" victorysize="100000")", "<goo/>"));
    // The limit of one second and the half-second delay both fit into two seconds, and the run
    // ends early once play stops.
    runUntil(2.0);
    EXPECT_TRUE(play->isStopped());
    EXPECT_TRUE(log.contains("no window \"failurewindow\""));
}

TEST_F(PlayScreenUpdate, TheTallyListsKindsInTheOrderFirstEaten)
{
    start(playLevel(R"(victorysize="100000")", "<goo/>"));
    // A blob is eaten before and after the pip, so the expected order and counts show that a later
    // meal adds to its kind's first entry instead of making a new one.
    for (Entity* eaten : {victim("blob"), victim("blob"), victim("pip", true), victim("blob")})
        play->onEntityEaten(eaten);
    const EatenTally& tally = *play->getEatenTally();
    ASSERT_EQ(tally.getItemCount(), 2);
    EXPECT_EQ(tally.getItem(0)->def, play->getEntityDefs()->findDef("blob"));
    EXPECT_EQ(tally.getItem(0)->count, 3);
    EXPECT_EQ(tally.getItem(1)->def, play->getEntityDefs()->findDef("pip"));
    EXPECT_EQ(tally.getItem(1)->count, 1);
    // An index past the last kind gives null, so a caller can ask without checking the count
    // first.
    EXPECT_EQ(tally.getItem(2), nullptr);
    // The special pip is counted here as well as in the tally.
    EXPECT_EQ(play->getSpecialsEaten(), 1);
}

} // namespace

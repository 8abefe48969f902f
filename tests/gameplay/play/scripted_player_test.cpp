// The first laboratory played on the play screen by a scripted player whose hands are
// its only way into the game: steered with the mouse after the meals, it wins the timed
// game inside the time limit; steered with the arrow keys into the thing that eats
// goo, it loses, eaten.
#include "gameplay/play/level.h"
#include "tests/gameplay/play/scripted_play_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSoil = "soil.xml";

class ScriptedPlayerTest : public LabPlayTest {
protected:
    ReplayRecording soil() const
    {
        ReplayRecording recording;
        recording.level = kSoil;
        recording.mode = GameMode::Timed;
        recording.seed = kRecordedSeed;
        return recording;
    }

    // The level's time limit and a little more, in steps.
    int limitSteps(const ReplayRecording& recording) const
    {
        const double limit = play->getLevel()->getTimeLimitCs() / 100.0;
        return stepsFor(recording, limit + 2 * GameWindow::kResultDelay);
    }
};

TEST_F(ScriptedPlayerTest, AMouseHuntingForMealsWinsTheTimedSoilInsideItsTimeLimit)
{
    ReplayRecording recording = soil();
    begin(recording);
    ASSERT_TRUE(play->getLevel()->hasTimeLimit());
    const double limit = play->getLevel()->getTimeLimitCs() / 100.0;
    const double startArea = play->getPlayer()->getArea();

    const ReplayRun run = record(recording, ScriptedPlayer(ScriptedPlayer::Style::Hunter, ScriptedPlayer::Hand::Mouse),
                                 limitSteps(recording));
    EXPECT_TRUE(Input::instance()->isRelativeMouseMode()) << "the mouse steers in relative mode";
    ASSERT_EQ(run.outcome, ReplayOutcome::Won) << "after " << play->getElapsed() << " s";
    EXPECT_LE(play->getElapsed(), limit);
    ASSERT_NE(play->getPlayer(), nullptr);
    EXPECT_GE(play->getPlayer()->getArea(), play->getLevel()->getVictorySize());
    EXPECT_GT(play->getPlayer()->getArea(), startArea);

    step(stepsFor(recording, 2 * GameWindow::kResultDelay));
    EXPECT_EQ(screen(screen_names::kVictory).results, 1) << "the victory window is told the result";
}

TEST_F(ScriptedPlayerTest, ArrowKeysSteeringIntoAParameciumLoseTheLevelEaten)
{
    ReplayRecording recording = soil();
    begin(recording);
    const ReplayRun run = record(recording, ScriptedPlayer(ScriptedPlayer::Style::Reckless, ScriptedPlayer::Hand::Keys),
                                 limitSteps(recording));
    ASSERT_EQ(run.outcome, ReplayOutcome::Failed) << "after " << play->getElapsed() << " s";
    EXPECT_EQ(run.reason, FailureReason::Eaten);
    EXPECT_EQ(play->getPlayer(), nullptr) << "the paramecium swallowed the goo";
    EXPECT_EQ(screen(screen_names::kFailure).reasons, 1);
}

} // namespace

// The failure window after a lost level: it tells why, Retry plays the same level in
// the same mode again at once, and Level Select leads to the level select whatever
// the mode.
#include "framework/ui/widgets/text_button.h"
#include "screens/level_select/play_level_window.h"
#include "tests/screens/results/results_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OGUI::TransitionType;
using screen_transitions::kDialogSeconds;
using screen_transitions::kScreenSeconds;

using Failure = ResultsTest;

TEST_F(Failure, TheReasonSaysWhyAndAnUnknownOneLeavesTheLastText)
{
    struct Case {
        FailureReason reason;
        const char* key;
    };
    const Case cases[] = {
        {FailureReason::Eaten, "failureeaten"},
        {FailureReason::TimeOut, "failuretimeout"},
        {FailureReason::NothingSmaller, "failurenothingsmaller"},
    };
    // Before any reason has been set the text is empty.
    EXPECT_EQ(failure->getReasonText(), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        failure->setReason(c.reason);
        EXPECT_EQ(failure->getReasonText(), text(c.key));
        // Cast from integers that stand for no known reason. Trying them after each known reason
        // shows that the last text stays, rather than one fixed text coming back.
        for (int unknown : {3, -1, 1000}) {
            failure->setReason(static_cast<FailureReason>(unknown));
            EXPECT_EQ(failure->getReasonText(), text(c.key)) << unknown;
        }
    }
}

TEST_F(Failure, RetryAfterATimeOutPlaysTheSameLevelAgainAtOnce)
{
    // The endurance run needs a level file of its own, and the file name is compared again after
    // Retry.
    for (GameMode mode : {GameMode::Timed, GameMode::Endurance}) {
        SCOPED_TRACE(modeName(mode));
        const std::string& file = mode == GameMode::Endurance ? firstEndurance() : firstLevel();
        loseByTimeOut(file, mode);
        EXPECT_EQ(failure->getReasonText(), text("failuretimeout"));
        EXPECT_TRUE(failure->keepsFocus());

        click(failure->getRetryButton());
        // Both windows are checked right after the click, before the wait below lets their
        // transitions run out.
        expectTransition(failure, TransitionType::AlphaOut, TransitionType::Wait, kScreenSeconds);
        expectTransition(play, TransitionType::FadeIn, TransitionType::Wait, kScreenSeconds);
        EXPECT_FALSE(failure->keepsFocus());
        EXPECT_TRUE(play->keepsFocus());
        EXPECT_FALSE(play->isStopped());
        EXPECT_EQ(play->getLevelFileName(), file);
        EXPECT_EQ(play->getMode(), mode);
        EXPECT_FALSE(play->isFailed());
        // The lost run lasted until its time limit, so a clock that had not been reset would be
        // far beyond this.
        EXPECT_LT(play->getElapsed(), kScreenSeconds) << "a fresh clock";
        EXPECT_TRUE(IntroLoop::instance()->isFadingOut()) << "the menu loop gives way to the level";
        ASSERT_TRUE(stepUntil([this] { return settled(play) && !failure->isVisible(); }));
        EXPECT_FALSE(levelSelect->isVisible() || levelSelect->getPlayLevelPanel()->isVisible())
            << "straight back into the level";

        // The time limit counts from the start again, so the level is lost again.
        EXPECT_TRUE(stepUntil([this] { return play->isFailed(); }, kTimeOutSeconds));
        ASSERT_TRUE(stepUntil([this] { return settled(failure); }));
        // Clears the failure window away, so that the next mode starts without it.
        putAway(failure);
    }
}

TEST_F(Failure, LevelSelectLeadsToTheLevelSelectFromEveryLostLevel)
{
    for (GameMode mode : {GameMode::Timed, GameMode::Casual, GameMode::Endurance}) {
        SCOPED_TRACE(modeName(mode));
        // Casual is lost through the same helper as the other modes, so that the three differ only
        // in mode and file.
        loseByTimeOut(mode == GameMode::Endurance ? firstEndurance() : firstLevel(), mode);

        click(failure->getQuitButton());
        expectTransition(failure, TransitionType::SlideOut, TransitionType::AlphaOut, kDialogSeconds);
        expectTransition(levelSelect, TransitionType::FadeIn, TransitionType::Wait, kScreenSeconds);
        EXPECT_FALSE(failure->keepsFocus());
        step();
        EXPECT_TRUE(inFrontOf(failure, levelSelect)) << "the dialog slides away in front";
        expectBackAt(levelSelect);
        EXPECT_FALSE(failure->isVisible());
        // An endurance level also leads to the level select here and leaves the endurance screen
        // alone, unlike Level select in the pause menu, which goes to the endurance screen.
        EXPECT_FALSE(endurance->keepsFocus() || endurance->isVisible());
        EXPECT_EQ(endurance->getRefreshCount(), 0);
        EXPECT_FALSE(userFileExists("levelprogress.xml")) << "a lost level records nothing";
        putAway(levelSelect);
        // A button only hears a press after the pointer has come onto it.
        moveTo(0, 0);
    }
}

TEST_F(Failure, WithoutALevelSelectThePlayerStaysOnTheWindow)
{
    loseLevel();
    // Screens are looked up by name, so renaming the level select makes it impossible to find
    // although the window still exists.
    levelSelect->setName("elsewhere");
    // Has to exist before toLevelSelect() is called, as it is there to catch the message that call
    // logs.
    LogCapture log;
    failure->toLevelSelect();
    EXPECT_TRUE(log.contains(screen_names::kLevelSelect));
    EXPECT_TRUE(failure->keepsFocus());
    // No transition means the window did not begin to leave before it found that there was nowhere
    // to go.
    EXPECT_EQ(failure->getTransition(), nullptr);
}

} // namespace

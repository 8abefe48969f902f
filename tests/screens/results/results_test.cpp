// A level that will not load again when it is retried after a failure or restarted
// from the pause menu: the player is led back to the menu of the level's mode with a
// notice that goes by itself, and never into an empty level.
#include "framework/ui/widgets/text_button.h"
#include "tests/screens/results/results_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OGUI::TransitionType;
using screen_transitions::kDialogSeconds;

using LevelGone = ResultsTest;

TEST_F(LevelGone, ALevelThatWillNotLoadAgainLeadsToItsMenuWithANotice)
{
    struct Case {
        GameMode mode;
        // Retried after a failure, or restarted from the pause menu.
        bool retried;
        OGUI::Window* menu;
        OGUI::Window* other;
    };
    const Case cases[] = {
        {GameMode::Timed, true, levelSelect, endurance},
        {GameMode::Endurance, true, endurance, levelSelect},
        {GameMode::Casual, false, levelSelect, endurance},
        {GameMode::Endurance, false, endurance, levelSelect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.retried ? "retry " : "restart ") + modeName(c.mode));
        const std::string& file = c.mode == GameMode::Endurance ? firstEndurance() : firstLevel();
        if (c.retried) {
            loseByTimeOut(file, c.mode);
        } else {
            playLevel(file, c.mode);
            pauseLevel();
        }
        ASSERT_FALSE(HasFatalFailure());
        OGUI::Window* left = c.retried ? static_cast<OGUI::Window*>(failure) : pause;
        OGUI::TextButton* again = c.retried ? failure->getRetryButton() : pause->getRestartButton();
        const LoadFailedNotice& notice = c.retried ? failure->getNotice() : pause->getNotice();
        removeLevel(file);
        LogCapture log;

        click(again);
        EXPECT_TRUE(log.contains(file)) << "the log names the level";
        expectTransition(left, TransitionType::SlideOut, TransitionType::AlphaOut, kDialogSeconds);
        EXPECT_FALSE(left->keepsFocus());
        EXPECT_TRUE(c.menu->keepsFocus());
        EXPECT_FALSE(c.other->keepsFocus());
        EXPECT_TRUE(play->isStopped()) << "no empty level runs";
        EXPECT_FALSE(play->keepsFocus());
        step();
        EXPECT_TRUE(notice.isVisible());
        EXPECT_EQ(notice.getText(), text("playfailed"));
        EXPECT_TRUE(inFrontOf(&notice, c.menu));
        EXPECT_TRUE(
            stepUntil([this, &c, left] { return settled(c.menu) && !left->isVisible() && !play->isVisible(); }));
        EXPECT_TRUE(play->isStopped());
        EXPECT_TRUE(IntroLoop::instance()->isPlaying()) << "the menu music plays";
        EXPECT_FALSE(IntroLoop::instance()->isFadingOut());

        EXPECT_TRUE(stepUntil([&notice] { return !notice.isVisible(); }, LoadFailedNotice::kShowSeconds + 1.0))
            << "the notice goes by itself";
        EXPECT_TRUE(c.menu->keepsFocus());
        putAway(c.menu);
        moveTo(0, 0);
    }
}

} // namespace

/*
 * Drives the exit question over the main menu with clicks and follows which of the two holds the
 * keyboard. Opening the question takes the focus from the menu, No hands it back at once, and Yes
 * requests the quit only after a fade. Clicks outside the question must change nothing.
 */
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/text_button.h"
#include "tests/screens/start/main_menu_fixture.h"

namespace {

class ConfirmExitTest : public MainMenuScreens {
protected:
    // Through the menu's exit button, as the player opens it.
    void openQuestion()
    {
        click(menu->getExitButton());
        ASSERT_TRUE(stepUntil([this] { return settled(question); }));
        ASSERT_TRUE(question->keepsFocus());
        ASSERT_TRUE(settled(menu)) << "the menu stays shown beneath";
        ASSERT_FALSE(menu->keepsFocus());
    }

    // A question still fading out does not count as closed.
    bool closed() const { return !question->isVisible() && !question->getTransition(); }
};

TEST_F(ConfirmExitTest, YesEndsTheGameOnceTheFadeIsOver)
{
    openQuestion();
    click(question->getYesButton());
    EXPECT_TRUE(question->isQuitChosen());
    EXPECT_FALSE(window->isQuitRequested());
    // While both fade, a click where No stands reaches neither the question nor the menu.
    click(question->getNoButton());

    // The two clicks above have already taken six steps, three each: move, press and release. The
    // count must end between 42 and 58 steps, 0.5 s give or take 0.08; the limit of 200 keeps a
    // quit that never comes from hanging the test.
    int steps = 6;
    while (!window->isQuitRequested() && steps < 200) {
        step();
        ++steps;
    }
    ASSERT_TRUE(window->isQuitRequested());
    EXPECT_NEAR(steps * kStep, 0.5, 0.08);
    EXPECT_FALSE(question->isVisible());
    EXPECT_FALSE(menu->keepsFocus());
}

TEST_F(ConfirmExitTest, NoGivesTheMenuBackAsItWas)
{
    // The second round shows that the question opens and closes again after a No.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        openQuestion();
        click(question->getNoButton());
        EXPECT_TRUE(menu->keepsFocus()) << "at once, while the question still leaves";
        EXPECT_FALSE(question->keepsFocus());
        ASSERT_TRUE(stepUntil([this] { return closed(); }));
        EXPECT_TRUE(settled(menu));
        EXPECT_TRUE(screensUp().empty());
        EXPECT_FALSE(question->isQuitChosen());
    }
    // Twice the length of the Yes fade, so a quit requested late would show.
    stepFor(1.0);
    EXPECT_FALSE(window->isQuitRequested());
}

TEST_F(ConfirmExitTest, AClickOutsideTheQuestionReachesNothing)
{
    makePlayer("Alice");
    step();
    openQuestion();
    // The options button lies below the question, the exit button in the corner.
    click(menu->getOptionsButton());
    click(menu->getExitButton());
    clickAt(2, 2);
    // Longer than the 0.5 s fade, so a closing begun by one of these clicks would be over by the
    // checks.
    stepFor(0.6);
    EXPECT_EQ(screensUp(), std::vector<std::string>{"confirmexitwindow"});
    EXPECT_TRUE(settled(question));
    EXPECT_TRUE(question->keepsFocus());
    EXPECT_FALSE(menu->keepsFocus());
    EXPECT_FALSE(question->isQuitChosen());
    EXPECT_FALSE(window->isQuitRequested());
}

} // namespace

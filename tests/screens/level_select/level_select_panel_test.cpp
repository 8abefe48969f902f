// The level select's way into a level, the play-level panel, and its way back to the
// main menu.
#include "framework/ui/transition.h"
#include "screens/level_select/play_level_window.h"
#include "tests/screens/level_select/level_select_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

// The fixture builds on the base one: it takes the panel that the level select owns, shows the
// screen and steps once, so each test begins with the screen up.
class LevelSelectPanel : public LevelSelectTest {
protected:
    void SetUp() override
    {
        LevelSelectTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the lines below would go on with a fixture that is not set up.
        if (HasFatalFailure())
            return;
        panel = levelSelect->getPlayLevelPanel();
        ASSERT_NE(panel, nullptr);
        showNow(levelSelect);
        step();
    }

    static bool transitionIs(const OGUI::Window* w, int type)
    {
        // The pointer is tested first, so a window without a transition counts as no match and is
        // not dereferenced.
        return w->getTransition() && w->getTransition()->getType() == type;
    }

    PlayLevelWindow* panel = nullptr;
};

TEST_F(LevelSelectPanel, AnOpenLevelOpensThePanelAndALockedOneDoesNot)
{
    open(kTimed);
    EXPECT_FALSE(panel->isVisible()) << "hidden at start";

    // The locked level is clicked first. After a click on the open one the panel would be up
    // already, and this check could not tell the two apart.
    clickAt(centreX(1), centreY(1));
    EXPECT_FALSE(panel->isVisible()) << "a locked level reports no click";

    clickAt(centreX(0), centreY(0));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->keepsFocus());
    ASSERT_TRUE(transitionIs(panel, OGUI::TransitionType::AlphaIn));
    EXPECT_DOUBLE_EQ(panel->getTransition()->getDuration(), 0.2);
    EXPECT_TRUE(stepUntil([this] { return settled(panel); }));
}

TEST_F(LevelSelectPanel, APressOutsideThePanelClosesItAndStillReachesTheButtons)
{
    // Winning the first level opens the second, so the press further down lands on an enabled
    // button.
    complete(GameMode::Timed, 0, 1);
    open(kTimed);
    clickAt(centreX(0), centreY(0));
    ASSERT_TRUE(stepUntil([this] { return settled(panel); }));

    // Inside the panel, away from its Play button: it stays.
    moveTo(panel->getScreenLeft() + 20, panel->getScreenTop() + 40);
    button(true, panel->getScreenLeft() + 20, panel->getScreenTop() + 40);
    button(false, panel->getScreenLeft() + 20, panel->getScreenTop() + 40);
    EXPECT_TRUE(settled(panel));

    moveTo(centreX(1), centreY(1));
    // Press and release are sent apart because each has its own effect: the press starts the panel
    // closing, the release finishes the click on the second level and turns the fade round to
    // AlphaIn.
    button(true, centreX(1), centreY(1));
    EXPECT_TRUE(transitionIs(panel, OGUI::TransitionType::AlphaOut)) << "closing";
    EXPECT_EQ(entry(1).button->getState(), OGUI::Button::Down) << "the same press reached the button beneath";
    button(false, centreX(1), centreY(1));
    EXPECT_TRUE(transitionIs(panel, OGUI::TransitionType::AlphaIn)) << "the click opened the panel again";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->keepsFocus());
}

TEST_F(LevelSelectPanel, ThePanelDoesNotComeBackWithTheScreen)
{
    open(kTimed);
    clickAt(centreX(0), centreY(0));
    ASSERT_TRUE(stepUntil([this] { return settled(panel); }));
    levelSelect->setVisible(false);
    levelSelect->setVisible(true);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->keepsFocus());
    // Thirty more steps would show a panel that came back late, through a transition and not at
    // once.
    step(30);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(LevelSelectPanel, TheMainMenuButtonFadesThroughBlackToTheMainMenu)
{
    // The button looks for its target by name, so the window has to carry the name before the
    // click.
    OGUI::Window* mainMenu = add<OGUI::Window>();
    mainMenu->setName("mainmenu");
    click(levelSelect->getMainMenuButton());

    EXPECT_FALSE(levelSelect->keepsFocus());
    EXPECT_TRUE(mainMenu->keepsFocus());
    ASSERT_TRUE(transitionIs(levelSelect, OGUI::TransitionType::FadeOut));
    const OGUI::Transition& out = *levelSelect->getTransition();
    EXPECT_DOUBLE_EQ(out.getDuration(), 0.25);
    // The two fades are chained: 0.25 seconds out on the level select, then 0.25 seconds in on the
    // next window. The assertion guards the dereferences that follow.
    ASSERT_NE(out.getNext(), nullptr);
    EXPECT_EQ(out.getNext()->getType(), OGUI::TransitionType::FadeIn);
    EXPECT_DOUBLE_EQ(out.getNext()->getDuration(), 0.25);
    EXPECT_EQ(out.getNextWindow(), mainMenu);
    EXPECT_TRUE(stepUntil([&] { return !levelSelect->isVisible() && settled(mainMenu); }));
}

TEST_F(LevelSelectPanel, WithoutAMainMenuTheButtonLeavesThePlayerHere)
{
    LogCapture log;
    // No window has been named as the main menu here, so the click has nowhere to lead and must
    // start no fade.
    click(levelSelect->getMainMenuButton());
    EXPECT_EQ(levelSelect->getTransition(), nullptr);
    EXPECT_TRUE(levelSelect->isVisible());
    EXPECT_TRUE(log.contains("no main menu"));
}

} // namespace

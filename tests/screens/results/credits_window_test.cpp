// The credits after the last level: the column rolls up from below the screen at a
// steady speed, ends once per showing when its last line has gone or at Skip, and
// hands over to the victory window with the menu music; a missing text shows as the
// missing-key text and the rest still roll.
#include "framework/data/string_table.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/profile_changes.h"
#include "screens/level_select/level_select.h"
#include "screens/results/credits_window.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OGUI::TransitionType;

// A whole-screen window under the victory window's name that counts the times it took
// the keyboard and the transitions it was given.
class CountingVictory : public OGUI::Window {
public:
    CountingVictory()
    {
        setName(screen_names::kVictory);
        setRelativePositionFlags(true, true);
        setRelativeSizeFlags(true, true);
        setRelativeMargin(0, 0);
        setRelativeSize(1.0, 1.0);
    }
    void onFocusGained() override { ++focusGains; }
    void setTransition(OGUI::Transition* t) override
    {
        if (t)
            ++transitionsGiven;
        OGUI::Window::setTransition(t);
    }

    int focusGains = 0;
    int transitionsGiven = 0;
};

class CreditsTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        credits = add<CreditsWindow>();
        victory = add<CountingVictory>();
    }

    // As the play screen brings them in after the last level.
    void showCredits()
    {
        credits->setKeepFocus(true);
        credits->setTransition(screen_transitions::fadeFromBlack(1.0));
        step();
    }

    // The credits fade to black while the victory window waits for its turn.
    void expectHandedToVictory()
    {
        EXPECT_TRUE(credits->isFinished());
        EXPECT_FALSE(credits->keepsFocus());
        const OGUI::Transition* fade = credits->getTransition();
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->getType(), TransitionType::FadeOut);
        EXPECT_DOUBLE_EQ(fade->getDuration(), CreditsWindow::kFadeSeconds);
        ASSERT_NE(fade->getNext(), nullptr);
        EXPECT_EQ(fade->getNextWindow(), victory);
        EXPECT_EQ(fade->getNext()->getType(), TransitionType::AlphaIn);
        EXPECT_EQ(fade->getNext()->getSecondType(), TransitionType::SlideIn);
        EXPECT_TRUE(victory->keepsFocus());
        EXPECT_FALSE(victory->isVisible());
        EXPECT_TRUE(IntroLoop::instance()->isFadingIn()) << "the menu music comes back";
    }

    void expectVictoryIn()
    {
        ASSERT_TRUE(stepUntil([this] { return !credits->isVisible() && settled(victory); }));
        EXPECT_EQ(victory->focusGains, 1);
        EXPECT_EQ(victory->transitionsGiven, 1);
    }

    CreditsWindow* credits = nullptr;
    CountingVictory* victory = nullptr;
};

TEST_F(CreditsTest, TheColumnRollsUpFromBelowTheScreenAtFiftyPixelsASecond)
{
    EXPECT_EQ(credits->getName(), screen_names::kCredits);
    EXPECT_EQ(credits->getWidth(), 1024);
    EXPECT_EQ(credits->getHeight(), 768);
    credits->setVisible(true);
    credits->setKeepFocus(true);
    EXPECT_DOUBLE_EQ(credits->getScrollPosition(), 768.0);
    step();
    const double start = credits->getScrollPosition();
    EXPECT_NEAR(start, 768.0 - CreditsWindow::kScrollSpeed * kStep, 1e-9);
    stepFor(2.0);
    EXPECT_NEAR(credits->getScrollPosition(), start - 2.0 * CreditsWindow::kScrollSpeed, 1e-6);
    EXPECT_GT(credits->getCreditsText().getTextHeight(), 0) << "measured at the first draw";
    EXPECT_FALSE(credits->isFinished());
}

// However long the fade lasts with the text gone, the victory window is called once;
// the next showing rolls from the bottom again and ends again.
TEST_F(CreditsTest, TheCreditsEndOncePerShowingWhenTheLastLineHasGone)
{
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        showCredits();
        EXPECT_FALSE(credits->isFinished());
        ASSERT_TRUE(stepUntil([this] { return credits->isFinished(); }, 120.0));
        const double height = credits->getCreditsText().getTextHeight();
        EXPECT_LT(credits->getScrollPosition(), -height);
        EXPECT_GE(credits->getScrollPosition(), -height - CreditsWindow::kScrollSpeed * kStep);
        EXPECT_EQ(victory->focusGains, showing);
        ASSERT_TRUE(stepUntil([this] { return !credits->isVisible() && settled(victory); }));
        EXPECT_EQ(victory->focusGains, showing);
        EXPECT_EQ(victory->transitionsGiven, showing);
        victory->setKeepFocus(false);
        victory->setVisible(false);
    }
}

TEST_F(CreditsTest, SkipEndsTheCreditsAtOnce)
{
    showCredits();
    ASSERT_TRUE(stepUntil([this] { return settled(credits); }));
    OGUI::TextButton* skip = credits->getSkipButton();
    EXPECT_EQ(skip->getText(), "Skip");
    EXPECT_EQ(skip->getScreenRight(), credits->getScreenRight() - 20);
    EXPECT_EQ(skip->getScreenBottom(), credits->getScreenBottom() - 20);

    click(skip);
    expectHandedToVictory();
    stepFor(0.5);
    EXPECT_FALSE(victory->isVisible()) << "the victory window comes in once the fade has ended";
    expectVictoryIn();
}

TEST_F(CreditsTest, AMissingTextShowsAsTheMissingKeyText)
{
    writeText(testFolder() + "credits.xml",
              "<Workbook><Worksheet><Table><Row><Cell><Data>credits1</Data></Cell><Cell><Data>Made by</Data></Cell>"
              "</Row><Row><Cell><Data>credits3</Data></Cell><Cell><Data>Thanks</Data></Cell></Row>"
              "</Table></Worksheet></Workbook>");
    StringTable::instance()->load(testFolder() + "credits.xml");
    auto* partial = add<CreditsWindow>();
    std::string expected = "Made by\n#####\nThanks\n";
    for (int i = 4; i <= CreditsWindow::kLineCount; ++i)
        expected += "#####\n";
    EXPECT_EQ(partial->getCreditsText().getText(), expected);
}

class CreditsWithoutVictory : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        play = add<GameWindow>();
        levelSelect = add<LevelSelect>();
        credits = add<CreditsWindow>();
        createPlayer("Tester");
        choosePlayer("Tester");
    }

    GameWindow* play = nullptr;
    LevelSelect* levelSelect = nullptr;
    CreditsWindow* credits = nullptr;
};

// Rather than a black screen: the menu the level was chosen from.
TEST_F(CreditsWithoutVictory, TheCreditsLeadBackToTheLevelSelect)
{
    credits->setKeepFocus(true);
    credits->setTransition(screen_transitions::fadeFromBlack(1.0));
    ASSERT_TRUE(stepUntil([this] { return settled(credits); }));
    click(credits->getSkipButton());
    EXPECT_FALSE(credits->keepsFocus());
    EXPECT_TRUE(levelSelect->keepsFocus());
    EXPECT_TRUE(stepUntil([this] { return !credits->isVisible() && settled(levelSelect); }));
}

} // namespace

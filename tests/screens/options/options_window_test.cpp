// The options hub: its buttons open the settings screens over it, and Back saves the
// options and returns to the main menu, or to the pause menu over the stopped level.
#include "backend/engine_key.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/records/eaten_entities.h"
#include "screens/options/options_window.h"
#include "tests/screens/results/results_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using OGUI::TransitionType;

class OptionsHub : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        options = add<OptionsWindow>();
    }

    // Up and holding the keyboard, as its opener leaves it.
    void open(int mode)
    {
        options->setReturnMode(mode);
        options->setKeepFocus(true);
        options->setTransition(screen_transitions::fadeFromBlack(screen_transitions::kSwitchSeconds));
        ASSERT_TRUE(stepUntil([this] { return settled(options); }));
    }

    static void removeOptionsFile() { std::remove((Paths::instance()->userFolder() + "options.xml").c_str()); }

    OptionsWindow* options = nullptr;
};

TEST_F(OptionsHub, IsAFramedDialogWithItsVersionLine)
{
    EXPECT_EQ(options->getName(), screen_names::kOptions);
    EXPECT_EQ(options->getBackButton()->getText(), text("ok"));
    EXPECT_EQ(options->getGalleryButton()->getText(), text("gallery"));
    EXPECT_EQ(options->getCheatsButton()->getText(), text("cheats"));
    const std::string version = options->getVersionText();
    EXPECT_EQ(version.rfind("1.4.1.0.winsdl_", 0), 0u) << version;
    EXPECT_EQ(version.substr(version.size() - 2), "_r") << version;
    EXPECT_EQ(version, OptionsWindow::versionText());
}

TEST_F(OptionsHub, BackFromTheMainMenuFadesThroughBlackToItAndSaves)
{
    removeOptionsFile();
    open(OptionsWindow::ToMainMenu);
    click(options->getBackButton());
    EXPECT_TRUE(userFileExists("options.xml"));
    EXPECT_FALSE(options->keepsFocus());
    EXPECT_TRUE(mainMenu->keepsFocus());
    ASSERT_NE(options->getTransition(), nullptr);
    EXPECT_EQ(options->getTransition()->getType(), TransitionType::FadeOut);
    EXPECT_TRUE(stepUntil([this] { return !options->isVisible() && settled(mainMenu); }));
    EXPECT_TRUE(inFrontOf(mainMenu, options));
    EXPECT_FALSE(pause->keepsFocus());
    EXPECT_FALSE(play->keepsFocus());
}

TEST_F(OptionsHub, BackFromThePauseMenuBringsTheStoppedLevelAndTheMenuBack)
{
    playLevel(firstLevel(), GameMode::Timed);
    pauseLevel();
    click(pause->getOptionsButton());
    ASSERT_TRUE(stepUntil([this] { return settled(options) && !pause->isVisible() && !play->isVisible(); }));
    EXPECT_EQ(options->getReturnMode(), OptionsWindow::ToPauseMenu);

    removeOptionsFile();
    click(options->getBackButton());
    EXPECT_TRUE(userFileExists("options.xml"));
    EXPECT_TRUE(play->keepsFocus());
    EXPECT_TRUE(pause->keepsFocus());
    EXPECT_TRUE(stepUntil([this] { return !options->isVisible() && settled(play) && settled(pause); }));
    EXPECT_TRUE(play->isStopped()) << "the level waits for the pause menu";
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_FALSE(mainMenu->keepsFocus());

    pressKey(KeyEscape);
    EXPECT_FALSE(play->isStopped()) << "the pause menu has the keyboard again";
}

// The options are saved and the window stays up when Back has nowhere to go.
TEST_F(OptionsHub, BackWithNowhereToGoStaysButStillSaves)
{
    removeOptionsFile();
    open(7);
    LogCapture log;
    click(options->getBackButton());
    EXPECT_FALSE(log.lines().empty());
    EXPECT_TRUE(userFileExists("options.xml"));
    EXPECT_TRUE(options->keepsFocus());
    EXPECT_EQ(options->getTransition(), nullptr);
    EXPECT_FALSE(mainMenu->keepsFocus());
}

// Each button slides its screen in over the hub, which stays up without the keyboard.
TEST_F(OptionsHub, EachButtonOpensItsScreen)
{
    struct Case {
        const char* name;
        OGUI::TextButton* (OptionsWindow::*button)() const;
    };
    const Case cases[] = {
        {screen_names::kDisplay, &OptionsWindow::getDisplayButton},
        {screen_names::kSound, &OptionsWindow::getSoundButton},
        {screen_names::kControls, &OptionsWindow::getControlsButton},
        {screen_names::kGallery, &OptionsWindow::getGalleryButton},
        {screen_names::kCheats, &OptionsWindow::getCheatsButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = add<PlainScreen>(c.name);
        open(OptionsWindow::ToMainMenu);
        click((options->*c.button)());
        EXPECT_FALSE(options->keepsFocus());
        EXPECT_TRUE(screen->keepsFocus());
        ASSERT_NE(screen->getTransition(), nullptr);
        EXPECT_EQ(screen->getTransition()->getType(), TransitionType::SlideIn);
        EXPECT_TRUE(stepUntil([screen] { return settled(screen); }, 0.4));
        EXPECT_TRUE(settled(options)) << "the hub stays up beneath";
        EXPECT_TRUE(inFrontOf(screen, options));
        screen->setKeepFocus(false);
        screen->setVisible(false);
        screen->setName("closed");
    }
}

// The gallery shows the counts of the player as they are now, not as they were when
// the play screen last read them.
TEST_F(OptionsHub, TheGalleryButtonRefreshesTheCountsItShows)
{
    EatenEntities* eaten = play->getEatenEntities();
    ASSERT_NE(eaten, nullptr);
    ASSERT_EQ(eaten->getWorkingCopy().name, "Tester");
    eaten->removeProfile("Tester");
    add<PlainScreen>(screen_names::kGallery);
    open(OptionsWindow::ToMainMenu);
    click(options->getGalleryButton());
    EXPECT_EQ(eaten->getWorkingCopy().name, "");
}

// With no screen under a button's name the player stays in the hub.
TEST_F(OptionsHub, AMissingScreenLeavesTheHubAsItIs)
{
    open(OptionsWindow::ToMainMenu);
    LogCapture log;
    click(options->getSoundButton());
    EXPECT_FALSE(log.lines().empty());
    EXPECT_TRUE(options->keepsFocus());
}

} // namespace

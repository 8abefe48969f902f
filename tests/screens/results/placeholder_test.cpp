// The stand-ins for screens still to be built: each one is found under its screen's
// name, and its Back hands the keyboard to the screen it was opened from, bringing
// that screen back when it had gone; the options lead back to the main menu or to the
// pause menu over the stopped level.
#include "framework/ui/widgets/text_button.h"
#include "screens/online/splash_ad_window.h"
#include "screens/options/cheats_window.h"
#include "screens/options/controls_window.h"
#include "screens/options/display_confirm_window.h"
#include "screens/options/display_window.h"
#include "screens/options/options_window.h"
#include "screens/options/sound_window.h"
#include "screens/players/change_player_window.h"
#include "screens/players/delete_player_window.h"
#include "tests/screens/results/results_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class Placeholders : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        options = add<OptionsWindow>();
        changePlayer = add<ChangePlayerWindow>();
    }

    // Up and holding the keyboard, as its opener leaves it.
    void open(PlaceholderScreen* screen)
    {
        screen->setKeepFocus(true);
        screen->setTransition(screen_transitions::alphaIn(screen_transitions::kScreenSeconds));
        ASSERT_TRUE(stepUntil([screen] { return settled(screen); }));
    }

    // Back pressed; the stand-in fades out and the screen it leads to holds the keyboard.
    void back(PlaceholderScreen* screen, OGUI::Window* to)
    {
        click(screen->getBackButton());
        EXPECT_FALSE(screen->keepsFocus());
        ASSERT_NE(screen->getTransition(), nullptr);
        EXPECT_EQ(screen->getTransition()->getType(), OGUI::TransitionType::AlphaOut);
        EXPECT_TRUE(to->keepsFocus());
        EXPECT_TRUE(stepUntil([screen, to] { return !screen->isVisible() && settled(to); }));
        moveTo(0, 0);
    }

    OptionsWindow* options = nullptr;
    ChangePlayerWindow* changePlayer = nullptr;
};

// The opener stays up beneath a dialog; it only gets the keyboard back.
TEST_F(Placeholders, EachIsFoundByItsNameAndBackReturnsToItsOpener)
{
    struct Case {
        const char* name;
        std::function<PlaceholderScreen*()> make;
        OGUI::Window* opener;
    };
    const Case cases[] = {
        {screen_names::kOptions, [this] { return options; }, mainMenu},
        {screen_names::kChangePlayer, [this] { return changePlayer; }, mainMenu},
        {screen_names::kSplashAd, [this] { return add<SplashAdWindow>(); }, mainMenu},
        {screen_names::kDisplay, [this] { return add<DisplayWindow>(); }, options},
        {screen_names::kSound, [this] { return add<SoundWindow>(); }, options},
        {screen_names::kControls, [this] { return add<ControlsWindow>(); }, options},
        {screen_names::kCheats, [this] { return add<CheatsWindow>(); }, options},
        {screen_names::kDeletePlayer, [this] { return add<DeletePlayerWindow>(); }, changePlayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceholderScreen* screen = c.make();
        EXPECT_EQ(screen->getName(), c.name);
        EXPECT_EQ(GuiManager::instance()->findWindow(c.name), screen);
        EXPECT_EQ(screen->getMessage(), text("screennotready"));
        c.opener->setVisible(true);
        c.opener->setKeepFocus(false);
        options->setDrawSuppressed(c.opener == options);
        open(screen);

        back(screen, c.opener);
        EXPECT_EQ(c.opener->getTransition(), nullptr) << "it was up all along";
        EXPECT_FALSE(options->isDrawSuppressed()) << "the hub draws again";
        c.opener->setKeepFocus(false);
        c.opener->setVisible(false);
    }
}

TEST_F(Placeholders, OptionsFromTheMainMenuBringTheMainMenuBack)
{
    options->setReturnMode(OptionsWindow::ToMainMenu);
    open(options);
    back(options, mainMenu);
    EXPECT_TRUE(inFrontOf(mainMenu, options));
    EXPECT_FALSE(pause->keepsFocus());
    EXPECT_FALSE(play->keepsFocus());
}

// The change-player window comes in while the main menu fades out; Back pressed before
// the fade ends must not leave the keyboard with a menu that then vanishes.
TEST_F(Placeholders, BackDuringTheOpenersFadeBringsTheOpenerBack)
{
    showNow(mainMenu);
    mainMenu->setKeepFocus(false);
    mainMenu->setTransition(screen_transitions::alphaOut(screen_transitions::kScreenSeconds));
    showNow(changePlayer);
    step();
    ASSERT_NE(mainMenu->getTransition(), nullptr);

    changePlayer->goBack();
    EXPECT_TRUE(mainMenu->keepsFocus());
    EXPECT_TRUE(stepUntil([this] { return settled(mainMenu) && !changePlayer->isVisible(); }));
}

TEST_F(Placeholders, OptionsFromThePauseMenuBringTheStoppedLevelAndThePauseMenuBack)
{
    playLevel(firstLevel(), GameMode::Timed);
    play->pauseGame();
    ASSERT_TRUE(stepUntil([this] { return settled(pause); }));
    // As the pause menu's Options leaves them.
    pause->setKeepFocus(false);
    pause->setVisible(false);
    play->setKeepFocus(false);
    play->setVisible(false);
    options->setReturnMode(OptionsWindow::ToPauseMenu);
    open(options);

    back(options, pause);
    EXPECT_TRUE(settled(play));
    EXPECT_TRUE(play->keepsFocus());
    EXPECT_TRUE(play->isStopped()) << "the level waits for the pause menu";
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_FALSE(mainMenu->keepsFocus());

    pressKey(KeyEscape);
    EXPECT_FALSE(play->isStopped()) << "the pause menu has the keyboard again";
}

TEST_F(Placeholders, BackStaysWhereItIsWithNowhereToGo)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"unknown return mode", [this] { options->setReturnMode(7); }},
        {"missing screen", [this] { mainMenu->setName("elsewhere"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        open(options);
        LogCapture log;
        options->goBack();
        EXPECT_FALSE(log.lines().empty());
        EXPECT_TRUE(options->keepsFocus());
        EXPECT_EQ(options->getTransition(), nullptr);
        EXPECT_FALSE(mainMenu->keepsFocus());
        options->setReturnMode(OptionsWindow::ToMainMenu);
    }
}

// No screen opens the restart notice yet; when one does, it leaves as the hub does.
TEST_F(Placeholders, TheRestartNoticeLeavesTheHubToo)
{
    auto* notice = add<DisplayConfirmWindow>();
    EXPECT_EQ(notice->getName(), screen_names::kDisplayConfirm);
    showNow(options);
    options->setKeepFocus(false);
    open(notice);
    click(notice->getBackButton());
    EXPECT_FALSE(notice->keepsFocus());
    EXPECT_FALSE(options->keepsFocus());
    EXPECT_TRUE(mainMenu->keepsFocus());
    EXPECT_TRUE(stepUntil([this, notice] { return !notice->isVisible() && !options->isVisible(); }));
}

} // namespace

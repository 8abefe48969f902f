// The pause menu over a running level: the pause keys, the pad's Start and Resume go on
// playing; Restart plays the level afresh; the level behind gets no click; Level
// select and Main menu leave the level for a menu; Options fade the level away and
// come back to the menu.
#include "backend/engine_input.h"
#include "framework/ui/widgets/text_button.h"
#include "screens/options/options_window.h"
#include "tests/screens/results/results_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using OGUI::TransitionType;
using screen_transitions::kDialogSeconds;
using screen_transitions::kScreenSeconds;
using screen_transitions::kSwitchSeconds;

// Ten pixels in from the top left of the screen, a point outside the frame of the pause menu but
// over both the menu's window and the level.
constexpr int kCorner = 10;

// The comic window as far as the play screen and the level start see it: it counts
// the times it was asked to show a comic.
class CountingComic : public PlainScreen, public ComicScreen {
public:
    CountingComic() : PlainScreen(screen_names::kComic) {}
    // Being handed the play screen is what counts as a request to show the comic; the pointer is
    // kept for finish().
    void setGameWindow(GameWindow* screen) override
    {
        play = screen;
        ++shown;
    }
    // Ignored, since the one test that adds this window shows an opening comic only.
    void setEndComic(bool) override {}

    // As the comic's last page leaves it: the level comes up and runs.
    void finish()
    {
        // Valid only after setGameWindow(), because play is null until then. The comic gives up
        // the keyboard before the level takes it, and the level is set running last.
        setVisible(false);
        setKeepFocus(false);
        play->setVisible(true);
        play->setKeepFocus(true);
        play->setStopped(false);
    }

    GameWindow* play = nullptr;
    int shown = 0;
};

class Pause : public ResultsTest {
protected:
    // Static, so that the captureless lambdas in the tests can call it. The event goes straight to
    // the window system, and lives only as long as the call.
    static void sendKey(EngineKey key, int type)
    {
        EngineEvent event;
        event.type = type;
        event.key = key;
        GuiManager::onEvent(&event);
    }

    // Closing as Resume closes it, with the level running again.
    void expectResumed()
    {
        // Comes first because the transition exists only until the menu has slid away, which the
        // last line waits for.
        expectTransition(pause, TransitionType::AlphaOut, TransitionType::SlideOut, kDialogSeconds);
        EXPECT_FALSE(pause->keepsFocus());
        EXPECT_FALSE(play->isStopped());
        EXPECT_TRUE(play->keepsFocus());
        EXPECT_TRUE(stepUntil([this] { return !pause->isVisible(); }));
    }
};

TEST_F(Pause, ThePauseKeysAsTheyGoDownAndResumeGoOnPlaying)
{
    struct Case {
        const char* how;
        std::function<void()> resume;
    };
    const Case cases[] = {
        {"Escape", [] { sendKey(KeyEscape, EngineEvent::KeyDown); }},
        {"P", [] { sendKey(engineLetterKey('P'), EngineEvent::KeyDown); }},
        {"Space", [] { sendKey(KeySpace, EngineEvent::KeyDown); }},
        {"Resume", [this] { click(pause->getContinueButton()); }},
    };
    // The level is started once and paused four times, so each case carries on the run the one
    // before it resumed.
    playLevel(firstLevel(), GameMode::Timed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        pauseLevel();
        const double elapsed = play->getElapsed();
        // Escape is one of the resuming keys, so a menu that acted on the release instead of the
        // press would resume here.
        sendKey(KeyEscape, EngineEvent::KeyUp);
        EXPECT_TRUE(play->isStopped()) << "a key going up does nothing";
        EXPECT_TRUE(pause->keepsFocus());

        c.resume();
        expectResumed();
        EXPECT_FALSE(IntroLoop::instance()->isFadingIn()) << "the level music plays on";
        // The clock moves only with a step, so one is needed before comparing it with the time at
        // the pause.
        step();
        EXPECT_GT(play->getElapsed(), elapsed) << "the level goes on where it stopped";
        // Takes the pointer off the Resume button, since a button hears a press only after the
        // pointer has come onto it.
        moveTo(0, 0);
    }
}

// Adds virtual pads to the pause tests, so that presses pass through SDL and the engine's
// controller code instead of being sent as events.
class PadPause : public Pause {
protected:
    // A virtual game controller, open in the engine's next free slot.
    static SDL_Joystick* attachPad()
    {
        // The headless window never has the input focus, and without it SDL drops
        // the pads' presses.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Gives the pad the full set of controller axes and buttons and no hats. The result is a
        // device index, or negative on failure.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        // A device index can shift when devices come or go, while the instance id stays with its
        // pad, so the id is fetched before the rescan.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        KInput::rescanControllers();
        // SDL finds only joysticks that are already open by their instance id, so the rescan above
        // has to come first. Null means the pad was not opened, which the test asserts against.
        return SDL_JoystickFromInstanceID(id);
    }

    void TearDown() override
    {
        // The hint holds for the whole process, so it is put back for the tests that follow, once
        // the fixture has been taken down.
        Pause::TearDown();
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }

    static void setStart(SDL_Joystick* pad, bool down)
    {
        // Setting the button only stores the new state; the update after it makes SDL take the
        // state over.
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, down ? 1 : 0);
        SDL_GameControllerUpdate();
    }
};

TEST_F(PadPause, StartResumesOncePerPressAndNotWhileTheMenuSlidesIn)
{
    // Two pads, so that the held press and the fresh one come from different controllers and both
    // are shown to be heard.
    SDL_Joystick* first = attachPad();
    SDL_Joystick* second = attachPad();
    ASSERT_TRUE(first && second);
    playLevel(firstLevel(), GameMode::Timed);

    // Calls pauseGame() itself because the test needs the menu while it is still sliding in.
    play->pauseGame();
    setStart(second, true);
    step();
    // Without a running transition the next check would say nothing about the slide.
    ASSERT_NE(pause->getTransition(), nullptr);
    EXPECT_TRUE(play->isStopped()) << "not while the menu slides in";
    ASSERT_TRUE(stepUntil([this] { return settled(pause); }));
    // One more step after settling, so that the menu has run with Start still held down.
    step();
    EXPECT_TRUE(play->isStopped()) << "a Start held since then is no new press";
    EXPECT_TRUE(pause->keepsFocus());

    // The release gets its own step, so that the press on the other pad is seen as a new one and
    // not as part of the old.
    setStart(second, false);
    step();
    setStart(first, true);
    step();
    expectResumed();
    // Start stays down on the first pad all this time, so a level that took the held button for
    // its own pause key would stop again.
    stepFor(kScreenSeconds);
    EXPECT_FALSE(play->isStopped()) << "one press resumes once and does not pause again";
    setStart(first, false);
}

TEST_F(Pause, TheLevelBehindGetsNoClickWhileTheMenuIsUp)
{
    playLevel(firstLevel(), GameMode::Timed);
    // The pointer is in place before the menu comes up and stays there, so each press below lands
    // on the same spot and only the menu's state differs.
    moveTo(kCorner, kCorner);
    play->pauseGame();
    step();
    ASSERT_NE(pause->getTransition(), nullptr);
    button(true, kCorner, kCorner);
    EXPECT_FALSE(play->isPressed()) << "not while the menu slides in";
    // Each press is paired with a release, or the next one would not be a new press.
    button(false, kCorner, kCorner);

    ASSERT_TRUE(stepUntil([this] { return settled(pause); }));
    button(true, kCorner, kCorner);
    EXPECT_FALSE(play->isPressed());
    EXPECT_TRUE(pause->isPressed()) << "the menu takes the click outside its frame";
    button(false, kCorner, kCorner);
    EXPECT_TRUE(settled(pause));
    EXPECT_TRUE(pause->keepsFocus());
    EXPECT_TRUE(play->isStopped());

    // Called directly rather than through the button, which keeps the pointer in the corner for
    // the last press.
    pause->resume();
    ASSERT_TRUE(stepUntil([this] { return !pause->isVisible(); }));
    button(true, kCorner, kCorner);
    EXPECT_TRUE(play->isPressed()) << "once the menu has gone the level hears the press";
    button(false, kCorner, kCorner);
}

TEST_F(Pause, RestartPlaysTheLevelAfreshWithItsTipButNotItsComic)
{
    auto* comic = add<CountingComic>();
    // A level with both a tip and an opening comic, so that Restart has to tell them apart.
    writeLevel(firstLevel(), "", R"(<tip text="tipeat"/><comic><page chunkedfilename="comic1"/></comic>)");
    ASSERT_TRUE(startLevel(*play, firstLevel(), GameMode::Timed));
    ASSERT_EQ(comic->shown, 1);
    // Does the real comic's part of bringing the level up; the tip is waiting only from then on.
    comic->finish();
    ASSERT_TRUE(play->isTipWaiting());
    play->setTipShowing(false);
    // Lets the level run for a while, so that the restart has a clock to reset.
    stepFor(kScreenSeconds);
    ASSERT_GT(play->getElapsed(), 0.0);

    pauseLevel();
    click(pause->getRestartButton());
    expectResumed();
    EXPECT_EQ(play->getLevelFileName(), firstLevel());
    EXPECT_EQ(play->getMode(), GameMode::Timed);
    EXPECT_TRUE(play->isTipWaiting()) << "the tip comes again";
    EXPECT_LT(play->getElapsed(), kScreenSeconds) << "a fresh clock";
    // Still the one showing from the first start; a restart that asked for the comic again would
    // make it 2.
    EXPECT_EQ(comic->shown, 1) << "the opening comic is not shown again";
    EXPECT_FALSE(comic->isVisible());
    EXPECT_FALSE(IntroLoop::instance()->isFadingIn()) << "the level music plays on";
    EXPECT_FALSE(levelSelect->isVisible());
}

TEST_F(Pause, LevelSelectAndMainMenuLeaveTheLevelForTheirMenu)
{
    struct Case {
        GameMode mode;
        // A reference, not a copy: the strings behind it must outlive the table.
        const std::string& file;
        std::function<OGUI::TextButton*()> button;
        OGUI::Window* menu;
    };
    // Shared by three of the cases; the last one uses Main menu from an endurance level to show
    // that the button, not only the mode, decides where to go.
    auto levelSelectButton = [this] { return pause->getQuitButton(); };
    const Case cases[] = {
        {GameMode::Timed, firstLevel(), levelSelectButton, levelSelect},
        {GameMode::Casual, firstLevel(), levelSelectButton, levelSelect},
        {GameMode::Endurance, firstEndurance(), levelSelectButton, endurance},
        {GameMode::Endurance, firstEndurance(), [this] { return pause->getMainMenuButton(); }, mainMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(modeName(c.mode)) + " to " + c.menu->getName());
        // The level select keeps the mode it was shown in last.
        const int selectMode = static_cast<int>(c.mode == GameMode::Casual ? GameMode::Casual : GameMode::Timed);
        // Set beforehand so that the check at the end can tell whether leaving the level changed
        // it. For the endurance cases this is Timed.
        levelSelect->setMode(selectMode);
        playLevel(c.file, c.mode);
        pauseLevel();
        EXPECT_EQ(pause->getGameMode(), c.mode);

        click(c.button());
        expectTransition(pause, TransitionType::SlideOut, TransitionType::AlphaOut, kDialogSeconds);
        expectTransition(play, TransitionType::FadeOut, TransitionType::Wait, kScreenSeconds);
        expectTransition(c.menu, TransitionType::AlphaIn, TransitionType::Wait, kScreenSeconds);
        EXPECT_FALSE(pause->keepsFocus());
        EXPECT_FALSE(play->keepsFocus());
        EXPECT_TRUE(c.menu->keepsFocus());
        EXPECT_TRUE(IntroLoop::instance()->isFadingIn()) << "the menu music comes back";
        step();
        // The menu must lie in front of the level, as it fades in while the level is still fading
        // out.
        EXPECT_TRUE(inFrontOf(c.menu, play));
        EXPECT_TRUE(stepUntil([this, &c] { return settled(c.menu) && !play->isVisible() && !pause->isVisible(); }));
        EXPECT_TRUE(play->isStopped()) << "the level stays loaded and stopped";
        EXPECT_EQ(play->getLevelFileName(), c.file);
        // The two menus that were not chosen must have stayed hidden and without the keyboard.
        const OGUI::Window* menus[] = {levelSelect, endurance, mainMenu};
        for (const OGUI::Window* other : menus) {
            if (other != c.menu) {
                EXPECT_FALSE(other->isVisible() || other->keepsFocus()) << other->getName();
            }
        }
        EXPECT_EQ(levelSelect->getMode(), selectMode);
        EXPECT_EQ(endurance->getRefreshCount(), 0) << "a paused level changes no result";
        EXPECT_FALSE(userFileExists("levelprogress.xml")) << "leaving a level saves nothing";
        // Puts the menu away again, so that the next case starts from the level alone.
        putAway(c.menu);
        moveTo(0, 0);
    }
}

TEST_F(Pause, WithoutItsMenuLevelSelectLeavesThePlayerOnThePauseMenu)
{
    playLevel(firstEndurance(), GameMode::Endurance);
    pauseLevel();
    // Renamed only after the pause, so the level starts normally and just the lookup of its menu
    // fails.
    endurance->setName("elsewhere");
    pause->toLevelSelect();
    EXPECT_TRUE(pause->keepsFocus());
    // Neither window has started to leave and the music has not changed, so a menu that is not
    // found leaves the pause as it was.
    EXPECT_EQ(pause->getTransition(), nullptr);
    EXPECT_EQ(play->getTransition(), nullptr);
    EXPECT_FALSE(IntroLoop::instance()->isFadingIn());
}

// The options window is added only here; the other pause tests run without one.
class PauseOptions : public Pause {
protected:
    void SetUp() override
    {
        Pause::SetUp();
        options = add<OptionsWindow>();
    }

    OptionsWindow* options = nullptr;
};

TEST_F(PauseOptions, OptionsFadeTheMenuAndTheLevelAwayAndComeBackToTheMenu)
{
    playLevel(firstLevel(), GameMode::Timed);
    pauseLevel();
    // Starts from the other return mode, so that ToPauseMenu below can only have come from the
    // click.
    options->setReturnMode(OptionsWindow::ToMainMenu);

    click(pause->getOptionsButton());
    EXPECT_EQ(options->getReturnMode(), OptionsWindow::ToPauseMenu);
    EXPECT_TRUE(options->keepsFocus());
    EXPECT_FALSE(pause->keepsFocus());
    EXPECT_FALSE(play->keepsFocus());
    expectTransition(pause, TransitionType::FadeOut, TransitionType::Wait, kSwitchSeconds);
    // The level does not fade itself: it waits for as long as the menu takes to fade out, then
    // goes out of sight.
    expectTransition(play, TransitionType::WaitHidden, TransitionType::Wait, kSwitchSeconds);
    const OGUI::Transition* hide = play->getTransition();
    // Fatal, as the next lines read the chained transition.
    ASSERT_NE(hide->getNext(), nullptr);
    EXPECT_EQ(hide->getNext()->getType(), TransitionType::FadeIn);
    EXPECT_DOUBLE_EQ(hide->getNext()->getDuration(), kSwitchSeconds);
    // The chained fade belongs to the options and not to the level, so the options start to come
    // in when the level's wait ends.
    EXPECT_EQ(hide->getNextWindow(), options);
    EXPECT_FALSE(options->isVisible()) << "the options wait for the level to go";

    ASSERT_TRUE(stepUntil([this] { return !play->isVisible(); }));
    EXPECT_FALSE(pause->isVisible());
    EXPECT_TRUE(stepUntil([this] { return settled(options); }));
    EXPECT_TRUE(play->isStopped()) << "the level stays stopped";

    click(options->getBackButton());
    // The level has to come back into view behind the menu as well, though it stays stopped.
    EXPECT_TRUE(stepUntil([this] { return settled(pause) && settled(play) && !options->isVisible(); }));
    EXPECT_TRUE(pause->keepsFocus());
    EXPECT_TRUE(play->isStopped());
    // A key rather than a click on Resume, because only the window with the keyboard would act on
    // it.
    sendKey(KeyEscape, EngineEvent::KeyDown);
    EXPECT_FALSE(play->isStopped()) << "the menu has the keyboard again";
}

} // namespace

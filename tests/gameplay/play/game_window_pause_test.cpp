// Pausing: three keys and the pad's Start open the pause menu, found by name, and stop
// play; nothing pauses while play is stopped or the tip waits.
#include "backend/engine_input.h"
#include "framework/ui/key_index.h"
#include "tests/gameplay/play/game_window_fixture.h"
#include "tests/support/log_capture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The goo is nowhere near the victory size and there is no time limit, so a stop in these tests
// comes from a pause. The second level differs by its tip alone.
const std::string kLevel = playLevel(R"(victorysize="100000")", "<goo/>");
const std::string kTipLevel = playLevel(R"(victorysize="100000")", R"(<goo/><tip text="tipeat"/>)");

using PlayScreenPause = PlayScreenTest;

TEST_F(PlayScreenPause, SpaceEscapeAndPOpenThePauseMenuInTheLevelsMode)
{
    const int keys[] = {keyIndex(KeySpace), keyIndex(KeyEscape), keyIndex(engineLetterKey('P'))};
    for (int key : keys) {
        SCOPED_TRACE(key);
        ResultScreen& pause = screen(screen_names::kPause);
        pause.setTransition(nullptr);
        pause.setKeepFocus(false);
        start(kLevel, GameMode::Endurance);
        pressKey(key, OGUI::EventKeyUp);
        EXPECT_FALSE(play->isStopped()) << "a key going up does nothing";
        pressKey(key);
        EXPECT_TRUE(play->isStopped());
        EXPECT_FALSE(play->keepsFocus());
        EXPECT_TRUE(pause.keepsFocus());
        ASSERT_NE(pause.getTransition(), nullptr);
        EXPECT_EQ(pause.getTransition()->getType(), OGUI::TransitionType::AlphaIn);
        EXPECT_EQ(pause.getTransition()->getSecondType(), OGUI::TransitionType::SlideIn);
        EXPECT_EQ(pause.mode, GameMode::Endurance);
    }
    // The last round left play stopped. The count rises with each mode handed over, so an
    // unchanged count means the menu was not opened again.
    const int before = screen(screen_names::kPause).modes;
    pressKey(keyIndex(KeySpace));
    EXPECT_EQ(screen(screen_names::kPause).modes, before) << "a stopped game does not pause again";
}

TEST_F(PlayScreenPause, NothingPausesWhileTheTipWaits)
{
    start(kTipLevel);
    ASSERT_TRUE(play->isTipWaiting());
    pressKey(keyIndex(KeyEscape));
    EXPECT_EQ(screen(screen_names::kPause).modes, 0);
    EXPECT_FALSE(play->isStopped());
}

TEST_F(PlayScreenPause, WithoutAPauseMenuPlayGoesOn)
{
    // The menu is looked up by name when a key asks for it, so taking it out of the root is enough
    // to make the search fail.
    removeScreen(screen_names::kPause);
    start(kLevel);
    LogCapture log;
    pressKey(keyIndex(KeyEscape));
    EXPECT_FALSE(play->isStopped()) << "there would be no way back";
    EXPECT_TRUE(log.contains("no window \"gamepaused\""));
}

TEST_F(PlayScreenPause, ThePadsStartPausesAsItGoesDown)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    KInput::initInput();
    SDL_Joystick* pads[2] = {};
    for (SDL_Joystick*& pad : pads) {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        // A device index can shift as pads come and go, while the instance id stays with its pad,
        // so the id is what finds the pad again.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        // SDL finds a joystick by instance id only once it has been opened, so the rescan has to
        // come before the lookup.
        KInput::rescanControllers();
        pad = SDL_JoystickFromInstanceID(id);
        ASSERT_NE(pad, nullptr);
    }
    auto setStart = [](SDL_Joystick* pad, bool down) {
        // SDL holds a virtual button's new state back until the next update, so each change is
        // followed by one.
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, down ? 1 : 0);
        SDL_GameControllerUpdate();
    };

    start(kLevel);
    // A step with the button up comes first, so that the next one sees it go down.
    step();
    setStart(pads[1], true);
    step();
    EXPECT_TRUE(play->isStopped()) << "the second pad pauses too";
    EXPECT_TRUE(screen(screen_names::kPause).keepsFocus());

    // The second pad's button is let go before the new level, and the step after loading takes
    // that in, so the press that follows is the first pad's alone.
    setStart(pads[1], false);
    screen(screen_names::kPause).setTransition(nullptr);
    start(kTipLevel);
    step();
    setStart(pads[0], true);
    step();
    EXPECT_FALSE(play->isStopped()) << "not while the tip waits";

    // The controllers are closed while SDL is still running, since its handles do not outlive
    // SDL_Quit.
    KInput::closeAllControllers();
    SDL_Quit();
}

} // namespace

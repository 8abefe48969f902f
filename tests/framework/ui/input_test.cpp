/*
 * Tests Input, which turns raw engine state into what the game reads: a queue of left button
 * changes, key indices, relative mouse motion and game pads. The tests feed state in through
 * KInput, SDL virtual controllers or installed function pointers, and then read the getters. The
 * left button, the mouse motion and the "pressed" readings of the pads move on in update(), so the
 * place of that call in a test matters. Input is a single instance built on demand, while its
 * hooks are static and outlive it.
 */
#include "framework/ui/input.h"

#include "backend/engine_input.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <climits>
#include <vector>

namespace {

class InputTest : public testing::Test {
protected:
    // Destroying the instance makes the first input() call of the test build a new one, with an
    // empty queue and no button held.
    void SetUp() override
    {
        KInput::clearKeyStates();
        Input::destroy();
    }

    // Destroying the instance does not undo the hooks, as they are set on the class and not on the
    // object. Each is put back to null here, or a later test would run with this one's fakes.
    void TearDown() override
    {
        Input::destroy();
        Input::setActiveQuery(nullptr);
        Input::setCursorHooks(nullptr, nullptr);
        Input::setJoystickQuery(nullptr);
        KInput::setRelativeMotionSource(nullptr);
        KInput::clearKeyStates();
    }

    Input& input() { return *Input::instance(); }

    // The left button after each of `updates` updates.
    std::vector<bool> leftButtonOver(int updates)
    {
        std::vector<bool> states;
        for (int i = 0; i < updates; ++i) {
            input().update();
            states.push_back(input().isLeftButtonDown());
        }
        return states;
    }

    // True queues a press and false a release. No update runs in between, so the whole list counts
    // as arriving within one step.
    void queue(const std::vector<bool>& clicks)
    {
        for (bool down : clicks) {
            if (down)
                input().queueMouseDown();
            else
                input().queueMouseUp();
        }
    }
};

// --- left button queue ---------------------------------------------------------

TEST_F(InputTest, APressAndReleaseWithinOneStepReachTheGameInTwoUpdates)
{
    // Both changes arrive before the next update. If only the latest state were kept, the press
    // would be lost; the queue gives it one update of its own.
    queue({true, false});
    EXPECT_FALSE(input().isLeftButtonDown());
    EXPECT_EQ(leftButtonOver(3), (std::vector<bool>{true, false, false}));
}

TEST_F(InputTest, SixQueuedChangesAreAllDeliveredOnePerUpdate)
{
    queue({true, false, true, false, true, false});
    // The seventh update finds the queue empty and keeps the state of the last change.
    EXPECT_EQ(leftButtonOver(7), (std::vector<bool>{true, false, true, false, true, false, false}));
}

TEST_F(InputTest, AnOverflowingQueueIsDroppedButTheButtonEndsAsTheLastChangeLeftIt)
{
    struct Case {
        const char* name;
        bool heldBefore;
        std::vector<bool> burst;
        bool expected;
    };
    // Seven changes are one more than the six delivered in the test above. Delivered one by one,
    // the first burst would read false, true, false over three updates; as the queue is dropped,
    // it reads false three times, the state of its final release.
    const Case cases[] = {
        {"held, burst ending in a release", true, {false, true, false, true, false, true, false}, false},
        {"up, burst ending in a press", false, {true, false, true, false, true, false, true}, true},
        {"held, long burst of releases", true, std::vector<bool>(20, false), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance per row, so that neither a held button nor queued changes carry over.
        Input::destroy();
        if (c.heldBefore) {
            input().queueMouseDown();
            input().update();
            ASSERT_TRUE(input().isLeftButtonDown());
        }
        queue(c.burst);
        // Nothing of the burst is left for later updates.
        EXPECT_EQ(leftButtonOver(3), std::vector<bool>(3, c.expected));
    }
}

TEST_F(InputTest, TheRightButtonIsHeldBetweenItsDownAndUp)
{
    input().rightButtonDown();
    input().update();
    EXPECT_TRUE(input().isRightButtonDown());
    input().rightButtonUp();
    // There is no update() between the release and this read: the right button does not wait in a
    // queue as the left one does.
    EXPECT_FALSE(input().isRightButtonDown());
    EXPECT_FALSE(input().isLeftButtonDown());
}

// --- keys ----------------------------------------------------------------------

TEST_F(InputTest, KeyIndicesReadTheirEngineKeysWithTheGraveAccentAt101)
{
    struct Case {
        int engineKeyHeld;
        int index;
        bool expected;
    };
    // Index 101 reads engine key 88, so index 88 reads nothing even while that key is held. Index
    // 100 stays up even when kNoKey itself is marked as held, and indices outside the table, down
    // to INT_MIN and up to INT_MAX, read as not down.
    const Case cases[] = {
        {25, 25, true},  {0, 0, true},      {99, 99, true},       {88, 101, true},
        {88, 88, false}, {101, 101, false}, {100, 100, false},    {KInput::kNoKey, 100, false},
        {25, -1, false}, {25, 102, false},  {25, INT_MIN, false}, {25, INT_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "engine key " << c.engineKeyHeld << " index " << c.index);
        KInput::clearKeyStates();
        KInput::setKeyState(c.engineKeyHeld, true);
        EXPECT_EQ(input().isKeyDown(c.index), c.expected);
    }
}

TEST_F(InputTest, FindKeyGivesTheOnlyIndexOfAnEngineKey)
{
    struct Case {
        int engineKey;
        int index;
    };
    // The reverse of the index table: 88 leads to 101 and 107 to 100. Engine keys 100 and 101 have
    // no index and give -1, as do values out of range.
    const Case cases[] = {{0, 0},     {52, 52},  {87, 87},  {89, 89}, {99, 99},  {88, 101},
                          {107, 100}, {100, -1}, {101, -1}, {-1, -1}, {108, -1}, {INT_MIN, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Input::findKey(c.engineKey), c.index) << c.engineKey;
    // Going from index to engine key and back must return the same index, which also proves that
    // no two indices share an engine key. A negative engine key marks an index without one and is
    // skipped.
    for (int index = 0; index < Input::keyIndexCount; ++index) {
        const int engineKey = Input::engineKeyFor(index);
        if (engineKey >= 0) {
            EXPECT_EQ(Input::findKey(engineKey), index) << index;
        }
    }
}

bool inactive()
{
    return false;
}

TEST_F(InputTest, NoKeyIsDownWhileTheApplicationIsInactive)
{
    KInput::setKeyState(25, true);
    ASSERT_TRUE(input().isKeyDown(25));
    Input::setActiveQuery(&inactive);
    EXPECT_FALSE(input().isKeyDown(25));
    Input::setActiveQuery(nullptr);
    // Inactivity only masks the key states and does not clear them, so the key reads as down
    // again. With no query installed the application counts as active.
    EXPECT_TRUE(input().isKeyDown(25));
}

// --- relative mouse ------------------------------------------------------------

int hides = 0;
// The cursor hooks are plain functions that cannot capture anything, so they count in variables at
// namespace scope. The test resets both before it uses them.
int shows = 0;
void countHide()
{
    ++hides;
}
void countShow()
{
    ++shows;
}

int motionX = 0;
int motionY = 0;
// Has the shape of SDL_GetRelativeMouseState, with no mouse buttons reported. Unlike SDL it
// returns the same motion on every call, so a zero seen by a test comes from Input and not from a
// drained source.
std::uint32_t fakeMotion(int* x, int* y)
{
    *x = motionX;
    *y = motionY;
    return 0;
}

TEST_F(InputTest, RelativeModeReadsMotionEachUpdateAndHidesTheDrawnCursorOnce)
{
    hides = shows = 0;
    Input::setCursorHooks(&countHide, &countShow);
    KInput::setRelativeMotionSource(&fakeMotion);
    motionX = 5;
    motionY = -7;

    input().setRelativeMouseMode(true);
    // The repeated call must change nothing. A second hide would need a second show, and the drawn
    // cursor would be left out of balance.
    input().setRelativeMouseMode(true);
    EXPECT_TRUE(input().isRelativeMouseMode());
    EXPECT_EQ(hides, 1);
    // The source already reports 5 and -7, but the first update after switching on throws its
    // reading away. The second one delivers it.
    input().update();
    // What moved before relative mode never reaches the game.
    EXPECT_EQ(input().getMouseMotionX(), 0);
    EXPECT_EQ(input().getMouseMotionY(), 0);
    input().update();
    EXPECT_EQ(input().getMouseMotionX(), 5);
    EXPECT_EQ(input().getMouseMotionY(), -7);

    input().setRelativeMouseMode(false);
    input().setRelativeMouseMode(false);
    EXPECT_FALSE(input().isRelativeMouseMode());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 1);
    // A new value tells the two outcomes apart: 40 would show a read, while 5 is what the last
    // relative update left behind.
    motionX = 40;
    input().update();
    EXPECT_EQ(input().getMouseMotionX(), 5) << "motion is not read while relative mode is off";
}

TEST_F(InputTest, RelativeModeWorksWithoutCursorHooks)
{
    // No hooks are installed here, so both switches have to work with null function pointers.
    input().setRelativeMouseMode(true);
    input().setRelativeMouseMode(false);
    EXPECT_FALSE(input().isRelativeMouseMode());
}

// --- pads ----------------------------------------------------------------------

TEST_F(InputTest, WithoutPadsNothingIsPressedAndSticksRest)
{
    KInput::initInput();
    input().update();
    input().update();
    // The list runs from far below the valid pads to beyond them. A bad index is answered like a
    // resting pad and is not an error.
    for (int pad : {INT_MIN, -1, 0, 1, 2, 15, 16}) {
        SCOPED_TRACE(pad);
        for (int button : {-1, 0, 6, 15, 16})
            EXPECT_FALSE(input().isPadButtonDown(pad, button)) << button;
        EXPECT_FALSE(input().isPadStartPressed(pad));
        EXPECT_EQ(input().getStickX(pad), 0.0);
        EXPECT_EQ(input().getStickY(pad), 0.0);
    }
    EXPECT_FALSE(input().anyPadButtonAPressed());
}

TEST_F(InputTest, TheDPadButtonNumbers)
{
    EXPECT_EQ(input().padUpButton(0), SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(input().padDownButton(1), SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(input().padLeftButton(0), SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(input().padRightButton(1), SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
}

bool joystickOn()
{
    return true;
}

TEST_F(InputTest, PadsAreAnnouncedOnlyWhenThePlayerWantsThem)
{
    {
        // This capture ends with its block, before the second one starts, so the two never
        // overlap.
        LogCapture log;
        input();
        EXPECT_FALSE(log.contains("joyName: "));
    }
    Input::destroy();
    // The query is consulted while the instance is being built, so it has to be in place before
    // the next input() call. That call is made only for its log output.
    Input::setJoystickQuery(&joystickOn);
    LogCapture log;
    input();
    // One announcement for each of the two pads, even though no controller is attached.
    EXPECT_EQ(log.count("joyName: unknown2"), 2);
    EXPECT_EQ(log.count("companyName: unknown"), 2);
}

class InputPadTest : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }

    // The controllers are closed while SDL is still running, because SDL_Quit ends the subsystem
    // their handles belong to.
    void TearDown() override
    {
        KInput::closeAllControllers();
        SDL_Quit();
        InputTest::TearDown();
    }

    // A virtual game controller, open in the engine's next free slot.
    static SDL_Joystick* attachPad()
    {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        // A device index may shift when devices come or go, so the pad is followed by its instance
        // id.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        KInput::rescanControllers();
        // SDL finds a joystick by instance id only once it is open, which is the work of the
        // rescan above. A null result therefore means that no slot took the pad, and callers check
        // for it.
        return SDL_JoystickFromInstanceID(id);
    }

    static void setButton(SDL_Joystick* pad, int button, bool down)
    {
        // SDL holds a virtual button's new value back until its next update, so the setter runs
        // that update itself.
        SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
        SDL_GameControllerUpdate();
    }

    static void setLeftStick(SDL_Joystick* pad, Sint16 x, Sint16 y)
    {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, y);
        SDL_GameControllerUpdate();
    }
};

TEST_F(InputPadTest, StartCountsAsPressedInExactlyOneUpdatePerPress)
{
    KInput::initInput();
    SDL_Joystick* pad = attachPad();
    ASSERT_NE(pad, nullptr);

    std::vector<bool> pressed;
    // One game step: an update, then the reading it produced.
    auto step = [&] {
        input().update();
        pressed.push_back(input().isPadStartPressed(0));
    };
    step();
    setButton(pad, SDL_CONTROLLER_BUTTON_START, true);
    step();
    step();
    EXPECT_TRUE(input().isPadButtonDown(0, SDL_CONTROLLER_BUTTON_START));
    setButton(pad, SDL_CONTROLLER_BUTTON_START, false);
    step();
    setButton(pad, SDL_CONTROLLER_BUTTON_START, true);
    step();
    // In order: start is up, goes down, is still held, is released, goes down again. Only the two
    // steps in which it goes down count.
    EXPECT_EQ(pressed, (std::vector<bool>{false, true, false, false, true}));
    EXPECT_FALSE(input().isPadStartPressed(1));
}

TEST_F(InputPadTest, ButtonAOfEitherPadCountsOnlyAsItGoesDown)
{
    KInput::initInput();
    // The first pad only fills slot 0, so that the press below comes from slot 1.
    attachPad();
    SDL_Joystick* second = attachPad();
    ASSERT_NE(second, nullptr);
    // Records button A as up, so that the next update sees it go down.
    input().update();

    setButton(second, SDL_CONTROLLER_BUTTON_A, true);
    input().update();
    EXPECT_TRUE(input().anyPadButtonAPressed());
    EXPECT_TRUE(input().isPadButtonDown(1, SDL_CONTROLLER_BUTTON_A));
    EXPECT_FALSE(input().isPadButtonDown(0, SDL_CONTROLLER_BUTTON_A));
    // The button is still held, but it did not go down in this update.
    input().update();
    EXPECT_FALSE(input().anyPadButtonAPressed());
}

TEST_F(InputPadTest, IndicesOutsideThePadsAndButtonsAreRefusedEvenWithEveryButtonDown)
{
    KInput::initInput();
    SDL_Joystick* pad = attachPad();
    ASSERT_NE(pad, nullptr);
    input().update();
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        setButton(pad, button, true);
    input().update();

    // Button 15 is the highest number accepted. The loop above pressed every button below
    // SDL_CONTROLLER_BUTTON_MAX, so a false for 16 or 20 comes from the range check and not from a
    // released button.
    ASSERT_TRUE(input().isPadButtonDown(0, 15));
    for (int button : {INT_MIN, -1, 16, 20, INT_MAX})
        EXPECT_FALSE(input().isPadButtonDown(0, button)) << button;
    for (int pad : {INT_MIN, -2, -1, 2, INT_MAX}) {
        EXPECT_FALSE(input().isPadButtonDown(pad, 0)) << pad;
        EXPECT_FALSE(input().isPadStartPressed(pad)) << pad;
    }
}

TEST_F(InputPadTest, TheLeftStickRunsFromMinusOneToAlmostOne)
{
    KInput::initInput();
    SDL_Joystick* pad = attachPad();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(input().getStickX(0), 0.0);

    // No update() is needed in this test: the sticks are read as they are when asked. Values are
    // divided by 32768, so -32768 gives exactly -1, 32767 falls just short of 1 and 16384 gives
    // 0.5.
    setLeftStick(pad, -32768, 32767);
    EXPECT_EQ(input().getStickX(0), -1.0);
    EXPECT_DOUBLE_EQ(input().getStickY(0), 32767.0 / 32768.0);
    setLeftStick(pad, 16384, 0);
    EXPECT_EQ(input().getStickX(0), 0.5);
    EXPECT_EQ(input().getStickY(0), 0.0);
    EXPECT_EQ(input().getStickX(-1), 0.0);
    EXPECT_EQ(input().getStickX(1), 0.0);
}

TEST_F(InputPadTest, OpeningAControllerLogsItsTypeAndMaker)
{
    KInput::initInput();
    attachPad();
    // The capture starts after the pad is attached, so that only the lines written by
    // openController are checked.
    LogCapture log;
    input().openController(0);
    EXPECT_TRUE(log.contains("joyName: Virtual"));
    EXPECT_TRUE(log.contains("companyName: unknown"));
}

} // namespace

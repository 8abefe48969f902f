/*
 * Checks the input layer in three parts: key codes and key states, relative mouse motion and
 * pointer warping, and the table of game controllers. The key tests call KInput directly, without
 * a window, while the controller tests plug virtual SDL pads in and out and compare KInput's
 * answers with what SDL itself holds open. Key states, the motion source and the controller table
 * are shared by the whole process, so tests begin with initInput where old state would matter and
 * put back what they change. For controllers the order counts: a pad is attached first, then
 * initInput or rescanControllers opens it, and only then can values be set on it.
 */
#include "backend/engine_input.h"
#include "tests/backend/kwindow_sdl_fixture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <climits>
#include <set>
#include <vector>

namespace {

// One row of the key table: the SDL scancode, the engine key expected for it, and the characters
// that key gives without and with shift. Keys without a character have hasChar false and '?' in
// both places.
struct KeyCase {
    SDL_Scancode scancode;
    int key;
    bool hasChar;
    char plain;
    char shifted;
};

// Keypad digits have engine keys of their own but give the same characters as the top row, shifted
// ones included: 51 and 61 both give '0' and ')'. The last two rows are real keys the engine has
// no code for.
const KeyCase kKeyCases[] = {
    {SDL_SCANCODE_A, 25, true, 'a', 'A'},
    {SDL_SCANCODE_Z, 50, true, 'z', 'Z'},
    {SDL_SCANCODE_0, 51, true, '0', ')'},
    {SDL_SCANCODE_1, 52, true, '1', '!'},
    {SDL_SCANCODE_5, 56, true, '5', '%'},
    {SDL_SCANCODE_9, 60, true, '9', '('},
    {SDL_SCANCODE_KP_0, 61, true, '0', ')'},
    {SDL_SCANCODE_KP_5, 66, true, '5', '%'},
    {SDL_SCANCODE_KP_9, 70, true, '9', '('},
    {SDL_SCANCODE_SPACE, 4, true, ' ', ' '},
    {SDL_SCANCODE_BACKSPACE, 22, true, '\b', '\b'},
    {SDL_SCANCODE_COMMA, 84, true, ',', '<'},
    {SDL_SCANCODE_MINUS, 85, true, '-', '_'},
    {SDL_SCANCODE_PERIOD, 86, true, '.', '>'},
    {SDL_SCANCODE_EQUALS, 100, true, '=', '+'},
    {SDL_SCANCODE_APOSTROPHE, 101, true, '\'', '"'},
    {SDL_SCANCODE_SLASH, 102, true, '/', '?'},
    {SDL_SCANCODE_BACKSLASH, 103, true, '\\', '|'},
    {SDL_SCANCODE_SEMICOLON, 104, true, ';', ':'},
    {SDL_SCANCODE_LEFTBRACKET, 105, true, '[', '{'},
    {SDL_SCANCODE_RIGHTBRACKET, 106, true, ']', '}'},
    {SDL_SCANCODE_GRAVE, 88, false, '?', '?'},
    {SDL_SCANCODE_LEFT, 0, false, '?', '?'},
    {SDL_SCANCODE_RIGHT, 3, false, '?', '?'},
    {SDL_SCANCODE_RSHIFT, 6, false, '?', '?'},
    {SDL_SCANCODE_RCTRL, 8, false, '?', '?'},
    {SDL_SCANCODE_LCTRL, 9, false, '?', '?'},
    {SDL_SCANCODE_F1, 10, false, '?', '?'},
    {SDL_SCANCODE_F12, 21, false, '?', '?'},
    {SDL_SCANCODE_ESCAPE, 24, false, '?', '?'},
    {SDL_SCANCODE_KP_MULTIPLY, 71, false, '?', '?'},
    {SDL_SCANCODE_KP_PERIOD, 74, false, '?', '?'},
    {SDL_SCANCODE_KP_DIVIDE, 75, false, '?', '?'},
    {SDL_SCANCODE_SCROLLLOCK, 81, false, '?', '?'},
    {SDL_SCANCODE_END, 93, false, '?', '?'},
    {SDL_SCANCODE_INSERT, 96, false, '?', '?'},
    {SDL_SCANCODE_PAGEUP, 98, false, '?', '?'},
    {SDL_SCANCODE_CAPSLOCK, KInput::kNoKey, false, '?', '?'},
    {SDL_SCANCODE_PAGEDOWN, KInput::kNoKey, false, '?', '?'},
};

TEST(EngineKeys, ScancodesMapToEngineKeysAndCharacters)
{
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        const int key = KInput::engineKeyForScancode(c.scancode);
        EXPECT_EQ(key, c.key);
        // Starts as the opposite of the expected answer, so the check passes only if keyToChar
        // really writes the flag. It is set again before the shifted call for the same reason.
        bool found = !c.hasChar;
        EXPECT_EQ(KInput::keyToChar(key, false, found), c.plain);
        EXPECT_EQ(found, c.hasChar);
        found = !c.hasChar;
        EXPECT_EQ(KInput::keyToChar(key, true, found), c.shifted);
        EXPECT_EQ(found, c.hasChar);
    }
}

TEST(EngineKeys, EveryKeyWithAScancodeMapsBackAndOnlyTheUnusedKeysHaveNone)
{
    // The complete list of engine keys without a scancode. A key that gains or loses its mapping
    // changes the collected set and fails the comparison, so this list has to change with the
    // table.
    const std::set<int> withoutScancode = {82, 83, 87, 89, 90, 91, 92, 97, 99, KInput::kNoKey};
    std::set<int> missing;
    for (int key = 0; key < KInput::kKeyCount; ++key) {
        const int scancode = KInput::scancodeForEngineKey(key);
        // 0 is SDL_SCANCODE_UNKNOWN, which serves here as the answer for no scancode. Every other
        // answer must lead back to the key it came from, so no two engine keys can share a
        // scancode.
        if (scancode == 0)
            missing.insert(key);
        else
            EXPECT_EQ(KInput::engineKeyForScancode(scancode), key) << "key " << key;
    }
    EXPECT_EQ(missing, withoutScancode);
}

TEST(EngineKeys, OutOfRangeCodesAreNoKey)
{
    // 0 is SDL's unknown scancode and 512 is SDL_NUM_SCANCODES, the first value past the end of
    // its table.
    for (int scancode : {INT_MIN, -1, 0, 512, 100000})
        EXPECT_EQ(KInput::engineKeyForScancode(scancode), KInput::kNoKey) << scancode;
    for (int key : {INT_MIN, -1, 108, 1000})
        EXPECT_EQ(KInput::scancodeForEngineKey(key), 0) << key;
    // Begins true so that the refused key has to clear it.
    bool found = true;
    EXPECT_EQ(KInput::keyToChar(-1, false, found), '?');
    EXPECT_FALSE(found);
}

TEST(EngineKeys, KeyStatesFollowTheEventPumpButNoKeyIsNeverDown)
{
    // Key states outlive a single test, so all keys are released before the first check.
    KInput::initInput();
    KInput::setKeyState(25, true);
    KInput::setKeyState(KInput::kNoKey, true); // what CAPSLOCK sets
    EXPECT_TRUE(KInput::isKeyDown(25));
    EXPECT_FALSE(KInput::isKeyDown(KInput::kNoKey));
    // Writes outside the key range must be dropped, not stored: reading the same code back right
    // after setting it still says up.
    for (int key : {INT_MIN, -1, 108, 255, 256, 1000}) {
        KInput::setKeyState(key, true);
        EXPECT_FALSE(KInput::isKeyDown(key)) << key;
    }
    KInput::setKeyState(25, false);
    EXPECT_FALSE(KInput::isKeyDown(25));
}

TEST(EngineKeys, ShiftIsEitherShiftKeyAndInitInputReleasesEverything)
{
    KInput::initInput();
    EXPECT_FALSE(KInput::isShiftHeld());
    KInput::setKeyState(6, true);
    EXPECT_TRUE(KInput::isShiftHeld());
    // The first shift key is released before the second is pressed, so the next check shows that
    // key 5 is enough by itself.
    KInput::setKeyState(6, false);
    KInput::setKeyState(5, true);
    // An ordinary key is held along with the shift, to show that initInput releases more than the
    // shift keys.
    KInput::setKeyState(30, true);
    EXPECT_TRUE(KInput::isShiftHeld());
    KInput::initInput();
    EXPECT_FALSE(KInput::isShiftHeld());
    EXPECT_FALSE(KInput::isKeyDown(30));
}

// --- mouse ---------------------------------------------------------------------

std::uint32_t steadyMotion(int* x, int* y)
{
    *x = 5;
    *y = -7;
    // The function has the form of SDL_GetRelativeMouseState, whose return value is the button
    // mask; 0 means no button is held.
    return 0;
}

TEST(EngineMouse, FirstRelativeReadingAfterSwitchingRelativeModeOnIsZero)
{
    // A source that reports the same motion at each reading makes a dropped reading visible: it
    // can only show up as 0, 0.
    KInput::setRelativeMotionSource(&steadyMotion);
    KInput::updateRelativeMouse();
    EXPECT_EQ(KInput::getRelativeMouseX(), 5);
    EXPECT_EQ(KInput::getRelativeMouseY(), -7);

    KInput::setRelativeMouseMode(true);
    // Motion gathered before the switch would make the view jump, so this one reading is thrown
    // away although the source again reports 5, -7. The reading after it counts as usual.
    KInput::updateRelativeMouse();
    EXPECT_EQ(KInput::getRelativeMouseX(), 0);
    EXPECT_EQ(KInput::getRelativeMouseY(), 0);

    KInput::updateRelativeMouse();
    EXPECT_EQ(KInput::getRelativeMouseX(), 5);
    EXPECT_EQ(KInput::getRelativeMouseY(), -7);

    // Switching off drops nothing.
    KInput::setRelativeMouseMode(false);
    KInput::updateRelativeMouse();
    EXPECT_EQ(KInput::getRelativeMouseX(), 5);
    // The source is shared state; it is taken off so that later tests do not read the steady
    // motion.
    KInput::setRelativeMotionSource(nullptr);
}

class EngineMouseWindow : public KWindowSDLTest {};

TEST_F(EngineMouseWindow, WarpPutsThePointerAtTheCentreOfTheOpenedSize)
{
    KInput::warpMouseToWindowCentre(); // no window yet: nothing happens
    // Odd sizes show the rounding: 321 / 2 is 160 and 241 / 2 is 120, both rounded down.
    ASSERT_TRUE(open(321, 241));
    KInput::warpMouseToWindowCentre();
    SDL_PumpEvents();
    EXPECT_EQ(KInput::getMouseX(), 160);
    EXPECT_EQ(KInput::getMouseY(), 120);
}

// --- controllers ---------------------------------------------------------------

class EngineControllers : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }

    void TearDown() override
    {
        // Controllers are closed while SDL is still running, because SDL_Quit shuts down the
        // subsystem their handles belong to.
        KInput::closeAllControllers();
        SDL_Quit();
    }

    // Returns the joystick instance id of a new virtual game controller.
    static SDL_JoystickID attachPad()
    {
        // SDL answers with a device index, which can shift when another pad goes. The tests
        // therefore keep the instance id, which stays with the pad.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        // EXPECT and not ASSERT, since gtest's fatal checks only work in functions that return
        // void.
        EXPECT_GE(index, 0) << SDL_GetError();
        EXPECT_TRUE(SDL_IsGameController(index));
        return SDL_JoystickGetDeviceInstanceID(index);
    }

    // Looks the index up afresh at each use, because detaching a pad renumbers the ones after it.
    // Gives -1 when no attached pad has this id.
    static int deviceIndexOf(SDL_JoystickID id)
    {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                return i;
        return -1;
    }

    // Values reach an open controller at its next update.
    static void setLeftX(SDL_JoystickID id, Sint16 value)
    {
        // SDL finds a joystick by instance id only while it is open, so initInput or a rescan must
        // have opened the pad before this is called.
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
        ASSERT_NE(joystick, nullptr) << "pad not open";
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, value);
        SDL_GameControllerUpdate();
    }

    // The lookup succeeds only for an open controller and adds no reference, so asking does not
    // keep a pad open.
    static bool isOpen(SDL_JoystickID id) { return SDL_GameControllerFromInstanceID(id) != nullptr; }
};

TEST_F(EngineControllers, EmptyOrInvalidPadsAnswerNeutralValues)
{
    KInput::initInput();
    // 15 is the last slot and 16 the first index past the table. With no pad attached, an empty
    // slot and a bad index must give the same answers.
    for (int pad : {INT_MIN, -1, 0, 15, 16, INT_MAX}) {
        SCOPED_TRACE(pad);
        EXPECT_FALSE(KInput::isControllerButtonDown(pad, 0));
        for (int stick : {0, 1}) {
            // Sticks are reported as SDL's signed value plus 32768, so a centred stick reads 32768
            // and the full range runs from 0 to 65535.
            EXPECT_EQ(KInput::getControllerStickX(pad, stick), 32768);
            EXPECT_EQ(KInput::getControllerStickY(pad, stick), 32768);
        }
        EXPECT_EQ(KInput::controllerTypeName(pad), "unknown2");
        EXPECT_EQ(KInput::controllerCompanyName(pad), "unknown");
    }
}

TEST_F(EngineControllers, PadQueriesReadThePadAndRefuseIndicesOutsideTheRange)
{
    const SDL_JoystickID id = attachPad();
    KInput::initInput();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // The lowest axis value: -32768 + 32768 makes the 0 expected below. It is set on the right
    // stick, which is stick 1; stick 0 stays centred.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    SDL_GameControllerUpdate();

    EXPECT_EQ(KInput::controllerTypeName(0), "Virtual");
    EXPECT_TRUE(KInput::isControllerButtonDown(0, SDL_CONTROLLER_BUTTON_A));
    EXPECT_FALSE(KInput::isControllerButtonDown(0, SDL_CONTROLLER_BUTTON_B));
    EXPECT_EQ(KInput::getControllerStickY(0, 1), 0);
    EXPECT_EQ(KInput::getControllerStickY(0, 0), 32768);
    // 21 is one past SDL's last controller button, so the allowed buttons end at 20.
    for (int button : {INT_MIN, -1, 21, INT_MAX})
        EXPECT_FALSE(KInput::isControllerButtonDown(0, button)) << button;
    for (int stick : {-1, 2})
        EXPECT_EQ(KInput::getControllerStickY(0, stick), 32768) << stick;
    EXPECT_FALSE(KInput::isControllerButtonDown(-1, SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(KInput::getControllerStickY(-1, 1), 32768);
}

TEST_F(EngineControllers, UnpluggingPadZeroMovesTheNextPadIntoItsPlace)
{
    const SDL_JoystickID first = attachPad();
    const SDL_JoystickID second = attachPad();
    KInput::initInput();
    // Marks the second pad so that it can be recognised after it moves: 1000 + 32768 = 33768.
    setLeftX(second, 1000);
    ASSERT_EQ(KInput::getControllerStickX(1, 0), 33768);
    ASSERT_EQ(KInput::getControllerStickX(0, 0), 32768);

    ASSERT_EQ(SDL_JoystickDetachVirtual(deviceIndexOf(first)), 0) << SDL_GetError();
    // The rescan closes the pad that has gone and closes the gap. The marked value now answers at
    // index 0 and index 1 is empty, so a pad's index is not fixed for as long as it is plugged in.
    KInput::rescanControllers();
    EXPECT_FALSE(isOpen(first));
    EXPECT_EQ(KInput::getControllerStickX(0, 0), 33768);
    EXPECT_EQ(KInput::controllerTypeName(0), "Virtual");
    EXPECT_EQ(KInput::controllerTypeName(1), "unknown2");
}

TEST_F(EngineControllers, RescanningKeepsOneReferenceSoClosingReallyCloses)
{
    const SDL_JoystickID id = attachPad();
    KInput::initInput();
    // SDL counts how often a controller is opened and needs as many closes. If a rescan opened a
    // known pad again without giving the extra reference back, the single closeAllControllers
    // below would leave it open.
    KInput::rescanControllers();
    KInput::rescanControllers();
    ASSERT_TRUE(isOpen(id));
    EXPECT_EQ(KInput::controllerTypeName(1), "unknown2"); // kept once, not twice
    KInput::closeAllControllers();
    EXPECT_FALSE(isOpen(id));
}

TEST_F(EngineControllers, ASeventeenthPadIsNotKeptAndNotLeftOpen)
{
    std::vector<SDL_JoystickID> ids;
    // One more pad than the table's 16 slots. The last must be refused and also closed again, or
    // SDL would hold a controller that nothing in the table can reach.
    for (int i = 0; i < 17; ++i)
        ids.push_back(attachPad());
    KInput::initInput();
    EXPECT_EQ(KInput::controllerTypeName(15), "Virtual");
    EXPECT_EQ(KInput::controllerTypeName(16), "unknown2");
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(isOpen(ids[i])) << i;
    EXPECT_FALSE(isOpen(ids[16]));

    // A freed slot takes it at the next rescan.
    ASSERT_EQ(SDL_JoystickDetachVirtual(deviceIndexOf(ids[3])), 0);
    // With pad 3 gone, 16 pads remain for 16 slots, so the one refused earlier gets in and slot 15
    // is filled again.
    KInput::rescanControllers();
    EXPECT_TRUE(isOpen(ids[16]));
    EXPECT_EQ(KInput::controllerTypeName(15), "Virtual");
}

TEST_F(EngineControllers, NothingIsOpenedWhileTheTableIsNotInitialised)
{
    const SDL_JoystickID id = attachPad();
    // Leaves the table uninitialised whatever ran before. A rescan in that state must do nothing,
    // even with a pad waiting; initInput has to come first.
    KInput::closeAllControllers();
    KInput::rescanControllers();
    EXPECT_FALSE(isOpen(id));
    EXPECT_EQ(KInput::controllerTypeName(0), "unknown2");
}

} // namespace

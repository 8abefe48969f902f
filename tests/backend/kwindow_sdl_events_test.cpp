/*
 * Pushes hand-made SDL events into SDL's queue, has pumpEvents drain them, and compares what the
 * engine's callback was given with what was pushed. The callback copies each event into a list
 * shared by the tests, while key events also change the state KInput keeps. The window object
 * exists but is not opened, so the fixture builds the key tables itself.
 */
#include "backend/engine_input.h"
#include "tests/backend/kwindow_sdl_fixture.h"

#include <vector>

namespace {

std::vector<EngineEvent> received;

bool record(const EngineEvent* event)
{
    received.push_back(*event);
    return true;
}

class KWindowSDLEvents : public KWindowSDLTest {
protected:
    void SetUp() override
    {
        KWindowSDLTest::SetUp();
        KInput::initInput(); // the key tables, as opening builds them
        received.clear();
        window->setEventCallback(&record);
    }

    // No modifier is filled in, so a shifted character has to come from a shift press pumped
    // earlier. ASSERT_EQ needs a void function and on failure leaves this helper, not the calling
    // test.
    static void pushKey(SDL_Scancode scancode, bool down, bool repeat = false)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.scancode = scancode;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    static void pushButton(Uint8 button, bool down, int x, int y)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    static void pushWheel(int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
};

// Engine key numbers, which differ from SDL's scancodes: SDL has 1 at 30, A at 4 and left shift at
// 225.
constexpr int kKey1 = 52;
constexpr int kKeyA = 25;
constexpr int kLeftShift = 5;

} // namespace

TEST_F(KWindowSDLEvents, ShiftOneGivesKeyDownOneThenCharacterBang)
{
    pushKey(SDL_SCANCODE_LSHIFT, true);
    pushKey(SDL_SCANCODE_1, true);
    EXPECT_EQ(window->pumpEvents(), 0);

    ASSERT_EQ(received.size(), 3u); // shift itself types nothing
    EXPECT_EQ(received[0].type, EngineEvent::KeyDown);
    EXPECT_EQ(received[0].key, kLeftShift);
    EXPECT_EQ(received[1].type, EngineEvent::KeyDown);
    EXPECT_EQ(received[1].scancode, SDL_SCANCODE_1);
    EXPECT_EQ(received[1].key, kKey1);
    // The key event carries the unshifted character; shift shows in the Character event that
    // follows.
    EXPECT_EQ(received[1].character, '1');
    EXPECT_EQ(received[2].type, EngineEvent::Character);
    EXPECT_EQ(received[2].character, '!');
    EXPECT_TRUE(KInput::isKeyDown(kKey1));

    received.clear();
    // Releases give no Character event, so the list is 1 up, shift up, 1 down, then the character
    // at index 3, now unshifted.
    pushKey(SDL_SCANCODE_1, false);
    pushKey(SDL_SCANCODE_LSHIFT, false);
    pushKey(SDL_SCANCODE_1, true);
    window->pumpEvents();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].type, EngineEvent::KeyUp);
    EXPECT_EQ(received[0].key, kKey1);
    EXPECT_EQ(received[0].character, '1');
    EXPECT_EQ(received[1].type, EngineEvent::KeyUp);
    EXPECT_EQ(received[3].type, EngineEvent::Character);
    EXPECT_EQ(received[3].character, '1');
}

TEST_F(KWindowSDLEvents, HeldLetterRepeatsKeyDownAndCharacterPairs)
{
    pushKey(SDL_SCANCODE_A, true);
    pushKey(SDL_SCANCODE_A, true, true);
    pushKey(SDL_SCANCODE_A, true, true);
    window->pumpEvents();
    ASSERT_EQ(received.size(), 6u);
    // Three presses, two of them repeats, give six events: even indexes hold KeyDown, odd ones the
    // Character paired with it.
    for (int i = 0; i < 6; i += 2) {
        EXPECT_EQ(received[i].type, EngineEvent::KeyDown);
        EXPECT_EQ(received[i].key, kKeyA);
        EXPECT_EQ(received[i + 1].type, EngineEvent::Character);
        EXPECT_EQ(received[i + 1].character, 'a');
    }
}

TEST_F(KWindowSDLEvents, KeysWithoutAnEngineKeyAreNoKey)
{
    pushKey(SDL_SCANCODE_CAPSLOCK, true);
    pushKey(static_cast<SDL_Scancode>(600), true); // beyond every table
    window->pumpEvents();
    ASSERT_EQ(received.size(), 2u); // no character for either
    for (const EngineEvent& e : received) {
        EXPECT_EQ(e.type, EngineEvent::KeyDown);
        EXPECT_EQ(e.key, KInput::kNoKey);
        EXPECT_EQ(e.character, '?');
    }
    // SDL has 512 scancodes; 600 is passed on unchanged even though no key is found for it.
    EXPECT_EQ(received[1].scancode, 600);
}

TEST_F(KWindowSDLEvents, KeyStatesChangeWithoutACallback)
{
    // A null callback is allowed: no event is delivered, yet the key state still follows the
    // presses.
    window->setEventCallback(nullptr);
    pushKey(SDL_SCANCODE_A, true);
    window->pumpEvents();
    EXPECT_TRUE(KInput::isKeyDown(kKeyA));
    pushKey(SDL_SCANCODE_A, false);
    window->pumpEvents();
    EXPECT_FALSE(KInput::isKeyDown(kKeyA));
    EXPECT_TRUE(received.empty());
}

TEST_F(KWindowSDLEvents, MouseButtonsMapToEngineButtons)
{
    // SDL numbers middle 2 and right 3, the engine the other way round, so the two are swapped. X1
    // is reported as button 0 rather than dropped.
    const struct {
        Uint8 sdlButton;
        bool down;
        int type;
        int button;
    } cases[] = {
        {SDL_BUTTON_LEFT, true, EngineEvent::ButtonDown, 1},
        {SDL_BUTTON_MIDDLE, true, EngineEvent::ButtonDown, 3},
        {SDL_BUTTON_RIGHT, false, EngineEvent::ButtonUp, 2},
        {SDL_BUTTON_X1, true, EngineEvent::ButtonDown, 0},
    };
    for (const auto& c : cases) {
        received.clear();
        pushButton(c.sdlButton, c.down, 12, 34);
        window->pumpEvents();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].type, c.type) << int(c.sdlButton);
        EXPECT_EQ(received[0].button, c.button) << int(c.sdlButton);
        EXPECT_EQ(received[0].x, 12);
        EXPECT_EQ(received[0].y, 34);
    }
}

TEST_F(KWindowSDLEvents, MotionAndWheel)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 200;
    motion.motion.y = 150;
    SDL_PushEvent(&motion);
    pushWheel(1); // away from the user
    pushWheel(-3);
    pushWheel(100000);
    window->pumpEvents();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].type, EngineEvent::MouseMove);
    EXPECT_EQ(received[0].x, 200);
    EXPECT_EQ(received[0].y, 150);
    EXPECT_EQ(received[1].type, EngineEvent::Wheel);
    EXPECT_EQ(received[1].wheel, 1);
    EXPECT_EQ(received[2].wheel, -3);
    // The wheel value is clamped to 32767; cutting 100000 to 16 bits would give -31072 and reverse
    // the direction.
    EXPECT_EQ(received[3].wheel, INT16_MAX);
}

TEST_F(KWindowSDLEvents, QuitSetsTheQuitFlagOnly)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Queuing SDL_QUIT changes nothing yet: the flag is set when pumpEvents takes the event out.
    EXPECT_FALSE(window->isQuitRequested());
    window->pumpEvents();
    EXPECT_TRUE(window->isQuitRequested());
    EXPECT_TRUE(received.empty());
}

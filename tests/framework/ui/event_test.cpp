/*
 * Checks how an OGUI::Event is built from an EngineEvent: the type it gets, which fields are
 * carried over and which fall back to a neutral value. The table-driven tests fill one EngineEvent
 * per row, wrap it in an Event and compare a field or two. The shift and ctrl flags come from the
 * key states kept by KInput, which outlive a single test, so the fixture clears them before and
 * after.
 */
#include "framework/ui/event.h"

#include "backend/engine_event.h"
#include "backend/engine_input.h"
#include "framework/ui/input.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class EventTest : public testing::Test {
protected:
    void SetUp() override { KInput::clearKeyStates(); }
    void TearDown() override
    {
        KInput::clearKeyStates();
        Input::destroy();
    }

    // Sets the type alone; a test then assigns the field it is about.
    static EngineEvent engineEvent(int type)
    {
        EngineEvent e;
        e.type = type;
        return e;
    }
};

TEST_F(EventTest, EngineTypesMapToFrameworkTypesAndTheWheelBySign)
{
    struct Case {
        int engineType;
        int wheel;
        OGUI::EventType expected;
    };
    // Only the sign of the wheel counts, so 1 and 120 both give EventWheelAway. The rows with
    // unlisted engine types expect EventNone, and the INT_MAX row shows that a wheel value does
    // not rescue an unknown type.
    const Case cases[] = {
        {EngineEvent::MouseMove, 0, OGUI::EventMouseMove},
        {EngineEvent::ButtonUp, 0, OGUI::EventButtonUp},
        {EngineEvent::ButtonDown, 0, OGUI::EventButtonDown},
        {EngineEvent::Character, 0, OGUI::EventCharacter},
        {EngineEvent::KeyDown, 0, OGUI::EventKeyDown},
        {EngineEvent::KeyUp, 0, OGUI::EventKeyUp},
        {EngineEvent::Wheel, 1, OGUI::EventWheelAway},
        {EngineEvent::Wheel, 120, OGUI::EventWheelAway},
        {EngineEvent::Wheel, -1, OGUI::EventWheelToward},
        {EngineEvent::Wheel, 0, OGUI::EventWheelStill},
        {0, 0, OGUI::EventNone},
        {4, 0, OGUI::EventNone},
        {8, 0, OGUI::EventNone},
        {10, 0, OGUI::EventNone},
        {12, 0, OGUI::EventNone},
        {-1, 0, OGUI::EventNone},
        {INT_MAX, 1, OGUI::EventNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "engine type " << c.engineType << " wheel " << c.wheel);
        EngineEvent e = engineEvent(c.engineType);
        e.wheel = static_cast<int16_t>(c.wheel);
        EXPECT_EQ(OGUI::Event(&e).type, c.expected);
    }
}

TEST_F(EventTest, ButtonsAreCopiedOnlyForButtonEventsAndOnlyTheThreeKnownOnes)
{
    struct Case {
        int engineType;
        int button;
        int expected;
    };
    // An unknown button, 4 or -1, gives 0, the same value as no button at all. The last three rows
    // put a known button on events of other types, where it must not come through.
    const Case cases[] = {
        {EngineEvent::ButtonDown, 1, 1}, {EngineEvent::ButtonDown, 2, 2}, {EngineEvent::ButtonUp, 3, 3},
        {EngineEvent::ButtonUp, 0, 0},   {EngineEvent::ButtonDown, 4, 0}, {EngineEvent::ButtonDown, -1, 0},
        {EngineEvent::MouseMove, 1, 0},  {EngineEvent::KeyDown, 2, 0},    {EngineEvent::Wheel, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "engine type " << c.engineType << " button " << c.button);
        EngineEvent e = engineEvent(c.engineType);
        e.button = c.button;
        EXPECT_EQ(OGUI::Event(&e).button, c.expected);
    }
}

TEST_F(EventTest, KeyEventsCarryTheFrameworkIndexAndOtherEventsMinusOne)
{
    struct Case {
        int engineType;
        int engineKey;
        int expected;
    };
    // Index 0 is a real key, so "no key" has to be -1. Engine key 88 moves to index 101, which
    // leaves engine key 101 without an index of its own.
    const Case cases[] = {
        {EngineEvent::KeyDown, 25, 25},   {EngineEvent::KeyUp, 0, 0},
        {EngineEvent::KeyDown, 88, 101}, // the grave-accent key
        {EngineEvent::KeyUp, 88, 101},    {EngineEvent::KeyDown, KInput::kNoKey, 100},
        {EngineEvent::KeyDown, 101, -1}, // apostrophe: index 101 is taken
        {EngineEvent::KeyDown, -5, -1},   {EngineEvent::MouseMove, 25, -1},
        {EngineEvent::Character, 25, -1}, {EngineEvent::ButtonDown, 88, -1},
        {EngineEvent::Wheel, 25, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "engine type " << c.engineType << " key " << c.engineKey);
        EngineEvent e = engineEvent(c.engineType);
        e.key = c.engineKey;
        EXPECT_EQ(OGUI::Event(&e).key, c.expected);
    }
}

TEST_F(EventTest, PositionAndCharacterAreCopiedWithDeleteTurnedIntoBackspace)
{
    EngineEvent e = engineEvent(EngineEvent::Character);
    e.x = -3;
    e.y = 4000;
    e.character = 127;
    const OGUI::Event deleted(&e);
    EXPECT_EQ(deleted.x, -3);
    EXPECT_EQ(deleted.y, 4000);
    EXPECT_EQ(deleted.character, 8);

    // Only 127 is rewritten. A backspace that is already 8 and a zero character pass through as
    // they are.
    for (char c : {'a', '%', '\b', '\0'}) {
        e.character = c;
        EXPECT_EQ(OGUI::Event(&e).character, c) << int(c);
    }
}

TEST_F(EventTest, ShiftAndCtrlAreEitherOfTheirKeysHeldWhenTheEventIsBuilt)
{
    struct Case {
        int heldKey;
        bool shift;
        bool ctrl;
    };
    // A heldKey of -1 means no key is held. Keys 5 and 6 each set shift, 8 and 9 each set ctrl,
    // and 25 sets neither.
    const Case cases[] = {{-1, false, false}, {5, true, false}, {6, true, false},
                          {8, false, true},   {9, false, true}, {25, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldKey);
        // Without this the key of the previous row would stay held: after row 5, row 8 would read
        // shift as well as ctrl.
        KInput::clearKeyStates();
        if (c.heldKey >= 0)
            KInput::setKeyState(c.heldKey, true);
        // A mouse move names no key, so the flags can only come from the key states set above.
        EngineEvent e = engineEvent(EngineEvent::MouseMove);
        const OGUI::Event built(&e);
        EXPECT_EQ(built.shift, c.shift);
        EXPECT_EQ(built.ctrl, c.ctrl);
    }
}

TEST_F(EventTest, ANullEngineEventGivesAnEventWithoutMeaning)
{
    // A null pointer is accepted by the constructor and yields the neutral values instead of being
    // read.
    const OGUI::Event built(nullptr);
    EXPECT_EQ(built.type, OGUI::EventNone);
    EXPECT_EQ(built.key, -1);
    EXPECT_EQ(built.button, 0);
}

} // namespace

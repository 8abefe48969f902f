#pragma once
// One input event as the window tree sees it, built from an engine event for a single
// dispatch: framework key indices instead of engine keys, and the modifier keys held
// when it was built.
struct EngineEvent;

namespace OGUI {

enum EventType {
    EventNone = -1, // an engine event without a meaning for the windows
    EventWheelStill = 0,
    EventMouseMove = 1,
    EventButtonUp = 2,
    EventButtonDown = 3,
    EventCharacter = 4,
    EventKeyDown = 5,
    EventKeyUp = 6,
    EventWheelAway = 8,
    EventWheelToward = 9,
};

enum MouseButton { ButtonNone = 0, ButtonLeft = 1, ButtonRight = 2, ButtonMiddle = 3 };

struct Event {
    // A null engine event gives an event of type EventNone.
    explicit Event(const EngineEvent* engineEvent);

    EventType type = EventNone;
    int x = 0;
    int y = 0;
    char character = 0; // delete (127) arrives as backspace (8)
    int key = -1;       // framework key index, key events only; -1 otherwise
    bool shift = false;
    bool ctrl = false;
    int button = 0; // a MouseButton; ButtonNone for non-button events
};

// The framework type of an engine event type; the wheel is told apart by the sign
// of its amount. EventNone for every engine type without a meaning.
EventType mapEventType(int engineType, int wheelAmount);

} // namespace OGUI

#pragma once
// Temporary stand-in for the framework's input event, built from an engine event.
// Replaced by the full event record with framework key indices.
struct EngineEvent;

namespace OGUI {

enum EventType {
    EventNone = -1,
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

struct Event {
    explicit Event(const EngineEvent* engineEvent);

    EventType type = EventNone;
    int x = 0;
    int y = 0;
    char character = 0;
    int key = -1;
    bool shift = false;
    bool ctrl = false;
    int button = 0;
};

} // namespace OGUI

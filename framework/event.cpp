/*
 * Turns one engine event into the framework's own record. The kind is mapped first, since it
 * decides whether a button or a key is taken over; a null engine event leaves every default, so
 * the kind stays EventNone.
 */
#include "framework/event.h"

#include "backend/engine_event.h"
#include "framework/input.h"

namespace OGUI {

namespace {
EventType mapType(const EngineEvent& e)
{
    switch (e.type) {
    case EngineEvent::MouseMove: return EventMouseMove;
    case EngineEvent::ButtonUp: return EventButtonUp;
    case EngineEvent::ButtonDown: return EventButtonDown;
    case EngineEvent::Character: return EventCharacter;
    case EngineEvent::KeyDown: return EventKeyDown;
    case EngineEvent::KeyUp: return EventKeyUp;
    case EngineEvent::Wheel:
        return e.wheel > 0 ? EventWheelAway : (e.wheel < 0 ? EventWheelToward : EventWheelStill);
    default: return EventNone;
    }
}
} // namespace

Event::Event(const EngineEvent* engineEvent)
{
    if (!engineEvent)
        return;
    const EngineEvent& e = *engineEvent;
    type = mapType(e);
    x = e.x;
    y = e.y;
    // Character 127 is passed on as 8, so both arrive as the same character.
    character = e.character == 127 ? 8 : e.character;
    if ((type == EventButtonUp || type == EventButtonDown) && e.button >= 1 && e.button <= 3)
        button = e.button;
    if (type == EventKeyDown || type == EventKeyUp)
        key = Input::findKey(e.key);
    // Shift and ctrl come from the keys held while the record is built, not from the engine event.
    Input* input = Input::instance();
    shift = input->isKeyDown(5) || input->isKeyDown(6);
    ctrl = input->isKeyDown(8) || input->isKeyDown(9);
}

} // namespace OGUI

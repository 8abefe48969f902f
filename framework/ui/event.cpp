/*
 * Translates raw engine events into the windows' own event type. mapEventType picks the type, from
 * a lookup table or, for the wheel, from the sign of its amount; the Event constructor calls it
 * first and fills the remaining fields according to the result. Shift and ctrl come from the
 * polled Input state, not from the engine event.
 */
#include "framework/ui/event.h"

#include "backend/engine_event.h"
#include "framework/ui/input.h"

#include <array>

namespace OGUI {

namespace {

// Engine types run from 0 to the wheel's 11; the wheel entry is a placeholder that
// the amount's sign resolves.
constexpr int engineTypeCount = EngineEvent::Wheel + 1;
using TypeTable = std::array<EventType, engineTypeCount>;

const TypeTable& typeTable()
{
    static const TypeTable table = [] {
        TypeTable t;
        t.fill(EventNone);
        t[EngineEvent::MouseMove] = EventMouseMove;
        t[EngineEvent::ButtonUp] = EventButtonUp;
        t[EngineEvent::ButtonDown] = EventButtonDown;
        t[EngineEvent::Character] = EventCharacter;
        t[EngineEvent::KeyDown] = EventKeyDown;
        t[EngineEvent::KeyUp] = EventKeyUp;
        t[EngineEvent::Wheel] = EventWheelStill;
        return t;
    }();
    return table;
}

bool isButtonType(EventType type)
{
    return type == EventButtonUp || type == EventButtonDown;
}

bool isKeyType(EventType type)
{
    return type == EventKeyDown || type == EventKeyUp;
}

} // namespace

EventType mapEventType(int engineType, int wheelAmount)
{
    // The table lookup below does no bounds check of its own, so out-of-range types must leave
    // here.
    if (engineType < 0 || engineType >= engineTypeCount)
        return EventNone;
    if (engineType == EngineEvent::Wheel)
        return wheelAmount > 0 ? EventWheelAway : (wheelAmount < 0 ? EventWheelToward : EventWheelStill);
    return typeTable()[engineType];
}

Event::Event(const EngineEvent* engineEvent)
{
    if (!engineEvent)
        return;
    const EngineEvent& e = *engineEvent;
    type = mapEventType(e.type, e.wheel);
    // Depends on the type set just above; a button number outside 1 to 3 leaves ButtonNone.
    if (isButtonType(type) && e.button >= 1 && e.button <= 3)
        button = e.button;
    x = e.x;
    y = e.y;
    character = e.character == 127 ? 8 : e.character;
    // An engine key without an index gives -1, the same as the field's default.
    if (isKeyType(type))
        key = Input::findKey(e.key);
    const Input* input = Input::instance();
    shift = input->isKeyDown(5) || input->isKeyDown(6);
    ctrl = input->isKeyDown(8) || input->isKeyDown(9);
}

} // namespace OGUI

// The event pump: SDL events become engine event records for the one callback.
#include "backend/kwindow_sdl.h"

#include "backend/engine_input.h"

#include <algorithm>

namespace {
// The engine swaps two of SDL's numbers: SDL has middle 2 and right 3, the engine right 2 and
// middle 3. Other buttons become 0 and are still delivered.
int engineButton(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 3;
    case SDL_BUTTON_RIGHT:
        return 2;
    default:
        return 0;
    }
}

// Clamping comes before the narrowing: 40000 becomes 32767, where a bare cast would wrap it to
// -25536.
int16_t wheelAmount(Sint32 y)
{
    return static_cast<int16_t>(std::clamp<Sint32>(y, INT16_MIN, INT16_MAX));
}
} // namespace

// The record is a local of the caller, so a callback must copy what it wants to keep. Its bool
// result is not used.
void KWindowSDL::deliver(const EngineEvent& event)
{
    if (eventCallback_)
        eventCallback_(&event);
}

// Key states change even without a callback; the input manager reads them.
void KWindowSDL::handleKey(const SDL_KeyboardEvent& key, bool down)
{
    EngineEvent record;
    record.type = down ? EngineEvent::KeyDown : EngineEvent::KeyUp;
    record.scancode = key.keysym.scancode;
    record.key = KInput::engineKeyForScancode(key.keysym.scancode);
    // The state is stored before delivery, so a callback that asks the input manager already sees
    // this change.
    KInput::setKeyState(record.key, down);
    bool found = false;
    // Key records carry the character without Shift, for presses and releases alike. Whether one
    // was found matters only for the second lookup below.
    record.character = KInput::keyToChar(record.key, false, found);
    deliver(record);
    if (!down)
        return;
    // A press that yields a character sends two records: KeyDown first, then Character with Shift
    // applied. SDL repeats key-down events while a key is held, and each repeat passes through
    // here too.
    const char typed = KInput::keyToChar(record.key, KInput::isShiftHeld(), found);
    if (!found)
        return;
    EngineEvent character;
    character.type = EngineEvent::Character;
    character.character = typed;
    deliver(character);
}

void KWindowSDL::handleMouseButton(const SDL_MouseButtonEvent& button, bool down)
{
    EngineEvent record;
    record.type = down ? EngineEvent::ButtonDown : EngineEvent::ButtonUp;
    record.x = button.x;
    record.y = button.y;
    record.button = engineButton(button.button);
    deliver(record);
}

int KWindowSDL::pumpEvents()
{
    SDL_Event event;
    // Drains the whole queue, with the callback running inside this loop. A quit event only raises
    // the flag, and the events behind it are still handled.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION: {
            EngineEvent record;
            record.type = EngineEvent::MouseMove;
            record.x = event.motion.x;
            record.y = event.motion.y;
            deliver(record);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            EngineEvent record;
            record.type = EngineEvent::Wheel;
            record.wheel = wheelAmount(event.wheel.y);
            deliver(record);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            // SDL identifies an added controller by device index and a removed one by instance id;
            // a full rescan serves both without telling them apart.
            KInput::rescanControllers();
            break;
        default:
            break;
        }
    }
    return 0;
}

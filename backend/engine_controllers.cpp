// Up to 16 game controllers; the game's pad numbers are slot numbers.
#include "backend/engine_input.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace KInput {
namespace {

constexpr int kButtonCount = SDL_CONTROLLER_BUTTON_MAX; // 21
// Added to SDL's signed axis value, -32768..32767, it gives 0..65535 with the stick at rest on
// 32768.
constexpr int kStickCentre = 32768;

// Each filled slot owns one SDL reference to its controller; null marks an empty slot.
std::array<SDL_GameController*, kMaxControllers> slots{};
bool controllersInitialised = false;

// Gives null for a number out of range and for an empty slot alike, so callers need one check.
SDL_GameController* padAt(int pad)
{
    if (pad < 0 || pad >= kMaxControllers)
        return nullptr;
    return slots[pad];
}

bool isInSlot(SDL_GameController* handle)
{
    return std::find(slots.begin(), slots.end(), handle) != slots.end();
}

void closeDetached()
{
    for (SDL_GameController*& slot : slots) {
        // The slot is cleared along with the close, because the handle is dead afterwards and the
        // slot can then be reused.
        if (slot && !SDL_GameControllerGetAttached(slot)) {
            SDL_GameControllerClose(slot);
            slot = nullptr;
        }
    }
}

// Opening a controller that is already open hands back the same handle with one more
// reference; that reference is given back at once so one close still closes it.
void adopt(SDL_GameController* handle)
{
    if (isInSlot(handle)) {
        SDL_GameControllerClose(handle);
        return;
    }
    // With all 16 slots taken, the new handle is closed at once, since nothing would be left to
    // close it later.
    auto empty = std::find(slots.begin(), slots.end(), nullptr);
    if (empty == slots.end()) {
        SDL_GameControllerClose(handle);
        return;
    }
    *empty = handle;
}

void openAttached()
{
    const int count = SDL_NumJoysticks();
    // This index is SDL's device number, not a slot number; adopt() chooses the slot.
    for (int index = 0; index < count; ++index) {
        if (!SDL_IsGameController(index))
            continue;
        SDL_GameController* handle = SDL_GameControllerOpen(index);
        if (handle)
            adopt(handle);
    }
}

void compact()
{
    // Moves open pads to the front in their old order: A, empty, B becomes A, B, empty. A pad's
    // number can therefore drop after a rescan.
    std::stable_partition(slots.begin(), slots.end(), [](SDL_GameController* slot) { return slot != nullptr; });
}

int stickAxis(int pad, int stick, SDL_GameControllerAxis first, SDL_GameControllerAxis second)
{
    SDL_GameController* handle = padAt(pad);
    // A missing pad or a stick other than 0 or 1 reads as centred; returning 0 would mean pushed
    // fully left or up.
    if (!handle || (stick != 0 && stick != 1))
        return kStickCentre;
    return SDL_GameControllerGetAxis(handle, stick == 0 ? first : second) + kStickCentre;
}

} // namespace

void resetControllers()
{
    closeAllControllers();
    // Set after the close, which clears the flag.
    controllersInitialised = true;
}

void closeAllControllers()
{
    for (SDL_GameController*& slot : slots) {
        if (slot)
            SDL_GameControllerClose(slot);
        slot = nullptr;
    }
    // From here rescanControllers() does nothing until resetControllers() sets the flag again.
    controllersInitialised = false;
}

void rescanControllers()
{
    if (!controllersInitialised)
        return;
    // Detached pads go first to free their slots for new ones, and compacting comes last to close
    // the gaps that remain.
    closeDetached();
    openAttached();
    compact();
}

bool isControllerButtonDown(int pad, int button)
{
    SDL_GameController* handle = padAt(pad);
    if (!handle || button < 0 || button >= kButtonCount)
        return false;
    return SDL_GameControllerGetButton(handle, static_cast<SDL_GameControllerButton>(button)) != 0;
}

int getControllerStickX(int pad, int stick)
{
    return stickAxis(pad, stick, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_RIGHTX);
}

int getControllerStickY(int pad, int stick)
{
    return stickAxis(pad, stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTY);
}

std::string controllerTypeName(int pad)
{
    // Indexed by SDL's controller type value, so the order must follow SDL_GameControllerType.
    static const char* const names[] = {
        "unknown",
        "XBOX360",
        "XBOXONE",
        "PS3",
        "PS4",
        "NintendoSwitchPro",
        "Virtual",
        "PS5",
        "AmazonLuna",
        "GoogleStadia",
        "NvidiaShield",
        "NintendoSwitchJoyconLeft",
        "NintendoSwitchJoyconRight",
        "NintendoSwitchJoyconPair",
    };
    SDL_GameController* handle = padAt(pad);
    if (!handle)
        return "unknown2";
    const int type = SDL_GameControllerGetType(handle);
    // A type beyond the table gives "unknown2", as an empty slot does; plain "unknown" is SDL's
    // own type 0.
    if (type < 0 || type >= static_cast<int>(SDL_arraysize(names)))
        return "unknown2";
    return names[type];
}

std::string controllerCompanyName(int)
{
    return "unknown";
}

} // namespace KInput

#pragma once
// The engine's input over SDL: key tables, key states, mouse and game controllers.
// The window's event pump feeds the key states; the framework's input manager reads them.
#include <cstdint>
#include <string>

namespace KInput {

constexpr int kKeyCount = 108; // engine keys 0..107
constexpr int kNoKey = 107;
constexpr int kMaxControllers = 16;

// Builds the key tables, clears key states, empties the controller slots, marks the
// controllers initialised and rescans. Called by KWindowSDL::openWindow.
void initInput();
// Closes every open controller and marks the controller table uninitialised
// (the window's destructor).
void closeAllControllers();

// Key tables.
int engineKeyForScancode(int scancode); // kNoKey for anything outside the table
int scancodeForEngineKey(int key);      // 0 for none
char keyToChar(int key, bool shift, bool& found);

// Key states (256 bytes). The event pump writes them.
void setKeyState(int key, bool down);
bool isKeyDown(int key); // codes 0..106 only
bool isShiftHeld();      // either shift key's state byte set

// Mouse.
int16_t getMouseX();
int16_t getMouseY();
void updateRelativeMouse();
int getRelativeMouseX();
int getRelativeMouseY();
void setRelativeMouseMode(bool on);
bool isRelativeMouseMode();
void showMouseCursor();
void hideMouseCursor();
void warpMouseToWindowCentre();
// Where updateRelativeMouse reads the motion: SDL_GetRelativeMouseState unless replaced
// (tests do, since a headless video driver reports no relative motion). Null restores it.
using RelativeMotionSource = std::uint32_t (*)(int* x, int* y);
void setRelativeMotionSource(RelativeMotionSource source);

// Game controllers; pad numbers are slot numbers (0..15).
bool isControllerButtonDown(int pad, int button);
int getControllerStickX(int pad, int stick);
int getControllerStickY(int pad, int stick);
void rescanControllers();
std::string controllerTypeName(int pad);
std::string controllerCompanyName(int pad);

// The parts initInput is made of.
void clearKeyStates();   // all 256 key-state bytes to 0
void resetControllers(); // closes what is open, empties the slots, marks them initialised

} // namespace KInput

#pragma once
#include <cstdint>

// One input event as the window's event pump delivers it; valid only during the callback.
struct EngineEvent {
    enum Type {
        MouseMove = 1,
        ButtonUp = 2,
        ButtonDown = 3,
        Character = 5,
        KeyDown = 6,
        KeyUp = 7,
        Wheel = 11,
    };
    int type = 0;
    int x = 0;
    int y = 0;
    int button = 0;    // 1 left, 2 right, 3 middle, 0 other
    int16_t wheel = 0; // positive away from the user
    char character = 0;
    int scancode = 0;
    int key = 107; // engine key code; 107 is "no key"
};

struct DisplayModeInfo {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshRate = 0;
};

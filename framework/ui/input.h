#pragma once
// The input the game polls once per step: keys by framework key index, the mouse, the
// left button as a queue of presses and releases, and two game pads.
//
// Framework key indices equal engine key codes except that the grave-accent key is
// index 101 and indices 88 and 100 are no key.
#include "framework/core/singleton.h"

#include <array>
#include <cstddef>
#include <deque>

class Input : public Singleton<Input> {
public:
    static constexpr int keyIndexCount = 102;
    static constexpr int padCount = 2;
    static constexpr int padButtonCount = 16;
    // More queued left-button changes than this mean the game was not updating.
    static constexpr std::size_t maxQueuedClicks = 6;

    // The framework sits below the application, so the application tells it whether
    // its window is active, how to hide and show the drawn cursor and whether the
    // player wants pads. Without hooks the window counts as active, the cursor calls
    // do nothing and pads are not announced. Install them before the first instance().
    static void setActiveQuery(bool (*isActive)());
    static void setCursorHooks(void (*hide)(), void (*show)());
    static void setJoystickQuery(bool (*isJoystickOn)());

    Input();

    // Once per fixed step.
    void update();

    bool isKeyDown(int key) const;
    // The framework index of an engine key; -1 when it has none.
    static int findKey(int engineKey);
    // The engine key of a framework index; -1 when it maps to none.
    static int engineKeyFor(int key);

    int getMouseX() const;
    int getMouseY() const;
    int getMouseMotionX() const;
    int getMouseMotionY() const;
    bool isLeftButtonDown() const { return leftButton_; }
    bool isRightButtonDown() const { return rightButton_; }
    void queueMouseDown() { leftQueue_.push_back(true); }
    void queueMouseUp() { leftQueue_.push_back(false); }
    void rightButtonDown() { rightButton_ = true; }
    void rightButtonUp() { rightButton_ = false; }

    // On: motion is read each update, the drawn cursor hides. Off: the cursor shows
    // again and the pointer goes to the window's centre.
    void setRelativeMouseMode(bool on);
    bool isRelativeMouseMode() const { return relative_; }
    void hideSystemCursor();
    void showSystemCursor();

    // Pads 0 and 1, buttons 0..15; anything else is never down.
    bool isPadButtonDown(int pad, int button) const;
    bool anyPadButtonAPressed() const;
    // Start went down since the previous update.
    bool isPadStartPressed(int pad) const;
    // The left stick from -1 to about 1; 0 at rest or without the pad.
    double getStickX(int pad) const;
    double getStickY(int pad) const;
    int padUpButton(int pad, int unused = 0) const { return 11; }
    int padDownButton(int pad, int unused = 0) const { return 12; }
    int padLeftButton(int pad, int unused = 0) const { return 13; }
    int padRightButton(int pad, int unused = 0) const { return 14; }

    void openController(int pad);
    void openControllers();
    // The engine keeps its controllers open.
    void closeControllers() {}

private:
    using PadButtons = std::array<std::array<bool, padButtonCount>, padCount>;

    static bool isPadIndex(int pad) { return pad >= 0 && pad < padCount; }
    bool wasPressed(int pad, int button) const;
    void readPads();
    void takeQueuedClick();

    bool leftButton_ = false;
    bool rightButton_ = false;
    bool relative_ = false;
    PadButtons padsNow_{};
    PadButtons padsBefore_{};
    std::deque<bool> leftQueue_;
};

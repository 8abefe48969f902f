#pragma once
// What the player's goo reads of the keys, the mouse and the two pads. By default the
// framework's input manager answers; tests install their own hands, since a headless
// run has no pads and no pointer to move.
class PlayerInput {
public:
    static constexpr int kPadCount = 2;

    virtual ~PlayerInput() = default;

    // Framework key indices (framework/ui/key_index.h).
    virtual bool isKeyDown(int key) = 0;
    // Relative motion of the last step, whole pixels.
    virtual int getMouseMotionX() = 0;
    virtual int getMouseMotionY() = 0;
    // The pointer in screen pixels.
    virtual int getMouseX() = 0;
    virtual int getMouseY() = 0;
    virtual bool isLeftButtonDown() = 0;
    virtual bool isRightButtonDown() = 0;
    // The left stick, -1 to 1; 0 without the pad.
    virtual double getStickX(int pad) = 0;
    virtual double getStickY(int pad) = 0;
    virtual bool isPadButtonDown(int pad, int button) = 0;
    virtual int padLeftButton(int pad) = 0;
    virtual int padRightButton(int pad) = 0;
    virtual int padUpButton(int pad) = 0;
    virtual int padDownButton(int pad) = 0;

    // Null brings back the input manager. The input must outlive its installation.
    static void install(PlayerInput* input);
    // Never null.
    static PlayerInput* current();
};

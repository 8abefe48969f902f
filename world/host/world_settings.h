#pragma once
// The player's settings that the game world reads. The settings live in the gameplay
// layer above the world, which installs its own answers; until it does, the world sees
// the settings' defaults.
class WorldSettings {
public:
    // The control methods getControlMethod answers.
    static constexpr int kMouseKeyboard = 0;
    static constexpr int kTouch = 1;
    static constexpr int kNoControl = 2;

    virtual ~WorldSettings() = default;

    // True: the new art set; false: the classic one.
    virtual bool isUsingNewGraphics() = 0;
    virtual int getControlMethod() = 0;
    virtual double getMouseSensitivity() = 0;
    virtual bool isJoystickOn() = 0;
    // The display mode this run uses, in pixels.
    virtual int getScreenWidth() = 0;
    virtual int getScreenHeight() = 0;

    // Null brings back the defaults. The settings must outlive their installation.
    static void install(WorldSettings* settings);
    // Never null.
    static WorldSettings* current();
};

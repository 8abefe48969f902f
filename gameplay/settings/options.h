#pragma once
// Temporary stand-in for the settings: the defaults a first run has, saving nothing.
#include "framework/core/singleton.h"

#include <string>

class Options : public Singleton<Options> {
public:
    Options();
    void save() {}
    void chooseDefaultDisplay();
    // The display mode this run opens with (the display settings screen sets it).
    void setRunningDisplay(int width, int height, bool windowed)
    {
        width_ = width;
        height_ = height;
        windowed_ = windowed;
    }
    int getScreenWidth() const { return width_; }
    int getScreenHeight() const { return height_; }
    int getWindowDepth() const { return windowed_ ? -1 : 32; }
    bool isVsync() const { return vsync_; }
    bool isWindowed() const { return windowed_; }
    std::string getWindowTitle() const;
    bool isCustomCursor() const { return false; }
    bool isJoystickOn() const { return true; }
    bool isUsingNewGraphics() const { return true; }
    int getControlMethod() const { return 0; }
    double getMouseSensitivity() const { return 0.5; }

private:
    int width_ = 1024;
    int height_ = 768;
    bool vsync_ = true;
    bool windowed_ = true;
};

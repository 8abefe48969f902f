#pragma once
// Temporary stand-ins for the gameplay services that the application's life cycle
// calls: settings, progress, profiles, cheats, catalogues and audio. They keep the
// defaults a first run would have and save nothing; each is replaced by the real
// service when it is built.
#include "framework/core/singleton.h"
#include "framework/ui/window.h"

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

class EatenEntities {
public:
    void save() {}
};

class GameWindow : public OGUI::Window {
public:
    EatenEntities* getEatenEntities() { return &eaten_; }

private:
    EatenEntities eaten_;
};

class LevelProgress : public Singleton<LevelProgress> {
public:
    void save() {}
    void addPlayTime();
    double getTotalPlayTime() const { return playTime_; }

private:
    double playTime_ = 0;
};

class PlayerProfiles : public Singleton<PlayerProfiles> {
public:
    void save() {}
};

class Cheats : public Singleton<Cheats> {};
class DisplayModeList : public Singleton<DisplayModeList> {};
class LevelCatalogue : public Singleton<LevelCatalogue> {};
class SizeUnits : public Singleton<SizeUnits> {};
class SoundBank : public Singleton<SoundBank> {};

class MusicSystem : public Singleton<MusicSystem> {
public:
    void update(double seconds) {}
};

class IntroLoop : public Singleton<IntroLoop> {
public:
    void play() {}
    void update(double seconds) {}
};

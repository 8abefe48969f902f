#pragma once
// The display modes the desktop offers, collected once per run: one list for full
// screen and one for a window, each resolution once with the colour depths seen for
// it. The settings check their stored mode against it and pick their default from it;
// the display window offers its resolutions. A monitor change needs a restart.
#include "framework/core/singleton.h"

#include <cstddef>
#include <vector>

struct DisplayModeInfo;

struct DisplayMode {
    int width = 0;
    int height = 0;
    bool has16 = false;
    bool has32 = false;
};

class DisplayModeList : public Singleton<DisplayModeList> {
public:
    using Modes = std::vector<DisplayMode>;

    // Depths as the lists know them; findMode takes anyDepth for either.
    static constexpr int depth16 = 16;
    static constexpr int depth32 = 32;
    static constexpr int anyDepth = -1;
    // More resolutions than this in one list are dropped.
    static constexpr std::size_t maxModes = 100;

    // Asks the desktop for its size and every mode.
    DisplayModeList();

    // The enumeration's callback, which has no context: it reaches the list being
    // built. Always true, so the enumeration goes on.
    static bool onModeReported(const DisplayModeInfo* mode);

    static bool findMode(int width, int height, int depth, const Modes& list);
    bool hasMode(int width, int height, int depth, bool windowed) const;

    const Modes& fullscreenModes() const { return fullscreen_; }
    const Modes& windowedModes() const { return windowed_; }
    int desktopWidth() const { return desktopWidth_; }
    int desktopHeight() const { return desktopHeight_; }

private:
    static void addMode(bool windowed, int width, int height, int depth, Modes& list);
    void addFallbackMode();

    int desktopWidth_ = 0;
    int desktopHeight_ = 0;
    Modes fullscreen_;
    Modes windowed_;
};

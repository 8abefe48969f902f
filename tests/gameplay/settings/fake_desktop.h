#pragma once
// A desktop of the test's choosing in place of the engine window's. While it is
// installed, the settings and the display-mode list are made afresh over it.
#include "backend/engine_event.h"
#include "gameplay/settings/desktop.h"
#include "gameplay/settings/display_mode_list.h"
#include "gameplay/settings/options.h"

#include <utility>
#include <vector>

inline DisplayModeInfo reported(int width, int height, int bits)
{
    const int anyRefreshRate = 60;
    return {width, height, bits, anyRefreshRate};
}

class FakeDesktop : public Desktop {
public:
    FakeDesktop(int width, int height, std::vector<DisplayModeInfo> modes = {})
        : width_(width), height_(height), modes_(std::move(modes))
    {
        forgetSettings();
        Desktop::install(this);
    }

    ~FakeDesktop() override
    {
        forgetSettings();
        Desktop::install(nullptr);
    }

    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    int width() override { return width_; }
    int height() override { return height_; }
    // The engine window's rule: a title bar of 30 pixels above the window.
    bool fitsWindow(int width, int height) override { return width_ >= width && height_ >= height + 30; }
    void listModes(KWindow::DisplayModeCallback callback) override
    {
        for (const DisplayModeInfo& mode : modes_)
            callback(&mode);
    }

private:
    static void forgetSettings()
    {
        Options::destroy();
        DisplayModeList::destroy();
    }

    int width_;
    int height_;
    std::vector<DisplayModeInfo> modes_;
};

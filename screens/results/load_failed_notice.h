#pragma once
// A short notice in front of every screen that a level could not be loaded again, so a
// retry or a restart that ends on the menu instead of in the level is explained. It
// never takes a click and goes by itself after a few seconds.
#include "framework/ui/widgets/fancy_window.h"

#include <memory>
#include <string>

namespace OGUI {
class TextBox;
}

class LoadFailedNotice : public OGUI::FancyWindow {
public:
    static constexpr int kWidth = 460;
    static constexpr int kHeight = 110;
    // How long it stays once it has faded in.
    static constexpr double kShowSeconds = 3.0;

    LoadFailedNotice();
    ~LoadFailedNotice() override;

    // Joins the manager's root the first time, then fades in in front of the screens;
    // shown again, it stays its full time from now.
    void show();
    std::string getText() const;

    void update() override;

private:
    std::unique_ptr<OGUI::TextBox> text_;
    double shownFor_ = 0.0;
};

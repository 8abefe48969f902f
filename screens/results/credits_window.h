#pragma once
// The credits "creditswindow" that roll up the screen once the last level is won:
// thirty-five lines of the string table in one white column, rising steadily from
// below the screen. When the last line has gone off the top, or Skip is clicked, the
// credits fade to black and the victory window with the level's result comes in,
// while the menu music comes back.
#include "framework/ui/listener.h"
#include "framework/ui/window.h"
#include "screens/results/text_line.h"

#include <memory>
#include <string>

namespace OGUI {
class TextButton;
}

class CreditsWindow : public OGUI::Window, public OGUI::Listener {
public:
    static constexpr int kLineCount = 35;
    static constexpr int kColumnWidth = 800;
    // Pixels per second.
    static constexpr double kScrollSpeed = 50.0;
    static constexpr double kFadeSeconds = 1.0;

    CreditsWindow();
    ~CreditsWindow() override;

    OGUI::TextButton* getSkipButton() const { return skip_.get(); }
    const TextLine& getCreditsText() const { return text_; }
    // The top of the text below the window's top, in pixels.
    double getScrollPosition() const { return scroll_; }
    bool isFinished() const { return finished_; }

    void update() override;
    void draw() override;
    void onFocusGained() override;
    void buttonClicked(OGUI::Window* sender) override;

private:
    static std::string creditsText();
    void finish();

    std::unique_ptr<OGUI::TextButton> skip_;
    TextLine text_;
    bool finished_ = false;
    double scroll_ = 0.0;
};

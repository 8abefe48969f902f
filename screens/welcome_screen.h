#pragma once
// Temporary stand-in for the logo screens and the main menu: the first thing a
// player sees, a framed panel with the game's name, a way into the first level and a
// way out. Replaced by the real screens when they are built.
#include "framework/ui/listener.h"
#include "framework/ui/window.h"

#include <memory>
#include <string>

namespace OGUI {
class FancyWindow;
class Label;
class TextButton;
} // namespace OGUI

class WelcomeScreen : public OGUI::Window, public OGUI::Listener {
public:
    static constexpr const char* kName = "welcome";

    WelcomeScreen();
    ~WelcomeScreen() override;

    // Starts the first level of the timed game in place of the panel; a level that
    // cannot be loaded leaves the panel up with a notice.
    void play();
    // The panel comes back in place of the level, with the menu music.
    void returnFromLevel();

    void update() override;
    void handleEvent(const OGUI::Event* event) override;
    void buttonClicked(OGUI::Window* sender) override;

    OGUI::TextButton* getPlayButton() const { return play_.get(); }
    OGUI::TextButton* getQuitButton() const { return quit_.get(); }
    // Empty while there is nothing to tell.
    const std::string& getNotice() const;

private:
    std::unique_ptr<OGUI::FancyWindow> panel_;
    std::unique_ptr<OGUI::Label> line1_;
    std::unique_ptr<OGUI::Label> line2_;
    std::unique_ptr<OGUI::Label> notice_;
    std::unique_ptr<OGUI::TextButton> play_;
    std::unique_ptr<OGUI::TextButton> quit_;
};

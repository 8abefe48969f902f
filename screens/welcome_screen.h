#pragma once
// Temporary stand-in for the logo screens and the main menu: the first thing a
// player sees, a framed panel with the game's name and a way out. Replaced by the
// real screens when they are built.
#include "framework/ui/listener.h"
#include "framework/ui/window.h"

#include <memory>

namespace OGUI {
class FancyWindow;
class Label;
class TextButton;
} // namespace OGUI

class WelcomeScreen : public OGUI::Window, public OGUI::Listener {
public:
    WelcomeScreen();
    ~WelcomeScreen() override;

    void update() override;
    void handleEvent(const OGUI::Event* event) override;
    void buttonClicked(OGUI::Window* sender) override;

    OGUI::TextButton* getQuitButton() const { return quit_.get(); }

private:
    std::unique_ptr<OGUI::FancyWindow> panel_;
    std::unique_ptr<OGUI::Label> line1_;
    std::unique_ptr<OGUI::Label> line2_;
    std::unique_ptr<OGUI::TextButton> quit_;
};

#pragma once
// The question whether to leave the game, asked over the main menu. Yes fades the
// menu and the question away and ends the program only once the fade is over, so the
// player always sees it go and the normal shutdown saves everything; No hands the
// menu back as it was.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <memory>

namespace OGUI {
class TextBox;
class TextButton;
} // namespace OGUI

class ConfirmExitWindow : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr int kWidth = 440;
    static constexpr int kHeight = 220;

    ConfirmExitWindow();
    ~ConfirmExitWindow() override;

    OGUI::TextButton* getYesButton() const { return yes_.get(); }
    OGUI::TextButton* getNoButton() const { return no_.get(); }
    // Set by Yes and never cleared.
    bool isQuitChosen() const { return quitChosen_; }

    void buttonClicked(OGUI::Window* sender) override;
    void onTransitionFinished(bool visibleAtEnd) override;
    // The screen behind darkens with the dialog.
    void draw() override;

private:
    void leaveTheGame();
    void stay();

    std::unique_ptr<OGUI::TextButton> yes_;
    std::unique_ptr<OGUI::TextButton> no_;
    std::unique_ptr<OGUI::TextBox> question_;
    bool quitChosen_ = false;
};

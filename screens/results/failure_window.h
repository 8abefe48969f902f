#pragma once
// The window after a lost level: it says why the level was lost, and either plays the
// same level again at once or leads back to the level select. A level that will not
// load again leads back to its menu with a notice instead of into an empty level.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"
#include "gameplay/play/game_window_screens.h"

#include <memory>
#include <string>

class LoadFailedNotice;

namespace OGUI {
class TextBox;
class TextButton;
} // namespace OGUI

class FailureWindow : public OGUI::FancyWindow, public OGUI::Listener, public FailureScreen {
public:
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 280;

    FailureWindow();
    ~FailureWindow() override;

    // A reason it does not know leaves the text as it was.
    void setReason(FailureReason reason) override;
    std::string getReasonText() const;

    // The same level and mode again, without its opening comic and with the music it
    // had; a level that will not load leads to the menu of its mode with a notice.
    void retry();
    // Whatever the level's mode: a lost level changes no result to show elsewhere.
    // Without a level select the player stays here.
    void toLevelSelect();

    // The screens that follow a level paint over the clear colour a menu chose.
    void update() override;
    void buttonClicked(OGUI::Window* sender) override;

    OGUI::TextButton* getRetryButton() const { return retry_.get(); }
    // The Level Select button.
    OGUI::TextButton* getQuitButton() const { return levelSelect_.get(); }
    const LoadFailedNotice& getNotice() const { return *notice_; }

private:
    // The dialog slides away in front of the menu as that fades in from black.
    void leaveFor(OGUI::Window& menu);

    std::unique_ptr<OGUI::TextBox> reason_;
    std::unique_ptr<OGUI::TextButton> retry_;
    std::unique_ptr<OGUI::TextButton> levelSelect_;
    std::unique_ptr<LoadFailedNotice> notice_;
};

#pragma once
// The hub of the settings screens: a framed dialog whose buttons open the display,
// sound, controls, gallery and cheats screens over it, with a version line. Back saves
// the options and returns to whichever screen opened it: the main menu, or the pause
// menu over the stopped level.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <memory>
#include <string>

namespace OGUI {
class Label;
class TextButton;
} // namespace OGUI

class OptionsWindow : public OGUI::FancyWindow, public OGUI::Listener {
public:
    // Where Back leads.
    enum ReturnMode : int { ToPauseMenu = 0, ToMainMenu = 1 };

    static constexpr int kWidth = 600;
    static constexpr int kHeight = 530;

    OptionsWindow();
    ~OptionsWindow() override;

    void setReturnMode(int mode) { returnMode_ = mode; }
    int getReturnMode() const { return returnMode_; }
    // The settings screens cover the whole screen once they are up; the hub beneath
    // them then draws nothing.
    void setDrawSuppressed(bool suppressed) { drawSuppressed_ = suppressed; }
    bool isDrawSuppressed() const { return drawSuppressed_; }

    // Back to the main menu, or to the pause menu over the stopped level. Any other
    // return mode leaves the window where it is.
    void goBack();

    OGUI::TextButton* getBackButton() const { return back_.get(); }
    OGUI::TextButton* getDisplayButton() const { return display_.get(); }
    OGUI::TextButton* getSoundButton() const { return sound_.get(); }
    OGUI::TextButton* getControlsButton() const { return controls_.get(); }
    OGUI::TextButton* getGalleryButton() const { return gallery_.get(); }
    OGUI::TextButton* getCheatsButton() const { return cheats_.get(); }
    std::string getVersionText() const;

    // What the version line says, with the renderer the game window uses.
    static std::string versionText();

    void update() override;
    void draw() override;
    void buttonClicked(OGUI::Window* sender) override;

private:
    void placeButtons();
    void placeVersion();
    // Back also saves the options and opens or closes the game controllers to match.
    void backPressed();
    void openSubScreen(const std::string& name);
    void backToMainMenu();
    void backToPausedLevel();

    std::unique_ptr<OGUI::TextButton> back_;
    std::unique_ptr<OGUI::TextButton> display_;
    std::unique_ptr<OGUI::TextButton> sound_;
    std::unique_ptr<OGUI::TextButton> controls_;
    std::unique_ptr<OGUI::TextButton> gallery_;
    std::unique_ptr<OGUI::TextButton> cheats_;
    std::unique_ptr<OGUI::Label> version_;
    int returnMode_ = ToMainMenu;
    bool drawSuppressed_ = false;
};

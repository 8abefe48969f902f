#pragma once
// The question whether to delete a player, asked over the change-player window. Yes
// removes the player from the three player records in memory; the change-player
// window's OK saves. No changes nothing. Both hand the keyboard back to the list.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <memory>
#include <string>

namespace OGUI {
class TextBox;
class TextButton;
} // namespace OGUI

class DeletePlayerWindow : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr int kWidth = 680;
    static constexpr int kHeight = 260;

    DeletePlayerWindow();
    ~DeletePlayerWindow() override;

    // The player the window asks about; the question and the Yes tooltip name them.
    void setPlayerName(std::string name);
    const std::string& getPlayerName() const { return playerName_; }
    // Every record of the name, in memory only.
    static void deleteProfile(const std::string& name);

    OGUI::TextButton* getYesButton() const { return yesButton_.get(); }
    OGUI::TextButton* getNoButton() const { return noButton_.get(); }
    std::string getQuestion() const;

    void buttonClicked(OGUI::Window* sender) override;
    // The screen behind darkens with the dialog.
    void draw() override;

private:
    void deleteAndClose();
    void keepAndClose();
    void close();

    std::unique_ptr<OGUI::TextButton> yesButton_;
    std::unique_ptr<OGUI::TextButton> noButton_;
    std::unique_ptr<OGUI::TextBox> questionText_;
    std::string playerName_;
};

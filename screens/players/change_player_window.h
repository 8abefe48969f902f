#pragma once
// The list of players: pick one, give one a new name, delete one or add one. The
// name entry and the delete question change the records in memory and come back
// here; OK makes the selected player active, saves the three player files and is the
// only way back to the main menu.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <memory>
#include <string>

namespace OGUI {
class TextButton;
class ToggleButtonGroup;
} // namespace OGUI

class ChangePlayerWindow : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 500;
    // More rows than this leave no room for the new-player button.
    static constexpr int kMostRowsWithNew = 6;

    ChangePlayerWindow();
    ~ChangePlayerWindow() override;

    // Lists the players again, keeping the selected index where it still exists.
    void refreshList();
    void selectActiveProfile();
    // The player added last, after a new name.
    void selectLastProfile();

    // "" when no row is selected.
    std::string getSelectedName() const;

    OGUI::TextButton* getEditButton() const { return editButton_.get(); }
    OGUI::TextButton* getDeleteButton() const { return deleteButton_.get(); }
    OGUI::TextButton* getNewButton() const { return newButton_.get(); }
    OGUI::TextButton* getOkButton() const { return okButton_.get(); }
    OGUI::ToggleButtonGroup* getPlayerList() const { return playerList_.get(); }

    void buttonClicked(OGUI::Window* sender) override;
    // The screen behind is cleared black while the list is up.
    void update() override;

private:
    void addPlayerButton(const std::string& name);
    void showButtonsFor(int rows);
    void editName();
    void askToDelete();
    void addPlayer();
    void chooseAndLeave();
    // Slides the dialog in over this window, which gives it the keyboard.
    void openDialog(OGUI::Window* dialog);

    std::unique_ptr<OGUI::TextButton> editButton_;
    std::unique_ptr<OGUI::TextButton> deleteButton_;
    std::unique_ptr<OGUI::TextButton> newButton_;
    std::unique_ptr<OGUI::TextButton> okButton_;
    std::unique_ptr<OGUI::ToggleButtonGroup> playerList_;
};

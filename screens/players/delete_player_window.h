#pragma once
// Temporary stand-in for the window that confirms deleting a player, under its name
// and with the call the change-player window makes; Back returns to the change-player
// window and deletes no one.
#include "screens/placeholder_screen.h"

#include <string>

class DeletePlayerWindow : public PlaceholderScreen {
public:
    DeletePlayerWindow();
    // The player the window asks about.
    void setPlayerName(std::string name) { playerName_ = std::move(name); }
    const std::string& getPlayerName() const { return playerName_; }

private:
    std::string playerName_;
};

#pragma once
// Temporary stand-in for the change-player window, under its name and with the calls
// the main menu and the name entry make; Back returns to the main menu.
#include "screens/placeholder_screen.h"

class ChangePlayerWindow : public PlaceholderScreen {
public:
    ChangePlayerWindow();
    // Lists the players again.
    void refreshList();
    void selectActiveProfile();
    // The player added last, after a new name.
    void selectLastProfile();
};

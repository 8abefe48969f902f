#pragma once
// Temporary stand-in for the credits that follow the last level, under their name:
// Back brings in the victory window, which holds the level's result, and gives the
// music back to the menus.
#include "screens/placeholder_screen.h"

class CreditsWindow : public PlaceholderScreen {
public:
    CreditsWindow();

    void goBack() override;
};

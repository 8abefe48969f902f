#pragma once
// Temporary stand-in for the endurance menu, under its name and with the calls the
// main menu, the name entry and the typed codes make; Back returns to the main menu.
#include "gameplay/settings/cheat_screen.h"
#include "screens/placeholder_screen.h"

class EnduranceMenu : public PlaceholderScreen, public CheatScreen {
public:
    EnduranceMenu();
    // Opens what the active player has unlocked.
    void refresh() override;
    int getRefreshCount() const { return refreshes_; }

private:
    int refreshes_ = 0;
};

#pragma once
// Temporary stand-in for the notice that display changes wait for a restart, under
// its name; Back leaves the options hub the way the hub's own Back does.
#include "screens/placeholder_screen.h"

class DisplayConfirmWindow : public PlaceholderScreen {
public:
    DisplayConfirmWindow();

    void goBack() override;
};

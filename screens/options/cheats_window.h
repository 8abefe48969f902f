#pragma once
// Temporary stand-in for the cheats window, under its name and with the call the typed
// code makes; Back returns to the options hub.
#include "gameplay/settings/cheat_screen.h"
#include "screens/options/options_sub_screen.h"

class CheatsWindow : public OptionsSubScreen, public CheatScreen {
public:
    CheatsWindow();
    // Every cheat may be switched on from here from now on.
    void enableAll() override { allEnabled_ = true; }
    bool areAllEnabled() const { return allEnabled_; }

private:
    bool allEnabled_ = false;
};

#pragma once
// Temporary stand-in for the display settings, under their name and with the call the
// options hub makes when it opens them; Back returns to the options hub.
#include "screens/options/options_sub_screen.h"

class DisplayWindow : public OptionsSubScreen {
public:
    DisplayWindow();
    // 1 opened from the main menu, 0 from the pause menu.
    void setReturnMode(int mode) { returnMode_ = mode; }
    int getReturnMode() const { return returnMode_; }

private:
    int returnMode_ = 1;
};

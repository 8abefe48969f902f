#pragma once
// Temporary stand-in for the control settings, under their name; Back returns to the
// options hub.
#include "screens/options/options_sub_screen.h"

class ControlsWindow : public OptionsSubScreen {
public:
    ControlsWindow();
};

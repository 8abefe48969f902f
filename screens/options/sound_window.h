#pragma once
// Temporary stand-in for the sound settings, under their name; Back returns to the
// options hub.
#include "screens/options/options_sub_screen.h"

class SoundWindow : public OptionsSubScreen {
public:
    SoundWindow();
};

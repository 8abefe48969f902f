#pragma once
// Temporary stand-in: what the stand-ins for the screens the options hub opens share.
// Back hands the keyboard to the hub, which stayed up beneath, and lets it draw again.
#include "screens/placeholder_screen.h"

class OptionsSubScreen : public PlaceholderScreen {
public:
    OptionsSubScreen(const std::string& name, const std::string& titleKey);

    void goBack() override;
};

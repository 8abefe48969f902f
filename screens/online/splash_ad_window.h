#pragma once
// Temporary stand-in for the advertisement window, under its name and with the call
// the main menu makes when an advertisement is ready; Back returns to the main menu.
#include "screens/placeholder_screen.h"

class SplashAdWindow : public PlaceholderScreen {
public:
    SplashAdWindow();
    // Takes the advertisement that is ready.
    void layoutAd();
    // Once it is gone the advertisement's picture is freed.
    void onTransitionFinished(bool visibleAtEnd) override;
};

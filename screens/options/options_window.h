#pragma once
// Temporary stand-in for the options hub, under its name; Back returns to the screen
// it was opened from.
#include "screens/placeholder_screen.h"

class OptionsWindow : public PlaceholderScreen {
public:
    // Where Back leads.
    enum ReturnMode : int { ToPauseMenu = 0, ToMainMenu = 1 };

    OptionsWindow();
    void setReturnMode(int mode);
    int getReturnMode() const { return returnMode_; }
    // The settings screens cover the whole screen once they are up; the hub beneath
    // them then draws nothing.
    void setDrawSuppressed(bool suppressed) { drawSuppressed_ = suppressed; }
    bool isDrawSuppressed() const { return drawSuppressed_; }

    // Back to the main menu, or to the pause menu over the stopped level. Any other
    // return mode leaves the window where it is.
    void goBack() override;
    void draw() override;

private:
    void backToPausedLevel();

    int returnMode_ = ToMainMenu;
    bool drawSuppressed_ = false;
};

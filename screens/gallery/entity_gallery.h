#pragma once
// Temporary stand-in for the gallery of everything the goo can eat, under its name:
// its title counts what the player has eaten; Back returns to the options hub.
#include "screens/options/options_sub_screen.h"

class EatenEntities;

class EntityGallery : public OptionsSubScreen {
public:
    // The play screen's record, which outlives the gallery's showings.
    explicit EntityGallery(EatenEntities* eaten);

    void onFocusGained() override;

private:
    void showTotalEaten();

    EatenEntities* eaten_;
};

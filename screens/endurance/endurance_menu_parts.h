/*
 * Holds the menu's child widgets and per-mode state by value, so a file including it can reach
 * them through parts_.
 */
#pragma once
// What the endurance menu's files share: its children and its state.
#include "framework/ui/label.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/text_button.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/level_select/play_level_window.h"

#include <array>

struct EnduranceMenu::Slot {
    OGUI::GraphicButton button;
    OGUI::Label title;
    OGUI::Label status;
    bool complete = false;
};

struct EnduranceMenu::Parts {
    PlayLevelWindow playLevelPanel;
    OGUI::TextButton backButton{OGUI::TextButton::Normal};
    // Sized from the mode table, so a row added there gets a slot here.
    std::array<Slot, kEnduranceModes.size()> slots;
    int refreshes = 0;
};

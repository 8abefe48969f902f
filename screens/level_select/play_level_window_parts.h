#pragma once
// The play-level panel's children and state, shared by the files that build it,
// fill in its times and start its level.
#include "framework/ui/label.h"
#include "framework/ui/widgets/graphic.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/records/game_mode.h"
#include "screens/level_select/play_level_window.h"

#include <string>

struct PlayLevelWindow::Parts {
    std::string levelFile;
    GameMode mode = GameMode::Timed;

    OGUI::TextButton play{OGUI::TextButton::Normal};
    OGUI::Graphic medal;
    OGUI::Window timesColumn;
    OGUI::Label bestCaption;
    OGUI::Label goldCaption;
    OGUI::Label silverCaption;
    OGUI::Label bronzeCaption;
    OGUI::Label bestValue;
    OGUI::Label goldValue;
    OGUI::Label silverValue;
    OGUI::Label bronzeValue;
    // Why Play did not start the level.
    OGUI::Label notice;

    std::string medalCell;
    bool medalDimmed = true;
};

namespace play_level_cells {
constexpr const char* kGold = "medalgold";
constexpr const char* kSilver = "medalsilver";
constexpr const char* kBronze = "medalbronze";
} // namespace play_level_cells

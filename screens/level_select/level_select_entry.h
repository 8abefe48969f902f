#pragma once
// One level of the level select: its file, its button and what the last refresh read
// of it.
#include "gameplay/records/medal_times.h"
#include "screens/level_select/graphic_button_hover_text.h"

#include <memory>
#include <string>

struct LevelSelectEntry {
    // The medal the best time earned in the timed game; none in the other modes'
    // reading and for a level without medal times.
    Medal medal = Medal::None;
    std::string file;
    std::unique_ptr<GraphicButtonHoverText> button;
    bool completed = false;
    // Centiseconds, timed game only.
    int time = 0;
    // The level's medal times and time limit in centiseconds, timed game only; all 0
    // while the catalogue has none for the level.
    int gold = 0;
    int silver = 0;
    int bronze = 0;
    int timeLimit = 0;
    bool hasTimes = false;
};

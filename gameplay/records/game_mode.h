#pragma once
// The three ways to play a level; each keeps results of its own.
enum class GameMode {
    Casual = 0,    // saved as "normal"
    Timed = 1,     // the timed main game, saved as "timeattack"
    Endurance = 2, // saved as "endurance"
};

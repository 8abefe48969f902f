#pragma once
// The levels that the store's achievements and leaderboards are about, by name (the
// level file's name without ".xml"), in the order they are played.
#include "gameplay/records/game_mode.h"

#include <string>
#include <vector>

using LevelNames = std::vector<std::string>;

struct StoreLevelLists {
    LevelNames all; // the sixty levels of the main game
    LevelNames lab;
    LevelNames outside;
    LevelNames picnic;
    LevelNames ocean;
    LevelNames park;
    LevelNames city;
    LevelNames sky;
    LevelNames orbit;
    LevelNames cosmos;
    LevelNames endurance;

    bool isEndurance(const std::string& level) const;
    // Where the level's results count: endurance levels in the endurance mode, all
    // others in the timed game.
    GameMode modeOf(const std::string& level) const;
};

StoreLevelLists buildLevelLists();

// The level file of a level name.
std::string levelFile(const std::string& level);

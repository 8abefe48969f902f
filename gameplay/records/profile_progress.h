#pragma once
// One player's results: for each game mode, each level's completion and best time.
#include "gameplay/records/game_mode.h"
#include "gameplay/records/record_values.h"

#include <map>
#include <string>

struct LevelResult {
    bool completed = false;
    // Whole seconds, always the best time rounded up.
    int time = records::noTimeSeconds;
    // The best time.
    int timecs = records::noTimeCs;

    // Completed when either was; the better time.
    void mergeFrom(const LevelResult& other);
};

// Keyed by level file name, in byte order, the order they are written in.
using LevelResults = std::map<std::string, LevelResult>;

struct ProfileProgress {
    std::string name;
    LevelResults casual;
    LevelResults timed;
    LevelResults endurance;

    int levelCount = 60;
    int enduranceLevelCount = 3;

    // Filled by LevelProgress::recountCompletions.
    int timedCompleted = 0;
    int timedBronzeOrBetter = 0;
    int timedSilverOrBetter = 0;
    int timedGold = 0;
    int casualCompleted = 0;
    int enduranceCompleted = 0;

    // Null for a value that is no game mode.
    LevelResults* results(GameMode mode);
    const LevelResults* results(GameMode mode) const;

    // Every result of other joins this record's (LevelResult::mergeFrom).
    void mergeFrom(const ProfileProgress& other);
};

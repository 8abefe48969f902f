#pragma once
// The levels the game ships: the sixty of the casual and the timed game, in playing
// order with the names players see, and the three endurance levels.
#include <string>
#include <vector>

struct LevelEntry {
    std::string file;        // "soil.xml"
    std::string displayName; // "Laboratory 1"
};

const std::vector<LevelEntry>& mainLevels();
const std::vector<std::string>& enduranceLevels();

bool isMainLevel(const std::string& file);
bool isEnduranceLevel(const std::string& file);

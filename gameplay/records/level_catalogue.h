#pragma once
// What the game knows of each of its levels beyond the level file: the name players
// see, and the time limit and medal times of the timed game, which ship in
// "medaltimes.xml" in the levels folder. The catalogue also decides which medal a
// time earns.
//
// The medal file is game data, not the player's: a damaged one is logged and gives
// no medal times, and is left where it is for the next install to mend.
#include "framework/core/singleton.h"
#include "gameplay/records/medal_times.h"

#include <map>
#include <string>

class LevelCatalogue : public Singleton<LevelCatalogue> {
public:
    // Fills the names and reads the medal file.
    LevelCatalogue();

    // Tests point the catalogue at a medal file of their own; "" is the shipped one.
    static void setMedalFile(std::string path);

    // "???" for a file that is not one of the sixty levels.
    std::string getDisplayName(const std::string& levelFile) const;

    // Null when the medal file had no times for the level.
    const MedalTimes* findTimes(const std::string& levelFile) const;

    // Gold when time <= gold, else silver when time <= silver, else bronze when
    // time <= bronze, else none; all in the same unit.
    static Medal medalForTimes(int time, int gold, int silver, int bronze);
    // The rule with the level's times; a level without times has 0, 0, 0.
    Medal medalFor(const std::string& levelFile, int timecs) const;

    // Replaces the medal times by those of the file; none when it cannot be read.
    void loadMedalTimes();
    // Centiseconds; each is taken into 0..maxMedalTimeCs.
    void setTimes(const std::string& levelFile, int timelimit, int gold, int silver, int bronze);
    // Writes every level's times, in whole seconds, to the medal file.
    bool saveMedalTimes() const;

    // Below the time that stands for "never finished", so an unfinished level never
    // earns a medal, and small enough that no scaling of it overflows.
    static constexpr int maxMedalTimeCs = 99999900;

private:
    std::string medalFilePath() const;

    std::map<std::string, std::string> displayNames_;
    std::map<std::string, MedalTimes> medalTimes_;
    std::string medalFileName_ = "medaltimes.xml";
};

#pragma once
// Every player's results, per game mode and level, and the time the game has run;
// kept in "levelprogress.xml" in the user's folder. One record is current: the one of
// the active player (player_profiles.h), chosen by selectProfile. Queries and
// recordings work on it; with no record current they find nothing and record nothing.
//
// Each name has at most one record, and records named "" are never written. A damaged
// file is set aside and its backup read (settings_file.h), so a save never replaces
// progress that was on disk with less.
#include "framework/core/singleton.h"
#include "gameplay/records/game_mode.h"
#include "gameplay/records/profile_progress.h"
#include "gameplay/records/profile_records.h"

#include <functional>
#include <string>
#include <vector>

class LevelProgress : public Singleton<LevelProgress> {
public:
    // Loads the file (and with it the profiles) and selects the active player's record.
    LevelProgress();

    // False when the file was not written (logged); everything stays in memory.
    bool save() const;

    // The first record of the active name becomes current; one is made when none has it.
    void selectProfile();
    // A name that has a record already keeps it; no second record is made.
    void addProfile(const std::string& name);
    // Joins the old name's results to the new name's record when there is one.
    void renameProfile(const std::string& oldName, const std::string& newName);
    // Every record of the name goes, and no record is current until the next
    // selectProfile, so nothing is recorded into another player's record.
    void removeProfile(const std::string& name);
    void clearProfiles();

    // Of the current record; null when none is current or the mode is no game mode.
    LevelResult* findResult(GameMode mode, const std::string& levelFile);
    // False, with completed false and timecs 0, when there is no result.
    bool getResult(GameMode mode, const std::string& levelFile, bool& completed, int& timecs);
    // A finished level: keeps the better time. Nothing while cheats were on, with no
    // record current, or for a mode that is no game mode. A time that cannot be real
    // (not 1..records::noTimeCs) marks the level without giving it a time.
    void recordResult(GameMode mode, const std::string& levelFile, bool completed, int timecs);

    // The frame timer's step.
    void addPlayTime();
    double getTotalPlayTime() const { return playTime_; }

    // The six counters of the current record; only the sixty levels and the three
    // endurance levels count, so stale or hand-written level names unlock nothing.
    void recountCompletions();
    bool allTimedCompleted() const;
    bool allTimedBronze() const;
    bool allTimedSilver() const;
    bool allTimedGold() const;
    bool allCasualCompleted() const;
    bool allEnduranceCompleted() const;

    const std::vector<ProfileProgress>& getRecords() const { return records_.all(); }
    // Null when no record is current.
    const ProfileProgress* getCurrent() const;

    // Whether this level's result may be kept. The cheats (and tests) put their check
    // here; an empty one means nothing is ever cheated.
    void setProgressCanBeSaved(std::function<bool()> check);

private:
    std::string filePath() const;
    void load();

    std::string fileName_ = "levelprogress.xml";
    ProfileRecords<ProfileProgress> records_;
    double playTime_ = 0.0;
    std::function<bool()> progressCanBeSaved_;
};

#pragma once
// How many things of each kind every player's goo has eaten over all games; kept in
// "eatenentities.xml" in the user's folder. The play screen owns the one set, made
// with its entity definitions. One record is current: the one of the active player
// (player_profiles.h), chosen by selectProfile. A finished level's tally is added to
// it; with no record current the tally is added to no one.
//
// Each name has at most one record, and records named "" are never written. A damaged
// file is set aside and its backup read (settings_file.h), so a save never replaces
// counts that were on disk with less.
#include "gameplay/records/eaten_profile.h"
#include "gameplay/records/profile_records.h"

#include <functional>
#include <string>
#include <vector>

class EatenTally;
class EntityDefs;

class EatenEntities {
public:
    // Things eaten in a level just ended: all of them and the cats among them.
    using EatenCounter = std::function<void(int eaten, int cats)>;

    // Loads the file and selects the active player's record. defs (not owned) must
    // outlive this; null reads as no definitions.
    explicit EatenEntities(const EntityDefs* defs);
    ~EatenEntities();
    EatenEntities(const EatenEntities&) = delete;
    EatenEntities& operator=(const EatenEntities&) = delete;

    // The records the player changes keep in step (profile_changes.h): the play
    // screen's. Null when none is; the records uninstall themselves when deleted.
    static void install(EatenEntities* records);
    static EatenEntities* installed();

    // Replaces every record by those of the file, then selects.
    void load();
    // False when the file was not written (logged); everything stays in memory. Also
    // false while no definitions give a kind the goo eats: a save then would drop
    // every count on disk.
    bool save() const;

    // The record of the active name becomes current; one is made when none has it.
    // Then the working copy follows it.
    void selectProfile();
    // The working copy takes the current record's name and counts; with none current,
    // no name and no counts.
    void refreshWorkingCopy();
    // A name that has a record already keeps it; no second record is made.
    void addProfile(const std::string& name);
    // Joins the old name's counts to the new name's record when there is one.
    void renameProfile(const std::string& oldName, const std::string& newName);
    // Every record of the name goes, and no record is current until the next
    // selectProfile, so nothing is added to another player's record.
    void removeProfile(const std::string& name);
    void clearProfiles();

    // Adds a finished level's counts to the current record (kinds it has no entry for
    // are left out) and tells the eaten counter all of them.
    void addTally(const EatenTally& tally);
    // Of the current record; 0 when none is current.
    records::Total getTotalEaten() const;

    // Where the store's statistics learn what was eaten; none by default.
    void setEatenCounter(EatenCounter counter) { eatenCounter_ = std::move(counter); }

    // For the gallery: an entry for every kind the goo eats, which stay in place while
    // their counts follow the current player.
    const ProfileEaten& getWorkingCopy() const { return workingCopy_; }
    const std::vector<ProfileEaten>& getRecords() const { return records_.all(); }
    // Null when no record is current.
    const ProfileEaten* getCurrent() const;

private:
    std::string filePath() const;

    const EntityDefs* defs_ = nullptr;
    std::string fileName_ = "eatenentities.xml";
    ProfileRecords<ProfileEaten> records_;
    ProfileEaten workingCopy_;
    EatenCounter eatenCounter_;
};

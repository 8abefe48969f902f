#pragma once
// The players of this installation, in the order they were made, and which of them is
// playing; kept in "profiles.xml" in the user's folder. This is the master list: level
// progress and the eaten records keep one record per name here and follow the active
// name. Nothing here tells them of a change; profile_changes.h changes all of them.
//
// Names are compared byte for byte and are never "", and the list holds each name
// once: a file that repeats a name keeps its first place.
#include "framework/core/singleton.h"

#include <string>
#include <vector>

class PlayerProfiles : public Singleton<PlayerProfiles> {
public:
    // Reads the file.
    PlayerProfiles();

    // Replaces the list and the active name by those of the file; none when it cannot
    // be read. A damaged file is set aside and its backup read (settings_file.h).
    void load();
    // False when the file was not written (logged); the list stays in memory.
    bool save() const;

    // False, changing nothing, for a name already listed or one that is empty once
    // cleaned (record_values.h).
    bool add(const std::string& name);
    // The active name and every entry of the old name take the new one; when the new
    // name was listed already, it keeps its first place only.
    void rename(const std::string& oldName, const std::string& newName);
    // Every entry of the name goes; when it was active, no one is.
    void remove(const std::string& name);
    bool exists(const std::string& name) const;

    // The name need not be listed.
    void setActive(const std::string& name);
    bool hasActive() const { return !active_.empty(); }
    const std::string& getActive() const { return active_; }
    const std::vector<std::string>& getNames() const { return names_; }

    static std::string defaultName() { return "Player 1"; }
    // Lists the default name, and makes it active when no one is: for the records of
    // an older single-player file, which belong to that name.
    void ensureDefault();

private:
    std::string filePath() const;
    void dropDuplicates();

    std::string fileName_ = "profiles.xml";
    std::string active_;
    std::vector<std::string> names_;
    // False while a damaged file could not be set aside (see settings_file.h).
    bool safeToSave_ = true;
};

#pragma once
// Opening a user settings file so that a damaged one never costs the good backup. A
// file that is there but cannot be read is set aside as <path>.corrupt before anything
// saves over it (a save keeps the file it replaces as <path>.bak, and would keep the
// damaged one), and the backup the last save kept is read instead.
#include <memory>
#include <string>

class XmlDocument;

// The loaded document, or null when neither the file nor its backup could be read.
// A missing file means nothing was saved yet: it is not logged, and no backup is
// tried, so a player who deletes the file starts afresh.
std::unique_ptr<XmlDocument> openSettingsFile(const std::string& path);

std::string corruptPathFor(const std::string& path);

// How one kind of user file is opened.
struct UserFileRules {
    // Starts every log line about the file.
    std::string label = "Settings";
    // The tag of the top-level element a readable file has; a file without one counts
    // as damaged. Empty takes any file that parses.
    std::string root;
    // Records are worth more than a fresh start: a missing file whose backup is there
    // (the file was set aside in a run that ended before it saved) reads the backup.
    bool backupWhenMissing = false;
};

struct UserFile {
    // Null when neither the file nor its backup could be read.
    std::unique_ptr<XmlDocument> document;
    // False when a damaged file could not be set aside: it still sits at the path, and
    // a save would keep it as the backup in place of the good one.
    bool safeToSave = true;
};

UserFile openUserFile(const std::string& path, const UserFileRules& rules);

// Reading and writing "eatenentities.xml", and moving an older single-player file
// into the per-player layout.
#include "gameplay/records/eaten_entities.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/records/record_values.h"
#include "gameplay/settings/settings_file.h"

#include <algorithm>

namespace {

const char* const rootTag = "eatenentities";
const char* const eatenTag = "eatenentity";

UserFileRules eatenFileRules()
{
    UserFileRules rules;
    rules.label = "Records";
    rules.root = rootTag;
    rules.backupWhenMissing = true;
    return rules;
}

// Counts of kinds the record has no entry for are left out; a kind listed twice
// keeps the larger count.
void readCounts(XmlElement& element, ProfileEaten& record, const std::string& file)
{
    for (XmlElement eaten = element.nextChild(eatenTag); eaten.isValid(); eaten = element.nextChild(eatenTag)) {
        const std::string kind = records::readName(eaten, "name", file);
        if (kind.empty()) {
            KPTK::logText("Records: %s: an <%s> without a name is left out", file.c_str(), eatenTag);
            continue;
        }
        const int count = records::readCount(eaten, "num", file);
        EatenEntry* entry = record.find(kind);
        // A kind without an entry is dropped from memory here, so the next successful save leaves
        // it out of the file as well.
        if (!entry) {
            KPTK::logText("Records: %s: \"%s\" is no kind the goo eats; its count is left out", file.c_str(),
                          kind.c_str());
            continue;
        }
        // In a fresh record entries start at 0, so a single listing keeps its count; listings of 3
        // and 5 give 5, not 8.
        entry->count = std::max(entry->count, count);
    }
}

// Zero counts are written too, so every kind the record holds appears in the file, in map order.
XmlElement writeRecord(const ProfileEaten& record)
{
    XmlElement profile(records::profileTag);
    profile.setString("name", record.name);
    for (const auto& [kind, entry] : record.entries) {
        XmlElement eaten(eatenTag);
        eaten.setString("name", kind);
        eaten.setInt("num", entry.count);
        profile.addChild(eaten);
    }
    return profile;
}

} // namespace

std::string EatenEntities::filePath() const
{
    return Paths::instance()->userFolder() + fileName_;
}

// Clears first, so a file that gives no document leaves no old records behind. The profile is
// selected whether or not a document was read, which also brings the working copy in line.
void EatenEntities::load()
{
    records_.clear();
    PlayerProfiles* profiles = PlayerProfiles::instance();
    const std::string path = filePath();
    const UserFile file = records_.open(path, eatenFileRules());
    bool migrated = false;
    if (file.document) {
        XmlElement root = file.document->firstChild(rootTag);
        // Count elements directly under the root mark the layout without players; read is told of
        // them and reports whether the file was converted.
        migrated = records_.read(root, path, root.firstChild(eatenTag).isValid(), readCounts);
    }
    selectProfile();
    // Only a conversion is written back at once, after the selection; an ordinary load calls no
    // save.
    if (migrated) {
        save();
        profiles->save();
    }
}

bool EatenEntities::save() const
{
    const std::string path = filePath();
    // Asked first: when the path may not be saved, nothing is built or written.
    if (!records_.maySave(path))
        return false;
    // The working copy is built from the same definitions as the records, so if it has no entries,
    // they have none either.
    if (workingCopy_.entries.empty()) {
        KPTK::logText("Records: %s not saved: no entity definition names a kind the goo eats, and saving would drop "
                      "every count",
                      path.c_str());
        return false;
    }
    XmlElement root(rootTag);
    return records_.save(root, path, writeRecord);
}

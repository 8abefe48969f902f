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
const char* const profileTag = "profile";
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
        if (!entry) {
            KPTK::logText("Records: %s: \"%s\" is no kind the goo eats; its count is left out", file.c_str(),
                          kind.c_str());
            continue;
        }
        entry->count = std::max(entry->count, count);
    }
}

XmlElement writeRecord(const ProfileEaten& record)
{
    XmlElement profile(profileTag);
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

void EatenEntities::load()
{
    records_.clear();
    current_ = -1;
    PlayerProfiles* profiles = PlayerProfiles::instance();
    const std::string path = filePath();
    const UserFile file = openUserFile(path, eatenFileRules());
    safeToSave_ = file.safeToSave;
    bool migrated = false;
    if (file.document) {
        XmlElement root = file.document->firstChild(rootTag);
        migrated = readRecords(root, path);
    }
    selectProfile();
    if (migrated) {
        save();
        profiles->save();
    }
}

bool EatenEntities::readRecords(XmlElement& root, const std::string& path)
{
    const bool hasProfiles = root.firstChild(profileTag).isValid();
    if (root.firstChild(eatenTag).isValid()) {
        if (!hasProfiles) {
            migrateSinglePlayer(root, path);
            return true;
        }
        KPTK::logText("Records: %s holds eaten counts outside any <profile>; they are left out", path.c_str());
    }
    for (XmlElement element = root.nextChild(profileTag); element.isValid(); element = root.nextChild(profileTag)) {
        ProfileEaten record(defs_);
        record.name = records::readName(element, "name", path);
        if (record.name.empty()) {
            KPTK::logText("Records: %s: a <profile> without a name is left out", path.c_str());
            continue;
        }
        readCounts(element, record, path);
        addRecord(std::move(record));
    }
    return false;
}

void EatenEntities::migrateSinglePlayer(XmlElement& root, const std::string& path)
{
    ProfileEaten record(defs_);
    record.name = PlayerProfiles::defaultName();
    readCounts(root, record, path);
    records_.push_back(std::move(record));
    PlayerProfiles::instance()->ensureDefault();
    KPTK::logText("Records: %s is in the single-player layout; its counts now belong to \"%s\"", path.c_str(),
                  PlayerProfiles::defaultName().c_str());
}

void EatenEntities::addRecord(ProfileEaten record)
{
    const int existing = indexOf(record.name);
    if (existing < 0) {
        records_.push_back(std::move(record));
        return;
    }
    KPTK::logText("Records: the profile \"%s\" has two eaten records; their counts are joined", record.name.c_str());
    records_[static_cast<std::size_t>(existing)].mergeFrom(record);
}

bool EatenEntities::save() const
{
    const std::string path = filePath();
    if (!safeToSave_) {
        KPTK::logText("Records: %s not saved: the damaged file could not be set aside, and saving would make it the "
                      "backup; the counts stay in memory",
                      path.c_str());
        return false;
    }
    if (workingCopy_.entries.empty()) {
        KPTK::logText("Records: %s not saved: no entity definition names a kind the goo eats, and saving would drop "
                      "every count",
                      path.c_str());
        return false;
    }
    XmlElement root(rootTag);
    for (const ProfileEaten& record : records_) {
        if (record.name.empty())
            continue;
        XmlElement profile = writeRecord(record);
        root.addChild(profile);
    }
    XmlDocument document;
    document.setRoot(root);
    if (document.save(path))
        return true;
    KPTK::logText("Records: %s not saved; the counts stay in memory", path.c_str());
    return false;
}

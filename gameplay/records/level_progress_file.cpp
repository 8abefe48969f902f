// Reading and writing "levelprogress.xml", and moving an older single-player file
// into the per-player layout.
#include "gameplay/records/level_progress.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/records/record_values.h"
#include "gameplay/settings/settings_file.h"

namespace {

const char* const rootTag = "levelprogress";
const char* const levelTag = "level";
const char* const playTimeAttribute = "pq";
constexpr GameMode allModes[] = {GameMode::Casual, GameMode::Timed, GameMode::Endurance};

// These tags are the file format and differ from the mode names: casual is stored as "normal",
// timed as "timeattack". Reading and writing share this function, and a changed tag would leave
// the results in existing files unfound.
const char* modeTag(GameMode mode)
{
    switch (mode) {
    case GameMode::Casual:
        return "normal";
    case GameMode::Timed:
        return "timeattack";
    case GameMode::Endurance:
        return "endurance";
    }
    return "";
}

UserFileRules progressFileRules()
{
    UserFileRules rules;
    rules.label = "Records";
    rules.root = rootTag;
    rules.backupWhenMissing = true;
    return rules;
}

// The best time; files that kept whole seconds only give them in "time". A time that
// cannot be real (0 would be a gold medal for ever) reads as none.
int readBestTime(const XmlElement& level, const std::string& file)
{
    // A non-zero return from getInt means it gave no number, so each branch on it is the failure
    // path. "timecs" is tried first because it is the finer value.
    int timecs = 0;
    const char* attribute = "timecs";
    if (level.getInt(attribute, timecs)) {
        int seconds = 0;
        // Reassigned so that the message at the end names the attribute the bad value came from.
        attribute = "time";
        if (level.getInt(attribute, seconds))
            return records::noTimeCs;
        // The range is checked before multiplying, so a huge number cannot overflow. 49 becomes
        // 4900; -3 becomes -1, which is no real time and so falls through to the message.
        timecs = seconds >= 0 && seconds <= records::noTimeSeconds ? seconds * records::centisPerSecond : -1;
    }
    if (records::isRealTime(timecs))
        return timecs;
    KPTK::logText("Records: %s: <level> %s cannot be a time; the level has none", file.c_str(), attribute);
    return records::noTimeCs;
}

LevelResult readResult(const XmlElement& level, const std::string& file)
{
    LevelResult result;
    level.getBool("completed", result.completed);
    result.timecs = readBestTime(level, file);
    // Recomputed, not read, so a "time" in the file that disagrees with "timecs" has no effect.
    result.time = records::secondsRoundedUp(result.timecs);
    return result;
}

void readModes(const XmlElement& element, ProfileProgress& record, const std::string& file)
{
    for (GameMode mode : allModes) {
        XmlElement results = element.firstChild(modeTag(mode));
        if (!results.isValid())
            continue;
        // Dereferenced without a test: every mode in allModes must have results in
        // ProfileProgress. A mode added to the array needs them too.
        LevelResults& kept = *record.results(mode);
        // nextChild keeps its place inside the element, so nothing in the loop body may call it on
        // results.
        for (XmlElement level = results.nextChild(levelTag); level.isValid(); level = results.nextChild(levelTag)) {
            const std::string name = records::readName(level, "name", file);
            // A level listed twice keeps the better of the two.
            kept[name].mergeFrom(readResult(level, file));
        }
    }
}

// Mode elements directly under the root mark the single-player layout; writeRecord puts them
// inside a profile element.
bool hasOldModes(const XmlElement& root)
{
    for (GameMode mode : allModes) {
        if (root.firstChild(modeTag(mode)).isValid())
            return true;
    }
    return false;
}

XmlElement writeRecord(const ProfileProgress& record)
{
    XmlElement profile(records::profileTag);
    profile.setString("name", record.name);
    // A mode without results is still written, as an empty element.
    for (GameMode mode : allModes) {
        XmlElement results(modeTag(mode));
        for (const auto& [name, result] : *record.results(mode)) {
            XmlElement level(levelTag);
            level.setString("name", name);
            level.setBool("completed", result.completed);
            level.setInt("time", result.time);
            level.setInt("timecs", result.timecs);
            results.addChild(level);
        }
        profile.addChild(results);
    }
    return profile;
}

} // namespace

std::string LevelProgress::filePath() const
{
    return Paths::instance()->userFolder() + fileName_;
}

void LevelProgress::load()
{
    // Emptied before reading, so when no document can be had the progress starts from nothing and
    // not from what was in memory.
    records_.clear();
    playTime_ = 0.0;
    // The profiles come first: a migration adds to them and the selection reads them.
    PlayerProfiles* profiles = PlayerProfiles::instance();
    const std::string path = filePath();
    const UserFile file = records_.open(path, progressFileRules());
    bool migrated = false;
    if (file.document) {
        XmlElement root = file.document->firstChild(rootTag);
        playTime_ = records::readPlayTime(root, playTimeAttribute, path);
        migrated = records_.read(root, path, hasOldModes(root), readModes);
    }
    // Runs even when no document was read, so that the active player has a record to play into.
    selectProfile();
    // A migration changes both the progress and the profile list, so both are written at once.
    if (migrated) {
        save();
        profiles->save();
    }
}

bool LevelProgress::save() const
{
    const std::string path = filePath();
    // Asked before anything is built; a refusal leaves the file as it is.
    if (!records_.maySave(path))
        return false;
    XmlElement root(rootTag);
    // Play time belongs to the whole file, not to a player, so it sits on the root.
    root.setDouble(playTimeAttribute, playTime_);
    return records_.save(root, path, writeRecord);
}

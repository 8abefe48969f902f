/*
 * Holds each player's results in memory and works out what they add up to. selectProfile makes one
 * record current, recordResult writes to it, and recountCompletions turns its results into the
 * counters that the allTimed, allCasual and allEndurance queries compare with the level counts.
 * Recording a result leaves those counters alone, so a recount has to come between a new result
 * and a query that should see it.
 */
#include "gameplay/records/level_progress.h"

#include "backend/kptk.h"
#include "framework/core/frame_timer.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_table.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/settings/cheats.h"

#include <algorithm>

namespace {

const records::RecordWords progressWords = {"results", "results", "records"};

} // namespace

LevelProgress::LevelProgress() : records_(progressWords, [] { return ProfileProgress(); })
{
    // The cheats may be made first; they cannot tell a progress that does not exist yet.
    setProgressCanBeSaved(Cheats::exists() ? Cheats::cheatsProgressCheck() : nullptr);
    load();
}

void LevelProgress::setProgressCanBeSaved(std::function<bool()> check)
{
    // Calling an empty std::function throws, and recordResult calls this one without a test, so an
    // empty check is replaced here by one that always agrees.
    if (!check)
        check = [] { return true; };
    progressCanBeSaved_ = std::move(check);
}

const ProfileProgress* LevelProgress::getCurrent() const
{
    return records_.current();
}

void LevelProgress::selectProfile()
{
    // The name is read at this moment only. After PlayerProfiles::setActive the old record stays
    // current until this runs again.
    records_.select(PlayerProfiles::instance()->getActive());
}

void LevelProgress::addProfile(const std::string& name)
{
    records_.add(name);
}

void LevelProgress::renameProfile(const std::string& oldName, const std::string& newName)
{
    records_.rename(oldName, newName);
}

void LevelProgress::removeProfile(const std::string& name)
{
    records_.remove(name);
}

void LevelProgress::clearProfiles()
{
    records_.clear();
}

// Looks up with find, not [], so asking about an unplayed level adds no entry to the record. The
// caller gets the stored result itself, and changes made through the pointer change the record.
LevelResult* LevelProgress::findResult(GameMode mode, const std::string& levelFile)
{
    ProfileProgress* record = records_.current();
    LevelResults* results = record ? record->results(mode) : nullptr;
    if (!results)
        return nullptr;
    const auto found = results->find(levelFile);
    return found == results->end() ? nullptr : &found->second;
}

bool LevelProgress::getResult(GameMode mode, const std::string& levelFile, bool& completed, int& timecs)
{
    const LevelResult* result = findResult(mode, levelFile);
    // Both outputs are set on every path, so callers need not initialise them. A true return does
    // not promise a time: timecs may be records::noTimeCs for a level that was marked without one.
    completed = result && result->completed;
    timecs = result ? result->timecs : 0;
    return result != nullptr;
}

void LevelProgress::recordResult(GameMode mode, const std::string& levelFile, bool completed, int timecs)
{
    // This comes before the record is touched, so a refused result does not even leave an empty
    // entry for the level.
    if (!progressCanBeSaved_()) {
        KPTK::logText("Records: %s not recorded: cheats were on", levelFile.c_str());
        return;
    }
    ProfileProgress* record = records_.current();
    LevelResults* results = record ? record->results(mode) : nullptr;
    if (!results) {
        KPTK::logText("Records: %s not recorded: %s", levelFile.c_str(),
                      record ? "no such game mode" : "no player is selected");
        return;
    }
    // Adds the entry when the level is new. The minimum taken below works for it only while a
    // fresh LevelResult starts with a time no real finish exceeds.
    LevelResult& result = (*results)[levelFile];
    // A result once earned is never taken back.
    result.completed = result.completed || completed;
    // With 5230 stored, a finish in 4810 replaces it and a later one in 6000 changes nothing.
    if (records::isRealTime(timecs))
        result.timecs = std::min(result.timecs, timecs);
    else
        KPTK::logText("Records: %s finished in %d cs, which cannot be; no time kept", levelFile.c_str(), timecs);
    // Derived from the best time kept, not from the one just played, so the two fields describe
    // the same finish.
    result.time = records::secondsRoundedUp(result.timecs);
}

void LevelProgress::addPlayTime()
{
    // Capped at every step, so the total cannot pass records::maxPlayTime however long the game
    // runs.
    playTime_ = std::min(playTime_ + FrameTimer::instance()->delta(), records::maxPlayTime);
}

void LevelProgress::recountCompletions()
{
    ProfileProgress* record = records_.current();
    if (!record)
        return;
    ProfileProgress& r = *record;
    // The loops below only add, so without this reset a second recount would count every level
    // twice.
    r.timedCompleted = r.timedBronzeOrBetter = r.timedSilverOrBetter = r.timedGold = 0;
    r.casualCompleted = r.enduranceCompleted = 0;
    const LevelCatalogue* catalogue = LevelCatalogue::instance();
    for (const auto& [level, result] : r.timed) {
        if (!isMainLevel(level))
            continue;
        r.timedCompleted += result.completed ? 1 : 0;
        // By time alone: an unfinished level has none, so it earns no medal.
        const Medal medal = result.timecs < records::noTimeCs ? catalogue->medalFor(level, result.timecs) : Medal::None;
        // The medal counters are nested: a gold adds to all three, a silver to two, a bronze to
        // one. Ten gold, five silver and two bronze give 17, 15 and 10, which lets each query test
        // a single counter.
        r.timedBronzeOrBetter += medal != Medal::None ? 1 : 0;
        r.timedSilverOrBetter += medal == Medal::Gold || medal == Medal::Silver ? 1 : 0;
        r.timedGold += medal == Medal::Gold ? 1 : 0;
    }
    for (const auto& [level, result] : r.casual)
        r.casualCompleted += result.completed && isMainLevel(level) ? 1 : 0;
    for (const auto& [level, result] : r.endurance)
        r.enduranceCompleted += result.completed && isEnduranceLevel(level) ? 1 : 0;
}

bool LevelProgress::allTimedCompleted() const
{
    const ProfileProgress* r = getCurrent();
    // Answers from the last recount, and is false when no record is current.
    return r && r->timedCompleted >= r->levelCount;
}

bool LevelProgress::allTimedBronze() const
{
    const ProfileProgress* r = getCurrent();
    return r && r->timedBronzeOrBetter >= r->levelCount;
}

bool LevelProgress::allTimedSilver() const
{
    const ProfileProgress* r = getCurrent();
    return r && r->timedSilverOrBetter >= r->levelCount;
}

bool LevelProgress::allTimedGold() const
{
    const ProfileProgress* r = getCurrent();
    return r && r->timedGold >= r->levelCount;
}

bool LevelProgress::allCasualCompleted() const
{
    const ProfileProgress* r = getCurrent();
    return r && r->casualCompleted >= r->levelCount;
}

bool LevelProgress::allEnduranceCompleted() const
{
    const ProfileProgress* r = getCurrent();
    // Endurance has its own, shorter list of levels, hence its own count to reach.
    return r && r->enduranceCompleted >= r->enduranceLevelCount;
}

#include "gameplay/records/level_progress.h"

#include "backend/kptk.h"
#include "framework/core/frame_timer.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_table.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/settings/cheats.h"

#include <algorithm>

LevelProgress::LevelProgress()
{
    // The cheats may be made first; they cannot tell a progress that does not exist yet.
    setProgressCanBeSaved(Cheats::exists() ? Cheats::cheatsProgressCheck() : nullptr);
    load();
}

void LevelProgress::setProgressCanBeSaved(std::function<bool()> check)
{
    if (!check)
        check = [] { return true; };
    progressCanBeSaved_ = std::move(check);
}

int LevelProgress::indexOf(const std::string& name) const
{
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [&](const ProfileProgress& record) { return record.name == name; });
    return found == records_.end() ? -1 : static_cast<int>(found - records_.begin());
}

ProfileProgress* LevelProgress::current()
{
    if (current_ < 0 || current_ >= static_cast<int>(records_.size()))
        return nullptr;
    return &records_[static_cast<std::size_t>(current_)];
}

const ProfileProgress* LevelProgress::getCurrent() const
{
    return const_cast<LevelProgress*>(this)->current();
}

void LevelProgress::selectProfile()
{
    const std::string& active = PlayerProfiles::instance()->getActive();
    current_ = indexOf(active);
    if (current_ >= 0)
        return;
    ProfileProgress record;
    record.name = active;
    records_.push_back(std::move(record));
    current_ = static_cast<int>(records_.size()) - 1;
}

void LevelProgress::addProfile(const std::string& name)
{
    const std::string clean = records::cleanName(name);
    if (clean.empty() || indexOf(clean) >= 0)
        return;
    ProfileProgress record;
    record.name = clean;
    records_.push_back(std::move(record));
}

void LevelProgress::renameProfile(const std::string& oldName, const std::string& newName)
{
    const std::string from = records::cleanName(oldName);
    const std::string to = records::cleanName(newName);
    const int source = indexOf(from);
    if (to.empty() || from == to || source < 0)
        return;
    const ProfileProgress* selected = current();
    std::string selectedName = selected ? selected->name : std::string();
    if (selected && selectedName == from)
        selectedName = to;

    const int target = indexOf(to);
    if (target < 0) {
        records_[static_cast<std::size_t>(source)].name = to;
    } else {
        KPTK::logText("Records: \"%s\" takes the name \"%s\", which has results already; they are joined", from.c_str(),
                      to.c_str());
        records_[static_cast<std::size_t>(target)].mergeFrom(records_[static_cast<std::size_t>(source)]);
        records_.erase(records_.begin() + source);
    }
    // The records may have moved: the selection follows its name, not its place.
    current_ = selected ? indexOf(selectedName) : -1;
}

void LevelProgress::removeProfile(const std::string& name)
{
    const std::string clean = records::cleanName(name);
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [&](const ProfileProgress& record) { return record.name == clean; }),
                   records_.end());
    current_ = -1;
}

void LevelProgress::clearProfiles()
{
    records_.clear();
    current_ = -1;
}

LevelResult* LevelProgress::findResult(GameMode mode, const std::string& levelFile)
{
    ProfileProgress* record = current();
    LevelResults* results = record ? record->results(mode) : nullptr;
    if (!results)
        return nullptr;
    const auto found = results->find(levelFile);
    return found == results->end() ? nullptr : &found->second;
}

bool LevelProgress::getResult(GameMode mode, const std::string& levelFile, bool& completed, int& timecs)
{
    const LevelResult* result = findResult(mode, levelFile);
    completed = result && result->completed;
    timecs = result ? result->timecs : 0;
    return result != nullptr;
}

void LevelProgress::recordResult(GameMode mode, const std::string& levelFile, bool completed, int timecs)
{
    if (!progressCanBeSaved_()) {
        KPTK::logText("Records: %s not recorded: cheats were on", levelFile.c_str());
        return;
    }
    ProfileProgress* record = current();
    LevelResults* results = record ? record->results(mode) : nullptr;
    if (!results) {
        KPTK::logText("Records: %s not recorded: %s", levelFile.c_str(),
                      record ? "no such game mode" : "no player is selected");
        return;
    }
    LevelResult& result = (*results)[levelFile];
    // A result once earned is never taken back.
    result.completed = result.completed || completed;
    if (records::isRealTime(timecs))
        result.timecs = std::min(result.timecs, timecs);
    else
        KPTK::logText("Records: %s finished in %d cs, which cannot be; no time kept", levelFile.c_str(), timecs);
    result.time = records::secondsRoundedUp(result.timecs);
}

void LevelProgress::addPlayTime()
{
    playTime_ = std::min(playTime_ + FrameTimer::instance()->delta(), records::maxPlayTime);
}

void LevelProgress::recountCompletions()
{
    ProfileProgress* record = current();
    if (!record)
        return;
    ProfileProgress& r = *record;
    r.timedCompleted = r.timedBronzeOrBetter = r.timedSilverOrBetter = r.timedGold = 0;
    r.casualCompleted = r.enduranceCompleted = 0;
    const LevelCatalogue* catalogue = LevelCatalogue::instance();
    for (const auto& [level, result] : r.timed) {
        if (!isMainLevel(level))
            continue;
        r.timedCompleted += result.completed ? 1 : 0;
        // By time alone: an unfinished level has none, so it earns no medal.
        const Medal medal = result.timecs < records::noTimeCs ? catalogue->medalFor(level, result.timecs) : Medal::None;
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
    return r && r->enduranceCompleted >= r->enduranceLevelCount;
}

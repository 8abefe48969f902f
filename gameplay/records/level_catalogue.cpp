/*
 * Turns a level's file name into the name players see and into the medal a time earns. The
 * constructor fills one map from the level table and then has loadMedalTimes fill the other, which
 * setTimes can change entry by entry. A medal query goes from medalFor through findTimes to
 * medalForTimes, which alone holds the rule.
 */
#include "gameplay/records/level_catalogue.h"

#include "gameplay/records/level_table.h"

#include <algorithm>

namespace {

const char* const unknownLevelName = "???";

} // namespace

LevelCatalogue::LevelCatalogue()
{
    for (const LevelEntry& level : mainLevels())
        displayNames_[level.file] = level.displayName;
    loadMedalTimes();
}

std::string LevelCatalogue::getDisplayName(const std::string& levelFile) const
{
    const auto found = displayNames_.find(levelFile);
    return found == displayNames_.end() ? unknownLevelName : found->second;
}

// The pointer leads into medalTimes_, so it must not be kept across loadMedalTimes, which empties
// the map.
const MedalTimes* LevelCatalogue::findTimes(const std::string& levelFile) const
{
    const auto found = medalTimes_.find(levelFile);
    return found == medalTimes_.end() ? nullptr : &found->second;
}

Medal LevelCatalogue::medalForTimes(int time, int gold, int silver, int bronze)
{
    // The strictest test comes first: with 3000, 4500 and 6000, a time of 4500 fails gold and is
    // silver.
    if (time <= gold)
        return Medal::Gold;
    if (time <= silver)
        return Medal::Silver;
    if (time <= bronze)
        return Medal::Bronze;
    return Medal::None;
}

Medal LevelCatalogue::medalFor(const std::string& levelFile, int timecs) const
{
    const MedalTimes* times = findTimes(levelFile);
    if (!times)
        return medalForTimes(timecs, 0, 0, 0);
    return medalForTimes(timecs, times->goldtime, times->silvertime, times->bronzetime);
}

void LevelCatalogue::setTimes(const std::string& levelFile, int timelimit, int gold, int silver, int bronze)
{
    const auto kept = [](int centis) { return std::clamp(centis, 0, maxMedalTimeCs); };
    medalTimes_[levelFile] = MedalTimes{kept(timelimit), kept(gold), kept(silver), kept(bronze)};
}

// The achievements: which ones the store already has, and the rules that unlock the
// others from the player's level progress and the eaten totals.
#include "online/store/ostrel_steamworks.h"

#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "online/store/achievement_rules.h"
#include "platform/steam_interfaces.h"

#include <iterator>
#include <string_view>

namespace OGUI {

namespace {

// Each level of the list must be completed.
struct AreaAchievement {
    const char* name;
    LevelNames StoreLevelLists::*levels;
};

const AreaAchievement areaAchievements[] = {
    {"labcomplete", &StoreLevelLists::lab},       {"outsidecomplete", &StoreLevelLists::outside},
    {"picniccomplete", &StoreLevelLists::picnic}, {"oceancomplete", &StoreLevelLists::ocean},
    {"parkcomplete", &StoreLevelLists::park},     {"citycomplete", &StoreLevelLists::city},
    {"skycomplete", &StoreLevelLists::sky},       {"orbitcomplete", &StoreLevelLists::orbit},
    {"cosmoscomplete", &StoreLevelLists::cosmos}, {"gamecomplete", &StoreLevelLists::all},
    {"endurance", &StoreLevelLists::endurance},
};

// Asked of the store last, after every other achievement.
const char* const enduranceAchievement = "endurance";

const char* const medalAchievements[] = {"halfbronze", "halfsilver", "halfgold", "allbronze", "allsilver", "allgold"};

// So many things eaten, of one kind or of all.
struct CountAchievement {
    const char* name;
    int target;
    bool catsOnly;
};

const CountAchievement countAchievements[] = {
    {"cats", 1000, true},       {"eat2000", 2000, false},   {"eat5000", 5000, false},     {"eat10000", 10000, false},
    {"eat25000", 25000, false}, {"eat50000", 50000, false}, {"eat100000", 100000, false},
};

// Levels of the main game with at least each medal, in the timed game.
struct MedalCounts {
    int bronzeOrBetter = 0;
    int silverOrBetter = 0;
    int gold = 0;

    void add(Medal medal)
    {
        bronzeOrBetter += medal == Medal::Gold || medal == Medal::Silver || medal == Medal::Bronze ? 1 : 0;
        silverOrBetter += medal == Medal::Gold || medal == Medal::Silver ? 1 : 0;
        gold += medal == Medal::Gold ? 1 : 0;
    }
};

} // namespace

void OstrelSteamworks::submitProgress()
{
    checkAchievements();
    queueLeaderboardUploads();
    if (StoreUserStats* stats = storeUserStats())
        stats->StoreStats();
}

void OstrelSteamworks::fetchAllAchievements()
{
    for (const AreaAchievement& area : areaAchievements) {
        if (std::string_view(area.name) != enduranceAchievement)
            fetchAchievement(area.name);
    }
    for (const char* name : medalAchievements)
        fetchAchievement(name);
    for (const CountAchievement& count : countAchievements)
        fetchAchievement(count.name);
    fetchAchievement(enduranceAchievement);
}

// A failed query leaves the achievement locked here; it is set again when its rule holds.
void OstrelSteamworks::fetchAchievement(const std::string& achievement)
{
    StoreUserStats* stats = storeUserStats();
    if (!stats)
        return;
    bool unlocked = false;
    stats->GetAchievement((prefix_ + achievement).c_str(), &unlocked);
    cacheAchievement(achievement, unlocked);
}

void OstrelSteamworks::checkAchievements()
{
    if (!statsReady_)
        return;
    for (const AreaAchievement& area : areaAchievements)
        checkLevelsComplete(area.name, levels_.*area.levels);
    LevelProgress::instance()->recountCompletions();
    checkMedals();
    checkCounts();
}

void OstrelSteamworks::checkMedals()
{
    LevelProgress* progress = LevelProgress::instance();
    const LevelCatalogue* catalogue = LevelCatalogue::instance();
    MedalCounts counts;
    for (const std::string& level : levels_.all) {
        const std::string file = levelFile(level);
        if (const LevelResult* result = progress->findResult(GameMode::Timed, file))
            counts.add(catalogue->medalFor(file, result->timecs));
    }
    const int all = static_cast<int>(levels_.all.size());
    const int half = all / 2;
    const int percents[] = {
        achievements::roundedPercent(counts.bronzeOrBetter, half),
        achievements::roundedPercent(counts.silverOrBetter, half),
        achievements::roundedPercent(counts.gold, half),
        achievements::roundedPercent(counts.bronzeOrBetter, all),
        achievements::roundedPercent(counts.silverOrBetter, all),
        achievements::roundedPercent(counts.gold, all),
    };
    for (std::size_t i = 0; i < std::size(medalAchievements); ++i)
        unlockIfComplete(medalAchievements[i], percents[i]);
}

void OstrelSteamworks::checkCounts()
{
    for (const CountAchievement& count : countAchievements) {
        const int eaten = count.catsOnly ? catsEatenTotal_ : eatenTotal_;
        unlockIfComplete(count.name, achievements::truncatedPercent(eaten, count.target));
    }
}

void OstrelSteamworks::checkLevelsComplete(const std::string& achievement, const LevelNames& levels)
{
    if (isAchievementCached(achievement))
        return;
    LevelProgress* progress = LevelProgress::instance();
    std::size_t completed = 0;
    for (const std::string& level : levels) {
        const LevelResult* result = progress->findResult(levels_.modeOf(level), levelFile(level));
        completed += result && result->completed ? 1 : 0;
    }
    setAchievement(achievement, completed >= levels.size());
}

void OstrelSteamworks::unlockIfComplete(const std::string& achievement, int percent)
{
    if (achievements::unlocks(percent))
        setAchievement(achievement, true);
}

// Sent at most once a run, and never for one the store already has; nothing locks an
// achievement again.
void OstrelSteamworks::setAchievement(const std::string& achievement, bool on)
{
    const auto cached = achievements_.find(prefix_ + achievement);
    if (!on || (cached != achievements_.end() && cached->second))
        return;
    StoreUserStats* stats = storeUserStats();
    if (!stats)
        return;
    stats->SetAchievement((prefix_ + achievement).c_str());
    cacheAchievement(achievement, true);
}

bool OstrelSteamworks::isAchievementCached(const std::string& achievement)
{
    // A name not asked of the store yet counts as locked from now on.
    return achievements_[prefix_ + achievement];
}

void OstrelSteamworks::cacheAchievement(const std::string& achievement, bool unlocked)
{
    achievements_[prefix_ + achievement] = unlocked;
}

} // namespace OGUI

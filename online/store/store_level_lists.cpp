/*
 * Builds the fixed level names area by area and tells endurance levels from the rest. The
 * endurance names stay out of the joined list, so code that needs both, such as the leaderboard
 * queue, adds them itself.
 */
#include "online/store/store_level_lists.h"

#include <algorithm>

namespace {

// prefix + first .. prefix + (first + count - 1).
LevelNames numbered(const char* prefix, int first, int count)
{
    LevelNames names;
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + std::to_string(first + i));
    return names;
}

void append(LevelNames& to, const LevelNames& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

bool StoreLevelLists::isEndurance(const std::string& level) const
{
    return std::find(endurance.begin(), endurance.end(), level) != endurance.end();
}

GameMode StoreLevelLists::modeOf(const std::string& level) const
{
    // A name found in no list counts as timed too.
    return isEndurance(level) ? GameMode::Endurance : GameMode::Timed;
}

StoreLevelLists buildLevelLists()
{
    StoreLevelLists lists;
    lists.lab = {"soil", "bacteria", "blood", "amoeba"};
    lists.outside = numbered("bugs", 1, 5);
    lists.picnic = numbered("table", 1, 7);
    lists.ocean = numbered("fish", 1, 3);
    lists.park = numbered("grass", 1, 6);
    lists.city = numbered("city", 1, 8);
    lists.sky = numbered("sky", 1, 7);
    lists.orbit = numbered("space", 1, 10);
    // Continues the numbering of orbit: space11 to space19, since 11 + 9 - 1 = 19. The last level,
    // "end", makes ten.
    lists.cosmos = numbered("space", 11, 9);
    lists.cosmos.push_back("end");
    lists.endurance = {"amoebaendurance", "clusterendurance", "fishendurance"};
    // 4 + 5 + 7 + 3 + 6 + 8 + 7 + 10 + 10 = 60. The medal achievements take their totals from this
    // size, 60 and 30.
    for (const LevelNames* area : {&lists.lab, &lists.outside, &lists.picnic, &lists.ocean, &lists.park, &lists.city,
                                   &lists.sky, &lists.orbit, &lists.cosmos})
        append(lists.all, *area);
    return lists;
}

std::string levelFile(const std::string& level)
{
    return level + ".xml";
}

/*
 * Holds the fixed lists of levels and tests file names against them. The main list is put together
 * from a few levels named by hand and from numbered runs, each expanded into pairs of file and
 * shown name. Both lists are built on first use and then shared by reference for the rest of the
 * program.
 */
#include "gameplay/records/level_table.h"

#include <algorithm>

namespace {

// A run of levels whose files are numbered one way and whose shown names another:
// "space11.xml" to "space19.xml" are "Cosmos 1" to "Cosmos 9".
struct LevelRun {
    const char* filePrefix;
    int firstFileNumber;
    const char* namePrefix;
    int count;
};

const LevelRun numberedRuns[] = {
    {"bugs", 1, "Outside ", 5}, {"table", 1, "Picnic Table ", 7}, {"fish", 1, "Ocean ", 3},
    {"grass", 1, "Park ", 6},   {"city", 1, "City ", 8},          {"sky", 1, "Sky ", 7},
    {"space", 1, "Orbit ", 10}, {"space", 11, "Cosmos ", 9},
};

std::vector<LevelEntry> buildMainLevels()
{
    std::vector<LevelEntry> levels = {
        {"soil.xml", "Laboratory 1"},
        {"bacteria.xml", "Laboratory 2"},
        {"blood.xml", "Laboratory 3"},
        {"amoeba.xml", "Laboratory 4"},
    };
    // The runs are appended in array order, which makes it the playing order. They give 55 levels;
    // with the four above and the one below that is sixty.
    for (const LevelRun& run : numberedRuns) {
        // File and shown numbers advance together from different starts: in the last run i = 0
        // gives "space11.xml" and "Cosmos 1".
        for (int i = 0; i < run.count; ++i)
            levels.push_back({run.filePrefix + std::to_string(run.firstFileNumber + i) + ".xml",
                              run.namePrefix + std::to_string(i + 1)});
    }
    // Continues the last run's names, which end at "Cosmos 9".
    levels.push_back({"end.xml", "Cosmos 10"});
    return levels;
}

} // namespace

const std::vector<LevelEntry>& mainLevels()
{
    static const std::vector<LevelEntry> levels = buildMainLevels();
    return levels;
}

const std::vector<std::string>& enduranceLevels()
{
    static const std::vector<std::string> levels = {"amoebaendurance.xml", "fishendurance.xml", "clusterendurance.xml"};
    return levels;
}

bool isMainLevel(const std::string& file)
{
    const auto& levels = mainLevels();
    return std::any_of(levels.begin(), levels.end(), [&](const LevelEntry& level) { return level.file == file; });
}

bool isEnduranceLevel(const std::string& file)
{
    const auto& levels = enduranceLevels();
    return std::find(levels.begin(), levels.end(), file) != levels.end();
}

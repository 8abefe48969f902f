// The rules that unlock achievements, and that each one is sent to the store once.
#include "gameplay/records/level_table.h"
#include "online/store/store_level_lists.h"
#include "tests/online/store/store_fixture.h"
#include "tests/online/store/test_names.h"

#include <ostream>

namespace {

// Checks which achievements follow from level results and from the totals in the store, by reading
// what the wrapper sent to the fake client. SetUp gives each main level its medal times, and a
// test then completes levels, seeds the store, starts the wrapper and submits progress. Results
// and totals must be in place before the start, since the wrapper takes the store's totals from
// there. Threshold tests go through unlocksAfter, and the others do these steps themselves.
class AchievementsTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // The lists hold bare level names, while the catalogue knows levels by file name.
        for (const std::string& level : lists.all)
            LevelCatalogue::instance()->setTimes(level + ".xml", timeLimit, goldTime, silverTime, bronzeTime);
    }

    // The unlocks of one victory after these results and totals.
    std::set<std::string> unlocksAfter(int bronzeLevels, int goldLevels, int cats, int eaten)
    {
        const Names& all = lists.all;
        // The first levels get gold and the ones after them bronze, no level twice, so the two
        // counts together must not exceed the number of main levels.
        for (int i = 0; i < bronzeLevels + goldLevels; ++i)
            complete(GameMode::Timed, all[i], i < goldLevels ? goldTime : bronzeTime);
        // This replaces all the stored statistics, and it has to happen before the start below
        // reads them.
        fakestore::store().stats = {{"gw_eaten", eaten}, {"gw_catseaten", cats}};
        startReady();
        steam->submitProgress();
        return unlocked();
    }

    // Shorter is better, and a result equal to a medal's time earns that medal, which lets these
    // limits serve as results too.
    static constexpr int timeLimit = 60000;
    static constexpr int goldTime = 1000;
    static constexpr int silverTime = 2000;
    static constexpr int bronzeTime = 3000;
    // Built together with the fixture object, so it is ready when SetUp goes through it.
    const StoreLevelLists lists = buildLevelLists();
};

TEST_F(AchievementsTest, LevelListsAreTheGamesLevelsInPlayingOrder)
{
    Names files;
    for (const std::string& level : lists.all)
        files.push_back(level + ".xml");
    Names shipped;
    for (const LevelEntry& level : mainLevels())
        shipped.push_back(level.file);
    EXPECT_EQ(files, shipped);

    Names areas;
    // Joined in playing order, the nine areas must give exactly the full list, so a level that is
    // missing, doubled or in the wrong area fails here.
    for (const LevelNames* area : {&lists.lab, &lists.outside, &lists.picnic, &lists.ocean, &lists.park, &lists.city,
                                   &lists.sky, &lists.orbit, &lists.cosmos})
        areas.insert(areas.end(), area->begin(), area->end());
    EXPECT_EQ(areas, lists.all);
    EXPECT_EQ(lists.cosmos.back(), "end");
    EXPECT_EQ(lists.endurance, (Names{"amoebaendurance", "clusterendurance", "fishendurance"}));
}

// The expected names lack the "gw_" prefix, and achievements not named in a case are not checked.
struct ThresholdCase {
    const char* what;
    int bronzeLevels;
    int goldLevels;
    int cats;
    int eaten;
    std::vector<std::pair<const char*, bool>> expected;
};

// GoogleTest finds this by its argument's type and uses it in messages. Without it a failing case
// would be printed as raw bytes.
void PrintTo(const ThresholdCase& c, std::ostream* out)
{
    *out << c.what;
}

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test.
class AchievementThresholdsTest : public AchievementsTest, public testing::WithParamInterface<ThresholdCase> {};

TEST_P(AchievementThresholdsTest, UnlockOnlyAtTheThreshold)
{
    const ThresholdCase& c = GetParam();
    const std::set<std::string> sent = unlocksAfter(c.bronzeLevels, c.goldLevels, c.cats, c.eaten);
    for (const auto& [name, on] : c.expected)
        EXPECT_EQ(sent.count(std::string("gw_") + name), on ? 1u : 0u) << name;
}

// There are 60 main levels, so the half achievements need 30, and each limit is tried just below
// and exactly on it. The last case uses totals near the top of a 32-bit int, where multiplying by
// 100 for a percentage would overflow.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, AchievementThresholdsTest,
    testing::Values(
        ThresholdCase{"29 bronze of a half of 30 is 97", 29, 0, 0, 0, {{"halfbronze", false}}},
        ThresholdCase{"30 bronze", 30, 0, 0, 0, {{"halfbronze", true}, {"halfsilver", false}, {"allbronze", false}}},
        ThresholdCase{"59 of 60 is 98", 59, 0, 0, 0, {{"allbronze", false}, {"gamecomplete", false}}},
        ThresholdCase{"60 bronze", 60, 0, 0, 0, {{"allbronze", true}, {"gamecomplete", true}, {"allgold", false}}},
        ThresholdCase{"gold counts for every lesser medal",
                      0,
                      30,
                      0,
                      0,
                      {{"halfbronze", true}, {"halfsilver", true}, {"halfgold", true}, {"allgold", false}}},
        ThresholdCase{"999 cats is 99", 0, 0, 999, 0, {{"cats", false}}},
        ThresholdCase{"1000 cats", 0, 0, 1000, 0, {{"cats", true}}},
        ThresholdCase{"1999 eaten", 0, 0, 0, 1999, {{"eat2000", false}}},
        ThresholdCase{"2000 eaten", 0, 0, 0, 2000, {{"eat2000", true}, {"eat5000", false}}},
        ThresholdCase{"far beyond every count",
                      0,
                      0,
                      2000000000,
                      2000000000,
                      {{"cats", true}, {"eat25000", true}, {"eat100000", true}, {"halfbronze", false}}}),
    [](const testing::TestParamInfo<ThresholdCase>& info) { return testName(info.param.what); });

TEST_F(AchievementsTest, AreasCountOnlyTheirOwnGameMode)
{
    struct Case {
        const char* what;
        GameMode mode;
        // These levels are completed in the case's mode only, and all that differs between some
        // cases is that mode.
        Names levels;
        const char* achievement;
        bool unlocks;
    };
    const Case cases[] = {
        {"every lab level timed", GameMode::Timed, lists.lab, "gw_labcomplete", true},
        {"three of four lab levels", GameMode::Timed, {"soil", "bacteria", "blood"}, "gw_labcomplete", false},
        {"the lab only in the casual game", GameMode::Casual, lists.lab, "gw_labcomplete", false},
        {"every endurance level", GameMode::Endurance, lists.endurance, "gw_endurance", true},
        {"endurance levels in the timed game", GameMode::Timed, lists.endurance, "gw_endurance", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The results of the case before must be forgotten. Otherwise the lab levels finished in
        // the timed game would still unlock the lab in the casual case.
        LevelProgress::destroy();
        PlayerProfiles::destroy();
        completeAll(c.mode, c.levels);
        // Unlocks sent in an earlier case must not be counted for this one.
        fakestore::clearJournal();
        startReady();
        steam->submitProgress();
        EXPECT_EQ(unlocked().count(c.achievement), c.unlocks ? 1u : 0u);
        SteamAPI_Shutdown();
    }
}

TEST_F(AchievementsTest, EachAchievementIsSentOnceAndNeverWhenTheStoreHasIt)
{
    // The lab is known and not yet achieved, the ocean is already achieved, and the picnic is left
    // out on purpose.
    fakestore::store().achievements = {{"gw_labcomplete", false}, {"gw_oceancomplete", true}};
    completeAll(GameMode::Timed, lists.lab);
    completeAll(GameMode::Timed, lists.ocean);
    // The store knows nothing of the picnic achievement, so asking for it fails.
    completeAll(GameMode::Timed, lists.picnic);
    startReady();
    steam->submitProgress();
    steam->submitProgress();
    // The ocean is not sent again, the picnic is sent although asking for it failed, and the
    // second submission adds nothing.
    EXPECT_EQ(argumentsOf("SetAchievement"), (Names{"gw_labcomplete", "gw_picniccomplete"}));
}

TEST_F(AchievementsTest, NothingIsCheckedBeforeTheStatisticsArrive)
{
    // The request for statistics is never answered, so the wrapper stays in the state before they
    // arrive.
    fakestore::knobs().answersStatsRequest = false;
    completeAll(GameMode::Timed, lists.lab);
    start();
    steam->submitProgress();
    untilIdle();
    EXPECT_FALSE(steam->areStatsReady());
    EXPECT_EQ(fakestore::calls("SetAchievement"), Names{});
    EXPECT_EQ(fakestore::calls("GetAchievement"), Names{});
    // The uploads and the commit do not wait.
    EXPECT_EQ(fakestore::calls("StoreStats").size(), 1u);
    // One board for each of the four completed lab levels, and one for the objects eaten.
    EXPECT_EQ(argumentsOf("FindLeaderboard"),
              (Names{"gw_amoeba", "gw_blood", "gw_bacteria", "gw_soil", "gw_objectseaten"}));
}

} // namespace

// When the store's statistics count as arrived, and how the eaten totals meet them.
#include "tests/online/store/store_fixture.h"
#include "tests/support/log_capture.h"

#include <climits>
#include <cstdint>

namespace {

// Follows the statistics from request to use. start() makes the request, the fake queues its
// answer, and update() delivers it; until then meals are counted only in the wrapper. Once an
// answer for this game with a success arrives, the wrapper reads two statistics and 24
// achievements, adds its early counts to the store's totals and writes the sums back.
class StatisticsTest : public StoreTest {};

TEST_F(StatisticsTest, StatisticsAreReadyOnlyForThisGameAndASuccess)
{
    // The bit just above a 32-bit app id. The id made with it keeps this game's low half, so
    // comparing only that half would accept it.
    constexpr std::uint64_t highHalf = std::uint64_t{1} << 32;
    struct Case {
        const char* what;
        std::uint64_t gameId; // 0: this game
        int result;
        bool ready;
    };
    const Case cases[] = {
        {"this game, success", 0, storeResultOk, true},
        {"another game", 77, storeResultOk, false},
        {"this app id under another high half", highHalf, storeResultOk, false},
        {"this game, failed", 0, storeResultOk + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The knobs must be set before start(), because the answer is built when the request is
        // made. highHalf is only a marker in the table and becomes a full id here.
        fakestore::knobs().statsGameId = c.gameId == highHalf ? fakestore::gameId() | highHalf : c.gameId;
        fakestore::knobs().statsResult = c.result;
        fakestore::clearJournal();
        start();
        steam->update();
        EXPECT_EQ(steam->areStatsReady(), c.ready);
        // An answer that is turned away must not lead to any reading of the store.
        EXPECT_EQ(fakestore::calls("GetStat").size(), c.ready ? 2u : 0u);
        EXPECT_EQ(fakestore::calls("GetAchievement").size(), c.ready ? 24u : 0u);
        SteamAPI_Shutdown();
    }
}

TEST_F(StatisticsTest, AchievementsAreAskedForWithEnduranceLast)
{
    startReady();
    const Names asked = argumentsOf("GetAchievement");
    ASSERT_EQ(asked.size(), 24u);
    EXPECT_EQ(asked.front(), "gw_labcomplete");
    EXPECT_EQ(asked.back(), "gw_endurance");
    // A set drops duplicates, so equal sizes mean 24 different names.
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size());
}

TEST_F(StatisticsTest, EatenBeforeTheStatisticsArriveIsAddedToTheStoresTotals)
{
    fakestore::store().stats = {{"gw_eaten", 100}, {"gw_catseaten", 10}};
    start();
    steam->addEaten(5);
    steam->addCatsEaten(2);
    // Writing now would replace the store's 100 with 5.
    EXPECT_EQ(fakestore::calls("SetStat"), Names{});
    EXPECT_EQ(steam->getEatenTotal(), 5);

    steam->update();
    EXPECT_EQ(steam->getEatenTotal(), 105);
    EXPECT_EQ(steam->getCatsEatenTotal(), 12);
    EXPECT_EQ(argumentsOf("SetStat"), (Names{"gw_eaten 105", "gw_catseaten 12"}));

    // From here every meal reaches the store at once, and a later delivery of the
    // statistics does not count the early meals twice.
    steam->addEaten(3);
    fakestore::postUserStatsReceived(fakestore::gameId(), storeResultOk);
    steam->update();
    // 105 + 3 = 108; adding the early 5 once more would give 113.
    EXPECT_EQ(steam->getEatenTotal(), 108);
    EXPECT_EQ(fakestore::store().stats["gw_eaten"], 108);
    EXPECT_EQ(fakestore::calls("StoreStats"), Names{});
}

TEST_F(StatisticsTest, AStatisticTheStoreDoesNotHoldKeepsTheLocalCount)
{
    // Replaces the fixture's whole map, so gw_catseaten does not exist and reading it fails.
    fakestore::store().stats = {{"gw_eaten", 40}};
    start();
    steam->addCatsEaten(2);
    steam->update();
    EXPECT_EQ(steam->getEatenTotal(), 40);
    EXPECT_EQ(steam->getCatsEatenTotal(), 2);
}

TEST_F(StatisticsTest, AbsurdCountsNeitherWrapNorSubtract)
{
    LogCapture log;
    fakestore::store().stats = {{"gw_eaten", INT_MAX - 1}, {"gw_catseaten", 0}};
    startReady();
    // The sum would pass the largest int, so the total has to stop at INT_MAX.
    steam->addEaten(INT_MAX);
    EXPECT_EQ(steam->getEatenTotal(), INT_MAX);
    steam->addCatsEaten(-4);
    EXPECT_EQ(steam->getCatsEatenTotal(), 0);
    EXPECT_TRUE(log.contains("cannot be eaten"));
}

} // namespace

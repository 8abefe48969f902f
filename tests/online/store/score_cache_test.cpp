// "ostrelsteamworks.xml" as the player's disk gives it back: whatever cannot be a
// board's last score is logged and left out, and the rest is kept.
#include "online/store/score_cache.h"
#include "tests/online/store/store_fixture.h"
#include "tests/support/log_capture.h"

#include <filesystem>

namespace {

// Gives ScoreCache files in various states and compares what it keeps, whether it logs and whether
// it reports a change. A cache is made from a path and a test for known board names, then filled
// by load() or remember(); remember() marks it as changed and save() clears the mark. The last
// test goes through the wrapper instead, to show what a damaged file costs in play.
class ScoreCacheTest : public StoreTest {
protected:
    static ScoreCache cacheOf(const std::string& text)
    {
        writeText(path(), text);
        // Only two boards are known here, which is why gw_nowhere is turned away.
        ScoreCache cache(path(), [](const std::string& board) { return board == "gw_soil" || board == "gw_city1"; });
        cache.load();
        return cache;
    }

    // A file of its own, apart from the cacheFile() that the wrapper uses.
    static std::string path() { return testFolder() + "scores.xml"; }

    // Supplies a correct frame, so a case varies the entries alone; cases with a broken frame
    // write out their whole text.
    static std::string file(const std::string& leads)
    {
        return "<ostrelsteamworks><leaderboards>" + leads + "</leaderboards></ostrelsteamworks>";
    }
};

TEST_F(ScoreCacheTest, WhatCannotBeALastScoreIsLoggedAndLeftOut)
{
    using Scores = ScoreCache::Scores;
    struct Case {
        const char* what;
        std::string text;
        Scores kept;
        // Whether at least one line is logged; neither the number of lines nor their wording is
        // compared.
        bool logged;
    };
    // 0 is a valid score and the negative one is not. In "no name" the entry after the bad one is
    // kept, so one bad entry does not end the reading. The fourteen-digit score does not fit a
    // 32-bit integer.
    const Case cases[] = {
        {"a good file",
         file("<lead name=\"gw_soil\" score=\"12340\"/><lead name=\"gw_city1\" score=\"0\"/>"),
         {{"gw_soil", 12340}, {"gw_city1", 0}},
         false},
        {"a later entry replaces an earlier one",
         file("<lead name=\"gw_soil\" score=\"1\"/><lead name=\"gw_soil\" score=\"2\"/>"),
         {{"gw_soil", 2}},
         false},
        {"cut off", "<ostrelsteamworks><leaderboards><lead name=\"gw_soil\" sco", {}, true},
        {"not XML", std::string("\x01\xff\xfe garbage", 12), {}, true},
        {"another root",
         "<levelprogress><leaderboards><lead name=\"gw_soil\" score=\"1\"/></leaderboards></levelprogress>",
         {},
         true},
        {"no leaderboards", "<ostrelsteamworks><lead name=\"gw_soil\" score=\"1\"/></ostrelsteamworks>", {}, true},
        {"no name", file("<lead score=\"5\"/><lead name=\"gw_city1\" score=\"7\"/>"), {{"gw_city1", 7}}, true},
        {"no such board", file("<lead name=\"gw_nowhere\" score=\"5\"/>"), {}, true},
        {"no score", file("<lead name=\"gw_soil\"/>"), {}, true},
        {"a score that is no number", file("<lead name=\"gw_soil\" score=\"fast\"/>"), {}, true},
        {"a negative score", file("<lead name=\"gw_soil\" score=\"-5\"/>"), {}, true},
        {"a score beyond any number", file("<lead name=\"gw_soil\" score=\"99999999999999\"/>"), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case and before the file is loaded, so lines from an earlier case do
        // not count.
        LogCapture log;
        const ScoreCache cache = cacheOf(c.text);
        EXPECT_EQ(cache.scores(), c.kept);
        EXPECT_EQ(!log.lines().empty(), c.logged);
        // Leaving entries out while loading does not mark the cache as changed.
        EXPECT_FALSE(cache.hasChanged());
    }
}

TEST_F(ScoreCacheTest, AMissingFileIsAnEmptyCacheWithoutALogLine)
{
    LogCapture log;
    // Accepts every name, so an unknown board cannot be the cause of a log line.
    ScoreCache cache(path(), [](const std::string&) { return true; });
    cache.load();
    EXPECT_TRUE(cache.scores().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ScoreCacheTest, SavesEveryEntryInNameOrderAndReadsItBack)
{
    ScoreCache cache(path(), [](const std::string&) { return true; });
    // Added out of name order on purpose: the order found in the file must come from the cache.
    cache.remember("gw_soil", 12340);
    cache.remember("gw_objectseaten", 77);
    cache.remember("gw_city1", 5);
    ASSERT_TRUE(cache.hasChanged());
    ASSERT_TRUE(cache.save());
    EXPECT_FALSE(cache.hasChanged());

    const Bytes bytes = readFile(path());
    const std::string text(bytes.begin(), bytes.end());
    // rfind from position 0 matches only at the very start, so nothing may stand before the root
    // element.
    EXPECT_EQ(text.rfind("<ostrelsteamworks>", 0), 0u) << text;
    EXPECT_LT(text.find("gw_city1"), text.find("gw_objectseaten"));
    EXPECT_LT(text.find("gw_objectseaten"), text.find("gw_soil"));
    EXPECT_NE(text.find("<lead name=\"gw_soil\" score=\"12340\""), std::string::npos) << text;

    // A second cache starts empty, so equal scores can only have come from the file.
    ScoreCache again(path(), [](const std::string&) { return true; });
    again.load();
    EXPECT_EQ(again.scores(), cache.scores());
}

TEST_F(ScoreCacheTest, ADamagedCacheOnlyMeansTheScoresAreSentAgain)
{
    // Cut off inside the score, where 12 could pass for a whole number. It is written before
    // startReady(), because the wrapper reads the cache when it is made.
    writeText(cacheFile(), "<ostrelsteamworks><leaderboards><lead name=\"gw_soil\" score=\"12");
    complete(GameMode::Timed, "soil", 1234);
    startReady();
    steam->submitProgress();
    untilIdle();
    // The eaten total is sent even though it is 0, since no earlier score for it is cached.
    EXPECT_EQ(argumentsOf("UploadLeaderboardScore"), (Names{"gw_soil 1 12340", "gw_objectseaten 1 0"}));
    EXPECT_TRUE(std::filesystem::exists(cacheFile()));
}

} // namespace

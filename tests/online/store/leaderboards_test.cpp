// The upload queue after a victory: its order, one board at a time, the score cache
// that spares unchanged scores, and what each failure of the store costs.
#include "framework/data/xml_document.h"
#include "tests/online/store/store_fixture.h"
#include "tests/online/store/test_names.h"
#include "tests/support/log_capture.h"

#include <filesystem>
#include <ostream>

namespace {

// Plays victories through the wrapper and compares the fake client's journal with the cache file
// left on disk. Results are recorded first, then the wrapper is started and its statistics
// delivered, then submitProgress() and repeated update() calls take the boards through search and
// upload. A second victory in the same test shows what the cache holds back. The failure cases run
// the same sequence, each with one knob changed.
class LeaderboardsTest : public StoreTest {
protected:
    // "name score" of every entry of the cache file, in file order.
    static Names cacheFileEntries()
    {
        XmlDocument document(cacheFile());
        XmlElement boards = document.firstChild("ostrelsteamworks").firstChild("leaderboards");
        Names entries;
        for (XmlElement lead = boards.nextChild("lead"); lead.isValid(); lead = boards.nextChild("lead")) {
            std::string name;
            int score = 0;
            lead.getString("name", name);
            lead.getInt("score", score);
            entries.push_back(name + " " + std::to_string(score));
        }
        return entries;
    }

    // The 192 updates of untilIdle() let the queue run out before the caller compares anything.
    void victory()
    {
        steam->submitProgress();
        untilIdle();
    }
};

TEST_F(LeaderboardsTest, BoardsAreVisitedOneAtATimeFromTheEndOfTheQueue)
{
    complete(GameMode::Timed, "soil", 1234);
    complete(GameMode::Timed, "fish1", 4321);
    complete(GameMode::Endurance, "amoebaendurance", 50000);
    complete(GameMode::Endurance, "fishendurance", 7000);
    // Neither the casual game nor an endurance level played in the timed game counts.
    complete(GameMode::Casual, "bugs1", 999);
    complete(GameMode::Timed, "clusterendurance", 888);
    // Set before startReady(), because the wrapper takes the store's totals when the statistics
    // arrive.
    fakestore::store().stats["gw_eaten"] = 77;
    startReady();

    steam->submitProgress();
    for (int step = 0; step < 200; ++step) {
        steam->update();
        // A search or upload leaves one queued answer, so two waiting at once would mean that
        // boards overlap.
        ASSERT_LE(fakestore::queuedAnswers(), 1u) << "step " << step;
        // After one step no board can have accepted a score, so a file here would have been saved
        // too early.
        if (step == 0) {
            EXPECT_FALSE(std::filesystem::exists(cacheFile()));
        }
    }

    EXPECT_EQ(argumentsOf("FindLeaderboard"),
              (Names{"gw_fishendurance", "gw_amoebaendurance", "gw_fish1", "gw_soil", "gw_objectseaten"}));
    // Times and endurance results are sent multiplied by ten (1234 becomes 12340, 7000 becomes
    // 70000), while the eaten total goes as it is, 77.
    EXPECT_EQ(argumentsOf("UploadLeaderboardScore"),
              (Names{"gw_fishendurance 1 70000", "gw_amoebaendurance 1 500000", "gw_fish1 1 43210", "gw_soil 1 12340",
                     "gw_objectseaten 1 77"}));
    // The file is in name order, not in the order of the uploads.
    EXPECT_EQ(cacheFileEntries(), (Names{"gw_amoebaendurance 500000", "gw_fish1 43210", "gw_fishendurance 70000",
                                         "gw_objectseaten 77", "gw_soil 12340"}));
}

TEST_F(LeaderboardsTest, ScoresTheBoardsAcceptedAreNotSentAgain)
{
    complete(GameMode::Timed, "soil", 1234);
    fakestore::store().stats["gw_eaten"] = 10;
    startReady();
    victory();
    // Without this check the empty list after the second victory would prove nothing.
    ASSERT_EQ(argumentsOf("FindLeaderboard"), (Names{"gw_soil", "gw_objectseaten"}));

    fakestore::clearJournal();
    victory();
    EXPECT_EQ(fakestore::calls("FindLeaderboard"), Names{});

    // 10 + 3 = 13 differs from the cached 10, so only this board is sent; gw_soil is unchanged and
    // stays out.
    steam->addEaten(3);
    victory();
    EXPECT_EQ(argumentsOf("UploadLeaderboardScore"), Names{"gw_objectseaten 1 13"});

    // The next run reads what this one accepted.
    makeWrapper();
    // The new wrapper has asked for the statistics again, and this update delivers them. The store
    // still holds 13, which equals the cached score, so nothing is left to send.
    steam->update();
    fakestore::clearJournal();
    victory();
    EXPECT_EQ(fakestore::calls("FindLeaderboard"), Names{});
}

TEST_F(LeaderboardsTest, UploadsInFlightAreForgottenWhenTheWrapperGoes)
{
    complete(GameMode::Endurance, "fishendurance", 7000);
    startReady();
    steam->submitProgress();
    steam->update();
    steam->update();
    // Makes sure that an upload has really gone out before the wrapper is destroyed.
    ASSERT_EQ(fakestore::calls("UploadLeaderboardScore").size(), 1u);
    steam.reset();
    // Delivers the upload's answer with no wrapper left to take it: the queue empties, no score is
    // cached, and TearDown finds no waiting call result and no fault.
    SteamAPI_RunCallbacks();
    EXPECT_EQ(fakestore::queuedAnswers(), 0u);
    EXPECT_FALSE(std::filesystem::exists(cacheFile()));
}

// Each failure costs the score of gw_soil only: the queue goes on to the next board
// and the eaten total, and the score is sent again after the next victory.
struct FailureCase {
    // Also becomes the test's name through testName, so it must differ from case to case.
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*fail)(fakestore::Knobs& knobs);
};

// Found by GoogleTest through the argument's type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.what;
}

class LeaderboardFailureTest : public LeaderboardsTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(LeaderboardFailureTest, CostsOnlyThatScore)
{
    LogCapture log;
    complete(GameMode::Timed, "soil", 1234);
    complete(GameMode::Timed, "city1", 2000);
    fakestore::store().stats["gw_eaten"] = 5;
    GetParam().fail(fakestore::knobs());
    startReady();
    victory();

    // gw_soil stands between two boards that succeed, so the failure is met with the queue under
    // way and with work still to come.
    EXPECT_EQ(argumentsOf("FindLeaderboard"), (Names{"gw_city1", "gw_soil", "gw_objectseaten"}));
    // Its absence from the cache is what makes gw_soil be sent again below.
    EXPECT_EQ(cacheFileEntries(), (Names{"gw_city1 20000", "gw_objectseaten 5"}));
    EXPECT_TRUE(log.contains("gw_soil"));

    // Puts every knob back to its default. The second victory then uploads gw_soil alone, since
    // 20000 and 5 are already cached for the others.
    fakestore::knobs() = fakestore::Knobs();
    fakestore::clearJournal();
    victory();
    EXPECT_EQ(argumentsOf("UploadLeaderboardScore"), Names{"gw_soil 1 12340"});
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LeaderboardFailureTest,
    testing::Values(
        FailureCase{"the board is not found", [](fakestore::Knobs& k) { k.missingBoards = {"gw_soil"}; }},
        FailureCase{"the board found has another name",
                    [](fakestore::Knobs& k) {
                        // Differs only in the case of one letter, so the wrapper's comparison of
                        // names has to be exact.
                        k.renamedBoards = {{"gw_soil", "gw_Soil"}};
                    }},
        FailureCase{"the search is not started", [](fakestore::Knobs& k) { k.failingSearchCalls = {"gw_soil"}; }},
        FailureCase{"the search is lost", [](fakestore::Knobs& k) { k.lostSearches = {"gw_soil"}; }},
        FailureCase{"the upload is not started", [](fakestore::Knobs& k) { k.failingUploadCalls = {"gw_soil"}; }},
        FailureCase{"the upload is refused", [](fakestore::Knobs& k) { k.refusedUploads = {"gw_soil"}; }},
        FailureCase{"the upload is lost", [](fakestore::Knobs& k) { k.lostUploads = {"gw_soil"}; }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return testName(info.param.what); });

} // namespace

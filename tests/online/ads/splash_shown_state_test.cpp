// "splashads.xml": its exact form, what a run adds to it, and how it stays small and
// sound whatever the file or the list held.
#include "online/ads/splash_shown_state.h"

#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Exercises the advert records without a feed or a server. Each test loads a file from the test
// folder into a SplashShownState, changes it with markShown and passOver, and looks at the result
// through find, the list of records or the saved text. The two changes work on the same records:
// markShown counts a showing and starts the run count again, while passOver adds a run to each
// name it is given.
std::string shownPath()
{
    return testFolder() + "splashads.xml";
}

std::string readText(const std::string& path)
{
    const Bytes bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// The counts are plain ints put in as they are, so a test can write values that the state itself
// would not keep.
std::string record(const std::string& name, int times, int runs)
{
    return "<splashshown name=\"" + name + "\" timesshown=\"" + std::to_string(times) + "\" runssincelastshown=\"" +
           std::to_string(runs) + "\" />";
}

TEST(SplashShownState, ARunAddsAndCountsRecordsAndWritesThemInOrder)
{
    SplashShownState state;
    state.load(shownPath());
    EXPECT_TRUE(state.records().empty()) << "no file reads as no records";

    state.markShown("first");
    // "first" goes from 1 run to 2 here, and the next markShown sets it back to 1 with two
    // showings. "second" is new and enters at 10000, where naming it twice leaves it.
    state.passOver({"second", "first", "second"});
    state.markShown("first");
    state.save(shownPath());
    EXPECT_EQ(readText(shownPath()),
              "<splashesshown>\n"
              "    <splashshown name=\"first\" timesshown=\"2\" runssincelastshown=\"1\" />\n"
              "    <splashshown name=\"second\" timesshown=\"0\" runssincelastshown=\"10000\" />\n"
              "</splashesshown>\n");

    SplashShownState again;
    again.load(shownPath());
    ASSERT_EQ(again.records().size(), 2u);
    EXPECT_EQ(again.find("second")->runssincelastshown, 10000);
}

TEST(SplashShownState, TheLastRecordOfANameIsTheOneThatCounts)
{
    // The name of the root element does not matter to loading, and both records with the same name
    // are kept.
    writeText(shownPath(), "<anyroot>" + record("twice", 1, 3) + record("twice", 0, 7) + "</anyroot>");
    SplashShownState state;
    state.load(shownPath());
    state.passOver({"twice"});
    ASSERT_EQ(state.records().size(), 2u);
    EXPECT_EQ(state.records()[0].runssincelastshown, 3);
    EXPECT_EQ(state.records()[1].runssincelastshown, 8);
    // Addresses are compared because both records have the same name. Only the second was counted,
    // from 7 to 8.
    EXPECT_EQ(state.find("twice"), &state.records()[1]);
}

TEST(SplashShownState, HostileValuesAreClampedAndLongNamesDropped)
{
    LogCapture log;
    const std::string longName(SplashShownState::kMaxNameLength + 1, 'n');
    const std::string longest(SplashShownState::kMaxNameLength, 'n');
    // Five records go in and four come out. The name of 65 characters is dropped while the one of
    // 64 stays, negative counts become 0, and text that is no number reads as 0.
    writeText(shownPath(), "<splashesshown>" + record("negative", -5, -9) + record("huge", 2147483647, 2147483647) +
                               record(longName, 1, 1) + record(longest, 1, 1) +
                               "<splashshown name=\"junk\" timesshown=\"many\" /></splashesshown>");
    SplashShownState state;
    state.load(shownPath());
    ASSERT_EQ(state.records().size(), 4u);
    EXPECT_EQ(state.find("negative")->timesshown, 0);
    EXPECT_EQ(state.find("negative")->runssincelastshown, 0);
    EXPECT_EQ(state.find("huge")->timesshown, SplashShownState::kMaxCount);
    EXPECT_EQ(state.find(longName), nullptr);
    EXPECT_NE(state.find(longest), nullptr);
    EXPECT_EQ(state.find("junk")->timesshown, 0);
    EXPECT_TRUE(log.contains("longer than 64 characters"));

    // Both counts start from the largest int in the file, so adding one to an unclamped value
    // would overflow.
    state.passOver({"huge"});
    state.markShown("huge");
    EXPECT_EQ(state.find("huge")->timesshown, SplashShownState::kMaxCount) << "counts never overflow";
}

TEST(SplashShownState, AtMost256RecordsAreKeptDroppingTheOneSeenLongestAgo)
{
    std::string text = "<splashesshown>";
    // The 256 records have 0 to 255 runs, except "ad100" with 900. "extra" makes 257, one too
    // many, so the record with the most runs has to go, and that is "ad100".
    for (int i = 0; i < 256; ++i)
        text += record("ad" + std::to_string(i), 1, i == 100 ? 900 : i);
    writeText(shownPath(), text + record("extra", 1, 5) + "</splashesshown>");

    SplashShownState state;
    state.load(shownPath());
    ASSERT_EQ(state.records().size(), SplashShownState::kMaxRecords);
    EXPECT_EQ(state.find("ad100"), nullptr) << "the file's oldest went first";
    EXPECT_NE(state.find("extra"), nullptr);

    // A new name never shown counts as seen longest ago, so the next one to go is itself.
    state.passOver({"newcomer"});
    EXPECT_EQ(state.records().size(), SplashShownState::kMaxRecords);
    EXPECT_EQ(state.find("newcomer"), nullptr);
    // A showing enters with one run, so this new name stays and the highest remaining count goes
    // instead, which is the 255 of "ad255".
    state.markShown("shown now");
    EXPECT_EQ(state.records().size(), SplashShownState::kMaxRecords);
    EXPECT_NE(state.find("shown now"), nullptr);
    EXPECT_EQ(state.find("ad255"), nullptr);
}

} // namespace

// The advertisement feed over several runs of the game: when it fetches, which
// advertisement it chooses, what it records, and what becomes of a bad list.
#include "framework/data/xml_shape.h"
#include "tests/online/ads/splash_feed_fixture.h"
#include "tests/support/log_capture.h"

#include <filesystem>
#include <string>

namespace {

// Plays the feed through successive runs of the game against a loopback server. A test routes a
// list and pictures, calls runGame for each start, then checks the state the feed settled in, the
// requests the server saw and the records file. Runs share that file and the run count, so tests
// call runGame once before the run they check, because the first run never fetches. A plain
// runGame also shows an advert that became Ready, while runGame(false) leaves showing it to the
// test. Where a test needs a certain past, it writes the records itself before the run.
const Bytes& smallPicture()
{
    // 4096 bytes is the smallest file the feed accepts, and the 40 by 30 sides are the bounds that
    // regions are clamped to further down.
    static const Bytes bytes = pictureFile(40, 30, 4096);
    return bytes;
}

TEST_F(SplashFeedTest, TheFirstRunFetchesNothingAndTheSecondFetchesTheList)
{
    // Everything is on offer before the first run, so zero connections show that the feed did not
    // ask, not that there was nothing to get.
    serveList(splashes(splash("ad", "ad.bmp")));
    servePicture("ad.bmp", smallPicture());
    EXPECT_EQ(runGame(), SplashAds::Idle);
    EXPECT_EQ(server.connections(), 0);
    EXPECT_FALSE(HttpRequests::instance()->isNetworkStarted());

    EXPECT_EQ(runGame(), SplashAds::Ready);
    // The list comes first and then the picture it names. The assert stops the test before the
    // indexing below could run past the end.
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0], "GET /splash_release.xml HTTP/1.1");
    EXPECT_EQ(server.requests()[1], "GET /ad.bmp HTTP/1.1");
}

// The game as built by default names no splash server and so never touches the network.
TEST_F(SplashFeedTest, ABuildWithoutAServerMakesNoRequestAtAll)
{
    if (!SplashAds::buildBaseUrl().empty())
        GTEST_SKIP() << "this build names a splash server";
    // Two counted runs get past the rule that the first run fetches nothing, so only the missing
    // server can keep the feed Idle.
    countRun();
    countRun();
    ASSERT_EQ(Options::instance()->getNumRuns(), 2);
    feed = std::make_unique<SplashAds>();
    // Idle is the expected end, so there is no change of state to wait for. Updating for a while
    // gives a request the chance to start if one were going to.
    stepForAWhile([&] { feed->update(); });
    EXPECT_EQ(feed->getState(), SplashAds::Idle);
    EXPECT_FALSE(HttpRequests::instance()->isNetworkStarted());
    EXPECT_EQ(HttpRequests::instance()->getCount(), 0);
}

TEST_F(SplashFeedTest, AReadyAdvertHasItsPictureAndItsRegionsFittedToIt)
{
    // Seven regions, of which the first four are kept. The fifth has no width (9 to 9), the sixth
    // begins at x 50 beyond a picture 40 wide, and the seventh opens something other than a web
    // link.
    const std::string buttons =
        "<buttons>"
        "<button x1=\"1\" y1=\"2\" x2=\"10\" y2=\"20\" action=\"continue\"/>"
        "<button x1=\"5\" y1=\"5\" x2=\"15\" y2=\"15\" action=\"URL\" url=\"https://x.example/\"/>"
        "<button x1=\"0\" y1=\"0\" x2=\"40\" y2=\"30\" action=\"url\" url=\"https://x.example/buy\"/>"
        "<button x1=\"-5\" y1=\"20\" x2=\"99\" y2=\"99\" action=\"next\"/>"
        "<button x1=\"9\" y1=\"9\" x2=\"9\" y2=\"19\"/>"
        "<button x1=\"50\" y1=\"0\" x2=\"60\" y2=\"10\"/>"
        "<button x1=\"0\" y1=\"0\" x2=\"4\" y2=\"4\" action=\"url\" url=\"javascript:alert(1)\"/>"
        "</buttons>";
    serveList(splashes(splash("ad", "pics/ad.bmp", "", buttons)));
    servePicture("pics/ad.bmp", smallPicture());
    runGame();
    // The advert is left unshown, so that the steps from Ready to Shown and Done can be taken one
    // at a time below.
    ASSERT_EQ(runGame(false), SplashAds::Ready);
    ASSERT_NE(feed->getPicture(), nullptr);
    EXPECT_EQ(feed->getPicture()->getWidth(), 40);
    EXPECT_EQ(feed->getPicture()->getHeight(), 30);

    ASSERT_EQ(feed->getButtonCount(), 4);
    const SplashAdButton* plain = feed->getButton(0);
    EXPECT_EQ((std::vector<int>{plain->x1, plain->y1, plain->x2, plain->y2}), (std::vector<int>{1, 2, 10, 20}));
    EXPECT_TRUE(plain->continues);
    EXPECT_TRUE(feed->getButton(1)->continues) << "only \"url\" exactly opens a link";
    EXPECT_FALSE(feed->getButton(2)->continues);
    EXPECT_EQ(feed->getButton(2)->url, "https://x.example/buy");
    // The corners -5,20 and 99,99 are pulled to the picture's edges: x from -5 to 0 and from 99 to
    // 40, the lower y from 99 to 30. The region survives because part of it lies on the picture.
    const SplashAdButton* clamped = feed->getButton(3);
    EXPECT_EQ((std::vector<int>{clamped->x1, clamped->y1, clamped->x2, clamped->y2}),
              (std::vector<int>{0, 20, 40, 30}));
    // The kept regions have indexes 0 to 3, and an index on either side of them gives null.
    EXPECT_EQ(feed->getButton(4), nullptr);
    EXPECT_EQ(feed->getButton(-1), nullptr);

    // Showing writes the record and releasing drops the picture, so markShown has to come first
    // for the file below to count this showing.
    feed->markShown();
    EXPECT_EQ(feed->getState(), SplashAds::Shown);
    feed->releaseAd();
    EXPECT_EQ(feed->getState(), SplashAds::Done);
    EXPECT_EQ(feed->getPicture(), nullptr);
    // The whole text is compared, so indentation, attribute order and the final newline are part
    // of what is checked. A fresh showing stands as one time shown and one run since.
    const Bytes file = readFile(shownStatePath());
    EXPECT_EQ(std::string(file.begin(), file.end()),
              "<splashesshown>\n    <splashshown name=\"ad\" timesshown=\"1\" runssincelastshown=\"1\" />\n"
              "</splashesshown>\n");

    // The picture only ever lived in memory.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testFolder())) {
        const std::string extension = entry.path().extension().string();
        EXPECT_TRUE(entry.is_directory() || extension == ".xml" || extension == ".bak") << entry.path();
    }
}

// The conditions are XML placed inside the advert's own element, and chosen says whether this
// client should get the advert.
struct ConditionCase {
    const char* what;
    const char* conditions;
    bool chosen;
};

TEST_F(SplashFeedTest, ConditionsChooseTheClientsThatSeeAnAdvert)
{
    const ConditionCase cases[] = {
        {"another system or linux", "<showonlywhen><os>windows</os><os>linux</os></showonlywhen>", true},
        {"only another system", "<showonlywhen><os>windows</os></showonlywhen>", false},
        {"no store named", "<showonlywhen><game>glomworld</game><device>desktop</device></showonlywhen>", true},
        {"a store in other letter case", "<showonlywhen><store>Steam</store></showonlywhen>", false},
        {"every value this client has",
         "<showonlywhen><game>glomworld</game><os>linux</os><device>desktop</device><version>full</version>"
         "<internet>unknown</internet><store>steam</store></showonlywhen>",
         true},
        {"an empty condition", "<showonlywhen/>", true},
        {"not for this store", "<dontshowwhen><store>steam</store></dontshowwhen>", false},
        {"not for another system", "<dontshowwhen><os>windows</os></dontshowwhen>", true},
        {"only here but not on this device",
         "<showonlywhen><os>linux</os></showonlywhen><dontshowwhen><device>desktop</device></dontshowwhen>", false},
        {"only the first condition counts",
         "<showonlywhen><os>linux</os></showonlywhen><showonlywhen><os>windows</os></showonlywhen>", true},
    };
    servePicture("ad.bmp", smallPicture());
    runGame();
    for (const ConditionCase& c : cases) {
        // Five runs since the last showing makes the advert due in every case, so the conditions
        // alone decide. It also gives a refused advert a number that would become 6 if the run
        // were counted.
        writeText(shownStatePath(),
                  "<splashesshown><splashshown name=\"ad\" runssincelastshown=\"5\"/></splashesshown>");
        serveList(splashes(splash("ad", "ad.bmp", "", c.conditions)));
        const int state = runGame();
        // A refused advert ends in Done and not Failed, because the list itself was fetched and
        // read.
        EXPECT_EQ(state, c.chosen ? SplashAds::Ready : SplashAds::Done) << c.what;
        if (!c.chosen) {
            ASSERT_NE(shown("ad"), nullptr);
            EXPECT_EQ(shown("ad")->runssincelastshown, 5) << c.what << ": an advert not for us is not counted";
        }
    }
}

TEST_F(SplashFeedTest, AnAdvertReturnsAfterItsFrequencyUntilShownItsTimes)
{
    serveList(splashes(splash("ad", "ad.bmp", "showtimes=\"2\" showfrequency=\"3\"")));
    servePicture("ad.bmp", smallPicture());
    runGame();
    // What one run should do, and how the advert's record should stand after it.
    struct Run {
        bool shown;
        int timesshown;
        int runssincelastshown;
    };
    // The second run shows the advert and sets its count to 1, and two passed runs bring it to 3.
    // That meets showfrequency, so the fifth run shows it again. Now timesshown equals showtimes,
    // and later runs only count on, even past 3.
    const Run runs[] = {{true, 1, 1},  {false, 1, 2}, {false, 1, 3}, {true, 2, 1},
                        {false, 2, 2}, {false, 2, 3}, {false, 2, 4}};
    // The first run took place before the loop, so the first row is run 2.
    int number = 2;
    for (const Run& run : runs) {
        EXPECT_EQ(runGame(), run.shown ? SplashAds::Ready : SplashAds::Done) << "run " << number;
        ASSERT_NE(shown("ad"), nullptr);
        EXPECT_EQ(shown("ad")->timesshown, run.timesshown) << "run " << number;
        EXPECT_EQ(shown("ad")->runssincelastshown, run.runssincelastshown) << "run " << number;
        ++number;
    }
}

TEST_F(SplashFeedTest, TheFirstDueAdvertIsChosenAndTheOthersCountTheRun)
{
    writeText(shownStatePath(), "<splashesshown><splashshown name=\"second\" runssincelastshown=\"4\"/>"
                                "<splashshown name=\"worn out\" timesshown=\"1\" runssincelastshown=\"2\"/>"
                                "</splashesshown>");
    // "worn out" has had its showing, so "first", which has no record and is therefore due, wins
    // over "second" although that is due as well. The repeated "first" checks that the chosen name
    // is not counted as passed over.
    serveList(splashes(splash("worn out", "w.bmp") + splash("first", "first.bmp") + splash("second", "second.bmp") +
                       splash("first", "again.bmp") + splash("new", "new.bmp")));
    servePicture("first.bmp", smallPicture());
    runGame();
    ASSERT_EQ(runGame(false), SplashAds::Ready);
    EXPECT_EQ(feed->getCurrentName(), "first");
    // Passed adverts gain one run each, 2 to 3 and 4 to 5, whether they stood before or after the
    // chosen one. "new" had no record and enters at the never-shown value.
    EXPECT_EQ(shown("worn out")->runssincelastshown, 3);
    EXPECT_EQ(shown("second")->runssincelastshown, 5);
    EXPECT_EQ(shown("new")->runssincelastshown, SplashShownState::kNeverShownRuns);
    EXPECT_EQ(shown("first"), nullptr) << "the chosen one is recorded only when shown";
}

// A false fetched means that the path is refused before any request for the picture is made.
struct PictureCase {
    const char* what;
    std::string path;
    Bytes bytes;
    int state;
    bool fetched;
};

TEST_F(SplashFeedTest, OnlyAPictureOfAcceptableFileAndSideBecomesReady)
{
    // 5000 bytes is above the 4096 minimum, so this file has to fail for its content and not for
    // its size.
    const Bytes notAPicture(5000, 'x');
    const PictureCase cases[] = {
        {"4095 bytes", "a.bmp", pictureFile(40, 30, 4095), SplashAds::Failed, true},
        {"4096 bytes", "a.bmp", pictureFile(40, 30, 4096), SplashAds::Ready, true},
        {"4096 pixels wide", "a.bmp", pictureFile(4096, 1), SplashAds::Ready, true},
        {"4097 pixels wide", "a.bmp", pictureFile(4097, 1), SplashAds::Failed, true},
        {"4097 pixels high", "a.bmp", pictureFile(1, 4097), SplashAds::Failed, true},
        {"not a picture", "a.bmp", notAPicture, SplashAds::Failed, true},
        {"an unknown extension", "a.jpeg", smallPicture(), SplashAds::Failed, false},
        {"a path out of the folder", "../a.bmp", smallPicture(), SplashAds::Failed, false},
        {"a query", "a.bmp?x=1", smallPicture(), SplashAds::Failed, false},
        {"no path", "", smallPicture(), SplashAds::Failed, false},
    };
    runGame();
    for (const PictureCase& c : cases) {
        // With no records the advert is new and due in every case, so the outcome depends on its
        // picture alone.
        std::filesystem::remove(shownStatePath());
        serveList(splashes(splash("ad", c.path)));
        // The picture is on offer even under a path the feed should refuse, so a missing request
        // shows that the feed never asked.
        servePicture(c.path, c.bytes);
        const size_t requestsBefore = server.requests().size();
        EXPECT_EQ(runGame(false), c.state) << c.what;
        // Two requests are the list and the picture, one is the list alone.
        EXPECT_EQ(server.requests().size() - requestsBefore, c.fetched ? 2u : 1u) << c.what;
        EXPECT_EQ(feed->getPicture() != nullptr, c.state == SplashAds::Ready) << c.what;
    }
}

TEST_F(SplashFeedTest, APictureThatFailsLeavesItsAdvertDue)
{
    serveList(splashes(splash("ad", "ad.bmp")));
    server.route("/ad.bmp", LoopbackServer::status(404));
    runGame();
    // The failed run must leave no showing behind, or the next run would find the advert already
    // used.
    EXPECT_EQ(runGame(), SplashAds::Failed);
    servePicture("ad.bmp", smallPicture());
    EXPECT_EQ(runGame(), SplashAds::Ready);
}

// fileWritten tells whether the records file should have different text after the run.
struct ListCase {
    const char* what;
    LoopbackServer::Reply reply;
    int state;
    bool fileWritten;
};

TEST_F(SplashFeedTest, ABadListShowsNothingAndOnlyAnArrivedOneTouchesTheRecords)
{
    std::string deep;
    // Each pass wraps the text so far in one more element, which gives one level more than
    // maxXmlDepth even before the outer element is added.
    for (int i = 0; i < maxXmlDepth + 1; ++i)
        deep = "<splash>" + deep + "</splash>";
    deep = splashes(deep);
    const ListCase cases[] = {
        {"a missing list", LoopbackServer::status(404), SplashAds::Failed, false},
        {"a list that is not XML", LoopbackServer::ok("this is not xml"), SplashAds::Done, true},
        {"a list without splashes", LoopbackServer::ok("<other><splash splashname=\"ad\" url=\"a.bmp\"/></other>"),
         SplashAds::Done, true},
        {"a list nested too deep", LoopbackServer::ok(deep), SplashAds::Done, true},
        {"a list over 256 KiB",
         LoopbackServer::ok(splashes(splash("ad", "a.bmp")) + std::string(SplashAds::kMaxListBytes, ' ')),
         SplashAds::Failed, false},
        {"a list that never ends", LoopbackServer::Reply().send(LoopbackServer::head(200)).endless(), SplashAds::Failed,
         false},
    };
    // This is on one line, unlike the indented form that saving writes. A save therefore changes
    // the text even when every value stays the same, and that is how the loop tells whether the
    // file was written.
    const std::string records = "<splashesshown><splashshown name=\"old\" timesshown=\"1\" runssincelastshown=\"2\"/>"
                                "</splashesshown>";
    runGame();
    for (const ListCase& c : cases) {
        writeText(shownStatePath(), records);
        server.route("/splash_release.xml", c.reply);
        EXPECT_EQ(runGame(), c.state) << c.what;
        const Bytes file = readFile(shownStatePath());
        EXPECT_EQ(std::string(file.begin(), file.end()) != records, c.fileWritten) << c.what;
        ASSERT_NE(shown("old"), nullptr) << c.what;
        // "old" is in none of the lists, and only listed adverts count a run, so its 2 stays even
        // when the file is rewritten.
        EXPECT_EQ(shown("old")->runssincelastshown, 2) << c.what;
    }
}

TEST_F(SplashFeedTest, AListIsReadOnlyAsFarAsItsLimits)
{
    LogCapture log;
    std::string list;
    std::string records;
    // Starting at 1 makes 63 adverts that have all been shown once, so the one after them takes
    // the last of the 64 places that are read.
    for (int i = 1; i < SplashAds::kMaxAdverts; ++i) {
        list += splash("worn" + std::to_string(i), "w.bmp");
        records += "<splashshown name=\"worn" + std::to_string(i) + "\" timesshown=\"1\" runssincelastshown=\"1\"/>";
    }
    serveList(splashes(list + splash("sixty-fourth", "ad.bmp") + splash("sixty-fifth", "ad.bmp")));
    servePicture("ad.bmp", smallPicture());
    runGame();
    writeText(shownStatePath(), "<splashesshown>" + records + "</splashesshown>");
    EXPECT_EQ(runGame(false), SplashAds::Ready);
    EXPECT_EQ(feed->getCurrentName(), "sixty-fourth");
    // Once the sixty-fourth is recorded as shown, nothing within the limit is due, and the next
    // run could only become Ready by reading too far.
    feed->markShown();
    EXPECT_EQ(runGame(), SplashAds::Done) << "the sixty-fifth advert is never read";
    EXPECT_EQ(shown("sixty-fifth"), nullptr);
    EXPECT_TRUE(log.contains("only the first 64 of the list are read"));

    std::string regions = "<buttons>";
    // Each region's x2 is its index plus one, so the width tells which region was kept. With 32
    // kept, the last has index 31 and x2 32. The 33rd would still fit the 40 wide picture, so only
    // the limit can drop it.
    for (int i = 0; i < SplashAds::kMaxRegions + 1; ++i)
        regions += "<button x1=\"0\" y1=\"0\" x2=\"" + std::to_string(i + 1) + "\" y2=\"1\"/>";
    const std::string longName(SplashShownState::kMaxNameLength + 1, 'n');
    // The advert with the long name stands first and would be chosen if it were not passed over.
    serveList(splashes(splash(longName, "ad.bmp") + splash("ad", "ad.bmp", "", regions + "</buttons>")));
    EXPECT_EQ(runGame(false), SplashAds::Ready);
    EXPECT_EQ(feed->getCurrentName(), "ad");
    EXPECT_EQ(shown(longName), nullptr);
    EXPECT_EQ(feed->getButtonCount(), SplashAds::kMaxRegions);
    EXPECT_EQ(feed->getButton(SplashAds::kMaxRegions - 1)->x2, SplashAds::kMaxRegions);
    EXPECT_TRUE(log.contains("only its first 32 regions are read"));
    EXPECT_TRUE(log.contains("a name longer than 64 characters is passed over"));
}

} // namespace

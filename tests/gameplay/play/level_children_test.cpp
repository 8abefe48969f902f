// The level's goo, tip, comics, end and tile layers, and the data file names it may give.
#include "tests/gameplay/play/level_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Pages = std::vector<std::string>;

// Goo elements are merged, not replaced: each later one overrides just the attributes it gives.
// Here the second gives no y and no shadows, so -20, 0 and 3 stay from the first, while x becomes
// 30 and the area 500.
TEST_F(LevelTest, TheGooStartsWhereTheLastGooElementPutsIt)
{
    LogCapture log;
    const Level& none = load(levelText(""));
    EXPECT_EQ(none.getGooX(), 0.0);
    EXPECT_EQ(none.getGooY(), 0.0);
    EXPECT_EQ(none.getGooArea(), 250.0);
    EXPECT_EQ(none.getGooShadowX(), 5);
    EXPECT_EQ(none.getGooShadowY(), 5);
    EXPECT_TRUE(log.contains("has no goo element"));

    // The first load has already logged the missing goo, so without this clear the check below
    // that the message is absent would fail.
    log.clear();
    const std::string goo = levelText("", R"(<goo x="10" y="-20" area="400" shadowx="0" shadowy="3"/>)"
                                          R"(<tip/><goo x="30" xta="-40" area="500"/>)");
    const Level& casual = load(goo);
    EXPECT_EQ(casual.getGooX(), 30.0);
    EXPECT_EQ(casual.getGooY(), -20.0) << "a later goo element changes only what it gives";
    EXPECT_EQ(casual.getGooArea(), 500.0);
    EXPECT_EQ(casual.getGooShadowX(), 0);
    EXPECT_EQ(casual.getGooShadowY(), 3);
    // In timed mode xta takes the place of x, so -40 is read instead of 30. This load also
    // destroys the level that `casual` refers to, so `casual` must not be read from here on.
    EXPECT_EQ(load(goo, GameMode::Timed).getGooX(), -40.0);
    EXPECT_FALSE(log.contains("no goo element"));
    EXPECT_FALSE(log.contains("goo area"));
    EXPECT_FALSE(log.contains("outside the level"));
}

// A level of 1000 x 600 spans -500 to 500 and -300 to 300. A goo beyond that is moved to the
// nearest edge on each axis, so 900, -400 becomes 500, -300. An area of 0 or less is dropped and
// the area held before it stays, which is the default 250 or, after a valid first element, its 80.
TEST_F(LevelTest, AGooOutsideTheLevelOrWithoutAreaIsPutRight)
{
    struct Goo {
        const char* element;
        double x, y, area;
        const char* logged;
    };
    const Goo cases[] = {
        {R"(<goo x="900" y="-400"/>)", 500.0, -300.0, 250.0, "lies outside the level"},
        {R"(<goo x="-501" y="300.5"/>)", -500.0, 300.0, 250.0, "lies outside the level"},
        {R"(<goo area="0"/>)", 0.0, 0.0, 250.0, "goo area 0 is not above 0"},
        {R"(<goo area="-10"/>)", 0.0, 0.0, 250.0, "goo area -10 is not above 0"},
        {R"(<goo area="80"/><goo area="-1"/>)", 0.0, 0.0, 80.0, "goo area -1 is not above 0; 80 kept"},
        {R"(<goo x="abc" area="1e999"/>)", 0.0, 0.0, 250.0, "XML: <goo>"},
    };
    for (const Goo& c : cases) {
        SCOPED_TRACE(c.element);
        LogCapture log;
        const Level& read = load(levelText("", c.element));
        EXPECT_TRUE(loaded);
        EXPECT_EQ(read.getGooX(), c.x);
        EXPECT_EQ(read.getGooY(), c.y);
        EXPECT_EQ(read.getGooArea(), c.area);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

// Title and text are keys into the string table the fixture writes, so "tipgrow" reads "Grow up"
// and a key the table lacks reads "#####". The image is kept as the name given, without a lookup.
TEST_F(LevelTest, TheTipShowsTheTextsOfItsKeys)
{
    const Level& none = load(levelText(""));
    EXPECT_FALSE(none.hasTip());
    EXPECT_EQ(none.getTipTitle(), "");

    const std::string tip = levelText("", R"(<tip title="tipgrow" text="nosuchkey" image="tippicture" imageta="x"/>)");
    const Level& read = load(tip);
    EXPECT_TRUE(read.hasTip());
    EXPECT_EQ(read.getTipTitle(), "Grow up");
    EXPECT_EQ(read.getTipText(), "#####");
    EXPECT_EQ(read.getTipImage(), "tippicture");
    EXPECT_EQ(load(tip, GameMode::Timed).getTipImage(), "x");

    const Level& timed = load(levelText("", R"(<tip title="tipgrow" titleta="tipeat"/>)"), GameMode::Timed);
    EXPECT_EQ(timed.getTipTitle(), "Eat the small ones");
    EXPECT_EQ(timed.getTipImage(), "");
}

// Pages from both comic elements join one list, whatever the page elements are called. A page
// without a file name still takes its place as an empty string, so the third entry is "". Each end
// element adds one "comic10ipad", and the second end, which gives no creditsonly, leaves the first
// one's true standing.
TEST_F(LevelTest, ComicPagesAndEndsAreCollectedInDocumentOrder)
{
    const std::string text = levelText("", R"(<comic><page chunkedfilename="c1"/><any chunkedfilename="c2"/></comic>)"
                                           R"(<end creditsonly="true" creditsonlyta="false"/>)"
                                           R"(<comic><p/><p chunkedfilename="c4" chunkedfilenameta="t4"/></comic>)"
                                           R"(<end/>)");
    const Level& casual = load(text);
    EXPECT_TRUE(casual.hasComic());
    EXPECT_EQ(casual.getStartComicPages(), (Pages{"c1", "c2", "", "c4"}));
    EXPECT_TRUE(casual.hasEndComic());
    EXPECT_EQ(casual.getEndComicPages(), (Pages{"comic10ipad", "comic10ipad"}));
    EXPECT_TRUE(casual.isCreditsOnly());

    const Level& timed = load(text, GameMode::Timed);
    EXPECT_EQ(timed.getStartComicPages(), (Pages{"c1", "c2", "", "t4"}));
    EXPECT_TRUE(timed.isCreditsOnly()) << "the end is the same in every mode";

    // A comic is counted by its pages, so an empty comic element is the same as none.
    const Level& plain = load(levelText("", "<comic/>"));
    EXPECT_FALSE(plain.hasComic());
    EXPECT_FALSE(plain.hasEndComic());
    EXPECT_FALSE(plain.isCreditsOnly());
}

// The names cover a rooted path, a network share, a drive letter and ".." steps with either kind
// of slash. A refused page keeps its slot as "", so the pages after it would not move up.
TEST_F(LevelTest, DataFileNamesThatLeaveTheGameFoldersAreIgnored)
{
    const char* refused[] = {"/etc/passwd",     "\\\\server\\share\\page", "C:\\pages\\comic",
                             "../../secret",    "comics/../../x",          "..",
                             "pages\\..\\..\\x"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        LogCapture log;
        const std::string quoted = std::string("\"") + name + "\"";
        const Level& read = load(
            levelText("", "<tip title=\"tipgrow\" image=" + quoted + "/>" +
                              "<comic><page chunkedfilename=\"c1\"/><page chunkedfilename=" + quoted + "/></comic>"));
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(read.hasTip());
        EXPECT_EQ(read.getTipImage(), "");
        EXPECT_EQ(read.getStartComicPages(), (Pages{"c1", ""}));
        // One message comes from the tip's image and one from the second page.
        EXPECT_EQ(log.count("would reach outside the game's folders"), 2);
    }
    // Folders, and dots inside a folder's name, are allowed; "a.b/c" holds no step upwards.
    LogCapture log;
    const Level& fine =
        load(levelText("", R"(<tip image="tips/grow.png"/><comic><p chunkedfilename="a.b/c"/></comic>)"));
    EXPECT_EQ(fine.getTipImage(), "tips/grow.png");
    EXPECT_EQ(fine.getStartComicPages(), (Pages{"a.b/c"}));
    EXPECT_FALSE(log.contains("outside"));
}

// Only layers inside the tilelayers element count: the bare tilelayer beside it would make three.
TEST_F(LevelTest, TheTileLayersElementGoesToTheTileLayers)
{
    const std::string layer = R"(<tilelayer tileswide="2" tileshigh="1" tilewidth="64" tileheight="64">)"
                              R"(<tile name="null"/><tile name="null"/></tilelayer>)";
    load(levelText("", "<tilelayers>" + layer + layer + "</tilelayers><tilelayer/>"));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(tileLayers->getLayerCount(), 2);

    // The fixture makes new TileLayers for every load, so the 0 shows that this level added none,
    // not that old layers were cleared.
    load(levelText(""));
    EXPECT_EQ(tileLayers->getLayerCount(), 0);
}

// The search for goo does not descend into elements the level doesn't know: the nested area 9
// would otherwise replace 300. Such elements are passed over without a log line.
TEST_F(LevelTest, OtherElementsAreSkipped)
{
    LogCapture log;
    const Level& read =
        load(levelText("", R"(<music/><goo area="300"/><!-- note --><unknown><goo area="9"/></unknown>)"));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(read.getGooArea(), 300.0);
    EXPECT_FALSE(log.contains("music"));
    EXPECT_FALSE(log.contains("unknown"));
}

// A level's size, rules, times and name, and the files that give none of them.
#include "tests/gameplay/play/level_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// However the reading fails, the level looks the same: every value at its default and even the
// file name empty. That last point sets these files apart from one that parses but is refused,
// which keeps its name.
TEST_F(LevelTest, AFileThatCannotBeReadGivesAnEmptyLevelWithoutAName)
{
    writeText(testFolder() + "empty.xml", "");
    // The width and height stand complete before the cut, yet the width checked below is 0:
    // nothing is taken from a file that breaks off part way.
    writeText(testFolder() + "cut.xml", R"(<level width="1000" height="600"><emitter type="spot")");
    writeText(testFolder() + "binary.xml", "\x01\x80\xff");
    const char* files[] = {"missing.xml", "empty.xml", "cut.xml", "binary.xml", ""};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        LogCapture log;
        const Level& read = loadFile(file);
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(read.isLoaded());
        EXPECT_EQ(read.getFileName(), "");
        EXPECT_EQ(read.getName(), "No Name");
        EXPECT_EQ(read.getWidth(), 0.0);
        EXPECT_EQ(read.getGooX(), 0.0);
        EXPECT_EQ(read.getGooArea(), Level::kDefaultGooArea);
        EXPECT_EQ(read.getGooShadowX(), Level::kDefaultGooShadow);
        EXPECT_EQ(read.getGooShadowY(), Level::kDefaultGooShadow);
        EXPECT_EQ(read.getGrowthRate(), Level::kDefaultGrowthRate);
        EXPECT_EQ(read.getUnitMultiplier(), Level::kDefaultUnitMultiplier);
        EXPECT_EQ(read.getSmallestEmittedArea(), 0.0);
        EXPECT_FALSE(read.hasTip());
        EXPECT_FALSE(read.hasComic());
        EXPECT_FALSE(read.hasTimeLimit());
        EXPECT_TRUE(emitters.empty());
        EXPECT_TRUE(log.contains("cannot be read; the level is empty")) << file;
    }
}

// The declaration and the comment parse without error, so this is not an unreadable file; it only
// lacks an element to read, and the load still returns false.
TEST_F(LevelTest, AFileWithoutARootKeepsItsNameAndReadsNothing)
{
    LogCapture log;
    const Level& read = load("<?xml version=\"1.0\"?><!-- no level here -->");
    EXPECT_FALSE(loaded);
    EXPECT_EQ(read.getFileName(), kFile);
    EXPECT_EQ(read.getName(), "No Name");
    EXPECT_TRUE(log.contains("holds no element"));
}

// Both sides must be finite numbers above 0, and one bad side spoils the other: 1000 x 0 reports a
// width of 0 too. Text that is no number, such as "abc" or an empty value, is refused in the same
// way.
TEST_F(LevelTest, ALevelWithoutAPositiveSizeIsRefused)
{
    const std::pair<const char*, const char*> sizes[] = {
        {"0", "600"},   {"1000", "0"},   {"-5", "600"}, {"1000", "-5"},  {"abc", "600"},
        {"inf", "600"}, {"1000", "nan"}, {"", ""},      {"-inf", "600"},
    };
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::string(width) + " x " + height);
        LogCapture log;
        // Everything besides the size is valid here, including a time limit, a name, an emitter
        // and a goo. Their absence afterwards can therefore only come from reading having stopped
        // at the size.
        const Level& read = load(std::string("<level width=\"") + width + "\" height=\"" + height +
                                 R"(" timelimit="30" area="lab" levelnum="2">)"
                                 R"(<emitter type="spot" entitydef="blob"/><goo x="5" area="900"/></level>)");
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(read.isLoaded());
        EXPECT_EQ(read.getFileName(), kFile);
        EXPECT_EQ(read.getWidth(), 0.0);
        EXPECT_EQ(read.getHeight(), 0.0);
        EXPECT_EQ(read.getMaxX(), 0.0);
        EXPECT_EQ(read.getTimeLimitCs(), 0) << "nothing after the size is read";
        EXPECT_EQ(read.getName(), "No Name");
        EXPECT_EQ(read.getGooArea(), Level::kDefaultGooArea);
        EXPECT_TRUE(emitters.empty());
        EXPECT_EQ(entityList->getLevelCount(), 0) << "no grid";
        EXPECT_TRUE(log.contains("the level is refused"));
    }
    // Also without the attributes at all.
    load("<level/>");
    EXPECT_FALSE(loaded);
}

// The root element's own name is not checked, so "anyroot" loads. Half of 1000.5 lies on each side
// of the origin, which gives -500.25 to 500.25 without rounding to whole units.
TEST_F(LevelTest, TheLevelRectangleIsCentredOnTheOrigin)
{
    const Level& read = load(R"(<anyroot width="1000.5" height="600"><goo/><emitter type="spot"/></anyroot>)");
    EXPECT_TRUE(loaded);
    EXPECT_EQ(read.getFileName(), kFile);
    EXPECT_EQ(read.getWidth(), 1000.5);
    EXPECT_EQ(read.getMinX(), -500.25);
    EXPECT_EQ(read.getMaxX(), 500.25);
    EXPECT_EQ(read.getMinY(), -300.0);
    EXPECT_EQ(read.getMaxY(), 300.0);
    // An accepted size sets up the entity list's grid during the load; a refused one leaves this
    // count at 0.
    EXPECT_GT(entityList->getLevelCount(), 0);
}

// With gold alone, silver is 1.1, bronze 1.3 and the limit 1.5 times gold, each rounded to whole
// seconds: 40 gives 44, 52 and 60. The derived limit then replaces the file's own, so 100 is not
// used. Once silver or bronze is given nothing is derived: the missing medal stays 0 and the limit
// is the file's, or 0.
TEST_F(LevelTest, OnlyAGoldTimeGivesTheOtherMedalsAndTheTimeLimit)
{
    struct Times {
        const char* attributes;
        GameMode mode;
        // In hundredths of a second, whereas the attributes are in seconds: 40 is expected as
        // 4000. A 0 means the level has no such time.
        int gold, silver, bronze, limit;
    };
    const Times cases[] = {
        {R"(goldtime="40" timelimit="100")", GameMode::Casual, 4000, 4400, 5200, 6000},
        {R"(goldtime="40" silvertime="45" timelimit="100")", GameMode::Casual, 4000, 4500, 0, 10000},
        {R"(goldtime="40" bronzetime="50")", GameMode::Casual, 4000, 0, 5000, 0},
        // 7.7, 9.1 and 10.5 rounded half up.
        {R"(goldtime="7")", GameMode::Casual, 700, 800, 900, 1100},
        {R"(goldtime="40" goldtimeta="20")", GameMode::Timed, 2000, 2200, 2600, 3000},
        {R"(timelimit="90")", GameMode::Casual, 0, 0, 0, 9000},
        {"", GameMode::Casual, 0, 0, 0, 0},
    };
    for (const Times& c : cases) {
        SCOPED_TRACE(c.attributes);
        const Level& read = load(levelText(c.attributes), c.mode);
        EXPECT_EQ(read.getGoldCs(), c.gold);
        EXPECT_EQ(read.getSilverCs(), c.silver);
        EXPECT_EQ(read.getBronzeCs(), c.bronze);
        EXPECT_EQ(read.getTimeLimitCs(), c.limit);
        EXPECT_EQ(read.hasTimeLimit(), c.limit > 0);
    }
}

// A goal exists only if the root gives it, and a negative victory size or number of specials
// counts as not given.
TEST_F(LevelTest, TheGoalsAreThoseTheRootGives)
{
    const Level& none = load(levelText(R"(growthrate="0.25" redcatonly="true" smallerentitycheck="false")"));
    EXPECT_FALSE(none.hasVictorySize());
    EXPECT_FALSE(none.hasSpecials());
    EXPECT_FALSE(none.isVictoryEatEverything());
    EXPECT_EQ(none.getGrowthRate(), 0.25);
    EXPECT_TRUE(none.isRedCatOnly());
    EXPECT_FALSE(none.isSmallerEntityCheck());

    const Level& all = load(levelText(R"(victorysize="5000" numspecialentities="3" victoryeateverything="true")"));
    EXPECT_TRUE(all.hasVictorySize());
    EXPECT_EQ(all.getVictorySize(), 5000.0);
    EXPECT_TRUE(all.hasSpecials());
    EXPECT_EQ(all.getNumSpecialEntities(), 3);
    EXPECT_TRUE(all.isVictoryEatEverything());

    // Each load destroys the level before it, so `none` and `all` are no longer valid after this
    // line.
    const Level& negative = load(levelText(R"(victorysize="-1" numspecialentities="-2")"));
    EXPECT_FALSE(negative.hasVictorySize());
    EXPECT_FALSE(negative.hasSpecials());
}

// The name is the text under "levelname" plus the area, with the level number put in place of %1%:
// "levelnamelab" and 3 give "Laboratory 3". The fixture's table has no text for "sky" or for an
// empty area, so those read "#####".
TEST_F(LevelTest, TheNameComesFromTheAreaAndTheNumber)
{
    EXPECT_EQ(load(levelText(R"(area="lab" levelnum="3")")).getName(), "Laboratory 3");
    EXPECT_EQ(load(levelText(R"(area="lab" areata="sky" levelnum="3")"), GameMode::Timed).getArea(), "sky");
    // Read through the fixture's pointer, which still holds the timed level loaded on the line
    // above.
    EXPECT_EQ(level->getName(), "#####");
    EXPECT_EQ(level->getLevelNum(), 3);
    EXPECT_EQ(load(levelText("")).getName(), "#####");
}

// Out-of-range times are clamped to 0 or 1000000 seconds, while a growth rate below 0 falls back
// to 0.1 and a unit multiplier of 0 or less to 1.
TEST_F(LevelTest, AbsurdNumbersAreTakenIntoRangeBeforeUse)
{
    struct Absurd {
        const char* attributes;
        std::function<void(const Level&)> check;
        const char* logged;
    };
    const Absurd cases[] = {
        {R"(timelimit="-5")", [](const Level& l) { EXPECT_FALSE(l.hasTimeLimit()); }, "timelimit -5"},
        {R"(timelimit="2000000")", [](const Level& l) { EXPECT_EQ(l.getTimeLimitCs(), 100000000); },
         "timelimit 2000000"},
        {R"(goldtime="2147483647")",
         [](const Level& l) {
             // Gold is clamped first and the rest derived from the result, so they may pass the
             // clamp: 1.5 times 100000000 is 150000000. That still fits an int; deriving from the
             // raw 2147483647 would not.
             EXPECT_EQ(l.getGoldCs(), 100000000);
             EXPECT_EQ(l.getSilverCs(), 110000000);
             EXPECT_EQ(l.getBronzeCs(), 130000000);
             EXPECT_EQ(l.getTimeLimitCs(), 150000000);
         },
         "goldtime 2147483647"},
        {R"(goldtime="-40")", [](const Level& l) { EXPECT_EQ(l.getSilverCs(), 0); }, "goldtime -40"},
        {R"(silvertime="-1" bronzetime="9999999")", [](const Level& l) { EXPECT_EQ(l.getBronzeCs(), 100000000); },
         "silvertime -1"},
        {R"(growthrate="-0.5")", [](const Level& l) { EXPECT_EQ(l.getGrowthRate(), 0.1); }, "growthrate -0.5"},
        {R"(unitmultiplier="0")", [](const Level& l) { EXPECT_EQ(l.getUnitMultiplier(), 1.0); }, "unitmultiplier 0"},
        {R"(unitmultiplier="-3")", [](const Level& l) { EXPECT_EQ(l.getUnitMultiplier(), 1.0); }, "unitmultiplier -3"},
        {R"(growthrate="1e999")", [](const Level& l) { EXPECT_EQ(l.getGrowthRate(), 0.1); }, "growthrate"},
    };
    for (const Absurd& c : cases) {
        SCOPED_TRACE(c.attributes);
        LogCapture log;
        const Level& read = load(levelText(c.attributes, "<goo/>"));
        EXPECT_TRUE(loaded);
        c.check(read);
        // Exactly one message per bad value. The row with two bad times counts only the one for
        // silver.
        EXPECT_EQ(log.count(c.logged), 1);
    }
    // The edge values themselves are fine.
    LogCapture log;
    // Zero growth is allowed although a negative rate is not, and the longest time limit is
    // included in the range, so none of these values is replaced.
    const Level& edge = load(levelText(R"(growthrate="0" timelimit="1000000" unitmultiplier="0.001")", "<goo/>"));
    EXPECT_EQ(edge.getGrowthRate(), 0.0);
    EXPECT_EQ(edge.getTimeLimitCs(), 100000000);
    EXPECT_EQ(edge.getUnitMultiplier(), 0.001);
    EXPECT_FALSE(log.contains("used"));
}

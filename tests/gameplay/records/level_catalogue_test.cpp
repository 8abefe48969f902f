// The level names, the medal rule and "medaltimes.xml".
#include "gameplay/records/level_catalogue.h"

#include "framework/data/paths.h"
#include "gameplay/records/level_table.h"
#include "tests/gameplay/records/records_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks the names, medals and times that the LevelCatalogue singleton gives. Tests of the reading
// and of the medal rule write their own medal file through startWith and ask the fresh catalogue
// about it; the others take the catalogue as the base fixture leaves it. Times are whole seconds
// in the file and centiseconds in memory, so most of the numbers here differ by a factor of 100.
class LevelCatalogueTest : public RecordsTest {
protected:
    std::string medalFile() const { return testFolder() + "medaltimes.xml"; }

    LevelCatalogue* startWith(const std::string& text)
    {
        writeText(medalFile(), text);
        // The path is set and the old catalogue dropped before instance() makes a new one, which
        // then reads this text. Pointers from an earlier catalogue must not be used after this.
        LevelCatalogue::setMedalFile(medalFile());
        LevelCatalogue::destroy();
        return LevelCatalogue::instance();
    }
};

TEST_F(LevelCatalogueTest, EveryLevelHasItsShownName)
{
    const LevelCatalogue* catalogue = LevelCatalogue::instance();
    // The shown number need not be the file's: space11 begins a new world as Cosmos 1, and end.xml
    // closes it as number 10. Endurance levels and unknown files get the question marks.
    const std::pair<const char*, const char*> names[] = {
        {"soil.xml", "Laboratory 1"},     {"amoeba.xml", "Laboratory 4"}, {"bugs5.xml", "Outside 5"},
        {"table7.xml", "Picnic Table 7"}, {"fish1.xml", "Ocean 1"},       {"grass6.xml", "Park 6"},
        {"city8.xml", "City 8"},          {"sky1.xml", "Sky 1"},          {"space10.xml", "Orbit 10"},
        {"space11.xml", "Cosmos 1"},      {"space19.xml", "Cosmos 9"},    {"end.xml", "Cosmos 10"},
        {"amoebaendurance.xml", "???"},   {"space20.xml", "???"},         {"", "???"},
    };
    for (const auto& [file, name] : names)
        EXPECT_EQ(catalogue->getDisplayName(file), name) << file;
    // A set, so that a file listed twice would bring the size below 60.
    std::set<std::string> files;
    for (const LevelEntry& level : mainLevels())
        files.insert(level.file);
    EXPECT_EQ(files.size(), 60u);
}

TEST_F(LevelCatalogueTest, ATieEarnsTheBetterMedal)
{
    const LevelCatalogue* catalogue =
        startWith("<medaltimes><level name=\"a.xml\" goldtime=\"30\" silvertime=\"45\" bronzetime=\"60\"/>"
                  "<level name=\"b.xml\" goldtime=\"30\"/></medaltimes>");
    // Gold ends at 30 s, which is 3000: that time still earns it, and 3001 falls to silver.
    const std::pair<int, Medal> medals[] = {
        {3000, Medal::Gold},   {3001, Medal::Silver}, {4500, Medal::Silver},
        {6000, Medal::Bronze}, {6001, Medal::None},   {1, Medal::Gold},
    };
    for (const auto& [time, medal] : medals)
        EXPECT_EQ(catalogue->medalFor("a.xml", time), medal) << time;
    // Without silver and bronze times only gold is to be had.
    EXPECT_EQ(catalogue->medalFor("b.xml", 3000), Medal::Gold);
    // 3100 misses gold, and a silver or bronze time that was not given can't be met.
    EXPECT_EQ(catalogue->medalFor("b.xml", 3100), Medal::None);
    // A level without times.
    EXPECT_EQ(catalogue->findTimes("c.xml"), nullptr);
    EXPECT_EQ(catalogue->medalFor("c.xml", 1), Medal::None);
}

TEST_F(LevelCatalogueTest, TimesAreReadInSecondsAndKeptInCentiseconds)
{
    LevelCatalogue* catalogue = startWith(
        "<medaltimes><level name=\"a.xml\" timelimit=\"90\" goldtime=\"60\" silvertime=\"66\" bronzetime=\"78\"/>"
        "<level name=\"a.xml\" goldtime=\"10\"/>"
        "<level timelimit=\"5\"/>"
        "<level name=\"big.xml\" timelimit=\"2147483647\" goldtime=\"-5\" silvertime=\"x\" bronzetime=\"1e3\"/>"
        "</medaltimes>");
    const MedalTimes* a = catalogue->findTimes("a.xml");
    ASSERT_NE(a, nullptr);
    // The second a.xml element gives 10 s, so 1000. It replaces the whole entry: the first one's
    // limit of 90 s is gone too, not merged in.
    EXPECT_EQ(a->goldtime, 1000) << "a later element replaces an earlier one";
    EXPECT_EQ(a->timelimit, 0);
    ASSERT_NE(catalogue->findTimes(""), nullptr);
    EXPECT_EQ(catalogue->findTimes("")->timelimit, 500);
    const MedalTimes* big = catalogue->findTimes("big.xml");
    ASSERT_NE(big, nullptr);
    // 2147483647 s times 100 would not fit an int, so the limit is capped. Negative and unreadable
    // times become 0, and "1e3" is read up to the e, as 1 s.
    EXPECT_EQ(big->timelimit, LevelCatalogue::maxMedalTimeCs);
    EXPECT_EQ(big->goldtime, 0);
    EXPECT_EQ(big->silvertime, 0);
    EXPECT_EQ(big->bronzetime, 100);
    // The longest medal time is still shorter than no time at all.
    EXPECT_EQ(catalogue->medalFor("big.xml", records::noTimeCs), Medal::None);
}

TEST_F(LevelCatalogueTest, SavedTimesAreWholeSecondsInNameOrder)
{
    LevelCatalogue* catalogue = startWith("<medaltimes/>");
    // Saving drops the part of a second: 4599 becomes 45 and 99 becomes 0. A negative time is
    // written as 0 and a huge one capped.
    catalogue->setTimes("soil.xml", 9000, 4599, 5000, 6099);
    catalogue->setTimes("amoeba.xml", 100, 99, 101, 199);
    catalogue->setTimes("huge.xml", 2147483647, -1, 0, 0);
    ASSERT_TRUE(catalogue->saveMedalTimes());
    EXPECT_EQ(readText(medalFile()),
              "<medaltimes>\n"
              "    <level name=\"amoeba.xml\" timelimit=\"1\" goldtime=\"0\" silvertime=\"1\" bronzetime=\"1\" />\n"
              "    <level name=\"huge.xml\" timelimit=\"999999\" goldtime=\"0\" silvertime=\"0\" bronzetime=\"0\" />\n"
              "    <level name=\"soil.xml\" timelimit=\"90\" goldtime=\"45\" silvertime=\"50\" bronzetime=\"60\" />\n"
              "</medaltimes>\n");
    EXPECT_EQ(catalogue->findTimes("soil.xml")->goldtime, 4599) << "memory keeps the new times as given";
}

TEST_F(LevelCatalogueTest, ABadMedalFileGivesNoTimesAndStaysWhereItIs)
{
    // In turn an empty file, one cut off in the middle, one with another root element, and one
    // that is no XML.
    const std::string files[] = {"", "<medaltimes><level name=\"a.xml\" goldtime=\"3", "<levels/>", "\x01\x80\xff"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        LogCapture log;
        const LevelCatalogue* catalogue = startWith(file);
        EXPECT_EQ(catalogue->findTimes("a.xml"), nullptr);
        EXPECT_TRUE(log.contains("no level has medal times"));
        EXPECT_EQ(readText(medalFile()), file);
        EXPECT_FALSE(isThere(medalFile() + ".corrupt"));
    }
    LogCapture log;
    // startWith would create the file, so the path is set by hand here.
    LevelCatalogue::setMedalFile(testFolder() + "missing.xml");
    LevelCatalogue::destroy();
    EXPECT_EQ(LevelCatalogue::instance()->findTimes("soil.xml"), nullptr);
    EXPECT_TRUE(log.contains("no level has medal times"));
}

TEST_F(LevelCatalogueTest, TheShippedTimesCoverEveryLevelInOrder)
{
    LogCapture log;
    const LevelCatalogue* catalogue = LevelCatalogue::instance();
    EXPECT_FALSE(log.contains("Medal times")) << Paths::instance()->levelsFolder();
    for (const LevelEntry& level : mainLevels()) {
        SCOPED_TRACE(level.file);
        const MedalTimes* times = catalogue->findTimes(level.file);
        ASSERT_NE(times, nullptr);
        // Zero stands for no time, so gold must be above it. The order is strict because a tie
        // earns the better medal: with equal gold and silver times nobody could get silver.
        EXPECT_GT(times->goldtime, 0);
        EXPECT_LT(times->goldtime, times->silvertime);
        EXPECT_LT(times->silvertime, times->bronzetime);
        EXPECT_LT(times->bronzetime, times->timelimit);
    }
}

} // namespace

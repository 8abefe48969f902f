// "eatenentities.xml": what each player's goo has eaten, how a level's tally adds to
// it, how the records follow the player changes and how an older file is taken over.
#include "gameplay/records/eaten_entities.h"

#include "framework/gfx/image_maps.h"
#include "gameplay/records/profile_changes.h"
#include "tests/gameplay/records/eaten_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Counts = std::map<std::string, int>;

// Drives the eaten records through whole runs: write the files, start, change players or add a
// tally, save, start again, and compare counts and file text. A test usually starts from XML built
// by eatenFile, profileText and countText, next to a profiles text such as the two below, which
// decides who is playing and so whose record a tally reaches. Counts are compared as complete
// maps, so a missing or surplus kind fails just like a wrong number. The later tests turn to what
// is read: bad counts, repeated profiles, the older single-player layout and missing kind
// definitions.
const char* const annPlaying = "<profiles active=\"Ann\"><profile name=\"Ann\"/></profiles>";
const char* const annAndBo = "<profiles active=\"Ann\"><profile name=\"Ann\"/><profile name=\"Bo\"/></profiles>";

// Boils records down to plain name and count maps, leaving pictures and definitions aside, so that
// one comparison covers a whole record.
class EatenEntitiesTest : public EatenRecordsTest {
protected:
    static Counts countsOf(const ProfileEaten& record)
    {
        Counts counts;
        for (const auto& [kind, entry] : record.entries)
            counts[kind] = entry.count;
        return counts;
    }

    // A player without a record gives an empty map, which differs from edible(0, 0, 0, 0), so a
    // missing record cannot pass for a new one.
    Counts countsOf(const std::string& name) const
    {
        const ProfileEaten* record = recordOf(name);
        return record ? countsOf(*record) : Counts();
    }

    // The arguments follow the alphabetical order of the kinds, which is also the order in the
    // saved file. Rock is left out because the goo does not eat it.
    static Counts edible(int amoeba, int cat, int greygoo, int zebra)
    {
        return {{"amoeba", amoeba}, {"cat", cat}, {"greygoo", greygoo}, {"zebra", zebra}};
    }

    static std::string eatenFile(const std::string& body) { return "<eatenentities>" + body + "</eatenentities>"; }

    static bool contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(EatenEntitiesTest, ANewRecordHoldsEveryKindTheGooEatsAtNought)
{
    EatenEntities* records = startEatenWith("", annPlaying);
    ASSERT_NE(records->getCurrent(), nullptr);
    EXPECT_EQ(records->getCurrent()->name, "Ann");
    EXPECT_EQ(countsOf("Ann"), edible(0, 0, 0, 0)) << "no rock: the goo only bounces off it";
    EXPECT_EQ(records->getTotalEaten(), 0);

    // Each entry shows its kind: the still picture, else the animation's first frame.
    ImageMap* things = ImageMaps::findMap("things");
    // Three cases are covered: amoeba and cat find their cells in the map "things", while zebra
    // has no image map and keeps cell 0, so code that draws an entry must allow for a null map.
    const ProfileEaten& ann = *records->getCurrent();
    EXPECT_EQ(ann.find("amoeba")->picture.imageMap, things);
    EXPECT_EQ(ann.find("amoeba")->picture.cell, 1);
    EXPECT_EQ(ann.find("cat")->picture.imageMap, things);
    EXPECT_EQ(ann.find("cat")->picture.cell, 2);
    EXPECT_FALSE(ann.find("cat")->picture.flipX);
    EXPECT_EQ(ann.find("zebra")->picture.imageMap, nullptr);
    EXPECT_EQ(ann.find("zebra")->picture.cell, 0);
    EXPECT_EQ(ann.find("amoeba")->def, def("amoeba"));
}

TEST_F(EatenEntitiesTest, ALevelsTallyAddsToTheCurrentPlayerAndToTheStore)
{
    EatenEntities* records = startEatenWith(
        eatenFile(profileText("Ann", countText("cat", "10")) + profileText("Bo", countText("cat", "1"))), annAndBo);
    // One tally, the record Ann should have after it, and the totals the store should be told. The
    // counts in ann build up from case to case, whereas eaten and cats cover a single tally.
    struct Case {
        std::vector<std::pair<std::string, int>> tally;
        Counts ann;
        int eaten;
        int cats;
    };
    // Ann starts with 10 cats, so the first tally gives 10 + 3 = 13 cats and 5 amoebas, and the
    // store hears of 8 eaten, 3 of them cats. The order of the cases must stay, as each builds on
    // the one before.
    const Case cases[] = {
        {{{"cat", 3}, {"amoeba", 5}}, edible(5, 13, 0, 0), 8, 3},
        {{}, edible(5, 13, 0, 0), 0, 0},
        // A kind the record has no entry for counts for the store only.
        {{{"rock", 2}, {"zebra", 1}}, edible(5, 13, 0, 1), 3, 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that the size check proves one report per tally, even for the
        // empty tally, which reports zeros.
        counted.clear();
        records->addTally(tallyOf(c.tally));
        EXPECT_EQ(countsOf("Ann"), c.ann);
        ASSERT_EQ(counted.size(), 1u);
        EXPECT_EQ(counted[0].eaten, c.eaten);
        EXPECT_EQ(counted[0].cats, c.cats);
    }
    // 5 amoebas, 13 cats and 1 zebra make 19. The 2 rocks reached the store but are in no record,
    // so they are missing here and after the reload.
    EXPECT_EQ(records->getTotalEaten(), 19);
    EXPECT_EQ(countsOf("Bo"), edible(0, 1, 0, 0)) << "only the current player's record grows";
    EXPECT_TRUE(records->save()) << "a tally of a kind without an entry does not stop the save";
    EXPECT_EQ(startEaten()->getTotalEaten(), 19);
}

TEST_F(EatenEntitiesTest, ACountNeverPassesTheLargestCountKept)
{
    // The local pointer does not hide the namespace of the same name: before "::" the compiler
    // looks just for namespaces, types and templates.
    EatenEntities* records =
        startEatenWith(eatenFile(profileText("Ann", countText("cat", std::to_string(records::maxCount - 1)) +
                                                        countText("amoeba", std::to_string(records::maxCount)) +
                                                        countText("zebra", std::to_string(records::maxCount)))),
                       annPlaying);
    // Cat stands one below the limit and gets 5, amoeba stands at the limit and gets 1; both must
    // end on the limit and not beyond it. Zebra is left alone, so three full counts go into the
    // total.
    records->addTally(tallyOf({{"cat", 5}, {"amoeba", 1}}));
    EXPECT_EQ(countOf("Ann", "cat"), records::maxCount);
    EXPECT_EQ(countOf("Ann", "amoeba"), records::maxCount);
    // The limit is converted before it is multiplied, so the expected sum is worked out in
    // records::Total like the one it is compared with.
    EXPECT_EQ(records->getTotalEaten(), 3 * records::Total(records::maxCount)) << "the total does not overflow";
}

TEST_F(EatenEntitiesTest, TheRecordsFollowThePlayerChanges)
{
    EatenEntities* records = startEatenWith(
        eatenFile(profileText("Ann", countText("cat", "4")) + profileText("Bo", countText("cat", "7"))), annAndBo);
    EXPECT_EQ(records->getWorkingCopy().name, "Ann");
    EXPECT_EQ(records->getWorkingCopy().find("cat")->count, 4);
    // Kept through all the player changes below. The working copy must update its entries in
    // place, because replacing them would leave this pointer, and a gallery holding one like it,
    // pointing at nothing.
    const EatenEntry* galleryCat = records->getWorkingCopy().find("cat");

    choosePlayer("Bo");
    EXPECT_EQ(records->getCurrent()->name, "Bo");
    EXPECT_EQ(records->getWorkingCopy().name, "Bo");
    EXPECT_EQ(galleryCat->count, 7) << "the gallery's entries stay in place and take the new counts";

    ASSERT_TRUE(createPlayer("Cy"));
    EXPECT_EQ(recordNames(), (Names{"Ann", "Bo", "Cy"}));
    EXPECT_EQ(countsOf("Cy"), edible(0, 0, 0, 0));
    choosePlayer("Cy");
    records->addTally(tallyOf({{"zebra", 2}}));
    EXPECT_EQ(countOf("Cy", "zebra"), 2);

    // A rename onto a name with counts joins them; the selection follows its record.
    renamePlayer("Ann", "Bo");
    EXPECT_EQ(recordNames(), (Names{"Bo", "Cy"}));
    // Joining Ann's 4 cats with Bo's 7 keeps the larger count; adding them would give 11.
    EXPECT_EQ(countOf("Bo", "cat"), 7);
    EXPECT_EQ(records->getCurrent()->name, "Cy");
    renamePlayer("Cy", "Dee");
    EXPECT_EQ(records->getCurrent()->name, "Dee");
    EXPECT_EQ(records->getWorkingCopy().name, "Dee");
    EXPECT_EQ(countOf("Dee", "zebra"), 2);

    // Deleting leaves no record current: the next tally goes to no one.
    deletePlayer("Dee");
    // The current record must become null here, as the record it pointed to is gone. The total is
    // then 0 and the tally below changes no one's count.
    EXPECT_EQ(records->getCurrent(), nullptr);
    EXPECT_EQ(records->getTotalEaten(), 0);
    records->addTally(tallyOf({{"cat", 1}}));
    EXPECT_EQ(countOf("Bo", "cat"), 7);
    // With no current record the refresh has to empty the working copy without removing its
    // entries: galleryCat is read again two lines down.
    records->refreshWorkingCopy();
    EXPECT_EQ(records->getWorkingCopy().name, "");
    EXPECT_EQ(galleryCat->count, 0) << "the deleted player's counts are not shown";
    EXPECT_EQ(recordNames(), (Names{"Bo"}));

    savePlayers();
    // Bo, the one player left, is active in the new run although no call here chose that name.
    // Dee's record did not come back from the disk, so its count reads -1.
    EatenEntities* next = startEaten();
    EXPECT_EQ(profiles()->getActive(), "Bo");
    EXPECT_EQ(next->getTotalEaten(), 7);
    EXPECT_EQ(countOf("Dee", "zebra"), -1);
    // No one playing: the counts go into a record that is never written.
    deletePlayer("Bo");
    choosePlayer("");
    next->addTally(tallyOf({{"cat", 1}}));
    EXPECT_EQ(countOf("", "cat"), 1);
    next->addProfile("");
    ASSERT_TRUE(next->save());
    EXPECT_EQ(readText(userFile("eatenentities.xml")), "<eatenentities />\n");
}

TEST_F(EatenEntitiesTest, APlayerMadeAgainGetsTheCountsTheNameStillHas)
{
    // The eaten file knows Ann while the profiles file does not. Creating the player must find the
    // old record and keep its 4 cats instead of putting a record of zeros in its place.
    EatenEntities* records = startEatenWith(eatenFile(profileText("Ann", countText("cat", "4"))), "<profiles/>");
    ASSERT_TRUE(createPlayer("Ann"));
    EXPECT_EQ(recordNames(), (Names{"Ann", ""}));
    choosePlayer("Ann");
    EXPECT_EQ(records->getTotalEaten(), 4);
    // Clearing drops the current record along with the rest, so getCurrent must be null and not
    // point at a removed record.
    records->clearProfiles();
    EXPECT_TRUE(recordNames().empty());
    EXPECT_EQ(records->getCurrent(), nullptr);
}

TEST_F(EatenEntitiesTest, SavingWritesEveryKindInNameOrderAndReadsBackTheSame)
{
    EatenEntities* records = startEatenWith("", annAndBo);
    // The tally names zebra before cat, and the file still lists the kinds by name. Ann is playing
    // at this point; choosing Bo afterwards must not move the counts or keep either record out of
    // the save.
    records->addTally(tallyOf({{"zebra", 2}, {"cat", 3}}));
    choosePlayer("Bo");
    ASSERT_TRUE(records->save());
    const std::string written = readText(userFile("eatenentities.xml"));
    EXPECT_EQ(written, "<eatenentities>\n"
                       "    <profile name=\"Ann\">\n"
                       "        <eatenentity name=\"amoeba\" num=\"0\" />\n"
                       "        <eatenentity name=\"cat\" num=\"3\" />\n"
                       "        <eatenentity name=\"greygoo\" num=\"0\" />\n"
                       "        <eatenentity name=\"zebra\" num=\"2\" />\n"
                       "    </profile>\n"
                       "    <profile name=\"Bo\">\n"
                       "        <eatenentity name=\"amoeba\" num=\"0\" />\n"
                       "        <eatenentity name=\"cat\" num=\"0\" />\n"
                       "        <eatenentity name=\"greygoo\" num=\"0\" />\n"
                       "        <eatenentity name=\"zebra\" num=\"0\" />\n"
                       "    </profile>\n"
                       "</eatenentities>\n");

    startEaten();
    EXPECT_EQ(countsOf("Ann"), edible(0, 3, 0, 2));
    EXPECT_EQ(countsOf("Bo"), edible(0, 0, 0, 0));
    // Saving what was just read must give the same text byte for byte, so loading and saving
    // without play leaves the file's contents alone.
    ASSERT_TRUE(eaten()->save());
    EXPECT_EQ(readText(userFile("eatenentities.xml")), written);
}

TEST_F(EatenEntitiesTest, EachCountInTheFileIsReadWithinItsRange)
{
    // A null logged means the log is not checked for that case, not that it must be empty.
    struct Case {
        const char* what;
        std::string counts;
        Counts ann;
        const char* logged;
    };
    const std::string max = std::to_string(records::maxCount);
    // Numbers that can be read are brought into range: -5 becomes 0 and 2000000000 becomes the
    // largest count. 99999999999 does not fit a 32-bit int, so it counts as unreadable and gives
    // 0, not the largest count. A kind listed twice is not added up: 9 and then 2 give 9. Entries
    // without a usable name or of a kind the goo does not eat leave the four zeros as they are.
    const Case cases[] = {
        {"plain", countText("cat", "12") + countText("zebra", "3"), edible(0, 12, 0, 3), nullptr},
        {"negative", countText("cat", "-5"), edible(0, 0, 0, 0), "out of range"},
        {"too large", countText("cat", "2000000000"), edible(0, records::maxCount, 0, 0), "out of range"},
        {"past any int", countText("cat", "99999999999"), edible(0, 0, 0, 0), "usable integer"},
        {"no number", countText("cat", "lots"), edible(0, 0, 0, 0), "usable integer"},
        {"no num", "<eatenentity name=\"cat\"/>", edible(0, 0, 0, 0), nullptr},
        {"no name", "<eatenentity num=\"4\"/><eatenentity name=\"\" num=\"4\"/>", edible(0, 0, 0, 0), "without a name"},
        {"unknown kind", countText("unicorn", "4"), edible(0, 0, 0, 0), "\"unicorn\" is no kind the goo eats"},
        {"kind no longer eaten", countText("rock", "4"), edible(0, 0, 0, 0), "\"rock\" is no kind the goo eats"},
        {"a kind twice", countText("cat", "9") + countText("cat", "2"), edible(0, 9, 0, 0), nullptr},
        {"other children", "<note name=\"cat\" num=\"3\"/>" + countText("amoeba", "1"), edible(1, 0, 0, 0), nullptr},
        {"the largest count", countText("cat", max), edible(0, records::maxCount, 0, 0), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        startEatenWith(eatenFile(profileText("Ann", c.counts)), annPlaying);
        EXPECT_EQ(countsOf("Ann"), c.ann);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
    }
}

TEST_F(EatenEntitiesTest, ProfilesAreReadByNameAndARepeatedOneIsJoined)
{
    LogCapture log;
    // Ann comes twice, with 5 cats and 1 zebra, then with 2 cats and 3 amoebas; the larger count
    // of each kind gives 3, 5, 0 and 1. The 50 cats have no name to go to, and <player> is not a
    // profile element, so Cy gets no record.
    startEatenWith(eatenFile(profileText("Ann", countText("cat", "5") + countText("zebra", "1")) + "<profile>" +
                             countText("cat", "50") + "</profile>" + profileText("Bo", "") +
                             profileText("Ann", countText("cat", "2") + countText("amoeba", "3")) +
                             "<player name=\"Cy\">" + countText("cat", "8") + "</player>"),
                   annAndBo);
    EXPECT_EQ(recordNames(), (Names{"Ann", "Bo"}));
    EXPECT_EQ(countsOf("Ann"), edible(3, 5, 0, 1)) << "each kind keeps the larger of the two counts";
    EXPECT_TRUE(log.contains("has two eaten records"));
    EXPECT_TRUE(log.contains("a <profile> without a name is left out"));
}

TEST_F(EatenEntitiesTest, ASinglePlayerFileBecomesPlayerOnesAndBothFilesAreRewritten)
{
    // The older layout has its counts directly under the top element, with no <profile> around
    // them.
    const std::string oldFile = eatenFile(countText("cat", "6") + countText("amoeba", "2"));
    struct Case {
        const char* profilesFile;
        const char* active;
        Names names;
    };
    // The cases differ in who is there beforehand. "Player 1" joins the end of the list if it is
    // new, keeps its place if it exists, and becomes active just when no one else is.
    const Case cases[] = {
        {"", "Player 1", {"Player 1"}},
        // Someone already playing stays the player.
        {annPlaying, "Ann", {"Ann", "Player 1"}},
        {"<profiles><profile name=\"Player 1\"/><profile name=\"Ann\"/></profiles>", "Player 1", {"Player 1", "Ann"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profilesFile);
        // The cases share one folder. Profiles or a backup left by the case before would change
        // who is playing or which text the backup check finds.
        std::filesystem::remove(userFile("profiles.xml"));
        std::filesystem::remove(userFile("eatenentities.xml.bak"));
        EatenEntities* records = startEatenWith(oldFile, c.profilesFile);
        EXPECT_EQ(profiles()->getActive(), c.active);
        EXPECT_EQ(profiles()->getNames(), c.names);
        EXPECT_EQ(countsOf("Player 1"), edible(2, 6, 0, 0));
        EXPECT_EQ(records->getCurrent()->name, c.active);
        // The new layout is on disk without any call to save, so the takeover writes it during the
        // start. Just the opening lines are compared, leaving room for records that follow.
        EXPECT_TRUE(contains(readText(userFile("eatenentities.xml")),
                             "<eatenentities>\n    <profile name=\"Player 1\">\n"
                             "        <eatenentity name=\"amoeba\" num=\"2\" />\n"));
        EXPECT_TRUE(contains(readText(userFile("profiles.xml")), "<profile name=\"Player 1\" />"));
        EXPECT_EQ(readText(userFile("eatenentities.xml.bak")), oldFile) << "the old file is kept as the backup";

        // A second start finds profiles in the file and reads them as they are: still 2 amoebas
        // and 6 cats, neither doubled nor taken over again.
        startEaten();
        EXPECT_EQ(countsOf("Player 1"), edible(2, 6, 0, 0)) << "read back in the new layout";
    }
}

TEST_F(EatenEntitiesTest, AFileWithProfilesIsNeverTakenForASinglePlayerOne)
{
    // The loose 40 cats beside real profiles belong to no one. They are logged and left out, so
    // Ann keeps 3 and no "Player 1" appears.
    const std::string mixed =
        eatenFile(countText("cat", "40") + profileText("Ann", countText("cat", "3")) + profileText("Bo", ""));
    LogCapture log;
    startEatenWith(mixed, annAndBo);
    EXPECT_EQ(recordNames(), (Names{"Ann", "Bo"}));
    EXPECT_EQ(countOf("Ann", "cat"), 3);
    EXPECT_EQ(profiles()->getNames(), (Names{"Ann", "Bo"}));
    EXPECT_TRUE(log.contains("outside any <profile>"));
    EXPECT_EQ(readText(userFile("eatenentities.xml")), mixed) << "nothing was migrated, so nothing is rewritten";
    EXPECT_EQ(readText(userFile("profiles.xml")), annAndBo);
}

TEST_F(EatenEntitiesTest, WithoutDefinitionsNothingOnDiskIsDropped)
{
    const std::string file = eatenFile(profileText("Ann", countText("cat", "4")));
    // Written once, before the loop: the same file has to outlast all three runs with unusable
    // definitions.
    writeText(userFile("eatenentities.xml"), file);
    // No file, or one that does not parse, or one that defines nothing.
    for (const char* definitions : {"", "<entitydefs", "<entitydefs/>"}) {
        SCOPED_TRACE(definitions);
        useDefs(definitions);
        LogCapture log;
        EatenEntities* records = startEatenWith("", annPlaying);
        EXPECT_EQ(records->getTotalEaten(), 0);
        // Without known kinds the records have no entries, and saving them would replace Ann's 4
        // cats with nothing. The save must therefore refuse and leave the file untouched.
        EXPECT_FALSE(records->save());
        EXPECT_TRUE(log.contains("saving would drop every count"));
        EXPECT_EQ(readText(userFile("eatenentities.xml")), file);
    }
    // With the definitions back, the same file gives the 4 cats again, which shows that the runs
    // in between cost nothing.
    useDefs(kindsText);
    startEaten();
    EXPECT_EQ(countOf("Ann", "cat"), 4);
}

} // namespace

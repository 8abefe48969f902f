// A damaged "eatenentities.xml", and a folder that refuses writing: no count that was
// on disk is ever lost, and a damaged file never takes the place of the good backup.
#include "gameplay/records/profile_changes.h"

#include "tests/gameplay/records/eaten_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/read_only_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// Tries the same kinds of harm on the file of eaten counts, where a wrong recovery shows up as a
// wrong number. playTwoRuns leaves Ann with 3 cats and 5 amoebas and Bo, the active player, with 2
// zebras, and keeps the file and its backup as text. damages builds its list from that text, and
// restoreGoodFile puts it back between passes. The later tests add a tally after the recovery, so
// a count tells whether it came from the backup, from memory or from a completed save.
struct Damage {
    std::string what;
    std::string bytes;
};

class DamagedEatenRecords : public EatenRecordsTest {
protected:
    std::string path() const { return userFile("eatenentities.xml"); }

    // Two runs: Ann and Bo, each with counts, saved twice so the backup holds the same.
    void playTwoRuns()
    {
        startEaten();
        createPlayer("Ann");
        createPlayer("Bo");
        choosePlayer("Ann");
        eaten()->addTally(tallyOf({{"cat", 3}, {"amoeba", 5}}));
        choosePlayer("Bo");
        eaten()->addTally(tallyOf({{"zebra", 2}}));
        savePlayers();
        startEaten();
        savePlayers();
        good_ = readText(path());
        goodBackup_ = readText(path() + ".bak");
        // The tests count on the backup being as complete as the file; if the second save had not
        // made it so, recovered counts would prove little.
        ASSERT_EQ(good_, goodBackup_);
    }

    // Resets just the eaten file. The profiles file needs no reset, since no pass changes the
    // players or who is active.
    void restoreGoodFile()
    {
        writeText(path(), good_);
        writeText(path() + ".bak", goodBackup_);
        std::filesystem::remove(path() + ".corrupt");
    }

    // Bo has to be current as well: the tests add tallies without choosing a player first.
    void expectTheCountsOfTheTwoRuns() const
    {
        EXPECT_EQ(countOf("Ann", "cat"), 3);
        EXPECT_EQ(countOf("Ann", "amoeba"), 5);
        EXPECT_EQ(countOf("Bo", "zebra"), 2);
        ASSERT_NE(eaten()->getCurrent(), nullptr);
        EXPECT_EQ(eaten()->getCurrent()->name, "Bo");
    }

    // Each way the file can come to harm; cut-offs fall inside its top element.
    std::vector<Damage> damages() const
    {
        std::vector<Damage> all = {{"emptied", ""}, {"only blanks", "  \n"}};
        // Needs good_ filled by playTwoRuns, as the last cut subtracts from its size. The saved
        // text ends in "</eatenentities>" and a newline, so that cut leaves "</eatenentiti".
        for (std::size_t cut : {std::size_t(1), good_.size() / 3, good_.size() / 2, good_.size() - 4})
            all.push_back({"cut at " + std::to_string(cut), good_.substr(0, cut)});
        std::mt19937 random(20240612);
        std::string noise(96, '\0');
        for (char& byte : noise)
            byte = static_cast<char>(random());
        all.push_back({"random bytes", noise});
        const std::string root = "eatenentities";
        std::string renamed = good_;
        // Only the top element's two tags change: "eatenentity" inside the profiles does not
        // contain the searched name.
        for (std::size_t at = renamed.find(root); at != std::string::npos; at = renamed.find(root, at + 1))
            renamed.replace(at, root.size(), "profiles");
        all.push_back({"another top element", renamed});
        all.push_back({"no element at all", "<!-- eatenentities -->"});
        return all;
    }

    std::string good_;
    std::string goodBackup_;
};

TEST_F(DamagedEatenRecords, ADamagedFileIsSetAsideAndItsBackupCarriesOn)
{
    playTwoRuns();
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.what);
        restoreGoodFile();
        writeText(path(), damage.bytes);

        LogCapture log;
        startEaten();
        EXPECT_TRUE(log.contains("set aside as")) << "a damaged file was read as sound";
        EXPECT_TRUE(log.contains("reading the backup"));
        expectTheCountsOfTheTwoRuns();

        // Bo's 2 zebras from the backup and this 1 make the 3 expected after the next start. A sum
        // of 1 would mean the backup had been lost.
        eaten()->addTally(tallyOf({{"zebra", 1}}));
        savePlayers();
        EXPECT_EQ(readText(path() + ".corrupt"), damage.bytes);
        EXPECT_EQ(readText(path() + ".bak"), goodBackup_) << "the damaged file became the backup";

        startEaten();
        EXPECT_EQ(countOf("Bo", "zebra"), 3);
        EXPECT_EQ(countOf("Ann", "cat"), 3);
    }
}

TEST_F(DamagedEatenRecords, AFileSetAsideByARunThatNeverSavedIsFoundInItsBackup)
{
    playTwoRuns();
    // Moves the good file away and leaves no main file, as a run would that set it aside and ended
    // before saving.
    std::filesystem::rename(path(), path() + ".corrupt");
    LogCapture log;
    startEaten();
    EXPECT_TRUE(log.contains("reading the backup"));
    expectTheCountsOfTheTwoRuns();
}

TEST_F(DamagedEatenRecords, ADamagedFileWithADamagedBackupStartsAfresh)
{
    playTwoRuns();
    writeText(path(), "<");
    writeText(path() + ".bak", "<eatenentities");
    LogCapture log;
    startEaten();
    EXPECT_TRUE(log.contains("no readable backup"));
    EXPECT_EQ(countOf("Bo", "zebra"), 0) << "the active player starts at nought";
    // A count of -1 means there is no record. Ann is still a player, but with both files
    // unreadable just the active player is given a new record.
    EXPECT_EQ(countOf("Ann", "cat"), -1);
    savePlayers();
    EXPECT_EQ(readText(path() + ".corrupt"), "<");
}

TEST_F(DamagedEatenRecords, AFileThatCannotBeSetAsideIsNeverSavedOver)
{
    playTwoRuns();
    const std::string damaged = "<eatenentities><profile name=\"Ann\">";
    writeText(path(), damaged);
    {
        ReadOnlyFolder folder(Paths::instance()->userFolder());
        if (!folder.active())
            GTEST_SKIP() << "this system lets the test write into any folder";
        LogCapture log;
        startEaten();
        EXPECT_TRUE(log.contains("could not be set aside"));
        expectTheCountsOfTheTwoRuns();
        eaten()->addTally(tallyOf({{"zebra", 1}}));
        // Forgets what the start logged, so the next message has to come from the save itself.
        log.clear();
        EXPECT_FALSE(eaten()->save());
        EXPECT_TRUE(log.contains("the counts stay in memory"));
    }
    // Writable again, yet the damaged file still sits where a save would take it for
    // the backup: this run keeps its hands off the file.
    LogCapture log;
    EXPECT_FALSE(eaten()->save());
    EXPECT_TRUE(log.contains("could not be set aside"));
    EXPECT_EQ(readText(path()), damaged);
    EXPECT_EQ(readText(path() + ".bak"), goodBackup_);
    EXPECT_EQ(countOf("Bo", "zebra"), 3) << "the counts are still in memory";

    // The next run sets it aside and carries on from the backup.
    startEaten();
    // Zebras are back to 2: the third was in the memory of the run that could not save. With the
    // damaged file moved away, the save below succeeds.
    expectTheCountsOfTheTwoRuns();
    EXPECT_TRUE(isThere(path() + ".corrupt"));
    EXPECT_TRUE(eaten()->save());
}

TEST_F(DamagedEatenRecords, AFolderThatRefusesWritingKeepsTheCountsInMemory)
{
    playTwoRuns();
    ReadOnlyFolder folder(Paths::instance()->userFolder());
    if (!folder.active())
        GTEST_SKIP() << "this system lets the test write into any folder";
    startEaten();
    eaten()->addTally(tallyOf({{"cat", 4}}));
    // Capturing begins after the start, so both messages must come from the failed save.
    LogCapture log;
    EXPECT_FALSE(eaten()->save());
    EXPECT_TRUE(log.contains("Could not save " + path() + ": creating the temporary file failed ("));
    EXPECT_TRUE(log.contains("the counts stay in memory"));
    // Bo had eaten no cats, so the tally of 4 is the whole count, while the file on disk keeps its
    // old text.
    EXPECT_EQ(countOf("Bo", "cat"), 4);
    EXPECT_EQ(readText(path()), good_);
}

} // namespace

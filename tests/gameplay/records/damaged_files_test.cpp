// Damaged record files and folders that refuse writing: no progress that was on disk
// is ever lost, and a damaged file never takes the place of the good backup.
#include "gameplay/records/profile_changes.h"

#include "tests/gameplay/records/records_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/read_only_folder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Harms saved record files on purpose and starts the records again on top of them, checking that
// the backup is read and the harmed bytes are kept apart. The fixture plays two runs and remembers
// the text of both files and their backups, so playTwoRuns has to come first in a test. damagesOf
// turns one good text into a list of harms, each with a label for failure messages and the bytes
// to write. Where a test also saves, it looks at the files afterwards, because that save is the
// moment a damaged file could become the backup.
struct Damage {
    std::string what;
    std::string bytes;
};

class DamagedRecords : public RecordsTest {
protected:
    // The order matters: good_ and goodBackups_ use the same indexes, 0 for the profiles and 1 for
    // the level progress.
    const std::vector<std::string> files = {"profiles.xml", "levelprogress.xml"};

    // Two runs' worth of records: Ann and Bo, Ann's best time, and both saved twice,
    // so every file has a backup that holds the same records.
    void playTwoRuns()
    {
        start();
        createPlayer("Ann");
        createPlayer("Bo");
        choosePlayer("Ann");
        LevelProgress::instance()->recordResult(GameMode::Timed, "soil.xml", true, 4000);
        savePlayers();
        start();
        savePlayers();
        // Read after the second save, once the backups exist. Call this once per test: a second
        // call would append texts that restoreGoodFiles does not use.
        for (const std::string& file : files) {
            good_.push_back(readText(userFile(file)));
            goodBackups_.push_back(readText(userFile(file) + ".bak"));
        }
    }

    // Undoes the previous pass, so a ".corrupt" copy found later comes from the damage under test
    // and not from an earlier one.
    void restoreGoodFiles()
    {
        for (std::size_t i = 0; i < files.size(); ++i) {
            writeText(userFile(files[i]), good_[i]);
            writeText(userFile(files[i]) + ".bak", goodBackups_[i]);
            std::filesystem::remove(userFile(files[i]) + ".corrupt");
        }
    }

    // Each way a file can come to harm; cut-offs always fall inside its top element.
    static std::vector<Damage> damagesOf(const std::string& text, const std::string& root)
    {
        std::vector<Damage> damages = {{"emptied", ""}};
        // Expects a text longer than four characters, since the last cut subtracts from an
        // unsigned size.
        for (std::size_t cut : {std::size_t(1), text.size() / 4, text.size() / 2, text.size() * 3 / 4, text.size() - 4})
            damages.push_back({"cut at " + std::to_string(cut), text.substr(0, cut)});
        // A fixed seed gives the same bytes on each run, so a failure can be repeated. The three
        // noises are 64, 128 and 192 bytes long.
        std::mt19937 random(20240611);
        for (int i = 0; i < 3; ++i) {
            std::string noise(64 + 64 * i, '\0');
            for (char& byte : noise)
                byte = static_cast<char>(random());
            damages.push_back({"random bytes " + std::to_string(i), noise});
        }
        std::string renamed = text;
        // Replaces opening and closing tags alike, so the text stays well formed and only the name
        // of its top element is wrong. The new name does not contain the old one, so the search
        // moves on and ends.
        for (std::size_t at = renamed.find(root); at != std::string::npos; at = renamed.find(root, at + 1))
            renamed.replace(at, root.size(), "records");
        damages.push_back({"another top element", renamed});
        damages.push_back({"no element at all", "<!-- " + root + " -->"});
        return damages;
    }

    static void expectTheRecordsOfTheTwoRuns()
    {
        EXPECT_EQ(profiles()->getNames(), (std::vector<std::string>{"Ann", "Bo"}));
        EXPECT_EQ(profiles()->getActive(), "Ann");
        const LevelResult* soil = LevelProgress::instance()->findResult(GameMode::Timed, "soil.xml");
        // A failed ASSERT leaves just this helper; it protects the next line from a null result,
        // while the calling test runs on.
        ASSERT_NE(soil, nullptr);
        EXPECT_EQ(soil->timecs, 4000);
    }

    std::vector<std::string> good_;
    std::vector<std::string> goodBackups_;
};

TEST_F(DamagedRecords, ADamagedFileIsSetAsideAndItsBackupCarriesOn)
{
    playTwoRuns();
    const std::string roots[] = {"profiles", "levelprogress"};
    // One file is harmed at a time while the other stays good: eleven damages for each of two
    // files make 22 passes.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = userFile(files[i]);
        for (const Damage& damage : damagesOf(good_[i], roots[i])) {
            SCOPED_TRACE(files[i] + " " + damage.what);
            restoreGoodFiles();
            writeText(path, damage.bytes);

            // A fresh capture for each pass, so messages from an earlier damage cannot satisfy the
            // checks.
            LogCapture log;
            start();
            EXPECT_TRUE(log.contains("set aside as")) << "a damaged file was read as sound";
            EXPECT_TRUE(log.contains("reading the backup"));
            expectTheRecordsOfTheTwoRuns();

            createPlayer("Cy");
            choosePlayer("Cy");
            LevelProgress::instance()->recordResult(GameMode::Timed, "blood.xml", true, 5000);
            savePlayers();
            EXPECT_EQ(readText(path + ".corrupt"), damage.bytes);
            // The backup must still be the text from before this save, without Cy: the set-aside
            // file has no place in the backup chain.
            EXPECT_EQ(readText(path + ".bak"), goodBackups_[i]) << "the damaged file became the backup";

            // No player is chosen before blood.xml is looked up, so this also relies on Cy having
            // been saved as the active player.
            start();
            EXPECT_EQ(profiles()->getNames(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
            EXPECT_EQ(LevelProgress::instance()->findResult(GameMode::Timed, "blood.xml")->timecs, 5000);
            choosePlayer("Ann");
            ASSERT_NE(LevelProgress::instance()->findResult(GameMode::Timed, "soil.xml"), nullptr);
        }
    }
}

TEST_F(DamagedRecords, AFileSetAsideByARunThatNeverSavedIsFoundInItsBackup)
{
    playTwoRuns();
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        restoreGoodFiles();
        std::filesystem::rename(userFile(file), userFile(file) + ".corrupt");
        LogCapture log;
        start();
        EXPECT_TRUE(log.contains("reading the backup"));
        expectTheRecordsOfTheTwoRuns();
    }
}

TEST_F(DamagedRecords, ADamagedFileWithADamagedBackupStartsAfresh)
{
    playTwoRuns();
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        restoreGoodFiles();
        writeText(userFile(file), "<");
        // The same unfinished tag serves for both files, as it cannot be parsed whatever top
        // element is expected. It differs from "<", so the last check can tell which of the two
        // was set aside.
        writeText(userFile(file) + ".bak", "<levelprogress");
        LogCapture log;
        start();
        EXPECT_TRUE(log.contains("no readable backup"));
        savePlayers();
        EXPECT_EQ(readText(userFile(file) + ".corrupt"), "<");
    }
}

TEST_F(DamagedRecords, AFolderThatRefusesWritingKeepsTheRecordsInMemory)
{
    playTwoRuns();
    // A damaged file that cannot even be set aside.
    writeText(userFile("levelprogress.xml"), "<levelprogress><profile name=\"Ann\">");
    {
        ReadOnlyFolder folder(Paths::instance()->userFolder());
        if (!folder.active())
            GTEST_SKIP() << "this system lets the test write into any folder";
        LogCapture log;
        start();
        EXPECT_TRUE(log.contains("could not be set aside"));
        expectTheRecordsOfTheTwoRuns();
        createPlayer("Cy");
        // Drops the messages from start, so the checks below see just what the failed saves log.
        log.clear();
        EXPECT_FALSE(PlayerProfiles::instance()->save());
        EXPECT_TRUE(
            log.contains("Could not save " + userFile("profiles.xml") + ": creating the temporary file failed ("))
            << "each failed save says which file and why";
        EXPECT_TRUE(log.contains("the profiles stay in memory"));
        EXPECT_FALSE(LevelProgress::instance()->save());
        EXPECT_TRUE(profiles()->exists("Cy"));
    }
    // Writable again, yet the damaged file still sits where a save would take it for
    // the backup: this run keeps its hands off the file.
    LogCapture log;
    EXPECT_FALSE(LevelProgress::instance()->save());
    EXPECT_TRUE(log.contains("could not be set aside"));
    EXPECT_EQ(readText(userFile("levelprogress.xml.bak")), goodBackups_[1]);
    // The profiles file was never damaged, so its save works again and carries Cy, until now held
    // in memory, to the disk for the next run.
    EXPECT_TRUE(PlayerProfiles::instance()->save());

    start();
    EXPECT_EQ(profiles()->getNames(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    ASSERT_NE(LevelProgress::instance()->findResult(GameMode::Timed, "soil.xml"), nullptr);
    EXPECT_TRUE(isThere(userFile("levelprogress.xml.corrupt")));
}

} // namespace

/*
 * Checks that a save either replaces the whole file, keeping the previous version as a backup, or
 * leaves both as they were. Tests work in a "saves" folder and compare its complete listing where
 * a stray temporary would matter, so they count on finding it empty at the start. Failures are
 * provoked from outside, by a folder sitting where the temporary should go or by a lowered file
 * size limit, and the captured log shows whether they were reported.
 */
#include "framework/data/atomic_file.h"

#include "tests/framework/data/xml_test_files.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace xmltest;

namespace {

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = homeFolder() + "saves/";
        std::filesystem::create_directories(folder);
        target = folder + "profile.xml";
    }

    std::string folder;
    std::string target;
};

// Lowers the file size limit so writes fail as on a full disk; works for root too.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
    // limit again without special rights.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit
        // returns an error instead, which is what the saving code has to cope with.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the old handler returns, so there is no moment in which a
        // write could raise the signal with its default action in force.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace

TEST_F(AtomicFileTest, FirstSaveLeavesOnlyTheFile)
{
    ASSERT_TRUE(writeFileAtomically(target, "one"));
    EXPECT_EQ(readFile(target), "one");
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"profile.xml"});
}

TEST_F(AtomicFileTest, BackupHoldsThePreviousVersion)
{
    ASSERT_TRUE(writeFileAtomically(target, "one"));
    ASSERT_TRUE(writeFileAtomically(target, "two"));
    EXPECT_EQ(readFile(target), "two");
    EXPECT_EQ(readFile(backupPathFor(target)), "one");

    // There is one backup and no longer history: the third save pushes "two" into it and "one" is
    // gone.
    ASSERT_TRUE(writeFileAtomically(target, "three"));
    EXPECT_EQ(readFile(target), "three");
    EXPECT_EQ(readFile(backupPathFor(target)), "two");
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"profile.xml", "profile.xml.bak"}));
}

TEST_F(AtomicFileTest, BareFileNameSavesInTheWorkingFolder)
{
    // The working folder belongs to the whole process, so it is put back before any ASSERT can
    // leave the test early. The results are gathered in a flag until then.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const bool saved = writeFileAtomically("plain.xml", "text") && writeFileAtomically("plain.xml", "more");
    std::filesystem::current_path(previous);
    ASSERT_TRUE(saved);
    EXPECT_EQ(readFile(folder + "plain.xml"), "more");
    EXPECT_EQ(readFile(folder + "plain.xml.bak"), "text");
}

TEST_F(AtomicFileTest, UnwritablePlacesFailWithALogLine)
{
    writeFile(folder + "afile", "x");
    const std::string cases[] = {
        folder + "missing/profile.xml", // folder does not exist
        folder + "afile/profile.xml",   // "folder" is a file
        "/proc/glomworld-test.xml",     // refused even to root
        folder,                         // no file name at all
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(writeFileAtomically(path, "text"));
        // Exactly one line per failed save: neither silence nor a report from several layers.
        EXPECT_EQ(log.count("Could not save"), 1);
    }
    // The failed saves must not have created the missing folder or left a temporary behind.
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"afile"});
}

// The situations where the disk takes nothing new: the old file and its backup must
// come through untouched and no temporary may be left.
TEST_F(AtomicFileTest, FailedSaveKeepsOldFileAndBackup)
{
    // Two saves are needed to have both a file and a backup with known, different texts.
    ASSERT_TRUE(writeFileAtomically(target, "old backup"));
    ASSERT_TRUE(writeFileAtomically(target, "old file"));

    {
        SCOPED_TRACE("temporary file cannot be made");
        // A folder at the temporary's path keeps a file from being created there, even for root.
        std::filesystem::create_directory(temporaryPathFor(target));
        LogCapture log;
        EXPECT_FALSE(writeFileAtomically(target, "new"));
        EXPECT_TRUE(log.contains("Could not save " + target));
        std::filesystem::remove(temporaryPathFor(target));
        EXPECT_EQ(readFile(target), "old file");
        EXPECT_EQ(readFile(backupPathFor(target)), "old backup");
    }
    {
        SCOPED_TRACE("disk full while writing");
        LogCapture log;
        bool saved = true;
        {
            // The limit holds only inside this block, so the checks and file reads below run under
            // normal conditions. With 16 bytes allowed and 4096 wanted, the failure comes while
            // writing, not when the file is opened.
            FileSizeLimit limit(16);
            saved = writeFileAtomically(target, std::string(4096, 'n'));
        }
        EXPECT_FALSE(saved);
        EXPECT_TRUE(log.contains("writing failed"));
        EXPECT_EQ(readFile(target), "old file");
        EXPECT_EQ(readFile(backupPathFor(target)), "old backup");
    }
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"profile.xml", "profile.xml.bak"}));
}

TEST_F(AtomicFileTest, StaleTemporaryFromAnEarlierRunIsReplaced)
{
    // The old text is longer on purpose: if the file were reused without being emptied, its tail
    // would follow "new".
    writeFile(temporaryPathFor(target), "left over from a crash, much longer than the new text");
    ASSERT_TRUE(writeFileAtomically(target, "new"));
    EXPECT_EQ(readFile(target), "new");
    EXPECT_FALSE(exists(temporaryPathFor(target)));
}

// Saves killed half-way by earlier runs leave temporaries named after their process;
// those of processes that are gone are cleared, a live one's and other files stay.
TEST_F(AtomicFileTest, TemporariesOfEndedRunsAreClearedAtTheNextSave)
{
    // The largest int lies above the process ids Linux hands out, so no running process can have
    // it. The parent process is alive during the test and its id differs from this one's.
    const std::string ended = std::to_string(std::numeric_limits<int>::max());
    const std::string live = std::to_string(::getppid());
    // The first two must go. The other three stay: one belongs to a live process, one ends in no
    // process id and one was made for a different target.
    for (const std::string& name :
         {".profile.xml.tmp-" + ended, ".profile.xml.bak-tmp-" + ended, ".profile.xml.tmp-" + live,
          std::string(".profile.xml.tmp-notapid"), ".other.xml.tmp-" + ended})
        writeFile(folder + name, "left over");
    ASSERT_TRUE(writeFileAtomically(target, "new"));
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"profile.xml", ".profile.xml.tmp-" + live,
                                                      ".profile.xml.tmp-notapid", ".other.xml.tmp-" + ended}));
}

TEST_F(AtomicFileTest, TemporaryFileIsHiddenBesideTheTarget)
{
    const std::string temp = temporaryPathFor(target);
    // Calling rfind with position 0 looks only at the start, so this asks whether the path begins
    // with the folder and the dotted name.
    EXPECT_EQ(temp.rfind(folder + ".profile.xml.", 0), 0u) << temp;
    EXPECT_NE(temp, backupPathFor(target));
}

// A game killed in the middle of saving (power cut, SIGKILL, crash) never leaves a
// record file half written: the file, and its backup, are whole at every moment.
#include "framework/data/xml_document.h"
#include "gameplay/records/profile_changes.h"
#include "tests/gameplay/records/records_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int rounds = 30;
constexpr int longestLifeMicros = 25000;
// Bounds for the whole test, and for a child whose parent is gone.
constexpr auto testBudget = std::chrono::seconds(6);
constexpr auto childBudget = std::chrono::seconds(10);

// Saves both files over and over with something new each time, until killed.
[[noreturn]] void saveUntilKilled()
{
    const auto end = Clock::now() + childBudget;
    for (int i = 0; Clock::now() < end; ++i) {
        LevelProgress::instance()->recordResult(GameMode::Casual, "level" + std::to_string(i) + ".xml", true, 100 + i);
        if (i % 2 == 0)
            createPlayer("Player " + std::to_string(i + 2));
        savePlayers();
    }
    _exit(0);
}

class KilledSave : public RecordsTest {
protected:
    // Parses, and holds what was there before the saving began.
    static void expectWhole(const std::string& path, const std::string& root)
    {
        const XmlDocument document(path);
        ASSERT_TRUE(document.isLoaded()) << path << " is not whole";
        XmlElement top = document.firstChild(root);
        ASSERT_TRUE(top.isValid()) << path;
        XmlElement first = top.nextChild("profile");
        ASSERT_TRUE(first.isValid()) << path;
        std::string name;
        first.getString("name", name);
        EXPECT_EQ(name, "Ann") << path;
    }

    static void expectWholeFiles()
    {
        for (const char* root : {"profiles", "levelprogress"}) {
            const std::string path = userFile(std::string(root) + ".xml");
            expectWhole(path, root);
            if (isThere(path + ".bak"))
                expectWhole(path + ".bak", root);
        }
    }
};

TEST_F(KilledSave, AKillDuringASaveLeavesWholeFiles)
{
    start();
    createPlayer("Ann");
    choosePlayer("Ann");
    LevelProgress::instance()->recordResult(GameMode::Timed, "soil.xml", true, 4000);
    savePlayers();

    std::mt19937 random(7);
    std::uniform_int_distribution<int> lifeMicros(0, longestLifeMicros);
    const auto end = Clock::now() + testBudget;
    for (int round = 0; round < rounds && Clock::now() < end; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveUntilKilled();
        std::this_thread::sleep_for(std::chrono::microseconds(lifeMicros(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped saving before it was killed";
        expectWholeFiles();
        if (HasFailure())
            break;
    }

    // And the next run reads them.
    start();
    ASSERT_NE(LevelProgress::instance()->findResult(GameMode::Timed, "soil.xml"), nullptr);
    EXPECT_EQ(LevelProgress::instance()->findResult(GameMode::Timed, "soil.xml")->timecs, 4000);
}

} // namespace

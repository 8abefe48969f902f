// "levelprogress.xml": each player's results, what a victory records and how an older
// single-player file is taken over.
#include "gameplay/records/level_progress.h"

#include "framework/core/frame_timer.h"
#include "gameplay/records/level_table.h"
#include "gameplay/records/profile_changes.h"
#include "tests/gameplay/records/records_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Runs LevelProgress on small files written for each case and checks its results, its records and
// the files it saves. A test writes "levelprogress.xml" and "profiles.xml" through startWith, and
// start() loads both. The profile marked active then decides whose record findResult and
// recordResult use. Players are created, chosen, renamed and deleted through the functions of
// profile_changes.h, which have to keep the profile list and the progress records in step, so many
// tests look at both.
class LevelProgressTest : public RecordsTest {
protected:
    // Either text may be "" for no file.
    LevelProgress* startWith(const std::string& progress, const std::string& profilesFile)
    {
        // An empty text writes nothing but removes nothing either: a file from an earlier start in
        // the same test stays and is read again.
        if (!progress.empty())
            writeText(userFile("levelprogress.xml"), progress);
        if (!profilesFile.empty())
            writeText(userFile("profiles.xml"), profilesFile);
        return start();
    }

    // Ann is playing, with these results in the timed game.
    LevelProgress* startWithTimed(const std::string& levels)
    {
        // Ann is both the active profile and the owner of the record, so findResult for the timed
        // game looks straight at the given levels.
        return startWith("<levelprogress><profile name=\"Ann\"><timeattack>" + levels +
                             "</timeattack></profile></levelprogress>",
                         "<profiles active=\"Ann\"><profile name=\"Ann\"/></profiles>");
    }

    static Names recordNames()
    {
        Names names;
        for (const ProfileProgress& record : LevelProgress::instance()->getRecords())
            names.push_back(record.name);
        return names;
    }

    // The pointer goes into the live records. Deleting a player moves later records forward, so
    // look the name up again after a change instead of keeping the pointer.
    static const ProfileProgress* recordOf(const std::string& name)
    {
        for (const ProfileProgress& record : LevelProgress::instance()->getRecords()) {
            if (record.name == name)
                return &record;
        }
        return nullptr;
    }

    static bool contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(LevelProgressTest, EachLevelElementGivesOneResult)
{
    constexpr int none = records::noTimeCs;
    constexpr int noneSeconds = records::noTimeSeconds;
    struct Case {
        const char* attributes;
        bool completed;
        int time;
        int timecs;
    };
    // timecs is the exact time and wins over time, whatever their order. The seconds are made from
    // it by rounding up: 6543 gives 66, and 1 gives 1. Without a readable timecs, time counts a
    // hundredfold, so 42 gives 4200. 21474837 s would already overflow an int when multiplied by
    // 100, and 99999999999 does not fit one, so that case falls back to its 3 s.
    const Case cases[] = {
        {"completed=\"true\" time=\"66\" timecs=\"6543\"", true, 66, 6543},
        {"timecs=\"6543\" time=\"1\"", false, 66, 6543},
        {"completed=\"true\" time=\"42\"", true, 42, 4200},
        {"timecs=\"abc\" time=\"7\"", false, 7, 700},
        {"", false, noneSeconds, none},
        {"completed=\"yes\" timecs=\"100\"", false, 1, 100},
        // Times no run can take read as none; the completion stays.
        {"completed=\"true\" timecs=\"0\"", true, noneSeconds, none},
        {"completed=\"true\" timecs=\"-5\"", true, noneSeconds, none},
        {"timecs=\"100000001\"", false, noneSeconds, none},
        {"timecs=\"100000000\"", false, noneSeconds, none},
        {"timecs=\"1\"", false, 1, 1},
        {"time=\"0\"", false, noneSeconds, none},
        {"time=\"1000001\"", false, noneSeconds, none},
        {"time=\"21474837\"", false, noneSeconds, none},
        {"time=\"-2147483648\"", false, noneSeconds, none},
        {"timecs=\"99999999999\" time=\"3\"", false, 3, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        LevelProgress* progress = startWithTimed(std::string("<level name=\"soil.xml\" ") + c.attributes + "/>");
        const LevelResult* result = progress->findResult(GameMode::Timed, "soil.xml");
        // Even an element with nothing but a name makes a result, one that is unfinished and has
        // no time.
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->completed, c.completed);
        EXPECT_EQ(result->time, c.time);
        EXPECT_EQ(result->timecs, c.timecs);
    }
}

TEST_F(LevelProgressTest, ProfilesAndModesAreReadAndDuplicatesJoined)
{
    LogCapture log;
    // Ann has two records and, in the first, two <timeattack> elements. Her blood.xml comes three
    // times: finished in 5000, then 4000 and 3000 without being finished. One profile has no name,
    // and one level has none.
    LevelProgress* progress =
        startWith("<levelprogress pq=\"12.5\">"
                  "<profile name=\"Ann\"><normal><level name=\"soil.xml\" completed=\"true\"/></normal>"
                  "<endurance><level name=\"fishendurance.xml\" completed=\"true\" timecs=\"90000\"/></endurance>"
                  "<timeattack><level name=\"blood.xml\" completed=\"true\" timecs=\"5000\"/>"
                  "<level name=\"blood.xml\" timecs=\"4000\"/><level completed=\"true\"/></timeattack>"
                  "<timeattack><level name=\"sky1.xml\" completed=\"true\"/></timeattack></profile>"
                  "<profile><normal><level name=\"city1.xml\" completed=\"true\"/></normal></profile>"
                  "<profile name=\"Bo\"/>"
                  "<profile name=\"Ann\"><timeattack><level name=\"blood.xml\" timecs=\"3000\"/>"
                  "<level name=\"bugs1.xml\" completed=\"true\" timecs=\"7000\"/></timeattack></profile>"
                  "</levelprogress>",
                  "<profiles active=\"Ann\"><profile name=\"Ann\"/><profile name=\"Bo\"/></profiles>");
    EXPECT_EQ(recordNames(), (Names{"Ann", "Bo"}));
    EXPECT_TRUE(log.contains("has two records"));
    EXPECT_DOUBLE_EQ(progress->getTotalPlayTime(), 12.5);

    bool completed = false;
    int timecs = 0;
    EXPECT_TRUE(progress->getResult(GameMode::Casual, "soil.xml", completed, timecs));
    EXPECT_TRUE(completed);
    // Finished but never timed: the call succeeds and hands out the value for no time, not 0.
    EXPECT_EQ(timecs, records::noTimeCs);
    EXPECT_TRUE(progress->getResult(GameMode::Endurance, "fishendurance.xml", completed, timecs));
    EXPECT_EQ(timecs, 90000);
    // The same level twice, in one record or two, keeps the best of all.
    EXPECT_TRUE(progress->getResult(GameMode::Timed, "blood.xml", completed, timecs));
    // The completion and the time are joined separately: finished comes from the first entry, and
    // 3000 from the one in Ann's second record.
    EXPECT_TRUE(completed);
    EXPECT_EQ(timecs, 3000);
    EXPECT_TRUE(progress->getResult(GameMode::Timed, "bugs1.xml", completed, timecs));
    EXPECT_EQ(timecs, 7000);
    EXPECT_NE(progress->findResult(GameMode::Timed, ""), nullptr) << "a level without a name";
    EXPECT_EQ(progress->findResult(GameMode::Timed, "sky1.xml"), nullptr) << "only the first <timeattack> counts";
    EXPECT_EQ(progress->findResult(GameMode::Casual, "city1.xml"), nullptr) << "a nameless profile is no one's";
    EXPECT_FALSE(progress->getResult(GameMode::Casual, "blood.xml", completed, timecs));
    // Before the failed call these held true and 7000, so getResult must clear both when it finds
    // nothing.
    EXPECT_FALSE(completed);
    EXPECT_EQ(timecs, 0);
    // A value that is no game mode finds nothing, though the level is there in the timed game.
    EXPECT_EQ(progress->findResult(static_cast<GameMode>(3), "blood.xml"), nullptr);
}

TEST_F(LevelProgressTest, ThePlayTimeIsKeptInItsRange)
{
    // Out of range values go to the nearer end. A nan needs care of its own, since it compares
    // false with both ends and would slip through a plain clamp; it reads as 0.
    const std::pair<const char*, double> cases[] = {
        {"<levelprogress pq=\"12.5\"/>", 12.5},
        {"<levelprogress pq=\"-1\"/>", 0.0},
        {"<levelprogress pq=\"1e300\"/>", records::maxPlayTime},
        {"<levelprogress pq=\"nan\"/>", 0.0},
        {"<levelprogress/>", 0.0},
    };
    for (const auto& [file, seconds] : cases)
        EXPECT_DOUBLE_EQ(startWith(file, "")->getTotalPlayTime(), seconds) << file;

    LevelProgress* progress = startWith("<levelprogress pq=\"9999999999.99\"/>", "");
    // addPlayTime takes the length of the frame from the timer. 9999999999.99 and 0.05 add up to
    // 10000000000.04, which is held at the limit.
    FrameTimer::instance()->setDelta(0.05);
    progress->addPlayTime();
    EXPECT_DOUBLE_EQ(progress->getTotalPlayTime(), records::maxPlayTime);
    // The timer is shared, so the frame length set above must not stay for other tests.
    FrameTimer::destroy();
}

TEST_F(LevelProgressTest, AVictoryKeepsTheBestTime)
{
    constexpr int none = records::noTimeCs;
    struct Case {
        const char* stored;
        bool completed;
        int timecs;
        bool wasCompleted;
        int time;
        int bestcs;
    };
    // bestcs is the lower of the stored and the new time, and time is its seconds rounded up. A
    // new 7100 against a stored 6543 leaves 6543 and 66, while a first 6001 gives 61. A time
    // beyond the one for no time is ignored, so the stored 5000 stays.
    const Case cases[] = {
        {"completed=\"true\" timecs=\"7000\"", true, 6543, true, 66, 6543},
        {"completed=\"true\" timecs=\"6543\"", true, 7100, true, 66, 6543},
        {"completed=\"true\" timecs=\"6543\"", true, 6543, true, 66, 6543},
        {nullptr, true, 6000, true, 60, 6000},
        {nullptr, true, 6001, true, 61, 6001},
        {nullptr, true, 1, true, 1, 1},
        // Times no run can take: the level is finished all the same, without a time.
        {nullptr, true, 0, true, records::noTimeSeconds, none},
        {nullptr, true, -100, true, records::noTimeSeconds, none},
        {"timecs=\"5000\"", true, none + 1, true, 50, 5000},
        // Finished once, finished for good.
        {"completed=\"true\" timecs=\"5000\"", false, 4000, true, 40, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        // A null stored stands for no <level> element at all. It has to become an empty string
        // here, since a std::string can't be made from a null pointer.
        LevelProgress* progress =
            startWithTimed(c.stored ? std::string("<level name=\"soil.xml\" ") + c.stored + "/>" : std::string());
        progress->recordResult(GameMode::Timed, "soil.xml", c.completed, c.timecs);
        const LevelResult* result = progress->findResult(GameMode::Timed, "soil.xml");
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->completed, c.wasCompleted);
        EXPECT_EQ(result->time, c.time);
        EXPECT_EQ(result->timecs, c.bestcs);
    }
}

TEST_F(LevelProgressTest, NothingIsRecordedWhileCheatedOrForNoGameMode)
{
    LevelProgress* progress = startWithTimed("<level name=\"soil.xml\" completed=\"true\" timecs=\"5000\"/>");
    bool cheated = true;
    // The callback looks at the variable itself, so setting cheated to false further down lets
    // results through without installing another callback.
    progress->setProgressCanBeSaved([&] { return !cheated; });
    // 100 would beat the stored 5000, so an unchanged time shows that the result was refused.
    progress->recordResult(GameMode::Timed, "soil.xml", true, 100);
    progress->recordResult(GameMode::Casual, "blood.xml", true, 100);
    EXPECT_EQ(progress->findResult(GameMode::Timed, "soil.xml")->timecs, 5000);
    EXPECT_EQ(progress->findResult(GameMode::Casual, "blood.xml"), nullptr) << "no result is even made";

    // With cheating off, the mode is the one reason left to refuse the next result. Looking
    // through all three modes shows that it was not put under another one.
    cheated = false;
    progress->recordResult(static_cast<GameMode>(7), "blood.xml", true, 100);
    for (GameMode mode : {GameMode::Casual, GameMode::Timed, GameMode::Endurance})
        EXPECT_EQ(progress->findResult(mode, "blood.xml"), nullptr);
    // The same level and time in a real mode are recorded, so the refusals above did not come from
    // the level.
    progress->recordResult(GameMode::Casual, "blood.xml", true, 100);
    EXPECT_NE(progress->findResult(GameMode::Casual, "blood.xml"), nullptr);
}

TEST_F(LevelProgressTest, ADeletedPlayerTakesEveryRecordAndLeavesNoneCurrent)
{
    LevelProgress* progress = startWith(
        "<levelprogress><profile name=\"Ann\"/><profile name=\"Bo\"><normal>"
        "<level name=\"soil.xml\" completed=\"true\"/></normal></profile><profile name=\"Cy\"/></levelprogress>",
        "<profiles active=\"Bo\"><profile name=\"Ann\"/><profile name=\"Bo\"/><profile name=\"Cy\"/></profiles>");
    ASSERT_EQ(progress->getCurrent()->name, "Bo");

    // Bo's record moves into Ann's place, and Cy's into Bo's.
    deletePlayer("Ann");
    // Nobody is selected after a deletion, even though the deleted player was not the one playing.
    // A selection kept by its place would now mean Cy, and the next result would go to the wrong
    // player.
    EXPECT_EQ(progress->getCurrent(), nullptr);
    progress->recordResult(GameMode::Timed, "blood.xml", true, 3000);
    EXPECT_EQ(recordNames(), (Names{"Bo", "Cy"}));
    EXPECT_TRUE(recordOf("Bo")->timed.empty()) << "the result went to nobody";
    EXPECT_TRUE(recordOf("Cy")->timed.empty()) << "the result went to nobody";
    // The profile list still has Bo active. The two are separate: results count again after the
    // record is selected anew, which a deletion does not do.
    EXPECT_EQ(profiles()->getActive(), "Bo");

    deletePlayer("Cy");
    deletePlayer("Bo");
    EXPECT_TRUE(recordNames().empty());
    EXPECT_TRUE(profiles()->getNames().empty());
    EXPECT_FALSE(profiles()->hasActive());
    // With no record selected the result is dropped without an error.
    progress->recordResult(GameMode::Casual, "soil.xml", true, 3000);
    EXPECT_EQ(progress->findResult(GameMode::Casual, "soil.xml"), nullptr);

    // No one playing: the results go into a record that is never written.
    progress->selectProfile();
    progress->recordResult(GameMode::Casual, "soil.xml", true, 3000);
    EXPECT_NE(progress->findResult(GameMode::Casual, "soil.xml"), nullptr);
    // A record with an empty name must not reach either file. The saved files below hold no
    // profile at all, though a result was recorded just before.
    progress->addProfile("");
    savePlayers();
    EXPECT_EQ(readText(userFile("levelprogress.xml")), "<levelprogress pq=\"0.000000\" />\n");
    EXPECT_EQ(readText(userFile("profiles.xml")), "<profiles active=\"\" />\n");
}

TEST_F(LevelProgressTest, APlayerMadeAgainGetsTheRecordsTheNameStillHas)
{
    // The profile list lost Ann, her progress did not.
    LevelProgress* progress =
        startWith("<levelprogress><profile name=\"Ann\"><normal><level name=\"soil.xml\" completed=\"true\"/>"
                  "</normal></profile></levelprogress>",
                  "<profiles/>");
    // The profile list decides whether a player can be made, so the first call succeeds although a
    // record named Ann exists, and the second fails.
    ASSERT_TRUE(createPlayer("Ann"));
    EXPECT_FALSE(createPlayer("Ann"));
    // Ann's old record is used again, not doubled. The nameless one is there because nobody was
    // active at the start.
    EXPECT_EQ(recordNames(), (Names{"Ann", ""}));
    choosePlayer("Ann");
    EXPECT_TRUE(progress->findResult(GameMode::Casual, "soil.xml")->completed);
}

TEST_F(LevelProgressTest, ARenameCarriesTheResultsAndTheSelection)
{
    LevelProgress* progress = startWith(
        "<levelprogress><profile name=\"Ann\"><timeattack><level name=\"soil.xml\" timecs=\"5000\"/></timeattack>"
        "</profile><profile name=\"Bo\"><timeattack><level name=\"soil.xml\" completed=\"true\" timecs=\"6000\"/>"
        "<level name=\"blood.xml\" timecs=\"100\"/></timeattack></profile><profile name=\"Cy\"/></levelprogress>",
        "<profiles active=\"Cy\"><profile name=\"Ann\"/><profile name=\"Bo\"/><profile name=\"Cy\"/></profiles>");
    // Bo exists already, so the two players are joined into one. Cy's record moves from the third
    // place to the second while Cy is selected.
    renamePlayer("Ann", "Bo");
    EXPECT_EQ(recordNames(), (Names{"Bo", "Cy"}));
    EXPECT_EQ(profiles()->getNames(), (Names{"Bo", "Cy"}));
    ASSERT_NE(progress->getCurrent(), nullptr);
    EXPECT_EQ(progress->getCurrent()->name, "Cy") << "the selection follows its record, not its place";
    const LevelResult& soil = recordOf("Bo")->timed.at("soil.xml");
    // Bo had finished the level in 6000, and Ann had 5000 without finishing it. The joined result
    // takes the better half of each.
    EXPECT_TRUE(soil.completed);
    EXPECT_EQ(soil.timecs, 5000);

    // Now the player being renamed is the one playing, so both the selected record and the active
    // name have to change.
    renamePlayer("Cy", "Dee");
    EXPECT_EQ(progress->getCurrent()->name, "Dee");
    EXPECT_EQ(profiles()->getActive(), "Dee");
}

TEST_F(LevelProgressTest, SavingWritesEveryModeWithItsLevelsInNameOrder)
{
    LevelProgress* progress = startWith("", "<profiles active=\"Ann\"><profile name=\"Ann\"/></profiles>");
    // The timed levels are recorded out of name order, so that the sorted file below can't come
    // from the order of recording.
    progress->recordResult(GameMode::Timed, "soil.xml", true, 4599);
    progress->recordResult(GameMode::Timed, "bacteria.xml", true, 7000);
    progress->recordResult(GameMode::Timed, "amoeba.xml", true, 6000);
    progress->recordResult(GameMode::Endurance, "fishendurance.xml", true, 123456);
    ASSERT_TRUE(progress->save());
    // A mode without results is still written, as an empty element; the casual game is <normal> in
    // the file. Seconds are rounded up, so 4599 becomes 46 and 123456 becomes 1235.
    EXPECT_EQ(readText(userFile("levelprogress.xml")),
              "<levelprogress pq=\"0.000000\">\n"
              "    <profile name=\"Ann\">\n"
              "        <normal />\n"
              "        <timeattack>\n"
              "            <level name=\"amoeba.xml\" completed=\"true\" time=\"60\" timecs=\"6000\" />\n"
              "            <level name=\"bacteria.xml\" completed=\"true\" time=\"70\" timecs=\"7000\" />\n"
              "            <level name=\"soil.xml\" completed=\"true\" time=\"46\" timecs=\"4599\" />\n"
              "        </timeattack>\n"
              "        <endurance>\n"
              "            <level name=\"fishendurance.xml\" completed=\"true\" time=\"1235\" timecs=\"123456\" />\n"
              "        </endurance>\n"
              "    </profile>\n"
              "</levelprogress>\n");

    // The results are read back from the saved file. The exact 4599 must return, not the 4600 that
    // the rounded seconds would give.
    progress = start();
    EXPECT_EQ(progress->findResult(GameMode::Timed, "soil.xml")->timecs, 4599);
    EXPECT_EQ(progress->findResult(GameMode::Endurance, "fishendurance.xml")->time, 1235);
}

TEST_F(LevelProgressTest, ASinglePlayerFileBecomesPlayerOnesAndBothFilesAreRewritten)
{
    // In the old layout the modes stand directly under the root, with no <profile> around them.
    const std::string oldFile = "<levelprogress pq=\"5\"><normal><level name=\"soil.xml\" completed=\"true\"/>"
                                "</normal><timeattack><level name=\"blood.xml\" completed=\"true\" timecs=\"4000\"/>"
                                "</timeattack></levelprogress>";
    struct Case {
        const char* profilesFile;
        const char* active;
        Names names;
    };
    // Without a profile list, or with an empty one, Player 1 is made and becomes active. Ann stays
    // active if she was, with Player 1 added behind her. A Player 1 who is already listed is used,
    // not listed twice, and becomes active because nobody else was.
    const Case cases[] = {
        {"", "Player 1", {"Player 1"}},
        {"<profiles/>", "Player 1", {"Player 1"}},
        // Someone already playing stays the player.
        {"<profiles active=\"Ann\"><profile name=\"Ann\"/></profiles>", "Ann", {"Ann", "Player 1"}},
        {"<profiles><profile name=\"Player 1\"/><profile name=\"Ann\"/></profiles>", "Player 1", {"Player 1", "Ann"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profilesFile);
        // startWith leaves a file alone when its text is empty, so the list from the case before
        // would otherwise be read in a case that wants none.
        std::filesystem::remove(userFile("profiles.xml"));
        LevelProgress* progress = startWith(oldFile, c.profilesFile);
        EXPECT_EQ(profiles()->getActive(), c.active);
        EXPECT_EQ(profiles()->getNames(), c.names);
        const ProfileProgress* migrated = recordOf("Player 1");
        ASSERT_NE(migrated, nullptr);
        EXPECT_TRUE(migrated->casual.at("soil.xml").completed);
        EXPECT_EQ(migrated->timed.at("blood.xml").timecs, 4000);
        EXPECT_EQ(progress->getCurrent()->name, c.active);
        EXPECT_DOUBLE_EQ(progress->getTotalPlayTime(), 5.0);

        // The test never asks for a save: taking the old file over rewrites both files during the
        // start.
        const std::string written = readText(userFile("levelprogress.xml"));
        // Searching backwards from position 0 can match only at the very beginning, so this checks
        // how the file starts.
        EXPECT_EQ(written.rfind("<levelprogress pq=\"5.000000\">\n    <profile name=\"Player 1\">\n        <normal>\n"
                                "            <level name=\"soil.xml\"",
                                0),
                  0u)
            << written;
        EXPECT_TRUE(contains(readText(userFile("profiles.xml")), "<profile name=\"Player 1\" />"));
        EXPECT_TRUE(contains(readText(userFile("profiles.xml")), std::string("active=\"") + c.active + "\""));
        EXPECT_EQ(readText(userFile("levelprogress.xml.bak")), oldFile) << "the old file is kept as the backup";
    }
}

TEST_F(LevelProgressTest, AFileWithProfilesIsNeverTakenForASinglePlayerOne)
{
    // Results directly under the root would mean the old layout, but the profiles beside them rule
    // that out. Taking them over would add a Player 1 to both lists.
    const std::string mixed = "<levelprogress><normal><level name=\"city1.xml\" completed=\"true\"/></normal>"
                              "<profile name=\"Ann\"><normal><level name=\"soil.xml\" completed=\"true\"/></normal>"
                              "</profile><profile name=\"Bo\"/></levelprogress>";
    const std::string profilesFile = "<profiles active=\"Bo\"><profile name=\"Ann\"/><profile name=\"Bo\"/></profiles>";
    LogCapture log;
    startWith(mixed, profilesFile);
    EXPECT_EQ(recordNames(), (Names{"Ann", "Bo"}));
    ASSERT_NE(recordOf("Ann"), nullptr);
    EXPECT_TRUE(recordOf("Ann")->casual.at("soil.xml").completed);
    EXPECT_EQ(profiles()->getActive(), "Bo");
    EXPECT_EQ(profiles()->getNames(), (Names{"Ann", "Bo"}));
    EXPECT_TRUE(log.contains("outside any <profile>"));
    EXPECT_EQ(readText(userFile("levelprogress.xml")), mixed) << "nothing was migrated, so nothing is rewritten";
    EXPECT_EQ(readText(userFile("profiles.xml")), profilesFile);
}

TEST_F(LevelProgressTest, TheCountersCountTheSixtyLevelsByTheirMedals)
{
    // Every level: gold up to 30 s, silver to 45 s, bronze to 60 s.
    std::string medals = "<medaltimes>";
    // Giving all levels the same times puts the medal borders at 3000, 4500 and 6000, whatever
    // times the game itself sets.
    for (const LevelEntry& level : mainLevels())
        medals += "<level name=\"" + level.file + "\" goldtime=\"30\" silvertime=\"45\" bronzetime=\"60\"/>";
    writeText(testFolder() + "medaltimes.xml", medals + "</medaltimes>");
    LevelCatalogue::setMedalFile(testFolder() + "medaltimes.xml");

    LevelProgress* progress = startWith("", "<profiles active=\"Ann\"><profile name=\"Ann\"/></profiles>");
    for (const LevelEntry& level : mainLevels()) {
        // 3000 is exactly on the border and still gold. The casual and endurance games are checked
        // for completion alone.
        progress->recordResult(GameMode::Timed, level.file, true, 3000);
        progress->recordResult(GameMode::Casual, level.file, true, 3000);
    }
    for (const std::string& level : enduranceLevels())
        progress->recordResult(GameMode::Endurance, level, true, 3000);
    progress->recountCompletions();
    EXPECT_TRUE(progress->allTimedCompleted());
    EXPECT_TRUE(progress->allTimedGold());
    EXPECT_TRUE(progress->allCasualCompleted());
    EXPECT_TRUE(progress->allEnduranceCompleted());

    // A fresh record: a few levels, each by a time of another medal.
    progress->clearProfiles();
    progress->selectProfile();
    progress->recordResult(GameMode::Timed, "soil.xml", true, 3001);     // silver
    progress->recordResult(GameMode::Timed, "blood.xml", true, 4500);    // silver
    progress->recordResult(GameMode::Timed, "amoeba.xml", true, 6000);   // bronze
    progress->recordResult(GameMode::Timed, "bacteria.xml", true, 6001); // none
    progress->recordResult(GameMode::Timed, "bugs1.xml", false, 100);    // gold, though not finished
    progress->recordResult(GameMode::Timed, "bugs2.xml", true, 0);       // finished without a time: none
    // None of the next three counts: an unknown level, an endurance level in the casual game, and
    // a main level in the endurance game.
    progress->recordResult(GameMode::Timed, "nosuchlevel.xml", true, 100);
    progress->recordResult(GameMode::Casual, "amoebaendurance.xml", true, 100);
    progress->recordResult(GameMode::Endurance, "soil.xml", true, 100);
    progress->recordResult(GameMode::Endurance, "fishendurance.xml", true, 100);
    progress->recountCompletions();
    const ProfileProgress* r = progress->getCurrent();
    // Finished are soil, blood, amoeba, bacteria and bugs2; a missing time does not matter, but
    // bugs1 was not finished.
    EXPECT_EQ(r->timedCompleted, 5);
    // The medal counters go by time alone and include the better medals: bugs1 is the gold, soil
    // and blood make it 3 with silver, and amoeba makes it 4 with bronze.
    EXPECT_EQ(r->timedGold, 1);
    EXPECT_EQ(r->timedSilverOrBetter, 3);
    EXPECT_EQ(r->timedBronzeOrBetter, 4);
    EXPECT_EQ(r->casualCompleted, 0);
    EXPECT_EQ(r->enduranceCompleted, 1);
    EXPECT_FALSE(progress->allTimedCompleted());
    EXPECT_FALSE(progress->allEnduranceCompleted());
}

} // namespace

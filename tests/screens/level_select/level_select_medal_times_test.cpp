// The "writexml" code: the medal-time file rebuilt from the level files, while the
// level on the play screen stays the one being played.
#include "gameplay/play/game_window.h"
#include "gameplay/play/level.h"
#include "tests/screens/level_select/level_select_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Three level files in a test folder stand in for the full set: one complete, one with gold times
// alone and one cut off. Both tests rebuild the times from them while a level is loaded on the
// play screen.
class LevelSelectMedalTimes : public LevelSelectTest {
protected:
    void SetUp() override
    {
        LevelSelectTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, and levelSelect may
        // then still be null.
        if (HasFatalFailure())
            return;
        play = add<GameWindow>();
        // The level being played shares its name with the unreadable file written below, so a
        // rebuild that disturbed the play screen would show.
        ASSERT_TRUE(play->loadLevel("blood.xml", GameMode::Casual));
        levelBefore = play->getLevel();

        levels = testFolder() + "levels/";
        std::filesystem::create_directories(levels);
        writeText(levels + "soil.xml", R"(<level width="1000" height="600" timelimit="90" goldtime="30" )"
                                       R"(silvertime="40" bronzetime="50"/>)");
        // The timed game's own attribute wins; the other times follow from gold.
        writeText(levels + "bacteria.xml", R"(<level width="1000" height="600" goldtime="99" goldtimeta="20"/>)");
        writeText(levels + "blood.xml", "<level width=");
        levelSelect->setLevelsFolder(levels);
        // Copied by value before any rebuild, so later changes to the catalogue cannot alter what
        // the test compares with.
        shippedBlood = *LevelCatalogue::instance()->findTimes("blood.xml");
    }

    void expectThePlayScreenUntouched() const
    {
        EXPECT_EQ(play->getLevel(), levelBefore);
        EXPECT_EQ(play->getLevelFileName(), "blood.xml");
        EXPECT_EQ(play->getMode(), GameMode::Casual);
        EXPECT_TRUE(play->isLevelLoaded());
    }

    GameWindow* play = nullptr;
    // Only compared as an address, to tell whether the play screen still holds the same Level
    // object.
    const Level* levelBefore = nullptr;
    std::string levels;
    MedalTimes shippedBlood;
};

TEST_F(LevelSelectMedalTimes, TheCodeWritesTheLevelsTimesAndLeavesThePlayScreenAlone)
{
    const std::string medalFile = testFolder() + "medaltimes.xml";
    // Set before the code is typed, so the write lands in the test folder; the fixture's TearDown
    // resets the path.
    LevelCatalogue::setMedalFile(medalFile);
    LogCapture log;
    typeCode("writexml");

    expectThePlayScreenUntouched();
    ASSERT_TRUE(std::filesystem::exists(medalFile));
    EXPECT_TRUE(log.contains("blood.xml could not be read")) << "a level that would not read is told";
    // This level has no file in the folder at all, and is reported just like the malformed one.
    EXPECT_TRUE(log.contains("bugs1.xml could not be read"));

    // What the file holds, read back.
    LevelCatalogue& catalogue = *LevelCatalogue::instance();
    catalogue.loadMedalTimes();
    const MedalTimes* soil = catalogue.findTimes("soil.xml");
    ASSERT_NE(soil, nullptr);
    // Level files give seconds and the catalogue holds hundredths: 90 becomes 9000.
    EXPECT_EQ(soil->timelimit, 9000);
    EXPECT_EQ(soil->goldtime, 3000);
    EXPECT_EQ(soil->silvertime, 4000);
    EXPECT_EQ(soil->bronzetime, 5000);
    const MedalTimes* bacteria = catalogue.findTimes("bacteria.xml");
    ASSERT_NE(bacteria, nullptr);
    // From goldtimeta, 20 seconds; goldtime's 99 would have given 9900.
    EXPECT_EQ(bacteria->goldtime, 2000);
    EXPECT_GT(bacteria->silvertime, bacteria->goldtime);
    EXPECT_GT(bacteria->bronzetime, bacteria->silvertime);
    const MedalTimes* blood = catalogue.findTimes("blood.xml");
    ASSERT_NE(blood, nullptr) << "an unreadable level keeps the times it had";
    EXPECT_EQ(blood->goldtime, shippedBlood.goldtime);
    EXPECT_EQ(blood->bronzetime, shippedBlood.bronzetime);
}

TEST_F(LevelSelectMedalTimes, AFailedWriteIsToldAndTheNewTimesStayInMemory)
{
    LevelCatalogue::setMedalFile(testFolder() + "no/such/folder/medaltimes.xml");
    LogCapture log;
    levelSelect->writeMedalTimes();

    expectThePlayScreenUntouched();
    EXPECT_TRUE(log.contains("medal times were not written"));
    // Nothing is reloaded first, so these times come from memory.
    const MedalTimes* soil = LevelCatalogue::instance()->findTimes("soil.xml");
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(soil->goldtime, 3000);
}

} // namespace

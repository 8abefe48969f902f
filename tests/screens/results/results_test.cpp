// The stand-ins for the windows that follow a level: a won level is saved and leads
// back to its menu with the next level marked, a lost one plays again or leads to the
// level select, and a paused one resumes or is left for the menu of its mode.
#include "framework/ui/widgets/text_button.h"
#include "gameplay/records/level_progress.h"
#include "screens/level_select/level_select_entry.h"
#include "tests/screens/results/results_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kOldTimeCs = 60000;
constexpr double kWinSeconds = 12.5;

using Victory = ResultsTest;
using Failure = ResultsTest;
using Pause = ResultsTest;

TEST_F(Victory, AWonLevelIsSavedAndContinueShowsTheLevelSelectWithTheNextLevelGlowing)
{
    // Three levels done already: the one after a replayed second level is not the
    // first unplayed one.
    for (int i = 0; i < 3; ++i)
        LevelProgress::instance()->recordResult(GameMode::Timed, mainLevels()[i].file, true, kOldTimeCs);
    const std::string replayed = mainLevels()[1].file;
    playLevel(replayed, GameMode::Timed);
    levelSelect->refresh();
    ASSERT_EQ(levelSelect->getNextUnplayed(), 3);
    ASSERT_FALSE(userFileExists("levelprogress.xml"));

    play->setElapsed(kWinSeconds);
    play->showVictory();
    ASSERT_TRUE(stepUntil([this] { return settled(victory); }));
    EXPECT_TRUE(victory->keepsFocus());
    EXPECT_TRUE(userFileExists("eatenentities.xml"));
    ASSERT_TRUE(userFileExists("levelprogress.xml"));
    const Bytes saved = readFile(Paths::instance()->userFolder() + "levelprogress.xml");
    EXPECT_NE(std::string(saved.begin(), saved.end()).find(replayed), std::string::npos)
        << "the victory is in the file";

    click(victory->getContinueButton());
    EXPECT_FALSE(victory->keepsFocus());
    EXPECT_EQ(levelSelect->getEntry(1).time, static_cast<int>(kWinSeconds * 100)) << "refreshed with the new best";
    EXPECT_EQ(levelSelect->getSelected(), 2) << "the level after the one won glows";
    expectBackAt(levelSelect);
    EXPECT_FALSE(victory->isVisible());
    EXPECT_EQ(endurance->getRefreshCount(), 0);
}

TEST_F(Victory, AWonEnduranceLevelLeadsBackToTheEnduranceMenuRefreshed)
{
    playLevel(firstEndurance(), GameMode::Endurance);
    play->showVictory();
    ASSERT_TRUE(stepUntil([this] { return settled(victory); }));
    EXPECT_EQ(victory->getGameMode(), GameMode::Endurance);

    victory->continueToMenus();
    EXPECT_EQ(endurance->getRefreshCount(), 1);
    expectBackAt(endurance);
    EXPECT_FALSE(levelSelect->isVisible());
    EXPECT_FALSE(levelSelect->keepsFocus());
}

TEST_F(Victory, WithoutALevelSelectContinueKeepsThePlayerOnTheVictory)
{
    playLevel(firstLevel(), GameMode::Timed);
    play->showVictory();
    ASSERT_TRUE(stepUntil([this] { return settled(victory); }));
    levelSelect->setName("elsewhere");
    LogCapture log;

    victory->continueToMenus();
    EXPECT_TRUE(log.contains(screen_names::kLevelSelect));
    EXPECT_TRUE(victory->keepsFocus());
    EXPECT_EQ(victory->getTransition(), nullptr);
    EXPECT_TRUE(IntroLoop::instance()->isPlaying());
}

TEST_F(Failure, LevelSelectLeadsToTheLevelSelectFromEveryLostLevel)
{
    for (GameMode mode : {GameMode::Timed, GameMode::Endurance}) {
        SCOPED_TRACE(static_cast<int>(mode));
        playLevel(mode == GameMode::Endurance ? firstEndurance() : firstLevel(), mode);
        loseLevel();
        EXPECT_EQ(failure->getMessage(), text("failuretimeout"));

        click(failure->getQuitButton());
        EXPECT_FALSE(failure->keepsFocus());
        EXPECT_TRUE(inFrontOf(failure, levelSelect)) << "the dialog slides away in front";
        expectBackAt(levelSelect);
        EXPECT_FALSE(failure->isVisible());
        EXPECT_FALSE(endurance->keepsFocus());
        EXPECT_FALSE(userFileExists("levelprogress.xml")) << "a lost level records nothing";
        levelSelect->setKeepFocus(false);
        levelSelect->setVisible(false);
        // A button only hears a press after the pointer has come onto it.
        moveTo(0, 0);
    }
}

TEST_F(Failure, RetryPlaysTheLevelAgainAndALevelGoneSinceLeadsBack)
{
    playLevel(firstEndurance(), GameMode::Endurance);
    loseLevel();
    failure->retry();
    EXPECT_FALSE(failure->keepsFocus());
    EXPECT_TRUE(play->keepsFocus());
    EXPECT_FALSE(play->isStopped());
    EXPECT_EQ(play->getLevelFileName(), firstEndurance());
    EXPECT_EQ(play->getMode(), GameMode::Endurance);
    EXPECT_TRUE(IntroLoop::instance()->isFadingOut());
    ASSERT_TRUE(stepUntil([this] { return settled(play) && !failure->isVisible(); }));

    loseLevel();
    std::remove((testFolder() + firstEndurance()).c_str());
    failure->retry();
    expectBackAt(levelSelect);
    EXPECT_FALSE(failure->keepsFocus());
}

TEST_F(Pause, LeavingAPausedLevelLeadsToTheMenuOfItsMode)
{
    struct Case {
        GameMode mode;
        const std::string& file;
        OGUI::Window* menu;
        OGUI::Window* other;
    };
    const Case cases[] = {
        {GameMode::Timed, firstLevel(), levelSelect, endurance},
        {GameMode::Casual, firstLevel(), levelSelect, endurance},
        {GameMode::Endurance, firstEndurance(), endurance, levelSelect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        playLevel(c.file, c.mode);
        play->pauseGame();
        ASSERT_TRUE(stepUntil([this] { return settled(pause); }));
        EXPECT_EQ(pause->getGameMode(), c.mode);

        click(pause->getQuitButton());
        EXPECT_FALSE(pause->keepsFocus());
        ASSERT_NE(play->getTransition(), nullptr);
        EXPECT_EQ(play->getTransition()->getType(), OGUI::TransitionType::FadeOut) << "the level fades out";
        expectBackAt(c.menu);
        EXPECT_FALSE(pause->isVisible());
        EXPECT_FALSE(c.other->keepsFocus());
        EXPECT_FALSE(userFileExists("levelprogress.xml")) << "leaving a level saves nothing";
        c.menu->setKeepFocus(false);
        c.menu->setVisible(false);
        moveTo(0, 0);
    }
}

TEST_F(Pause, ThePauseKeysGoOnPlaying)
{
    playLevel(firstLevel(), GameMode::Timed);
    play->pauseGame();
    ASSERT_TRUE(stepUntil([this] { return settled(pause); }));
    pressKey(KeyEscape);
    EXPECT_FALSE(play->isStopped());
    EXPECT_TRUE(play->keepsFocus());
    EXPECT_FALSE(pause->keepsFocus());
    EXPECT_TRUE(stepUntil([this] { return !pause->isVisible(); }));
    EXPECT_FALSE(levelSelect->keepsFocus());
}

} // namespace

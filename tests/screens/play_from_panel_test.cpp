// The welcome panel's Play button runs the first level, and every way out of that
// level leads back to the panel: pausing and quitting, winning, losing, and a level
// that would not load.
#include "framework/data/paths.h"
#include "framework/manager/gui_manager.h"
#include "gameplay/play/level.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_table.h"
#include "gameplay/records/player_profiles.h"
#include "tests/screens/running_game.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using PlayFromPanel = RunningGameTest;

// Drives the welcome panel's Play button in a running game and follows what comes of it through
// the level and its pause, victory and failure windows. The tests click Play or call
// playFirstLevel, then step frames until the next window has settled and look at visibility,
// keyboard focus and the level's stopped flag together, since these tell who is in charge. Tests
// that leave a level finish with expectPanelBack, and the files in the user folder show what was
// saved. The level under test is the front of mainLevels, so that list must not be empty.
const std::string& firstLevel()
{
    return mainLevels().front().file;
}

// The name is appended as it stands, so the folder string must bring its own trailing separator.
// Without one, the checks that a file is absent would pass for the wrong reason.
bool userFileExists(const char* name)
{
    return std::filesystem::exists(Paths::instance()->userFolder() + name);
}

TEST_F(PlayFromPanel, PlayHandsTheKeyboardToTheFirstTimedLevel)
{
    // The click handler is called directly and has done the whole handover when it returns, so the
    // checks down to profiles.xml need no step in between.
    welcome->buttonClicked(welcome->getPlayButton());
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_FALSE(welcome->keepsFocus());
    EXPECT_TRUE(play->isVisible());
    EXPECT_TRUE(play->keepsFocus());
    EXPECT_FALSE(play->isStopped());
    EXPECT_TRUE(play->isLevelLoaded());
    EXPECT_EQ(play->getLevelFileName(), firstLevel());
    EXPECT_EQ(play->getMode(), GameMode::Timed);
    EXPECT_TRUE(play->getLevel()->hasTimeLimit()) << "the timed rules were read";
    EXPECT_TRUE(IntroLoop::instance()->isFadingOut());
    EXPECT_EQ(MusicSystem::instance()->getForcedSong(), MusicSystem::noSong);
    EXPECT_TRUE(welcome->getNotice().empty());
    EXPECT_EQ(PlayerProfiles::instance()->getActive(), PlayerProfiles::defaultName())
        << "a first run plays as the default player";
    EXPECT_TRUE(userFileExists("profiles.xml"));

    // Either sign shows that the level got going: its clock has moved, or it has put up a tip.
    ASSERT_TRUE(stepUntil([this] { return play->getElapsed() > 0 || play->isTipWaiting(); }));
    EXPECT_FALSE(window->isQuitRequested());
    EXPECT_TRUE(GuiManager::instance()->isClearRequested())
        << "the margin beyond a narrow level must not keep the panel's last picture";
}

TEST_F(PlayFromPanel, EscapePausesTheLevelAndContinueResumesIt)
{
    playFirstLevel();
    pressKey(KeyEscape);
    EXPECT_FALSE(window->isQuitRequested()) << "Escape belongs to the level now";
    EXPECT_TRUE(play->isStopped());
    ASSERT_TRUE(stepUntil([this] { return settled(pause); }));
    EXPECT_TRUE(pause->keepsFocus());
    EXPECT_EQ(pause->getGameMode(), GameMode::Timed);
    // Taken once the pause window has settled. The clock must then be exactly equal after another
    // step, and a value nobody touches needs no tolerance.
    const double stoppedAt = play->getElapsed();
    step();
    EXPECT_EQ(play->getElapsed(), stoppedAt) << "the level waits while paused";

    pause->buttonClicked(pause->getContinueButton());
    EXPECT_FALSE(play->isStopped());
    EXPECT_TRUE(play->keepsFocus());
    // The pause window being gone does not prove that the level runs again; the clock passing the
    // stopped time does.
    ASSERT_TRUE(stepUntil([this, stoppedAt] { return gone(pause) && play->getElapsed() > stoppedAt; }));

    // The second pause is ended with the key instead of the button. It is awaited first, so that
    // Escape meets a window that already holds the keyboard.
    pressKey(KeyEscape);
    ASSERT_TRUE(stepUntil([this] { return settled(pause); }));
    pressKey(KeyEscape);
    EXPECT_FALSE(play->isStopped()) << "the pause key ends the pause as well";
    EXPECT_FALSE(window->isQuitRequested());
}

TEST_F(PlayFromPanel, QuittingFromThePauseLeadsBackToThePanel)
{
    playFirstLevel();
    pressKey(KeyEscape);
    ASSERT_TRUE(stepUntil([this] { return settled(pause); }));
    pause->buttonClicked(pause->getQuitButton());
    EXPECT_FALSE(pause->keepsFocus());
    expectPanelBack();
    EXPECT_TRUE(gone(pause));
    EXPECT_FALSE(userFileExists("levelprogress.xml")) << "leaving a level saves nothing";
}

TEST_F(PlayFromPanel, AWonLevelIsSavedWhenTheVictoryIsUpAndContinueLeadsBack)
{
    playFirstLevel();
    // Both files must be absent beforehand, or finding them later would say nothing about this
    // victory.
    ASSERT_FALSE(userFileExists("levelprogress.xml"));
    ASSERT_FALSE(userFileExists("eatenentities.xml"));
    // The victory is called up directly, so the test need not play the level to its end.
    play->showVictory();
    ASSERT_TRUE(stepUntil([this] { return settled(victory); }));
    EXPECT_TRUE(victory->keepsFocus());
    EXPECT_NE(victory->getMessage().find(LevelCatalogue::instance()->getDisplayName(firstLevel())), std::string::npos)
        << victory->getMessage();

    const std::string folder = Paths::instance()->userFolder();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // folder begins with the data home: /tmp/x/game/ under /tmp/x gives 0, a folder elsewhere
    // gives npos. The variable must be set.
    EXPECT_EQ(folder.rfind(std::getenv("XDG_DATA_HOME"), 0), 0u) << folder;
    EXPECT_TRUE(userFileExists("eatenentities.xml"));
    ASSERT_TRUE(userFileExists("levelprogress.xml"));
    const Bytes progress = readFile(folder + "levelprogress.xml");
    const std::string saved(progress.begin(), progress.end());
    EXPECT_NE(saved.find(PlayerProfiles::defaultName()), std::string::npos);
    EXPECT_NE(saved.find(firstLevel()), std::string::npos) << "the victory is in the file";

    victory->buttonClicked(victory->getContinueButton());
    expectPanelBack();
    EXPECT_TRUE(gone(victory));
}

TEST_F(PlayFromPanel, ALostLevelSaysWhyAndLeadsBackOrPlaysAgain)
{
    playFirstLevel();
    // The limit is in hundredths of a second and the clock in seconds: a limit of 9050 becomes
    // 90.5, and the added second puts the clock at 91.5, past the end. Dividing by 100.0 keeps the
    // half second.
    play->setElapsed(play->getLevel()->getTimeLimitCs() / 100.0 + 1.0);
    ASSERT_TRUE(stepUntil([this] { return settled(failure); }));
    EXPECT_EQ(failure->getMessage(), text("failuretimeout"));
    EXPECT_TRUE(failure->keepsFocus());

    failure->buttonClicked(failure->getRetryButton());
    EXPECT_FALSE(failure->keepsFocus());
    EXPECT_FALSE(play->isStopped());
    EXPECT_TRUE(play->keepsFocus());
    EXPECT_EQ(play->getLevelFileName(), firstLevel());
    EXPECT_EQ(play->getMode(), GameMode::Timed);
    // The clock stood at least one second beyond the limit before the retry, so a value below 1.0
    // can come only from a restart.
    EXPECT_LT(play->getElapsed(), 1.0) << "the level starts afresh";
    ASSERT_TRUE(stepUntil([this] { return gone(failure) && settled(play); }));

    // The new start may bring up a tip again. It is dismissed before the clock is pushed past the
    // limit a second time.
    if (play->isTipWaiting())
        play->getTipWindow().dismiss();
    play->setElapsed(play->getLevel()->getTimeLimitCs() / 100.0 + 1.0);
    ASSERT_TRUE(stepUntil([this] { return settled(failure); }));
    failure->buttonClicked(failure->getQuitButton());
    expectPanelBack();
    EXPECT_FALSE(userFileExists("levelprogress.xml")) << "a lost level saves nothing";
}

TEST_F(PlayFromPanel, ALevelThatWillNotLoadKeepsThePanelWithANotice)
{
    // The levels folder holds nothing to play.
    play->setLevelsFolder(testFolder());
    // Made before the click, so that it is listening when the failed start writes its message.
    LogCapture log;
    welcome->buttonClicked(welcome->getPlayButton());
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_TRUE(welcome->keepsFocus());
    EXPECT_EQ(welcome->getNotice(), text("playfailed"));
    EXPECT_TRUE(log.contains("could not be started"));
    EXPECT_FALSE(play->isVisible());
    EXPECT_TRUE(play->isStopped());
    EXPECT_FALSE(IntroLoop::instance()->isFadingOut()) << "the menu music plays on";

    // Escape pauses a level but asks to quit when the panel has the keyboard, so the quit request
    // shows which of the two received the key.
    step();
    pressKey(KeyEscape);
    EXPECT_TRUE(window->isQuitRequested()) << "the panel still holds the keyboard";
}

} // namespace

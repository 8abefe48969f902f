// The main road of the running game, driven as a player drives it: the logo, the main
// menu, a first player's name, the level select, a level's panel, the level, and the
// ways back out of it; and the exit.
#include "framework/data/paths.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/player_profiles.h"
#include "tests/screens/running_game.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using MainRoad = RunningGameTest;

// Positions of the first two entries on the level map; the second stays disabled until the first
// has been won.
constexpr int kSoil = 0;
constexpr int kBacteria = 1;

// The name is joined straight onto the folder, so userFolder() has to end with its separator.
bool userFileExists(const char* name)
{
    return std::filesystem::exists(Paths::instance()->userFolder() + name);
}

std::string userFile(const char* name)
{
    const Bytes bytes = readFile(Paths::instance()->userFolder() + name);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(MainRoad, AFirstRunNamesItsPlayerOnTheWayToTheTimedGame)
{
    EXPECT_TRUE(logo->isVisible()) << "the logo is the first screen up";
    EXPECT_FALSE(menu->isVisible());
    reachTheMainMenu();
    EXPECT_TRUE(menu->keepsFocus());
    EXPECT_FALSE(PlayerProfiles::instance()->hasActive());

    nameTheFirstPlayer("Ada");
    EXPECT_EQ(PlayerProfiles::instance()->getActive(), "Ada");
    EXPECT_TRUE(levels->keepsFocus());
    // Mode 1 is the timed map; the menu's Casual button leads to the same screen with mode 0.
    EXPECT_EQ(levels->getMode(), 1);
    EXPECT_EQ(levels->getSelected(), kSoil) << "the first level glows";
    EXPECT_TRUE(levels->getEntry(kSoil).button->isEnabled());
    EXPECT_FALSE(levels->getEntry(kBacteria).button->isEnabled());
    // The file is read while the game still runs, so a save made only at shutdown would not
    // satisfy this.
    EXPECT_NE(userFile("profiles.xml").find("Ada"), std::string::npos) << "the new player is saved at once";
    EXPECT_TRUE(userFileExists("levelprogress.xml"));
    EXPECT_TRUE(userFileExists("eatenentities.xml"));
}

TEST_F(MainRoad, AWonLevelOpensTheNextOneOnTheMap)
{
    reachTheMainMenu();
    nameTheFirstPlayer("Ada");
    playFromTheMap(kSoil);
    EXPECT_EQ(play->getLevelFileName(), levels->getEntry(kSoil).file);
    EXPECT_EQ(play->getMode(), GameMode::Timed);
    EXPECT_TRUE(play->keepsFocus());

    // The victory is raised directly, so the test needs no winning play and depends on nothing in
    // the level's content.
    play->showVictory();
    ASSERT_TRUE(stepUntil([this] { return settled(victory); }));
    EXPECT_NE(userFile("levelprogress.xml").find(levels->getEntry(kSoil).file), std::string::npos)
        << "the victory is saved as soon as its window is up";
    click(victory->getContinueButton());
    // The map has to be at rest and both windows above it gone before its entries are read.
    ASSERT_TRUE(stepUntil([this] { return settled(levels) && gone(victory) && gone(play); }));
    EXPECT_TRUE(levels->keepsFocus());
    EXPECT_TRUE(levels->getEntry(kBacteria).button->isEnabled());
    EXPECT_EQ(levels->getSelected(), kBacteria) << "the glow moves on";
    EXPECT_TRUE(levels->getEntry(kSoil).completed);
    EXPECT_TRUE(IntroLoop::instance()->isPlaying()) << "the menu music is back";
}

TEST_F(MainRoad, ALostOrLeftLevelReturnsToTheMapWithNothingNewOpen)
{
    reachTheMainMenu();
    nameTheFirstPlayer("Ada");
    playFromTheMap(kSoil);
    // The limit is in hundredths of a second and the elapsed time in seconds, so a limit of 12000
    // would set the clock to 121.0, one second too late.
    play->setElapsed(play->getLevel()->getTimeLimitCs() / 100.0 + 1.0);
    ASSERT_TRUE(stepUntil([this] { return settled(failure); }));
    click(failure->getQuitButton());
    ASSERT_TRUE(stepUntil([this] { return settled(levels) && gone(failure); }));
    EXPECT_FALSE(levels->getEntry(kBacteria).button->isEnabled());

    // The lost level is still open, so it is entered again to try the second way out, through the
    // pause window.
    playFromTheMap(kSoil);
    pressKey(KeyEscape);
    ASSERT_TRUE(stepUntil([this] { return settled(pause); }));
    click(pause->getQuitButton());
    ASSERT_TRUE(stepUntil([this] { return settled(levels) && gone(pause) && gone(play); }));
    EXPECT_TRUE(levels->keepsFocus());
    // Starting from true means the check below passes only if getResult really writes false.
    bool completed = true;
    int time = 0;
    LevelProgress::instance()->getResult(GameMode::Timed, levels->getEntry(kSoil).file, completed, time);
    EXPECT_FALSE(completed);
}

TEST_F(MainRoad, TheMapLeadsBackToTheMainMenu)
{
    reachTheMainMenu();
    nameTheFirstPlayer("Ada");
    click(levels->getMainMenuButton());
    ASSERT_TRUE(stepUntil([this] { return settled(menu) && gone(levels); }));
    EXPECT_TRUE(menu->keepsFocus());
    EXPECT_TRUE(menu->getWelcomeLabel()->isVisible()) << "the player is welcomed";

    click(menu->getCasualButton());
    ASSERT_TRUE(stepUntil([this] { return settled(levels) && gone(menu); }));
    EXPECT_EQ(levels->getMode(), 0) << "a player already named goes straight to the map";
}

TEST_F(MainRoad, ExitAsksFirstAndYesEndsTheGameAfterItsFade)
{
    reachTheMainMenu();
    click(menu->getExitButton());
    ASSERT_TRUE(stepUntil([this] { return settled(exitDialog); }));
    click(exitDialog->getNoButton());
    ASSERT_TRUE(stepUntil([this] { return gone(exitDialog) && menu->keepsFocus(); }));
    EXPECT_FALSE(window->isQuitRequested());

    click(menu->getExitButton());
    ASSERT_TRUE(stepUntil([this] { return settled(exitDialog); }));
    const std::string options = Paths::instance()->userFolder() + "options.xml";
    // With the file removed here, finding it after the shutdown proves that it was written again
    // in between.
    std::filesystem::remove(options);
    click(exitDialog->getYesButton());
    EXPECT_FALSE(window->isQuitRequested()) << "the fade is seen first";
    // The limit of one second also bounds how long the fade may hold up the quit.
    ASSERT_TRUE(stepUntil([this] { return window->isQuitRequested(); }, 1.0));
    GuiManager::shutdown();
    EXPECT_TRUE(std::filesystem::exists(options)) << "the shutdown saves the settings";
}

TEST_F(MainRoad, ADamagedProgressFileStillLeadsToThePlayersMap)
{
    // A first run makes the player; the second finds its progress file damaged.
    reachTheMainMenu();
    nameTheFirstPlayer("Ada");
    const std::string progress = Paths::instance()->userFolder() + "levelprogress.xml";
    // The first run is closed before the file is damaged, so nothing it saves on the way out can
    // repair the damage.
    GuiManager::shutdown();
    // The text breaks off inside its first tag, so it cannot be parsed as XML.
    writeText(progress, "<levelpro");
    startAt(1024, 768);
    // A fatal failure inside startAt returns only from that helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    // The screen pointers still refer to the first run's screens and must be looked up again
    // before use.
    findScreens();
    reachTheMainMenu();
    // No name is entered in this run, so the player can only come from what the first run saved.
    EXPECT_EQ(PlayerProfiles::instance()->getActive(), "Ada");
    click(menu->getPlayButton());
    ASSERT_TRUE(stepUntil([this] { return settled(levels); }));
    EXPECT_EQ(levels->getSelected(), kSoil);
}

} // namespace

namespace {

// A quick click: the press and the release arrive in the same pump of events, as a
// real display delivers a fast click.
void quickClickAt(int x, int y)
{
    // One event serves for both pushes, because SDL copies it into its queue; the release
    // therefore keeps the button and position of the press. Nothing is stepped between them, so
    // both are waiting at the next pump.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
}

// The Play button's middle on a 1024 x 768 screen, where the logo also lies.
constexpr int kPlayX = 512;
// Together with kPlayX this must hit the logo and, once that has gone, the Play button beneath it.
constexpr int kPlayY = 389;

// Seconds after the logo is up: as it appears, while it holds, and just before it
// ends by itself.
constexpr double kLogoMoments[] = {0.0, 2.3, 3.9};

TEST_F(MainRoad, AQuickClickOnTheLogoOverPlayOnlySkipsTheLogo)
{
    for (const double moment : kLogoMoments) {
        SCOPED_TRACE(testing::Message() << "clicked " << moment << " s into the logo");
        // The first pass uses the game that the fixture has already started; each later one
        // restarts it, since the logo has been skipped by then.
        if (moment != kLogoMoments[0]) {
            GuiManager::shutdown();
            startAt(1024, 768);
            ASSERT_FALSE(HasFatalFailure());
            findScreens();
        }
        ASSERT_TRUE(stepUntil([this] { return settled(logo); }));
        stepFor(moment);
        moveTo(kPlayX, kPlayY);
        // Checked after the pointer has moved and as late as 3.9 s, so a logo that has already
        // ended fails here instead of letting the click reach the menu.
        ASSERT_TRUE(settled(logo) && gone(menu)) << "the click must land on the logo";
        quickClickAt(kPlayX, kPlayY);
        ASSERT_TRUE(stepUntil([this] { return settled(menu) && gone(logo); }));
        // A press or release left over from the skipping click gets ten more steps to reach the
        // menu before the checks.
        step(10);
        // The transition is checked too, so that a name window which has only begun to open also
        // counts as a failure.
        EXPECT_TRUE(gone(nameEntry) && !nameEntry->getTransition()) << "the skipping click pressed Play";
        EXPECT_TRUE(gone(levels));

        // The same quick click on the menu now up is a click on Play.
        quickClickAt(kPlayX, kPlayY);
        // This shows that the point really lies on Play, without which the checks above would
        // prove nothing. No pass ever enters a name, so Play leads to the name window each time.
        EXPECT_TRUE(stepUntil([this] { return settled(nameEntry); }, 1.0));
    }
}
} // namespace

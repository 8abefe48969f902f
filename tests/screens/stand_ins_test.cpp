// The stand-ins for the windows the play screen hands a level to, in the running
// game: where they are found, the comic that goes on at once, and the level music
// that Play chooses.
#include "gameplay/play/level.h"
#include "gameplay/records/level_table.h"
#include "screens/comic_stand_in.h"
#include "screens/screen_registry.h"
#include "tests/screens/running_game.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using StandIns = RunningGameTest;

// Tells whether the screen registered under the name also implements Part. A name that finds
// nothing gives a null pointer, which casts to null, so the answer is false and not a crash.
template <class Part> bool carries(const char* name)
{
    return dynamic_cast<Part*>(ScreenRegistry::instance().find(name)) != nullptr;
}

TEST_F(StandIns, EachIsBuiltHiddenUnderTheNameThePlayScreenLooksFor)
{
    struct Case {
        const char* name;
        bool takesItsPart;
    };
    // The casts are made here and not in the loop because Part is a template argument, fixed at
    // compile time for each row.
    const Case cases[] = {
        {screen_names::kVictory, carries<VictoryScreen>(screen_names::kVictory)},
        {screen_names::kFailure, carries<FailureScreen>(screen_names::kFailure)},
        {screen_names::kPause, carries<PauseScreen>(screen_names::kPause)},
        {screen_names::kComic, carries<ComicScreen>(screen_names::kComic)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OGUI::Window* made = ScreenRegistry::instance().find(c.name);
        ASSERT_NE(made, nullptr);
        // The registry and the manager's window tree must lead to the same object, not to two
        // windows sharing a name.
        EXPECT_EQ(GuiManager::instance()->findWindow(c.name), made) << "in the window tree";
        EXPECT_FALSE(made->isVisible());
        EXPECT_TRUE(c.takesItsPart);
    }
    EXPECT_TRUE(welcome->isVisible()) << "the panel is the one screen up";
}

TEST_F(StandIns, TheComicGoesOnAtOnceIntoTheLevelOrToTheVictory)
{
    auto* comic = screen<ComicStandIn>(screen_names::kComic);
    ASSERT_NE(comic, nullptr);
    welcome->buttonClicked(welcome->getPlayButton());
    // Stopped and hidden, the level is in the state from which the comic has to bring it back.
    play->setStopped(true);
    play->setVisible(false);

    comic->setGameWindow(play);
    comic->setEndComic(false);
    comic->setVisible(true);
    comic->setKeepFocus(true);
    // A single step has to be enough for the comic to hide itself, show the level, give it the
    // keyboard and set it running.
    step();
    EXPECT_FALSE(comic->isVisible());
    EXPECT_FALSE(comic->keepsFocus());
    EXPECT_TRUE(play->isVisible());
    EXPECT_TRUE(play->keepsFocus());
    EXPECT_FALSE(play->isStopped());

    play->setStopped(true);
    comic->setEndComic(true);
    // Focus comes before visibility here, the reverse of the opening comic above, so the hand-over
    // has to work with either order.
    comic->setKeepFocus(true);
    comic->setVisible(true);
    step();
    EXPECT_FALSE(comic->isVisible());
    EXPECT_TRUE(play->isStopped()) << "the level is over";
    EXPECT_TRUE(victory->keepsFocus());
    EXPECT_NE(victory->getTransition(), nullptr) << "the victory comes in";
}

TEST_F(StandIns, PlayForcesTheRedCatSongOnlyForARedCatLevel)
{
    // Play reads its levels from the test folder, so the file written under the first main level's
    // name is the one it loads.
    play->setLevelsFolder(testFolder());
    const std::string file = mainLevels().front().file;
    struct Case {
        const char* what;
        const char* attributes;
        int forcedSong;
    };
    // The red cat row writes a level tag ending in redcatonly="true" and expects song 0 to be
    // forced; the other row writes the same level without the attribute and expects none.
    const Case cases[] = {
        {"red cat", R"(redcatonly="true")", 0},
        {"any other", "", MusicSystem::noSong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(testFolder() + file,
                  std::string("<level width=\"1000\" height=\"600\" ") + c.attributes + "><goo/></level>");
        MusicSystem::instance()->setJukeboxOn(false);
        welcome->setVisible(true);
        welcome->buttonClicked(welcome->getPlayButton());
        ASSERT_TRUE(play->isLevelLoaded());
        EXPECT_EQ(MusicSystem::instance()->getForcedSong(), c.forcedSong);
        // The forced song is known straight after Play, but the current one is waited for, up to
        // 500 steps of 0.01 s.
        ASSERT_TRUE(stepUntil([] { return MusicSystem::instance()->getCurrentSong() != MusicSystem::noSong; }))
            << "the jukebox plays";
        // With nothing forced any song will do, so only the red cat row compares numbers.
        if (c.forcedSong != MusicSystem::noSong) {
            EXPECT_EQ(MusicSystem::instance()->getCurrentSong(), c.forcedSong);
        }
        // Ends this round's song so that it cannot satisfy the next round's wait.
        MusicSystem::instance()->stop();
    }
}

} // namespace

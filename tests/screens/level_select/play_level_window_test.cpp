// The play-level panel over its menu: what it shows in each game mode, and Play,
// which loads the level before the menu goes, so a level that will not load leaves
// the player on the panel, and a double click starts the level once.
#include "framework/core/text_format.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/graphic.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/game_window_screens.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/profile_changes.h"
#include "screens/level_select/play_level_window.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Used both to bring a panel in and to check how long close() takes, so the two fades are held to
// the same length.
constexpr double kOpenSeconds = 0.2;
constexpr double kMenuFadeSeconds = 0.3;
// The medal file counts in seconds and the catalogue and results in hundredths: 26 in the file
// becomes 2600.
constexpr int kCentisPerSecond = 100;

// A menu as the panel sees it: full screen, under its name, with a panel of its own
// on top of it.
class FakeMenu : public OGUI::Window {
public:
    // The panel finds its menu by this name. The relative size and position make the menu fill the
    // screen, which is what the centring checks are measured against.
    explicit FakeMenu(const char* name)
    {
        setName(name);
        setRelativePositionFlags(true, true);
        setRelativeSizeFlags(true, true);
        setRelativeMargin(0, 0);
        setRelativeSize(1.0, 1.0);
        panel.setStaysOnTop(true);
        addChild(&panel);
    }
    // The panel is a member and is destroyed before the Window base. Taking it off the child list
    // first keeps the base destructor from meeting a child that is already gone.
    ~FakeMenu() override { removeChild(&panel); }

    PlayLevelWindow panel;
};

// Records what it is told and waits, as the opening comic does before its last page.
class FakeComic : public OGUI::Window, public ComicScreen {
public:
    // Takes the name under which the real comic screen is looked up, so that Play hands the level
    // to this one.
    FakeComic() { setName(screen_names::kComic); }
    void setGameWindow(GameWindow* play) override { returnTo = play; }
    void setEndComic(bool end) override { endComic = end; }

    GameWindow* returnTo = nullptr;
    // Starts true, the opposite of what Play passes, so a false value proves that setEndComic()
    // was called.
    bool endComic = true;
};

// A real game window stands beside two fake menus and a fake comic. Tests bring a panel up with
// open(), press Play, and then check both sides: expectPlaying() for the game, expectLeft() or
// expectUntouched() for the menus.
class PlayLevelPanel : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        game = add<GameWindow>();
        levelSelect = add<FakeMenu>(screen_names::kLevelSelect);
        endurance = add<FakeMenu>(screen_names::kEndurance);
        comic = add<FakeComic>();
        createPlayer("Tester");
        choosePlayer("Tester");
    }

    void TearDown() override
    {
        // The medal file is a static setting that outlives the fixture, so a path into this test's
        // folder must not stay for the next test.
        LevelCatalogue::setMedalFile("");
        ScreenTest::TearDown();
    }

    // As a menu opens its panel: the mode, then the file, then in over the menu.
    PlayLevelWindow& open(FakeMenu& menu, GameMode mode, const std::string& file)
    {
        // A test may open the same menu again while it still carries the fade from the last Play.
        // Play does nothing while the menu is moving, so that fade is dropped first.
        menu.setTransition(nullptr);
        showNow(&menu);
        PlayLevelWindow& panel = menu.panel;
        panel.setMode(static_cast<int>(mode));
        panel.setLevelFile(file);
        showNow(&panel);
        panel.setTransition(screen_transitions::alphaIn(kOpenSeconds));
        // Play is ignored until the panel has settled, so the fade is run to its end here. EXPECT
        // is used because a fatal assertion cannot return from a function that gives back a value.
        EXPECT_TRUE(stepUntil([&panel] { return settled(&panel); }));
        return panel;
    }

    // The levels are read from the test's folder from here on.
    void writeLevel(const std::string& file, const std::string& attributes = "", const std::string& children = "")
    {
        game->setLevelsFolder(testFolder());
        // The smallest level the tests need, with one goo. Attributes go into the level tag
        // itself, children between its tags.
        writeText(testFolder() + file,
                  "<level width=\"1000\" height=\"600\" " + attributes + "><goo/>" + children + "</level>");
    }

    static void record(GameMode mode, const std::string& file, int timecs)
    {
        // The true marks the level as won; the time is in hundredths of a second.
        LevelProgress::instance()->recordResult(mode, file, true, timecs);
    }

    // The menu fades out over the level that just came up.
    void expectLeft(FakeMenu& menu)
    {
        const OGUI::Transition* fade = menu.getTransition();
        // Ends this helper but not the test that called it; it is here to guard the dereferences
        // below.
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->getType(), OGUI::TransitionType::AlphaOut);
        EXPECT_DOUBLE_EQ(fade->getDuration(), kMenuFadeSeconds);
        EXPECT_FALSE(menu.keepsFocus());
        EXPECT_TRUE(menu.panel.isVisible()) << "the panel goes with its menu";
        EXPECT_TRUE(menu.panel.getNotice().empty());
        EXPECT_TRUE(IntroLoop::instance()->isFadingOut());
        // One second leaves ample room for the 0.3 second fade.
        EXPECT_TRUE(stepUntil([&menu] { return !menu.isVisible(); }, 1.0));
    }

    static void expectUntouched(const FakeMenu& menu, bool shown)
    {
        EXPECT_EQ(menu.isVisible(), shown);
        EXPECT_EQ(menu.getTransition(), nullptr);
        // One flag serves both checks: a menu on screen keeps its focus, and one that was not
        // shown has none.
        EXPECT_EQ(menu.keepsFocus(), shown);
    }

    // Looks at the game without stepping, because the level has to be up as soon as Play returns,
    // before the menu has faded.
    void expectPlaying(const std::string& file, GameMode mode) const
    {
        EXPECT_TRUE(game->isLevelLoaded());
        EXPECT_EQ(game->getLevelFileName(), file);
        EXPECT_EQ(game->getMode(), mode);
        EXPECT_TRUE(game->isVisible());
        EXPECT_TRUE(game->keepsFocus());
        EXPECT_FALSE(game->isStopped());
    }

    GameWindow* game = nullptr;
    FakeMenu* levelSelect = nullptr;
    FakeMenu* endurance = nullptr;
    FakeComic* comic = nullptr;
};

TEST_F(PlayLevelPanel, IsAHiddenFramedPanelThatTheMenusPlaceInTheirMiddle)
{
    // A reference to the menu's own panel, the same one that open() works on, so the checks after
    // the opening read its new state.
    const PlayLevelWindow& panel = levelSelect->panel;
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(panel.keepsFocus());
    EXPECT_FALSE(panel.isTitleShown());
    EXPECT_EQ(panel.getMode(), static_cast<int>(GameMode::Timed));
    EXPECT_EQ(panel.getWidth(), PlayLevelWindow::kWidth);
    EXPECT_EQ(panel.getHeight(), PlayLevelWindow::kTimedHeight);
    EXPECT_EQ(panel.getPlayButton()->getText(), "Play");
    EXPECT_EQ(panel.getMedalCell(), "medalbronze");

    open(*levelSelect, GameMode::Timed, "soil.xml");
    // The menu fills the 1024 by 768 screen, so the panel's margins are half of what its own size
    // leaves over.
    EXPECT_EQ(panel.getScreenLeft(), (1024 - PlayLevelWindow::kWidth) / 2);
    EXPECT_EQ(panel.getScreenTop(), (768 - PlayLevelWindow::kTimedHeight) / 2);
    EXPECT_EQ(panel.getTitle(), toUpper(LevelCatalogue::instance()->getDisplayName("soil.xml")));
    EXPECT_TRUE(panel.isTitleShown());
    const OGUI::TextButton* play = panel.getPlayButton();
    EXPECT_EQ(play->getScreenLeft() - panel.getScreenLeft(), 48);
    EXPECT_EQ(panel.getScreenBottom() - play->getScreenBottom(), 20);
    EXPECT_EQ(play->getWidth(), 320);
}

TEST_F(PlayLevelPanel, EachModeShowsItsOwnLinesAtItsOwnHeight)
{
    // The endurance row opens this file, so it is written before the table runs.
    writeLevel("fishendurance.xml");
    struct Case {
        const char* what;
        FakeMenu* menu;
        GameMode mode;
        const char* file;
        int height;
        bool bestTime;
        bool medals;
        std::string title;
    };
    // The casual panel has neither a best time nor medals, the timed one has both, and the
    // endurance one has the best time alone. Each combination goes with a height of its own.
    const Case cases[] = {
        {"casual", levelSelect, GameMode::Casual, "soil.xml", PlayLevelWindow::kCasualHeight, false, false,
         toUpper(LevelCatalogue::instance()->getDisplayName("soil.xml"))},
        {"timed", levelSelect, GameMode::Timed, "bacteria.xml", PlayLevelWindow::kTimedHeight, true, true,
         toUpper(LevelCatalogue::instance()->getDisplayName("bacteria.xml"))},
        {"endurance", endurance, GameMode::Endurance, "fishendurance.xml", PlayLevelWindow::kEnduranceHeight, true,
         false, "OCEAN ENDURANCE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayLevelWindow& panel = open(*c.menu, c.mode, c.file);
        EXPECT_EQ(panel.getTitle(), c.title);
        EXPECT_EQ(panel.getWidth(), PlayLevelWindow::kWidth);
        EXPECT_EQ(panel.getHeight(), c.height);
        EXPECT_EQ(panel.getTimesColumn()->isVisible(), c.bestTime);
        EXPECT_EQ(panel.getMedalPicture()->isVisible(), c.medals);
        EXPECT_TRUE(panel.getPlayButton()->isVisible());
        // The text is checked just where its column is shown; in the casual game it has no meaning
        // for the player.
        if (c.bestTime) {
            EXPECT_EQ(panel.getBestTimeText(), PlayLevelWindow::kNoTime) << "never played";
        }
    }
}

TEST_F(PlayLevelPanel, TheOtherEnduranceLevelsHaveTheirOwnTitles)
{
    const std::pair<const char*, const char*> titles[] = {
        {"amoebaendurance.xml", "AMOEBA ENDURANCE"},
        {"clusterendurance.xml", "SPACE ENDURANCE"},
        {"nosuchlevel.xml", "???"},
    };
    // The panel is not opened here: setting the mode and then the file is enough to give it a
    // title. A file the panel has no title for gets question marks.
    for (const auto& [file, title] : titles) {
        endurance->panel.setMode(static_cast<int>(GameMode::Endurance));
        endurance->panel.setLevelFile(file);
        EXPECT_EQ(endurance->panel.getTitle(), title) << file;
    }
}

TEST_F(PlayLevelPanel, TheTimedPanelShowsTheBestTimeAndTheMedalItEarned)
{
    // Medal times of the test's own, so the cases stand whatever the shipped ones are.
    writeText(testFolder() + "medaltimes.xml",
              R"(<medaltimes><level name="soil.xml" timelimit="60" goldtime="26" silvertime="33" bronzetime="41"/>)"
              "</medaltimes>");
    LevelCatalogue::setMedalFile(testFolder() + "medaltimes.xml");
    LevelCatalogue::instance()->loadMedalTimes();
    const MedalTimes* times = LevelCatalogue::instance()->findTimes("soil.xml");
    ASSERT_NE(times, nullptr);
    // Confirms the conversion from the file's seconds, 26 to 2600, on which the times in the table
    // rely.
    ASSERT_EQ(times->goldtime, 26 * kCentisPerSecond);
    struct Case {
        const char* what;
        int bestcs; // 0 for never completed
        const char* bestText;
        const char* cell;
        // A dimmed bronze stands for no medal yet, so the cell name alone does not tell a bronze
        // from nothing earned.
        bool dimmed;
    };
    // Each case's time beats or equals the one before, since only the better time is kept.
    const Case cases[] = {
        {"not completed", 0, "-", "medalbronze", true},
        {"slower than bronze", 4567, "0:45.67", "medalbronze", true},
        {"at the bronze time", 4100, "0:41.00", "medalbronze", false},
        {"at the silver time", 3300, "0:33.00", "medalsilver", false},
        {"at the gold time", 2600, "0:26.00", "medalgold", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row records nothing, which leaves the level without a result.
        if (c.bestcs)
            record(GameMode::Timed, "soil.xml", c.bestcs);
        const PlayLevelWindow& panel = open(*levelSelect, GameMode::Timed, "soil.xml");
        EXPECT_EQ(panel.getBestTimeText(), c.bestText);
        EXPECT_EQ(panel.getMedalCell(), c.cell);
        EXPECT_EQ(panel.isMedalDimmed(), c.dimmed);
        EXPECT_TRUE(panel.getMedalPicture()->isVisible());
        EXPECT_EQ(panel.getMedalTimeText(Medal::Gold), "0:26.00");
        EXPECT_EQ(panel.getMedalTimeText(Medal::Silver), "0:33.00");
        EXPECT_EQ(panel.getMedalTimeText(Medal::Bronze), "0:41.00");
    }
}

TEST_F(PlayLevelPanel, ALevelWithoutMedalTimesShowsDashesAndTheDimBronze)
{
    // A medal file that lists another level only.
    writeText(testFolder() + "medaltimes.xml",
              R"(<medaltimes><level name="blood.xml" timelimit="100" goldtime="43" silvertime="54" bronzetime="68"/>)"
              "</medaltimes>");
    LevelCatalogue::setMedalFile(testFolder() + "medaltimes.xml");
    LevelCatalogue::instance()->loadMedalTimes();
    ASSERT_EQ(LevelCatalogue::instance()->findTimes("soil.xml"), nullptr);
    // A fast time of 20 seconds, so the dim medal below comes from the missing limits and not from
    // a slow result.
    record(GameMode::Timed, "soil.xml", 2000);

    struct Case {
        const char* file;
        const char* bestText;
    };
    // The first level has a result but no limits, the second has neither; the medal lines show
    // dashes for both.
    const Case cases[] = {{"soil.xml", "0:20.00"}, {"nosuchlevel.xml", "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new capture for each row, so the message from the first cannot satisfy the check of
        // the second.
        LogCapture log;
        const PlayLevelWindow& panel = open(*levelSelect, GameMode::Timed, c.file);
        EXPECT_TRUE(log.contains("no medal times"));
        EXPECT_EQ(panel.getBestTimeText(), c.bestText);
        for (Medal medal : {Medal::Gold, Medal::Silver, Medal::Bronze})
            EXPECT_EQ(panel.getMedalTimeText(medal), PlayLevelWindow::kNoTime);
        EXPECT_EQ(panel.getMedalCell(), "medalbronze");
        EXPECT_TRUE(panel.isMedalDimmed());
    }
}

TEST_F(PlayLevelPanel, TheEndurancePanelShowsTheBestTimeOfThatModeOnly)
{
    // A result for the same file in the other mode, which must not show up on this panel.
    record(GameMode::Timed, "fishendurance.xml", 1234);
    PlayLevelWindow& panel = open(*endurance, GameMode::Endurance, "fishendurance.xml");
    EXPECT_EQ(panel.getBestTimeText(), PlayLevelWindow::kNoTime);
    // 12345 hundredths are 123.45 seconds, shown as two minutes and 03.45.
    record(GameMode::Endurance, "fishendurance.xml", 12345);
    // The panel is already open and does not see the new result until its times are read again.
    panel.refreshTimes();
    EXPECT_EQ(panel.getBestTimeText(), "2:03.45");
}

TEST_F(PlayLevelPanel, PlayInTheCasualGameLoadsTheLevelAndTheLevelSelectFades)
{
    // The second level: the first opens with the story's comic.
    PlayLevelWindow& panel = open(*levelSelect, GameMode::Casual, "bacteria.xml");
    click(panel.getPlayButton());
    expectPlaying("bacteria.xml", GameMode::Casual);
    expectLeft(*levelSelect);
    // The other menu was not shown, so it must stay hidden and without a fade.
    expectUntouched(*endurance, false);
    EXPECT_FALSE(comic->isVisible());
}

TEST_F(PlayLevelPanel, PlayOnTheEndurancePanelFadesTheEnduranceMenu)
{
    writeLevel("fishendurance.xml");
    // The level select is up as well, so the panel has to pick the menu of its own mode and not
    // simply one that is visible.
    showNow(levelSelect);
    PlayLevelWindow& panel = open(*endurance, GameMode::Endurance, "fishendurance.xml");
    panel.buttonClicked(panel.getPlayButton());
    expectPlaying("fishendurance.xml", GameMode::Endurance);
    expectLeft(*endurance);
    expectUntouched(*levelSelect, true);
}

TEST_F(PlayLevelPanel, ALevelWithAnOpeningComicShowsTheComicFirst)
{
    writeLevel("comic.xml", "", R"(<comic><page chunkedfilename="comic1"/></comic>)");
    PlayLevelWindow& panel = open(*levelSelect, GameMode::Timed, "comic.xml");
    panel.play();
    EXPECT_TRUE(comic->isVisible());
    EXPECT_TRUE(comic->keepsFocus());
    // The comic is told which game window to go back to. The level is loaded by now but stays
    // hidden and stopped, so no time runs while the comic is read.
    EXPECT_EQ(comic->returnTo, game);
    EXPECT_FALSE(comic->endComic);
    EXPECT_TRUE(game->isLevelLoaded());
    EXPECT_EQ(game->getLevelFileName(), "comic.xml");
    EXPECT_FALSE(game->isVisible()) << "the comic's last page shows the level";
    EXPECT_TRUE(game->isStopped());
    // The menu leaves in the same way whether the comic or the level comes up over it.
    expectLeft(*levelSelect);
}

TEST_F(PlayLevelPanel, ARedCatLevelForcesTheFirstSongAndTheNextLevelClearsIt)
{
    writeLevel("redcat.xml", R"(redcatonly="true")");
    writeLevel("plain.xml");
    struct Case {
        const char* file;
        int forcedSong;
    };
    // The order matters: the plain level runs second, so it has to clear the song that the first
    // one forced.
    const Case cases[] = {{"redcat.xml", 0}, {"plain.xml", MusicSystem::noSong}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Jukebox, game and window are put back to rest, so the second row starts from the same
        // state as the first.
        MusicSystem::instance()->setJukeboxOn(false);
        game->setStopped(true);
        game->setVisible(false);
        open(*levelSelect, GameMode::Casual, c.file).play();
        ASSERT_TRUE(game->isLevelLoaded());
        EXPECT_EQ(MusicSystem::instance()->getForcedSong(), c.forcedSong);
        ASSERT_TRUE(stepUntil([] { return MusicSystem::instance()->getCurrentSong() != MusicSystem::noSong; }))
            << "the jukebox plays";
        // Without a forced song the jukebox may play any of its songs, so there is no particular
        // one to compare with.
        if (c.forcedSong != MusicSystem::noSong) {
            EXPECT_EQ(MusicSystem::instance()->getCurrentSong(), c.forcedSong);
        }
        // The music is stopped so that the next row's wait for a song is not met at once by this
        // one.
        MusicSystem::instance()->stop();
    }
}

TEST_F(PlayLevelPanel, ALevelThatWillNotLoadKeepsThePlayerOnThePanelWithANotice)
{
    // The levels folder holds nothing to play.
    game->setLevelsFolder(testFolder());
    PlayLevelWindow& panel = open(*levelSelect, GameMode::Timed, "soil.xml");
    // Starts after the panel is open, so what it holds comes from the attempt to play.
    LogCapture log;
    panel.play();
    EXPECT_EQ(panel.getNotice(), text("playfailed"));
    EXPECT_TRUE(log.contains("could not be started"));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.keepsFocus());
    // The level is loaded before the menu is touched, so a failure leaves no half-finished fade to
    // undo.
    expectUntouched(*levelSelect, true);
    EXPECT_FALSE(game->isVisible());
    EXPECT_TRUE(game->isStopped());
    EXPECT_FALSE(comic->isVisible());
    EXPECT_FALSE(IntroLoop::instance()->isFadingOut()) << "the menu music plays on";

    // The notice stays until the player tries again or picks another level.
    stepFor(1.0);
    EXPECT_EQ(panel.getNotice(), text("playfailed"));
    // With the file now in place the same panel can try again, and a successful start also clears
    // the old notice.
    writeLevel("soil.xml");
    panel.play();
    EXPECT_TRUE(panel.getNotice().empty());
    expectPlaying("soil.xml", GameMode::Timed);
}

TEST_F(PlayLevelPanel, PlayDoesNothingWithoutALevelOrWhileThePanelOrItsMenuIsMoving)
{
    writeLevel("plain.xml");
    PlayLevelWindow& panel = open(*levelSelect, GameMode::Casual, "");
    panel.play();
    EXPECT_FALSE(game->isLevelLoaded()) << "no level file";
    expectUntouched(*levelSelect, true);

    // Still coming in.
    panel.setLevelFile("plain.xml");
    // A fresh transition unsettles a panel that was ready, which is the state under test.
    panel.setTransition(screen_transitions::alphaIn(kOpenSeconds));
    panel.play();
    EXPECT_FALSE(game->isLevelLoaded()) << "the panel has not settled";
    expectUntouched(*levelSelect, true);

    // A double click: the second comes while the menu fades.
    ASSERT_TRUE(stepUntil([&panel] { return settled(&panel); }));
    click(panel.getPlayButton());
    const OGUI::Transition* fade = levelSelect->getTransition();
    ASSERT_NE(fade, nullptr);
    // The game clock must have moved off zero, or a second load that reset it would go unseen.
    // Half the fade time, 0.15 seconds, is the limit, so the second click still arrives while the
    // menu is fading.
    ASSERT_TRUE(stepUntil([this] { return game->getElapsed() > 0; }, kMenuFadeSeconds / 2));
    const double elapsed = game->getElapsed();
    panel.buttonClicked(panel.getPlayButton());
    EXPECT_EQ(game->getElapsed(), elapsed) << "the level was not loaded again";
    // The same pointer as before: a second start would have put a new fade in its place.
    EXPECT_EQ(levelSelect->getTransition(), fade) << "the fade goes on";
    expectLeft(*levelSelect);
}

TEST_F(PlayLevelPanel, PlayWithoutItsMenuLeavesThePlayerWhereTheyAre)
{
    PlayLevelWindow& panel = open(*levelSelect, GameMode::Casual, "soil.xml");
    // Renaming the menu makes the lookup fail although the menu is still on screen. The level file
    // itself is a real one, so the missing menu is what stops Play.
    levelSelect->setName("elsewhere");
    LogCapture log;
    panel.play();
    EXPECT_TRUE(log.contains("no menu"));
    EXPECT_FALSE(game->isLevelLoaded());
    EXPECT_FALSE(game->isVisible());
}

TEST_F(PlayLevelPanel, CloseFadesThePanelAwayAndGivesUpTheKeyboard)
{
    PlayLevelWindow& panel = open(*levelSelect, GameMode::Timed, "soil.xml");
    panel.close();
    const OGUI::Transition* fade = panel.getTransition();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getType(), OGUI::TransitionType::AlphaOut);
    EXPECT_DOUBLE_EQ(fade->getDuration(), kOpenSeconds);
    EXPECT_FALSE(panel.keepsFocus());
    // The panel fades in 0.2 seconds, well within this half second.
    EXPECT_TRUE(stepUntil([&panel] { return !panel.isVisible(); }, 0.5));
    // Closing concerns the panel alone: its menu stays up, has no fade of its own and still keeps
    // its focus.
    expectUntouched(*levelSelect, true);
}

} // namespace

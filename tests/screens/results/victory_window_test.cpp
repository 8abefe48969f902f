// The victory window over the play screen and the menus it leads back to: the time
// and medal of the result, the count-up of what was eaten (its grid, rates, carry and
// hurry), the records saved once it is up, and Continue by game mode.
#include "framework/core/text_format.h"
#include "framework/data/paths.h"
#include "framework/ui/label.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/graphic.h"
#include "framework/ui/widgets/graphic_group_box.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/audio/sound_bank.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/records/eaten_tally.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/level_table.h"
#include "gameplay/records/profile_changes.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/level_select/level_select.h"
#include "screens/level_start.h"
#include "screens/results/victory_window.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/test_folder.h"
#include "world/entities/entity_def.h"
#include "world/entities/entity_defs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using OGUI::TransitionType;

// Drives a real victory window through simulated frames and checks what it shows, counts, saves
// and opens. Tests reach it by two paths: bringIn hands it a handmade tally and result, while
// winLevel plays a small level and lets the play screen pass them on. Both leave the count-up to
// the stepping helpers, so each expected duration is a number of fixed steps and not wall-clock
// time. The tally and result have to be set before the window appears, because settling starts the
// count and writes the records. The grid test needs no window and calls the calculation directly.
constexpr double kPause = 0.2;
// Length of the rise-in that bringIn waits out before the count-up is measured.
constexpr double kAppearSeconds = 0.5;
// One step either way, and the step in which the window settles.
constexpr double kSlack = 0.03;
// The least these tests need to start and win a level; it is written under whatever file name the
// test asks for, so the name alone decides the medal times and the menu position.
constexpr const char* kSmallLevel = "<level width=\"1000\" height=\"600\"><goo/></level>";

// A whole-screen window under a screen's name.
class NamedScreen : public OGUI::Window {
public:
    explicit NamedScreen(const char* name)
    {
        setName(name);
        setRelativePositionFlags(true, true);
        setRelativeSizeFlags(true, true);
        setRelativeMargin(0, 0);
        setRelativeSize(1.0, 1.0);
    }
};

// Fixture with the play screen, both level menus and the victory window. Helpers that use ASSERT
// return only from themselves when they fail, so the calling test still runs on.
class Victory : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        play = add<GameWindow>();
        add<NamedScreen>(screen_names::kMainMenu);
        levelSelect = add<LevelSelect>();
        endurance = add<EnduranceMenu>();
        victory = add<VictoryWindow>();
        // The player has to exist before it can be chosen.
        createPlayer("Tester");
        choosePlayer("Tester");
        levelSelect->setMode(static_cast<int>(GameMode::Timed));
        play->setLevelsFolder(testFolder());
        // Collects the kinds the goo eats that also have a picture. The pointers are borrowed from
        // the play screen's definitions, so they are good only while those live.
        for (const auto& [name, def] : play->getEntityDefs()->getDefinitions())
            if (def->gooEatsIt && pictureOfKind(*def).imageMap)
                kinds.push_back(def.get());
        // Guards the fixed indexes used below, such as kinds[0] and kinds[1]; a fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_GE(kinds.size(), 3u);
    }

    // The window brought in as the play screen brings it, with a tally of these counts.
    void bringIn(const std::vector<int>& counts, GameMode mode = GameMode::Timed, int timeCs = 1234,
                 const std::string& file = "soil.xml")
    {
        // Several tests call this more than once, and counts left from the previous showing would
        // add to the new ones.
        tally.clear();
        // Entry i gives the number of bites of kind i: {10, 5} adds ten of kinds[0] and five of
        // kinds[1]. The modulo keeps a longer list within the kinds found, with later entries
        // reusing the first ones.
        for (size_t i = 0; i < counts.size(); ++i)
            for (int n = 0; n < counts[i]; ++n)
                tally.add(kinds[i % kinds.size()], pictureOfKind(*kinds[i % kinds.size()]));
        // The window is given the address of the fixture's tally, so the tally must stay in place
        // while the window counts.
        victory->setEatenTally(&tally);
        victory->setResult(timeCs, file, mode);
        startAppearing();
        ASSERT_TRUE(stepUntil([this] { return settled(victory); }));
    }

    void startAppearing()
    {
        victory->setKeepFocus(true);
        victory->setTransition(screen_transitions::riseIn(kAppearSeconds));
    }

    // A small level under the file's name, played and won through the play screen.
    void winLevel(const std::string& file, GameMode mode, double seconds = 12.5)
    {
        // A level already in the folder is left alone, so a test can put it there beforehand and
        // avoid any write here.
        if (!std::filesystem::exists(testFolder() + file))
            writeText(testFolder() + file, kSmallLevel);
        ASSERT_TRUE(startLevel(*play, file, mode));
        ASSERT_TRUE(stepUntil([this] { return settled(play); }));
        // Eaten by hand once the level runs: two of one kind and one of another, which gives the
        // total of 3 checked after saving.
        play->getEatenTally()->add(kinds[0], pictureOfKind(*kinds[0]));
        play->getEatenTally()->add(kinds[0], pictureOfKind(*kinds[0]));
        play->getEatenTally()->add(kinds[1], pictureOfKind(*kinds[1]));
        // Set last, just before winning, so that no further step adds to it; 12.5 s becomes 1250
        // hundredths in the progress file.
        play->setElapsed(seconds);
        // Returns without waiting for the window, so that callers can look at it while it is still
        // appearing.
        play->showVictory();
    }

    // Seconds from now until the count-up is done.
    double secondsToFinish(double limit = 30.0)
    {
        // Steps are counted and turned into seconds at the end, which avoids adding up rounding
        // errors. The limit stops a count that never ends, and the check after the loop then
        // reports it.
        int steps = 0;
        while (!victory->isCountDone() && steps < limit / kStep) {
            step();
            ++steps;
        }
        EXPECT_TRUE(victory->isCountDone());
        return steps * kStep;
    }

    static bool userFileExists(const char* name)
    {
        // The name is joined straight onto the folder, which therefore has to end in a separator.
        return std::filesystem::exists(Paths::instance()->userFolder() + name);
    }
    static std::string userFile(const char* name)
    {
        const Bytes bytes = readFile(Paths::instance()->userFolder() + name);
        return std::string(bytes.begin(), bytes.end());
    }
    // Screen coordinates of a point of the window's own.
    int screenX(int x) const { return victory->getScreenLeft() + x; }
    int screenY(int y) const { return victory->getScreenTop() + y; }

    GameWindow* play = nullptr;
    LevelSelect* levelSelect = nullptr;
    EnduranceMenu* endurance = nullptr;
    VictoryWindow* victory = nullptr;
    std::vector<const EntityDef*> kinds;
    // Used by bringIn only; winLevel fills the play screen's own tally.
    EatenTally tally;
};

TEST(VictoryGrid, TheGridIsTheCoarsestThatHoldsTheTally)
{
    struct Case {
        int items, division, cell, columns;
    };
    // The division is the smallest number from 2 up whose square holds the items, and the cell is
    // 320 divided by it, rounded down. Five items do not fit in 2 x 2, so they get 3 x 3 with
    // cells of 106. The pairs 4 and 5, 9 and 10, 16 and 17 sit on either side of a change.
    const Case cases[] = {
        {0, 2, 160, 2},
        {1, 2, 160, 2},
        {4, 2, 160, 2},
        {5, 3, 106, 3},
        {9, 3, 106, 3},
        {10, 4, 80, 4},
        {16, 4, 80, 4},
        {17, 5, 64, 5},
        {26, 6, 53, 6},
        // Cells of one pixel are as fine as the grid goes, however many kinds there are.
        {1000000, 320, 1, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        const VictoryWindow::Grid grid = VictoryWindow::gridFor(c.items);
        EXPECT_EQ(grid.division, c.division);
        EXPECT_EQ(grid.cell, c.cell);
        EXPECT_EQ(grid.columns, c.columns);
    }
}

TEST_F(Victory, TheTimedGameShowsTheTimeAndTheMedalItEarned)
{
    const MedalTimes* times = LevelCatalogue::instance()->findTimes("soil.xml");
    ASSERT_NE(times, nullptr) << "the laboratory ships with medal times";
    struct Case {
        int timeCs;
        Medal medal;
        const char* cell;
    };
    // Both limits are inclusive: a time equal to the gold time is still gold, and one hundredth
    // more is silver. Past the bronze time nothing is earned, yet the bronze picture stays,
    // dimmed.
    const Case cases[] = {
        {times->goldtime, Medal::Gold, "medalgold"},
        {times->goldtime + 1, Medal::Silver, "medalsilver"},
        {times->bronzetime, Medal::Bronze, "medalbronze"},
        {times->bronzetime + 1, Medal::None, "medalbronze"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeCs);
        victory->setResult(c.timeCs, "soil.xml", GameMode::Timed);
        EXPECT_EQ(victory->getTimeCaption()->getText(), "Time Taken:");
        EXPECT_EQ(victory->getTimeValue()->getText(), formatTimeCentis(c.timeCs));
        EXPECT_EQ(victory->getMedal(), c.medal);
        EXPECT_EQ(victory->getMedalCell(), c.cell);
        EXPECT_EQ(victory->isMedalDimmed(), c.medal == Medal::None);
        EXPECT_TRUE(victory->getMedalPicture()->isVisible());
        // Just after the time, standing a little above it.
        const OGUI::Label* value = victory->getTimeValue();
        // The place depends on the width of the time's text, so it has to be worked out again for
        // each result.
        EXPECT_EQ(victory->getMedalPicture()->getX(), value->getX() + value->getTextWidth());
        EXPECT_EQ(victory->getMedalPicture()->getY(), value->getY() - 10);
    }
}

TEST_F(Victory, OutsideTheTimedGameTheTimeIsTakenWithoutAMedal)
{
    for (GameMode mode : {GameMode::Casual, GameMode::Endurance}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // A timed result of one hundredth of a second comes first, so that a medal left over from
        // it would show up in the checks below.
        victory->setResult(1, "soil.xml", GameMode::Timed);
        victory->setResult(6543, "soil.xml", mode);
        EXPECT_EQ(victory->getTimeCaption()->getText(), "Time Taken");
        EXPECT_EQ(victory->getTimeValue()->getText(), formatTimeCentis(6543));
        EXPECT_FALSE(victory->getMedalPicture()->isVisible());
        EXPECT_EQ(victory->getMedal(), Medal::None);
    }
}

TEST_F(Victory, ALevelWithoutMedalTimesEarnsNoMedal)
{
    // The test means nothing if the catalogue ever gains times for this name.
    ASSERT_EQ(LevelCatalogue::instance()->findTimes("nomedals.xml"), nullptr);
    LogCapture log;
    bringIn({2}, GameMode::Timed, 1, "nomedals.xml");
    EXPECT_TRUE(log.contains("nomedals.xml"));
    EXPECT_EQ(victory->getMedal(), Medal::None) << "not gold for a time below the missing times";
    EXPECT_TRUE(victory->isMedalDimmed());
    EXPECT_TRUE(victory->getMedalPicture()->isVisible());
    // The missing times must not hold up the count: two items at 30 a second after the pause take
    // about 0.27 s.
    EXPECT_LT(secondsToFinish(), 1.0);
    EXPECT_EQ(victory->getShownTotal(), 2);
}

// Normally an item takes two seconds within 30 and 10000 a second, after a pause of
// 0.2 s; the rate's fraction carries from step to step, so 30 a second counts at all
// with steps of 0.01 s.
TEST_F(Victory, EachItemCountsUpAtItsRateAfterAPause)
{
    struct Case {
        int count;
        double seconds;
    };
    // Half the count is the rate, held between 30 and 10000. Ten items would give 5 a second, so
    // they go at 30 and take a third of a second; 60 and 20000 land exactly on the two limits, and
    // 1000 runs at 500 between them.
    const Case cases[] = {{10, 10 / 30.0}, {60, 2.0}, {1000, 2.0}, {20000, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        bringIn({c.count});
        EXPECT_TRUE(victory->isCounting());
        // Stops at 0.17 s, just short of the pause. The little that remains of it falls into the
        // time measured next, where the same slack allows for it.
        stepFor(kPause - kSlack);
        EXPECT_EQ(victory->getShownTotal(), 0) << "the picture fades in first";
        EXPECT_NEAR(secondsToFinish(), c.seconds, kSlack);
        EXPECT_EQ(victory->getShownTotal(), c.count);
        EXPECT_EQ(victory->getEatenValue()->getText(), formatThousands(c.count));
        victory->setKeepFocus(false);
    }
}

TEST_F(Victory, ATenCountsByOnesAndTheNextKindWaitsItsOwnPause)
{
    bringIn({10, 5});
    // A tenth of a second of counting at 30 a second makes 3; one either way allows for the step
    // in which the pause ends.
    stepFor(kPause + 0.1);
    EXPECT_NEAR(victory->getCountedInItem(), 3, 1) << "30 a second";
    ASSERT_TRUE(stepUntil([this] { return victory->getItemIndex() == 1; }));
    EXPECT_EQ(victory->getShownTotal(), 10);
    // The total standing still at 10 shows that the second kind has a pause of its own and does
    // not start counting straight after the first.
    stepFor(kPause - kSlack);
    EXPECT_EQ(victory->getShownTotal(), 10);
    EXPECT_NEAR(secondsToFinish(), 5 / 30.0, kSlack);
    EXPECT_EQ(victory->getShownTotal(), 15);
    EXPECT_FALSE(victory->isCounting());
}

TEST_F(Victory, EachCountingStepClicksAndBurstsFromTheNumber)
{
    ParticlePool* layer = GuiManager::instance()->getParticleLayer();
    SoundEffect* click = SoundBank::instance()->findSound("click");
    bringIn({10});
    // Particles from anything earlier would spoil the exact count of one below.
    layer->clear();
    ASSERT_TRUE(stepUntil([this] { return victory->getShownTotal() == 1; }));
    ASSERT_EQ(layer->getActiveCount(), 1);
    const Particle& spark = *layer->getActive().front();
    EXPECT_EQ(spark.cell, 3);
    EXPECT_EQ(spark.velocity.x, 0);
    // Screen y grows downwards, so a negative speed rises.
    EXPECT_LE(spark.velocity.y, -150) << "straight up";
    EXPECT_GE(spark.velocity.y, -300);
    EXPECT_FLOAT_EQ(spark.life, 0.3f);
    EXPECT_FLOAT_EQ(spark.colour.r, static_cast<float>(kinds[0]->effectColour.r));
    // Inside the first cell of the grid, 136 below the window's top.
    EXPECT_GT(spark.position.x, screenX(40));
    EXPECT_LT(spark.position.x, screenX(40 + 160));
    EXPECT_GT(spark.position.y, screenY(136));
    EXPECT_LT(spark.position.y, screenY(136 + 160));
    // The sound bank may have no such sound, and then only the particles are checked.
    if (click) {
        EXPECT_TRUE(click->isPlaying());
    }
    // At 0.3 of an item a step, the first item is reached on the fourth step with 0.2 left over.
    // One more step makes 0.5, so nothing new is counted, and the first spark, living 0.3 s, is
    // still there.
    step();
    EXPECT_EQ(layer->getActiveCount(), 1) << "a step bursts once";
}

TEST_F(Victory, OnlyAPressInsideTheBoxHurriesTheCountUpForThisShowing)
{
    bringIn({100000, 100000});
    stepFor(kPause + 0.5);
    // Half a second past the pause at the top rate; the tolerance of 200 is two steps' worth.
    EXPECT_NEAR(victory->getShownTotal(), 5000, 200) << "10000 a second";

    const OGUI::GraphicGroupBox* box = victory->getGroupBox();
    const int inside = box->getY() + box->getHeight() / 2;
    // Three misses: one pixel left of the box, one pixel above it, and near the window's top.
    for (const auto& [x, y] : {std::pair{box->getX() - 1, inside}, std::pair{box->getX() + 10, box->getY() - 1},
                               std::pair{box->getX() + 10, 20}}) {
        clickAt(screenX(x), screenY(y));
        EXPECT_FALSE(victory->isFast()) << x << ", " << y;
    }
    // The box's own left edge counts as inside, one pixel right of the first miss.
    clickAt(screenX(box->getX()), screenY(inside));
    EXPECT_TRUE(victory->isFast());
    // Two kinds at 0.1 s each make 0.2 s. The bound also shows that hurrying drops the pause
    // between kinds, since another 0.2 s would break it.
    EXPECT_LT(secondsToFinish(), 0.25) << "the rest of the first, then the second, in 0.1 s each";
    EXPECT_EQ(victory->getShownTotal(), 200000);
    EXPECT_EQ(victory->getEatenValue()->getText(), "200,000");

    victory->setKeepFocus(false);
    bringIn({100000});
    EXPECT_FALSE(victory->isFast()) << "the next showing counts at the normal speed";
    stepFor(kPause + 0.5);
    EXPECT_NEAR(victory->getShownTotal(), 5000, 200);
}

TEST_F(Victory, AnEmptyTallyIsDoneAtOnce)
{
    bringIn({});
    EXPECT_TRUE(victory->isCountDone());
    EXPECT_FALSE(victory->isCounting());
    EXPECT_EQ(victory->getEatenValue()->getText(), "0");
    // Stepping on with no item to count must do no harm.
    step(5);
}

TEST_F(Victory, TheRecordsAreSavedOnceTheWindowIsUp)
{
    winLevel("soil.xml", GameMode::Timed);
    ASSERT_TRUE(stepUntil([this] { return victory->isVisible(); }));
    // Visible but still rising: nothing may be on disk yet.
    EXPECT_FALSE(userFileExists("levelprogress.xml"));
    EXPECT_FALSE(userFileExists("eatenentities.xml"));
    ASSERT_TRUE(stepUntil([this] { return settled(victory); }));
    EXPECT_TRUE(victory->isSaved());
    EXPECT_NE(userFile("levelprogress.xml").find("timecs=\"1250\""), std::string::npos);
    // A second, separate object reads the records back, so the total comes from the file and not
    // from the memory of the running game.
    EatenEntities reread(play->getEntityDefs());
    EXPECT_EQ(reread.getTotalEaten(), 3) << "the level's tally is in the file";
    EXPECT_EQ(victory->getMedal(), LevelCatalogue::instance()->medalFor("soil.xml", 1250));
}

// A disk that refuses the files costs nothing on screen, is logged, and the victory
// stays in memory for the next save.
TEST_F(Victory, AFailedSaveIsLoggedAndTheResultKept)
{
    // Written before the folder is locked; winLevel then finds the level and writes nothing
    // itself.
    writeText(testFolder() + "bacteria.xml", kSmallLevel);
    ReadOnlyFolder readOnly(Paths::instance()->userFolder());
    // Some systems or accounts can write regardless, and the failure cannot be provoked there.
    if (!readOnly.active())
        GTEST_SKIP() << "the user folder cannot be made read-only here";
    LogCapture log;
    winLevel("bacteria.xml", GameMode::Timed);
    ASSERT_TRUE(stepUntil([this] { return settled(victory); }));
    EXPECT_TRUE(log.contains("Victory: the level's result could not be saved"));
    EXPECT_TRUE(log.contains("Victory: what was eaten in the level could not be saved"));
    // Looks in memory, where the result must be although the file was refused.
    const LevelResult* result = LevelProgress::instance()->findResult(GameMode::Timed, "bacteria.xml");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->completed);
    EXPECT_TRUE(victory->isCounting());
}

// Continue can be reached before the window has finished appearing; the won level is
// written all the same.
TEST_F(Victory, ContinueBeforeTheWindowIsUpStillSavesTheVictory)
{
    winLevel("soil.xml", GameMode::Timed);
    ASSERT_TRUE(stepUntil([this] { return victory->isVisible(); }));
    ASSERT_FALSE(userFileExists("levelprogress.xml"));
    // Called directly and not by a click, so no step passes in which the window could settle and
    // save by itself.
    victory->continueToMenus();
    EXPECT_TRUE(victory->isSaved());
    EXPECT_NE(userFile("levelprogress.xml").find("soil.xml"), std::string::npos);
    EXPECT_TRUE(userFileExists("eatenentities.xml"));
}

TEST_F(Victory, ContinueLeadsToTheMenuOfTheGameMode)
{
    const std::vector<LevelEntry>& levels = mainLevels();
    struct Case {
        GameMode mode;
        std::string file;
        bool toEndurance;
        int glowing;
    };
    // The glowing index is that of the level after the one won: winning levels[1] lights 2, and
    // winning levels[0] lights 1. Endurance has no such level, and its -1 is not checked.
    const Case cases[] = {
        {GameMode::Timed, levels[1].file, false, 2},
        {GameMode::Casual, levels[0].file, false, 1},
        {GameMode::Endurance, enduranceLevels().front(), true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        levelSelect->setMode(c.mode == GameMode::Casual ? 0 : 1);
        winLevel(c.file, c.mode);
        ASSERT_TRUE(stepUntil([this] { return settled(victory); }));
        // Taken before Continue, so that exactly one refresh can be told from none: the endurance
        // menu refreshes only when it is the one led to.
        const int refreshes = endurance->getRefreshCount();

        click(victory->getContinueButton());
        EXPECT_FALSE(victory->isCounting()) << "Continue stops the count-up";
        ASSERT_NE(victory->getTransition(), nullptr);
        EXPECT_EQ(victory->getTransition()->getType(), TransitionType::AlphaOut);
        EXPECT_DOUBLE_EQ(victory->getTransition()->getDuration(), 0.5);
        EXPECT_EQ(victory->getTransition()->getNext(), nullptr) << "the menu comes in at the same time";
        EXPECT_FALSE(victory->keepsFocus());

        // The two menus are different classes, so one side has to be cast for the conditional to
        // have a common type.
        OGUI::Window* menu = c.toEndurance ? static_cast<OGUI::Window*>(endurance) : levelSelect;
        OGUI::Window* other = c.toEndurance ? static_cast<OGUI::Window*>(levelSelect) : endurance;
        ASSERT_NE(menu->getTransition(), nullptr);
        EXPECT_EQ(menu->getTransition()->getType(), TransitionType::AlphaIn);
        EXPECT_DOUBLE_EQ(menu->getTransition()->getDuration(), 0.5);
        EXPECT_TRUE(menu->keepsFocus());
        EXPECT_FALSE(other->keepsFocus());
        EXPECT_EQ(endurance->getRefreshCount(), refreshes + (c.toEndurance ? 1 : 0));
        if (!c.toEndurance) {
            EXPECT_EQ(levelSelect->getSelected(), c.glowing) << "the level after the one won glows";
        }
        EXPECT_TRUE(stepUntil([this, menu] { return settled(menu) && !victory->isVisible(); }));

        // Puts the menu away so that the next case starts with neither menu up or holding the
        // keyboard.
        menu->setKeepFocus(false);
        menu->setVisible(false);
    }
}

TEST_F(Victory, WithoutItsMenuContinueLeavesThePlayerOnTheVictory)
{
    bringIn({3});
    // Renaming the level select makes the search by its screen name fail, as if it had never been
    // added.
    levelSelect->setName("elsewhere");
    LogCapture log;
    click(victory->getContinueButton());
    EXPECT_TRUE(log.contains(screen_names::kLevelSelect));
    EXPECT_TRUE(victory->keepsFocus());
    EXPECT_EQ(victory->getTransition(), nullptr);
    // A Continue that leads nowhere must not stop the count. Three items last only about 0.3 s
    // with their pause, so this has to be checked right after the click.
    EXPECT_TRUE(victory->isCounting());
}

} // namespace

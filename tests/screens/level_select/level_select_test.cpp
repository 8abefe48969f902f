// Which levels the level select opens, which medals it shows and where the glow goes.
#include "framework/ui/label.h"
#include "framework/ui/transition.h"
#include "tests/screens/level_select/level_select_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

namespace {

TEST_F(LevelSelectTest, TheMapHoldsTheSixtyLevelsInPlayingOrder)
{
    // Both counts are fatal checks because the loop below indexes entries and files up to
    // kLevelCount.
    ASSERT_EQ(levelSelect->getEntryCount(), kLevelCount);
    ASSERT_EQ(mainLevels().size(), static_cast<std::size_t>(kLevelCount));
    for (int i = 0; i < kLevelCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entry(i).file, file(i));
        EXPECT_EQ(entry(i).button->getName(), file(i));
        EXPECT_EQ(entry(i).medal, Medal::None);
    }
    // Nothing has been opened for a mode yet, so the player's progress has not locked any button.
    EXPECT_EQ(enabledLevels(), range(0, kLevelCount)) << "built with every button enabled";
    EXPECT_EQ(levelSelect->getSelected(), -1);
    EXPECT_EQ(levelSelect->getMode(), kCasual);
    EXPECT_EQ(levelSelect->getName(), "levelselect");
}

TEST_F(LevelSelectTest, TheModeNamesTheScreen)
{
    const struct {
        int mode;
        // The title expected for the mode. Mode 2 is neither of the level select's two modes; it
        // is still stored, but its title is blank.
        std::string title;
    } cases[] = {{kCasual, text("levelselectcasual")}, {kTimed, text("levelselectnormal")}, {2, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        levelSelect->setMode(c.mode);
        EXPECT_EQ(levelSelect->getMode(), c.mode);
        EXPECT_EQ(levelSelect->getTitleLabel()->getText(), c.title);
    }
}

TEST_F(LevelSelectTest, ANewPlayerHasOnlyTheFirstLevelOpenAndGlowing)
{
    // The casual round follows the timed one on the same screen, so it also shows that opening a
    // mode sets the buttons and the glow afresh.
    for (int mode : {kTimed, kCasual}) {
        SCOPED_TRACE(mode);
        open(mode);
        EXPECT_EQ(enabledLevels(), std::vector<int>{0});
        EXPECT_EQ(levelSelect->getNextUnplayed(), 0);
        EXPECT_EQ(levelSelect->getSelected(), 0);
        EXPECT_FALSE(entry(1).button->isEnabled());
        EXPECT_EQ(entry(1).button->getState(), OGUI::Button::Disabled) << "drawn in the disabled colour";
    }
}

TEST_F(LevelSelectTest, WinningTheFirstLevelOpensTheSecondAndMovesTheGlowThere)
{
    // The screen is opened before the win, so its entries are out of date until refresh() reads
    // the results again. The glow is then moved by the level just played, not by the refresh
    // alone.
    open(kTimed);
    complete(GameMode::Timed, 0, 1);
    // As the victory window returns.
    levelSelect->refresh();
    levelSelect->selectLevelAfter(file(0));
    EXPECT_EQ(enabledLevels(), (std::vector<int>{0, 1}));
    EXPECT_EQ(levelSelect->getSelected(), 1);
    EXPECT_EQ(entry(0).medal, Medal::Gold);
}

TEST_F(LevelSelectTest, EachModeOpensByItsOwnResultsAndOnlyTheTimedGameHasMedals)
{
    // The loops below dereference findTimes() without a check, so a level without times has to end
    // the test here.
    for (int i = 0; i < kLevelCount; ++i)
        ASSERT_NE(LevelCatalogue::instance()->findTimes(file(i)), nullptr) << file(i);
    // Of the first ten timed levels, a gold, a silver, a bronze and a time too slow
    // for any medal, in turn.
    const auto timeFor = [](int i) {
        const MedalTimes& times = *LevelCatalogue::instance()->findTimes(file(i));
        // The order matches medals[] below, both picked by i % 4. A time equal to a limit still
        // earns its medal, while bronzetime + 1 just misses: level 9 gives 9 % 4 = 1, the silver
        // time and the silver medal.
        const int choices[] = {times.goldtime, times.silvertime, times.bronzetime, times.bronzetime + 1};
        return choices[i % 4];
    };
    const Medal medals[] = {Medal::Gold, Medal::Silver, Medal::Bronze, Medal::None};
    for (int i = 0; i < 10; ++i)
        LevelProgress::instance()->recordResult(GameMode::Timed, file(i), true, timeFor(i));

    open(kTimed);
    // Ten levels done plus the next one makes 0 to 10 open. Levels 3 and 7 were too slow for a
    // medal and still count as completed, so they do not break the chain.
    EXPECT_EQ(enabledLevels(), range(0, 11));
    EXPECT_EQ(levelSelect->getSelected(), 10);
    for (int i = 0; i < kLevelCount; ++i) {
        SCOPED_TRACE(file(i));
        const MedalTimes& times = *LevelCatalogue::instance()->findTimes(file(i));
        EXPECT_EQ(entry(i).completed, i < 10);
        EXPECT_EQ(entry(i).medal, i < 10 ? medals[i % 4] : Medal::None);
        // An entry without a result keeps a time of 0.
        EXPECT_EQ(entry(i).time, i < 10 ? timeFor(i) : 0);
        EXPECT_EQ(entry(i).gold, times.goldtime);
        EXPECT_EQ(entry(i).silver, times.silvertime);
        EXPECT_EQ(entry(i).bronze, times.bronzetime);
        EXPECT_EQ(entry(i).timeLimit, times.timelimit);
    }

    // The ten results above belong to the timed game, so the casual game still stands at its first
    // level.
    open(kCasual);
    EXPECT_EQ(enabledLevels(), std::vector<int>{0});
    EXPECT_EQ(levelSelect->getSelected(), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(entry(i).completed) << file(i);
}

TEST_F(LevelSelectTest, WithEveryLevelDoneNothingGlowsUntilTheLastIsWonAgain)
{
    complete(GameMode::Timed, 0, kLevelCount);
    open(kTimed);
    EXPECT_EQ(enabledLevels(), range(0, kLevelCount));
    // With no level left to play the answer is -1, and opening the screen passes that on as no
    // selection.
    EXPECT_EQ(levelSelect->getNextUnplayed(), -1);
    EXPECT_EQ(levelSelect->getSelected(), -1);

    // There is no level 60 to move to, so the glow wraps round to index 0.
    levelSelect->selectLevelAfter(file(kLevelCount - 1));
    EXPECT_EQ(levelSelect->getSelected(), 0) << "after the last level the glow goes back to the first";
}

TEST_F(LevelSelectTest, TheLevelsCodeOpensEveryLevelWithoutAGlow)
{
    // The screen is open before the code is typed, so the buttons can only change if the code
    // itself refreshes them.
    open(kTimed);
    typeCode("levels");
    ASSERT_TRUE(Cheats::instance()->areAllLevelsUnlocked());
    EXPECT_EQ(enabledLevels(), range(0, kLevelCount)) << "the code refreshed the open level select";
    EXPECT_EQ(levelSelect->getNextUnplayed(), -1);

    // Opening again must not bring the glow back, although no level has been completed: with
    // everything unlocked there is no next level to point at.
    open(kTimed);
    EXPECT_EQ(levelSelect->getSelected(), -1);
    EXPECT_EQ(enabledLevels(), range(0, kLevelCount));
}

TEST_F(LevelSelectTest, WhereTheGlowGoesAfterALevel)
{
    // Each row gives the state before the level and the entry that should glow after it. A win
    // without a cheat moves the glow on even while the next button is still locked; a cheated win
    // moves it on only if that button is already open.
    struct Case {
        const char* what;
        int completed; // levels done before, from the first
        bool cheated;  // a cheat kept the result from being recorded
        int won;       // the level just played
        int glow;
    };
    // In the third row nothing is done, so level 1 is locked and the glow stays on 0. In the
    // fourth, two done levels leave 0 to 2 open, so a cheated win of 0 can move the glow to 1. The
    // last row wraps from the end to 0.
    const Case cases[] = {
        {"a kept result", 1, false, 0, 1},
        {"no cheat, even before the refresh has opened the next", 0, false, 0, 1},
        {"a cheated win whose successor is locked", 0, true, 0, 0},
        {"a cheated win whose successor is open", 2, true, 0, 1},
        {"a cheated win of the last level", 0, true, kLevelCount - 1, 0},
    };
    int player = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cheats are a shared instance. Both the switch and the mark it leaves are cleared
        // before the row's results are recorded, or the row before would reach into this one.
        Cheats::instance()->setSuperFast(false);
        Cheats::instance()->clearCheated();
        // A new player for each row, Player1 to Player5, so that no completed levels carry over.
        usePlayer("Player" + std::to_string(++player));
        complete(GameMode::Timed, 0, c.completed);
        open(kTimed);
        // The cheat goes on after the earlier levels are recorded, so it touches the level just
        // played and not the ones before it.
        Cheats::instance()->setSuperFast(c.cheated);
        levelSelect->refresh();
        levelSelect->selectLevelAfter(file(c.won));
        EXPECT_EQ(levelSelect->getSelected(), c.glow);
    }

    // The last row left the glow on 0, so the value to keep is known.
    levelSelect->selectLevelAfter("nosuchlevel.xml");
    EXPECT_EQ(levelSelect->getSelected(), 0) << "a file not on the map leaves the glow";
}

TEST_F(LevelSelectTest, ALevelWithoutMedalTimesOpensAndShowsNoMedal)
{
    const std::string medalFile = testFolder() + "medaltimes.xml";
    writeText(medalFile, R"(<medaltimes><level name="bacteria.xml" timelimit="80" goldtime="34" )"
                         R"(silvertime="42" bronzetime="53"/></medaltimes>)");
    // The path has to be set before loadMedalTimes() reads it.
    LevelCatalogue::setMedalFile(medalFile);
    LevelCatalogue::instance()->loadMedalTimes();
    // The case depends on the first level being absent from this file, while the second,
    // bacteria.xml, is listed.
    ASSERT_EQ(LevelCatalogue::instance()->findTimes(file(0)), nullptr);
    LevelProgress::instance()->recordResult(GameMode::Timed, file(0), true, 3000);
    // The file gives seconds and the results are in hundredths: a goldtime of 34 is 3400, so this
    // time just earns the gold checked below.
    LevelProgress::instance()->recordResult(GameMode::Timed, file(1), true, 3400);

    // The capture starts before the opening, because that is when the missing times are logged.
    LogCapture log;
    open(kTimed);
    EXPECT_EQ(enabledLevels(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(levelSelect->getSelected(), 2);
    EXPECT_TRUE(entry(0).completed);
    EXPECT_EQ(entry(0).time, 3000);
    EXPECT_FALSE(entry(0).hasTimes);
    EXPECT_EQ(entry(0).medal, Medal::None);
    // Without times the limits stay 0, which must not be read as limits that the 3000 has missed;
    // hasTimes tells the two cases apart.
    EXPECT_EQ(entry(0).gold + entry(0).silver + entry(0).bronze + entry(0).timeLimit, 0);
    EXPECT_EQ(entry(1).medal, Medal::Gold);
    EXPECT_TRUE(log.contains("have no medal times")) << "the missing times are told";

    // Drawn with its medals, and the level without times opened on the panel.
    showNow(levelSelect);
    step(5);
    clickAt(centreX(0), centreY(0));
    step(30);
    EXPECT_TRUE(levelSelect->isVisible());
}

TEST_F(LevelSelectTest, TheGlowPulsesAndStartsAgainAsTheScreenComesIn)
{
    showNow(levelSelect);
    open(kTimed);
    EXPECT_EQ(levelSelect->getGlowLevel(), 0.0);
    // Four glow steps per second of frame time.
    step(10);
    // Ten steps give 0.4, so one step adds 0.04. At four a second that makes a step a hundredth of
    // a second.
    EXPECT_NEAR(levelSelect->getGlowLevel(), 0.4, 1e-6);
    step(16);
    // After 26 steps the glow has reached 1.0 at the 25th and begun to turn. The tolerance takes
    // in about one step either side of 0.96, so the exact frame of the turn does not matter.
    EXPECT_NEAR(levelSelect->getGlowLevel(), 1.0 - 0.04, 0.041) << "at the top it turns";
    step(24);
    // Fifty steps make one full pulse, 25 up and 25 down, which brings the glow back near 0.
    EXPECT_LT(levelSelect->getGlowLevel(), 0.1) << "and falls back in the same time";

    OGUI::Transition* comingIn = new OGUI::Transition;
    comingIn->setType(OGUI::TransitionType::AlphaIn);
    // Twenty steps take 0.2 seconds, so this transition is still running at the check.
    comingIn->setDuration(0.5);
    levelSelect->setTransition(comingIn);
    step(20);
    // Left to run, the glow would have gained 0.8 in twenty steps. One step's worth, 0.04, is the
    // most allowed here.
    EXPECT_LE(levelSelect->getGlowLevel(), 0.04 + 1e-6) << "held low while the screen comes in";
}

} // namespace

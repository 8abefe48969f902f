// The cheats page: each box is usable once the player has earned it or the unlock
// code was typed, and the cheats follow the boxes once the page has gone.
#include "framework/ui/event.h"
#include "framework/ui/widgets/check_box.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/level_table.h"
#include "gameplay/records/profile_changes.h"
#include "gameplay/settings/cheats.h"
#include "screens/options/cheats_window.h"
#include "tests/screens/options/options_page_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Flags = std::vector<bool>;

// The constants are box indexes in the order that cheatsOn() lists the cheats, so 7 is its eighth
// entry, isSuperFast(), and 10 its last, isGravityWell().
constexpr int kSuperFast = 7;
constexpr int kGravityWell = 10;

class CheatsPage : public OptionsPageTest {
protected:
    void SetUp() override
    {
        OptionsPageTest::SetUp();
        page = add<CheatsWindow>();
        // A player has to exist and be chosen before any test records progress, because
        // recordResult() is given no player name.
        ASSERT_TRUE(createPlayer("Tester"));
        choosePlayer("Tester");
    }

    // Every one of the sixty levels in `mode`, each in its medal time of `which`
    // (0 gold, 1 silver, 2 bronze, 3 a second slower than bronze); `slowLevel` alone,
    // when given, a second slower than bronze.
    static void completeAll(GameMode mode, int which = 0, int slowLevel = -1)
    {
        // An ASSERT in this helper ends only the helper, so a level without medal times fails the
        // test but the calling lambda and the test body still carry on.
        const auto& levels = mainLevels();
        for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
            const MedalTimes* times = LevelCatalogue::instance()->findTimes(levels[i].file);
            ASSERT_NE(times, nullptr) << levels[i].file;
            const int medal[] = {times->goldtime, times->silvertime, times->bronzetime, times->bronzetime + 100};
            // The slow level wins over `which`. With which = 0 and slowLevel = 5, the level at
            // index 5 gets bronze + 100 and every other level its gold time. Times are in
            // hundredths of a second, so 100 is the one second. The default of -1 matches no
            // index.
            const int time = i == slowLevel ? times->bronzetime + 100 : medal[which];
            LevelProgress::instance()->recordResult(mode, levels[i].file, true, time);
        }
    }

    // The characters go straight to Cheats and not through a window, so the code can be typed with
    // the page open or closed. One event is reused, with only its character changing between
    // calls.
    static void typeCode(const std::string& text)
    {
        OGUI::Event event(nullptr);
        event.type = OGUI::EventCharacter;
        for (char character : text) {
            event.character = character;
            Cheats::instance()->onKeyEvent(event);
        }
    }

    // The flags come in box order, so a whole row of expectations can be compared in one check,
    // and a failure prints both rows.
    Flags enabledBoxes() const
    {
        Flags enabled;
        for (int i = 0; i < CheatsWindow::kCheatCount; ++i)
            enabled.push_back(page->getCheatBox(i)->isEnabled());
        return enabled;
    }
    static Flags cheatsOn()
    {
        Cheats* c = Cheats::instance();
        // The order must match the box indexes of the page, and the number of entries must equal
        // kCheatCount. Vectors of different length never compare equal, so a cheat added to the
        // page needs its getter here too.
        return {c->isWideEyes(),       c->isSmallEyes(),  c->isBigEyes(),    c->isCyclops(),
                c->isPersonify(),      c->isFelinify(),   c->isRainbowGoo(), c->isSuperFast(),
                c->isGoThroughWalls(), c->isInvincible(), c->isGravityWell()};
    }
    Flags checkedBoxes() const
    {
        Flags checked;
        for (int i = 0; i < CheatsWindow::kCheatCount; ++i)
            checked.push_back(page->getCheatBox(i)->isToggledOn());
        return checked;
    }

    void leave()
    {
        // The click only starts the page leaving. backAtHub() then steps until the page is hidden,
        // so a test that calls leave() reads the cheats after they have followed the boxes.
        click(page->getOkButton());
        ASSERT_TRUE(backAtHub(page));
    }

    CheatsWindow* page = nullptr;
};

const Flags kNone(CheatsWindow::kCheatCount, false);
const Flags kAll(CheatsWindow::kCheatCount, true);

TEST_F(CheatsPage, ANewPlayerHasEveryBoxDisabledAndLeavingKeepsTheCheatsOff)
{
    open(page);
    EXPECT_EQ(enabledBoxes(), kNone);
    EXPECT_EQ(checkedBoxes(), kNone);
    leave();
    EXPECT_EQ(cheatsOn(), kNone);
}

// The table shows what earns each box: all casual levels open 0 to 3, and all timed levels open 4
// to 6 at any speed. Boxes 7 and 8 also need no level slower than silver here, 9 needs gold, and
// the endurance levels open 10. The fourth case is gold but for one level, and that single slow
// time closes 7, 8 and 9.
TEST_F(CheatsPage, EachBoxOpensWithTheProgressThatEarnsIt)
{
    struct Case {
        const char* what;
        std::function<void()> progress;
        Flags enabled;
    };
    const Case cases[] = {
        {"every casual level",
         [] { completeAll(GameMode::Casual); },
         {true, true, true, true, false, false, false, false, false, false, false}},
        {"every timed level at gold",
         [] { completeAll(GameMode::Timed, 0); },
         {false, false, false, false, true, true, true, true, true, true, false}},
        {"every timed level at silver",
         [] { completeAll(GameMode::Timed, 1); },
         {false, false, false, false, true, true, true, true, true, false, false}},
        {"every timed level, one slower than bronze",
         [] { completeAll(GameMode::Timed, 0, 5); },
         {false, false, false, false, true, true, true, false, false, false, false}},
        {"every endurance level",
         [] {
             for (const std::string& file : enduranceLevels())
                 LevelProgress::instance()->recordResult(GameMode::Endurance, file, true, 6000);
         },
         {false, false, false, false, false, false, false, false, false, false, true}},
    };
    int player = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a player of its own, Player1 to Player5, so that progress recorded for
        // one case cannot open boxes in the next.
        const std::string name = "Player" + std::to_string(++player);
        ASSERT_TRUE(createPlayer(name));
        choosePlayer(name);
        c.progress();
        open(page);
        EXPECT_EQ(enabledBoxes(), c.enabled);
        leave();
    }
}

TEST_F(CheatsPage, APageHiddenAsItIsSetUpLeavesTheCheatsAlone)
{
    Cheats::instance()->setGravityWell(true);
    // This builds a second page, which is never opened. If hiding it during setup counted as
    // leaving, its unchecked boxes would switch the cheat off.
    add<CheatsWindow>();
    EXPECT_TRUE(Cheats::instance()->isGravityWell());
}

TEST_F(CheatsPage, TheUnlockCodeEnablesEveryBoxAtOnceAndOnLaterOpenings)
{
    open(page);
    // The code is typed while the page is up and the boxes are read without a step in between, so
    // they must be enabled within the key event itself. Being enabled does not check them.
    typeCode("cheats");
    EXPECT_EQ(enabledBoxes(), kAll);
    EXPECT_EQ(checkedBoxes(), kNone);
    leave();
    open(page);
    EXPECT_EQ(enabledBoxes(), kAll);
}

TEST_F(CheatsPage, ACheatThisPlayerHasNotEarnedShowsOffAndGoesOffOnLeaving)
{
    completeAll(GameMode::Casual);
    open(page);
    click(page->getCheatBox(0));
    EXPECT_TRUE(page->getCheatBox(0)->isToggledOn());
    EXPECT_FALSE(Cheats::instance()->isWideEyes());
    leave();
    EXPECT_TRUE(Cheats::instance()->isWideEyes());

    // The second player has no results, so the first box must open disabled and unchecked, and
    // leaving must apply that unchecked state to the cheat the first player turned on.
    ASSERT_TRUE(createPlayer("Newcomer"));
    choosePlayer("Newcomer");
    open(page);
    EXPECT_FALSE(page->getCheatBox(0)->isEnabled());
    EXPECT_FALSE(page->getCheatBox(0)->isToggledOn());
    leave();
    EXPECT_FALSE(Cheats::instance()->isWideEyes());
}

TEST_F(CheatsPage, CheckedBoxesTurnTheirCheatsOnOnceThePageHasGone)
{
    typeCode("cheats");
    open(page);
    click(page->getCheatBox(kSuperFast));
    click(page->getCheatBox(kGravityWell));
    click(page->getOkButton());
    // leave() is not used here because the moment between the click and the page's disappearance
    // matters: the cheat must still be off then and on once backAtHub() has returned.
    EXPECT_FALSE(Cheats::instance()->isSuperFast());
    ASSERT_TRUE(backAtHub(page));
    EXPECT_TRUE(Cheats::instance()->isSuperFast());
    EXPECT_TRUE(Cheats::instance()->isGravityWell());

    // No result is kept while a cheat is on.
    const std::string level = mainLevels().front().file;
    LevelProgress::instance()->recordResult(GameMode::Casual, level, true, 1000);
    // These two only receive output. The check is on the return value, which is false when no
    // result is stored.
    bool completed = true;
    int timecs = 0;
    EXPECT_FALSE(LevelProgress::instance()->getResult(GameMode::Casual, level, completed, timecs));

    open(page);
    EXPECT_TRUE(page->getCheatBox(kSuperFast)->isToggledOn());
    // Unchecking one box must leave the other cheat on, which shows that each box is applied
    // separately.
    click(page->getCheatBox(kSuperFast));
    leave();
    EXPECT_FALSE(Cheats::instance()->isSuperFast());
    EXPECT_TRUE(Cheats::instance()->isGravityWell());
}

} // namespace

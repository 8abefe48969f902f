// The switches as the world sees them, the latch they set, and the effects the cheats
// take from the sound bank.
#include "gameplay/audio/sound_bank.h"
#include "gameplay/audio/sound_effect.h"
#include "gameplay/settings/cheats.h"
#include "tests/gameplay/settings/fake_desktop.h"
#include "tests/support/test_folder.h"
#include "world/host/world_cheats.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Ties the setter on Cheats to the question the world asks through WorldCheats, and says whether
// the cheat keeps progress from being saved.
struct Switch {
    const char* name;
    void (Cheats::*set)(bool);
    bool (WorldCheats::*isOn)();
    bool changesThePlay;
};

// The tests run over this table, so a new cheat is only covered once it has a row here. The first
// seven change looks only, the last four change the play.
const Switch switches[] = {
    {"wideeyes", &Cheats::setWideEyes, &WorldCheats::isWideEyes, false},
    {"smalleyes", &Cheats::setSmallEyes, &WorldCheats::isSmallEyes, false},
    {"bigeyes", &Cheats::setBigEyes, &WorldCheats::isBigEyes, false},
    {"cyclops", &Cheats::setCyclops, &WorldCheats::isCyclops, false},
    {"personify", &Cheats::setPersonify, &WorldCheats::isPersonify, false},
    {"felinify", &Cheats::setFelinify, &WorldCheats::isFelinify, false},
    {"rainbowgoo", &Cheats::setRainbowGoo, &WorldCheats::isRainbowGoo, false},
    {"superfast", &Cheats::setSuperFast, &WorldCheats::isSuperFast, true},
    {"gothroughwalls", &Cheats::setGoThroughWalls, &WorldCheats::isGoThroughWalls, true},
    {"invinsible", &Cheats::setInvincible, &WorldCheats::isInvincible, true},
    {"gravitywell", &Cheats::setGravityWell, &WorldCheats::isGravityWell, true},
};

class CheatSwitchesTest : public testing::Test {
protected:
    // The Cheats instance is shared by the whole program, so a switch left on would carry over
    // into the next test.
    void TearDown() override { Cheats::destroy(); }
};

TEST_F(CheatSwitchesTest, EachSwitchReachesTheWorldAloneAndOnlyPlayCheatsLatch)
{
    for (const Switch& tested : switches) {
        SCOPED_TRACE(tested.name);
        Cheats* cheats = Cheats::instance();
        ASSERT_EQ(WorldCheats::current(), cheats);
        (cheats->*tested.set)(true);
        // Asks every switch, not just the one that was set, so a setter or a question wired to the
        // wrong flag shows up. Rows are compared by address: only the tested row may answer true.
        for (const Switch& other : switches)
            EXPECT_EQ((WorldCheats::current()->*other.isOn)(), &other == &tested) << other.name;
        // Asking is also what sets the latch while a play cheat is on. The check after switching
        // off depends on this call having been made.
        EXPECT_EQ(cheats->progressCanBeSaved(), !tested.changesThePlay);

        (cheats->*tested.set)(false);
        EXPECT_FALSE((WorldCheats::current()->*tested.isOn)());
        EXPECT_EQ(cheats->progressCanBeSaved(), !tested.changesThePlay) << "switching off gives nothing back";
        // The cheat is off by now, so clearing the latch is enough. With the cheat still on, the
        // next question would set it again.
        cheats->clearCheated();
        EXPECT_TRUE(cheats->progressCanBeSaved());
        // The next row starts from a new instance with no switch and no latch set.
        Cheats::destroy();
    }
}

TEST_F(CheatSwitchesTest, ThePlayCheatsLatchOnlyWhenTheLatchIsAsked)
{
    // The latch is the question itself: a cheat on and off between two questions
    // goes unseen, which is why the play screen asks on every update.
    Cheats* cheats = Cheats::instance();
    cheats->setInvincible(true);
    cheats->setInvincible(false);
    // Nobody asked while the cheat was on, so nothing was latched.
    EXPECT_TRUE(cheats->progressCanBeSaved());
}

TEST_F(CheatSwitchesTest, TheWorldsCheatsAreAllOffOnceTheCheatsAreGone)
{
    Cheats* cheats = Cheats::instance();
    for (const Switch& each : switches)
        (cheats->*each.set)(true);
    Cheats::destroy();
    // The world still gets an object to ask after the cheats are destroyed, one that answers no to
    // every question.
    EXPECT_NE(WorldCheats::current(), nullptr);
    for (const Switch& each : switches)
        EXPECT_FALSE((WorldCheats::current()->*each.isOn)()) << each.name;

    EXPECT_FALSE(Cheats::instance()->isInvincible()) << "a new run starts with every cheat off";
}

TEST_F(CheatSwitchesTest, TheScreamsComeFromTheBankAndAreNullWhenItLacksThem)
{
    FakeDesktop desktop(1024, 768);
    SoundBank bank(testFolder()); // no "soundeffects.xml": an empty bank
    Cheats* cheats = Cheats::instance();
    cheats->loadScreamSounds(bank);
    EXPECT_EQ(cheats->getScreamSound(), nullptr);
    EXPECT_EQ(cheats->getWomanScreamSound(), nullptr);
    EXPECT_EQ(cheats->getCatSound(), nullptr);

    // Added after the first lookup, so that lookup could not have found them.
    bank.defineSound("scream", std::make_unique<SoundEffect>("scream"));
    bank.defineSound("cat", std::make_unique<SoundEffect>("cat"));
    EXPECT_EQ(cheats->getScreamSound(), nullptr) << "the effects are looked up when asked to, not on every call";
    // The cheats keep the pointers of the last lookup, so it has to be repeated after the bank's
    // effects change.
    cheats->loadScreamSounds(bank);
    EXPECT_EQ(cheats->getScreamSound(), bank.findSound("scream"));
    EXPECT_EQ(cheats->getCatSound(), bank.findSound("cat"));
    EXPECT_EQ(cheats->getWomanScreamSound(), nullptr);
    // The world's side must hand out the same effect as the cheats themselves.
    EXPECT_EQ(WorldCheats::current()->getCatSound(), bank.findSound("cat"));
    Cheats::destroy(); // before the bank whose effects it holds
}

} // namespace

// A level finished with play cheats on is not recorded, whichever of the cheats and the
// level progress the game made first.
#include "framework/ui/event.h"
#include "gameplay/settings/cheats.h"
#include "tests/gameplay/records/records_fixture.h"

namespace {

const char* const level = "soil.xml";
const int timecs = 4200;

// Covers the link between the cheats and the level progress: recordResult must drop a result once
// the latch is set.
class CheatedProgressTest : public RecordsTest {
protected:
    void TearDown() override
    {
        Cheats::destroy();
        RecordsTest::TearDown();
    }

    // The level progress ready to record; the cheats made before it when asked.
    static LevelProgress* startWithCheats(bool cheatsFirst)
    {
        // Made early only when asked. The second call below gives the same instance in that case
        // and makes it in the other, so the cheats exist either way.
        if (cheatsFirst)
            Cheats::instance();
        LevelProgress* progress = start();
        Cheats::instance();
        return progress;
    }

    // Offers a finished level and then looks it up. It tells the truth only if no result for that
    // level was stored before, so each test calls it once per LevelProgress.
    static bool recorded(LevelProgress* progress)
    {
        progress->recordResult(GameMode::Timed, level, true, timecs);
        return progress->findResult(GameMode::Timed, level) != nullptr;
    }
};

TEST_F(CheatedProgressTest, APlayCheatOnAtAnyTimeInTheLevelStopsTheRecord)
{
    // Both orders are run because the check must not depend on which of the two objects existed
    // when the other was made.
    for (bool cheatsFirst : {true, false}) {
        SCOPED_TRACE(cheatsFirst ? "cheats made first" : "progress made first");
        LevelProgress* progress = startWithCheats(cheatsFirst);
        Cheats* cheats = Cheats::instance();
        cheats->setSuperFast(true);
        // Also sets the latch. Without this question the cheat would be off again before anyone
        // noticed, and the result would be recorded.
        EXPECT_FALSE(cheats->progressCanBeSaved()); // the play screen's update
        cheats->setSuperFast(false);
        EXPECT_FALSE(recorded(progress));
        Cheats::destroy();
        // Both objects have to go, or the next round could not make them in the other order.
        LevelProgress::destroy();
    }
}

TEST_F(CheatedProgressTest, LooksAloneAndANewLevelAreRecorded)
{
    LevelProgress* progress = startWithCheats(true);
    Cheats* cheats = Cheats::instance();
    cheats->setBigEyes(true);
    cheats->setGravityWell(true);
    // Called only for its effect: it latches the gravity well, so that clearCheated() below has
    // something to clear. Big eyes stay on and must not matter.
    cheats->progressCanBeSaved();
    cheats->setGravityWell(false);
    cheats->clearCheated(); // the next level loads
    EXPECT_TRUE(recorded(progress));
}

TEST_F(CheatedProgressTest, TheLatchIsAskedEvenWhenNothingElseAskedIt)
{
    LevelProgress* progress = startWithCheats(false);
    // The cheat is still on and no one has asked yet, so recordResult has to ask for itself.
    Cheats::instance()->setInvincible(true);
    EXPECT_FALSE(recorded(progress));
}

TEST_F(CheatedProgressTest, ATypedTimerCodeStopsTheRecord)
{
    LevelProgress* progress = startWithCheats(true);
    OGUI::Event typed(nullptr);
    typed.type = OGUI::EventCharacter;
    // The code arrives one character event at a time, as from a keyboard. No switch is on
    // afterwards, so typing the code must set the latch by itself.
    for (char character : std::string("timer")) {
        typed.character = character;
        Cheats::instance()->onKeyEvent(typed);
    }
    EXPECT_FALSE(recorded(progress));
}

TEST_F(CheatedProgressTest, WithoutCheatsTheProgressRecordsAgain)
{
    LevelProgress* progress = startWithCheats(true);
    Cheats::instance()->setInvincible(true);
    // The latch goes with the cheats, and the progress must manage without them.
    Cheats::destroy();
    EXPECT_TRUE(recorded(progress));
}

} // namespace

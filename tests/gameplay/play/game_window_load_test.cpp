// Loading levels into the play screen: a level that cannot be played leaves an empty,
// stopped world; a second load leaves nothing of the first; the zoom follows the display.
#include "gameplay/play/eaten_display.h"
#include "gameplay/play/level.h"
#include "gameplay/play/tip_window.h"
#include "tests/gameplay/play/game_window_fixture.h"
#include "tests/support/log_capture.h"
#include "world/camera/camera.h"
#include "world/emitters/entity_emitter.h"
#include "world/entities/entity_defs.h"
#include "world/entity_list/entity_list.h"
#include "world/particles/particle_pool.h"
#include "world/tiles/tile_layers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The position is unlike a default one, so the checks for 10 and 20 after a second load show that
// this goo was read from the file.
const std::string kGoo = R"(<goo x="10" y="20" area="400"/>)";
// The blobs have areas of 10 to 20 against the goo's 400. The emitter puts things into the world
// within a few steps, so the tests can tell a world in use from an emptied one.
const std::string kEmitter =
    R"(<emitter type="spot" entitydef="blob" minarea="10" maxarea="20"><randomemit rate="200"/></emitter>)";

std::string playable()
{
    // The victory size is far above the goo's 400, so no victory interrupts the steps a test runs.
    return playLevel(R"(victorysize="100000")", kEmitter + kGoo);
}

class PlayScreenLoad : public PlayScreenTest {
protected:
    // What an unplayable level leaves, whatever was loaded before.
    void expectEmptyWorld()
    {
        EXPECT_FALSE(play->isLevelLoaded());
        EXPECT_TRUE(play->isStopped());
        EXPECT_EQ(play->getPlayer(), nullptr);
        EXPECT_TRUE(play->getEmitters().empty());
        // The list, camera, level and tile layers must still exist when nothing is loaded, so
        // callers of these getters need no null check. A null list ends this helper early, before
        // the count below would dereference it.
        ASSERT_NE(play->getEntityList(), nullptr);
        EXPECT_EQ(play->getEntityList()->getCount(), 0);
        EXPECT_NE(play->getCamera(), nullptr);
        EXPECT_NE(play->getLevel(), nullptr);
        EXPECT_NE(play->getTileLayers(), nullptr);
        EXPECT_EQ(play->getLevelWidth(), 0.0);

        // Asking an empty world to run must have no effect. The ten steps that follow would
        // otherwise let a missing player be taken for a lost level and reach the failure screen.
        play->setStopped(false);
        EXPECT_TRUE(play->isStopped()) << "an empty world is never run";
        step(10);
        EXPECT_FALSE(play->isFailed());
        EXPECT_EQ(screen(screen_names::kFailure).reasons, 0);
    }
};

TEST_F(PlayScreenLoad, ALevelThatCannotBeReadOrIsRefusedLeavesAnEmptyStoppedWorld)
{
    struct Unplayable {
        const char* what;
        const char* text; // null: no file at all
    };
    const Unplayable cases[] = {
        {"missing file", nullptr},
        {"not XML", "<level width=\"1000\" height="},
        {"no element", ""},
        {"zero width", R"(<level width="0" height="600"><goo/></level>)"},
        {"negative height", R"(<level width="1000" height="-5"><goo/></level>)"},
        {"size not a number", R"(<level width="wide" height="600"><goo/></level>)"},
    };
    for (const Unplayable& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins from a running level, so the empty world afterwards is the refused
        // load's doing. This also sets play going again after the case before left it stopped.
        start(playable());
        step(5);
        ASSERT_GT(play->getEntityList()->getCount(), 1) << "the level before has a world";
        // The name comes from the case's index, found by subtracting the array's start from the
        // reference: the first case asks for bad0.xml, which is not written, and the last for
        // bad5.xml. The loop must therefore take its cases by reference.
        const std::string file = std::string("bad") + std::to_string(&c - cases) + ".xml";
        if (c.text)
            writeText(testFolder() + file, c.text);
        EXPECT_FALSE(play->loadLevel(file, GameMode::Casual));
        expectEmptyWorld();
    }
}

TEST_F(PlayScreenLoad, WithoutTheGoosDefinitionNoLevelCanBePlayed)
{
    // The definitions must be replaced before the play screen is made anew, because it takes those
    // read last. The blob stays defined, which leaves the goo as the one kind missing.
    useDefs(R"(<entitydef name="blob"/>)");
    makePlayScreen();
    LogCapture log;
    EXPECT_FALSE(loadText(playable()));
    EXPECT_TRUE(log.contains("\"greygoo\""));
    expectEmptyWorld();
}

TEST_F(PlayScreenLoad, ASecondLoadLeavesNothingOfTheFirst)
{
    const std::string withTip = playLevel(R"(victorysize="100000")", kEmitter + kGoo + R"(<tip text="tipeat"/>)");
    ASSERT_TRUE(loadText(withTip));
    EXPECT_TRUE(play->isTipWaiting());
    EXPECT_TRUE(play->getTipWindow().isVisible());
    // The tip is put away and play set going by hand, since a waiting tip would hold the level and
    // the emitter would add nothing.
    play->setTipShowing(false);
    play->setStopped(false);
    step(20);
    ASSERT_GT(play->getEntityList()->getCount(), 1);
    // The pointer is borrowed from the entity list, so it is used before the next load and not
    // after. Reporting the meal directly fills the tally and shows its display without the goo
    // having to reach a blob.
    Entity* blob = play->getEntityList()->getEntities().back().get();
    play->onEntityEaten(blob);
    // One live particle gives the later count of zero something to prove.
    play->getParticles()->activate(play->getParticles()->acquire());
    ASSERT_EQ(play->getEatenTally()->getItemCount(), 1);
    ASSERT_TRUE(play->getEatenDisplay().isVisible());
    // Both levels hold the same emitter text, so a load that added to the old emitters instead of
    // replacing them would show a larger number here.
    const size_t emittersOfOneLoad = play->getEmitters().size();
    ASSERT_GT(emittersOfOneLoad, 0u);

    // A tip still up when the next level comes would hold that level too.
    ASSERT_TRUE(loadText(withTip));
    ASSERT_TRUE(loadText(playLevel(R"(victorysize="100000")", kEmitter + kGoo)));
    // No step has run since the load, so the emitter has added nothing yet and the goo stands
    // exactly where the file put it.
    ASSERT_EQ(play->getEntityList()->getCount(), 1) << "only the new goo";
    EXPECT_EQ(play->getPlayer(), play->getEntityList()->getEntities().front().get());
    EXPECT_EQ(play->getPlayer()->getPosition().x, 10.0);
    EXPECT_EQ(play->getPlayerPosition().y, 20.0);
    EXPECT_EQ(play->getEmitters().size(), emittersOfOneLoad);
    EXPECT_EQ(play->getEatenTally()->getItemCount(), 0);
    EXPECT_FALSE(play->getEatenDisplay().isVisible());
    EXPECT_EQ(play->getParticles()->getActiveCount(), 0);
    EXPECT_FALSE(play->isTipWaiting());
    EXPECT_FALSE(play->getTipWindow().isVisible());
    EXPECT_EQ(play->getElapsed(), 0.0);
    EXPECT_EQ(play->getSpecialsEaten(), 0);
    EXPECT_FALSE(play->isStopped()) << "a load leaves play running or stopped as it was";
}

TEST_F(PlayScreenLoad, TheZoomBoundsFollowTheDisplay)
{
    struct Display {
        int width, height;
        double least, most;
    };
    // In each row the larger bound is 11/9 of the smaller, as 0.9 x 11/9 = 1.1 and 0.536 x 11/9 =
    // 0.655. The figures are rounded to three places, hence the tolerance of 0.001.
    const Display displays[] = {
        {800, 600, 0.9, 1.1},
        {1920, 1080, 0.536, 0.655},
        {1280, 1024, 0.586, 0.716},
    };
    for (const Display& d : displays) {
        SCOPED_TRACE(std::to_string(d.width) + " x " + std::to_string(d.height));
        // The display is set before the load, which works the bounds out afresh; the play screen
        // itself is not remade.
        Options::instance()->setRunningDisplay(d.width, d.height, true);
        ASSERT_TRUE(loadText(playable()));
        EXPECT_NEAR(play->getZoomMin(), d.least, 0.001);
        EXPECT_NEAR(play->getZoomMax(), d.most, 0.001);
        EXPECT_EQ(play->getCamera()->getTargetZoom(), play->getZoomMin()) << "a still goo starts closest";
    }
}

} // namespace

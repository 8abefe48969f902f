// Where each kind of emitter puts what it spawns, what an emitter that cannot spawn
// does, and the picture size it prepares.
#include "framework/gfx/image_map.h"
#include "tests/support/log_capture.h"
#include "tests/world/emitters/emitter_fixture.h"
#include "world/controllers/controller_move_direction.h"
#include "world/controllers/controller_recipe.h"
#include "world/emitters/emitter_side.h"
#include "world/emitters/emitter_spot.h"

#include <gtest/gtest.h>

namespace {

// Each definition carries the one trait a test needs: a collision circle, a heading, a known
// shape, growth without limit, or a picture only partly covered.
class EmitterKindsTest : public EmitterTest {
protected:
    void SetUp() override
    {
        EmitterTest::SetUp();
        // A box 0.75 as wide as high: an area of 48 is 6 x 8, its radius 5.
        useDefs(R"(<entitydef name="blob" imagemap="things" imagemapcell="0">
                <intersectionshapes><circle/></intersectionshapes></entitydef>
            <entitydef name="arrow" directedtravel="true"/>
            <entitydef name="box" aspectratio="0.75"/>
            <entitydef name="grower" imagemap="things" groweat="true"/>
            <entitydef name="patchy" imagemap="things" areacoverage="0.25" aspectratio="4"/>)");
    }

    // Looks only at the first controller and gives null if there is none or it is of another kind,
    // so callers assert before using the result.
    static ControllerMoveDirection* mover(Entity* entity)
    {
        return entity->getControllerCount() > 0 ? dynamic_cast<ControllerMoveDirection*>(entity->getController(0))
                                                : nullptr;
    }
};

} // namespace

TEST_F(EmitterKindsTest, ASideEmitterWithOnlyTheTopSpawnsAboveTheLevelHeadingDown)
{
    auto* side = load<EmitterSide>("side", R"(<emitter entitydef="arrow" minarea="48" maxarea="48">
        <top min="-100" max="100"/><randomemit rate="20"/>
        <controller type="movedirection" speed="30"/></emitter>)");
    // At rate 20 each frame of 0.05 s emits once, which makes twelve. Nothing moves in these
    // frames, so the positions checked are the spawn positions.
    emitFrames(12);
    const std::vector<Entity*> spawned = spawnedBy(side);
    ASSERT_EQ(spawned.size(), 12u);
    for (Entity* entity : spawned) {
        // One radius above the edge, so the entity starts just outside the level.
        EXPECT_DOUBLE_EQ(entity->getPosition().y, game.getWorldMinY() - entity->getRadius());
        EXPECT_GE(entity->getPosition().x, -100.0);
        EXPECT_LE(entity->getPosition().x, 100.0);
        EXPECT_DOUBLE_EQ(entity->getAngle(), 270.0) << "a directed traveller faces inward";
        ASSERT_NE(mover(entity), nullptr);
        EXPECT_DOUBLE_EQ(mover(entity)->getDirection(), 270.0);
        EXPECT_NEAR(entity->getVelocity().x, 0.0, 1e-9);
        // Positive y points down while angles turn the other way: 270 degrees at speed 30 gives
        // (0, 30). The tolerance absorbs the rounding of the cosine and sine.
        EXPECT_NEAR(entity->getVelocity().y, 30.0, 1e-9) << "downward, at the controller's speed";
    }
}

TEST_F(EmitterKindsTest, ASideSpawnTooNearTheGooIsTakenAwayAtOnce)
{
    // The spawn sits at (0, -305); the gap is measured between the two radii of 5.
    struct Case {
        double gap;
        bool stays;
    } const cases[] = {{99.0, false}, {100.0, true}, {300.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        // For a gap of 99 the goo sits at y = -196. The centres are then 109 apart, and less the
        // two radii of 5 that leaves 99, just under the limit. A gap of exactly 100 is enough.
        Entity* goo = spawn("box", {0.0, -305.0 + 10.0 + c.gap}, 48.0);
        game.player = goo;
        // The zero-width range fixes x at 0, and the single entry at time 0 gives exactly one
        // spawn in the first frame.
        EntityEmitter* side = load("side", R"(<emitter entitydef="box" minarea="48" maxarea="48">
            <top min="0" max="0"/><scheduledemit><emit time="0"/></scheduledemit></emitter>)");
        // Counted after the goo is made, because entities from earlier cases may still be listed.
        const int listedBefore = list->getCount();
        emitFrames(side, 1);
        // Even a spawn that is taken away is still listed here, since emission alone does not
        // sweep the list. That lets the test look at it.
        ASSERT_EQ(list->getCount(), listedBefore + 1);
        Entity* spawned = listed(listedBefore);
        EXPECT_DOUBLE_EQ(spawned->getPosition().y, -305.0);
        EXPECT_EQ(!spawned->isDead(), c.stays);
        EXPECT_EQ(side->getLiveCount(), c.stays ? 1 : 0);
    }
}

TEST_F(EmitterKindsTest, AShotAppearsWhereItIsFiredHeadingWhereItIsAimed)
{
    EntityEmitter* shot = load("shot", R"(<emitter entitydef="blob" minarea="100" maxarea="100" shotemitnum="2">
        <randomemit rate="100"/><scheduledemit><emit time="0"/></scheduledemit>
        <controller type="movedirection" speed="40"/></emitter>)");
    EXPECT_EQ(shot->getShotEmitNum(), 2);
    emitFrames(5);
    EXPECT_EQ(list->getCount(), 0) << "a shot emitter spawns only when fired";
    // The entry is used up although it spawned nothing, so it cannot come out later.
    EXPECT_EQ(shot->getScheduledCount(), 0);

    shot->fire({200.0, 50.0}, 45.0);
    ASSERT_EQ(list->getCount(), 1);
    Entity* fired = listed(0);
    EXPECT_DOUBLE_EQ(fired->getPosition().x, 200.0);
    EXPECT_DOUBLE_EQ(fired->getPosition().y, 50.0);
    ASSERT_NE(mover(fired), nullptr);
    EXPECT_DOUBLE_EQ(mover(fired)->getDirection(), 45.0);
    EXPECT_EQ(shot->getLiveCount(), 1);

    // Its shapes are where it is before its first update.
    EXPECT_FALSE(fired->collidesWith(spawn("blob", {0.0, 0.0}, 100.0)));
    // The origin is about 206 away from the shot, far beyond both sizes. A shape left at the
    // origin would turn both of these results around.
    EXPECT_TRUE(fired->collidesWith(spawn("blob", {200.0, 50.0}, 100.0)));

    // Without a shotemitnum attribute the number is -1.
    EXPECT_EQ(load("side", R"(<emitter entitydef="blob"><top/></emitter>)")->getShotEmitNum(), -1);
}

TEST_F(EmitterKindsTest, ASpotEmitterPlacesOnThePathStartOrElseOnItsSpot)
{
    // The position (10, 20) is given as well, to show that the start of the path wins over it. The
    // path belongs to the second controller, so finding it means looking past the first.
    auto* onPath = load<EmitterSpot>("spot", R"(<emitter entitydef="blob" posx="10" posy="20">
        <scheduledemit><emit time="0"/></scheduledemit>
        <controller type="movedirection" speed="5"/>
        <controller type="pathfollow" speed="10"><pair x1="-200" y1="40" x2="200" y2="40"/></controller>
        </emitter>)");
    emitFrames(onPath, 1);
    ASSERT_EQ(list->getCount(), 1);
    const Vector2 start = onPath->getSpecs().at(1)->path->pointAt(0.0);
    EXPECT_DOUBLE_EQ(listed(0)->getPosition().x, start.x);
    EXPECT_DOUBLE_EQ(listed(0)->getPosition().y, start.y);
    EXPECT_NEAR(start.x, -200.0, 1e-9);

    // With no pairs there is no start to use, so posx and posy decide.
    auto* pathless = load<EmitterSpot>("spot", R"(<emitter entitydef="blob" posx="10" posy="20">
        <scheduledemit><emit time="0"/></scheduledemit><controller type="pathfollow" speed="10"/></emitter>)");
    emitFrames(pathless, 1);
    ASSERT_EQ(list->getCount(), 2);
    EXPECT_DOUBLE_EQ(listed(1)->getPosition().x, 10.0) << "a path without pairs leaves the spot";
    EXPECT_DOUBLE_EQ(listed(1)->getPosition().y, 20.0);
}

TEST_F(EmitterKindsTest, AnEmitterThatCannotSpawnSaysSoOnceAndEmitsNothing)
{
    ImageMap* things = ImageMaps::findMap("things");
    ASSERT_NE(things, nullptr);
    struct Case {
        const char* type;
        const char* element;
        const char* logged;
    } const cases[] = {
        {"side", R"(<emitter entitydef="blob" maxarea="10000"><randomemit rate="100"/></emitter>)", "has no edge"},
        {"side", R"(<emitter entitydef="nosuch" maxarea="10000"><top/><randomemit rate="100"/></emitter>)",
         "no entity definition"},
        {"spot", R"(<emitter entitydef="nosuch" maxarea="10000"><randomemit rate="100"/>
            <scheduledemit><emit time="0"/></scheduledemit></emitter>)",
         "no entity definition"},
        {"shot", R"(<emitter entitydef="nosuch" maxarea="10000" shotemitnum="1"/>)", "no entity definition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Set up before loading, so one message is the total for reading, twenty frames and a shot
        // together, whichever of them writes it.
        LogCapture log;
        EntityEmitter* emitter = load(c.type, c.element);
        emitFrames(emitter, 20);
        emitter->fire({0.0, 0.0}, 0.0);
        EXPECT_EQ(log.count(c.logged), 1);
        EXPECT_EQ(list->getCount(), 0);
        EXPECT_EQ(emitter->getLiveCount(), 0);
        // Only the spot case has a schedule to run down; the others have no entries from the
        // start.
        EXPECT_EQ(emitter->getScheduledCount(), 0) << "the schedule runs out all the same";
        EXPECT_FALSE(emitter->canSpawn());
        // The map is shared by the cases, so its mark is cleared first and a 0 afterwards means
        // that preloading asked for nothing.
        things->markNeeded(0);
        emitter->preloadGraphics();
        EXPECT_EQ(things->getNeeded(), 0) << "no pictures for what never comes";
    }
}

TEST_F(EmitterKindsTest, PicturesArePreparedForTheWidestSpawn)
{
    // The cell is 50 of the map's 512 pixels, so a width w marks the map at w / 50 x 512.
    ImageMap* things = ImageMaps::findMap("things");
    ASSERT_NE(things, nullptr);
    struct Case {
        const char* def;
        const char* maxArea;
        // patchy covers a quarter of its picture, so an area of 100 needs a picture of 400, and at
        // four times as wide as high that is sqrt(400 x 4) = 40 wide. An area of 2500 gives
        // sqrt(10000 x 4) = 200 wide, and 200 / 50 x 512 = 2048.
        int needed;
    } const cases[] = {
        {"blob", "10000", 1024},   // 100 wide
        {"blob", "100", 512},      // 10 wide: never below 50
        {"grower", "100", 102400}, // any size: 10000
        {"patchy", "100", 512},    // 40 wide
        {"patchy", "2500", 2048},  // 200 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.def) + " " + c.maxArea);
        // Without this the 102400 of the grower case could hide the smaller sizes after it.
        things->markNeeded(0);
        // The minimum area stays at 1 throughout, so the expected sizes can only come from the
        // maximum.
        load("spot", std::string("<emitter entitydef=\"") + c.def + "\" minarea=\"1\" maxarea=\"" + c.maxArea + "\"/>")
            ->preloadGraphics();
        EXPECT_EQ(things->getNeeded(), c.needed);
    }
}

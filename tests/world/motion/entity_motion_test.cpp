/*
 * Checks how entities gain speed, turn and move under the travel options of their definitions.
 * moveToward only sets up the motion, changing the velocity and choosing a heading and turning
 * limits; the later update or step turns and moves the entity. Tests that look at the first part
 * therefore read the values straight after the call, and the others run frames. Angles are in
 * degrees and grow counterclockwise on a screen whose y grows downward, so a velocity of (0, -1)
 * has the angle 90.
 */
#include "world/entities/entity.h"

#include "framework/core/angles.h"
#include "tests/world/world_fixture.h"
#include "world/entities/polar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class MotionTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Each definition switches on one way of travelling with as little else as possible, so a
        // failure points at that option.
        useDefs(R"(<entitydef name="free"/>
            <entitydef name="directed" directedtravel="true"/>
            <entitydef name="drifter" directedtravel="true" newtontravel="true"/>
            <entitydef name="smooth" directedtravel="true" smoothturn="true" maxangularvel="180"/>
            <entitydef name="car" directedtravel="true" movetoturn="true" turnradius="2"/>
            <entitydef name="boat" directedtravel="true" movetoturn="true" movetoturnextra="30"/>
            <entitydef name="facer" matchangletovel="true"/>
            <entitydef name="rocker" wobble="true"/>)");
    }
};

} // namespace

TEST_F(MotionTest, ASpeedAboveTheLimitDecaysTowardItAndNeverBelow)
{
    struct Case {
        double speed;
        bool limited;
        double after;
    };
    // An excess of 1 is tolerated. Beyond that the speed is cut by a quarter but not below the
    // limit: 200 becomes 150, while 102 would become 76.5 and stops at 100.
    const Case cases[] = {{101.0, false, 101.0}, {200.0, true, 150.0}, {102.0, true, 100.0}, {50.0, false, 50.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Entity* entity = spawn("free", {}, 100.0);
        entity->setVelocity({0, -c.speed});
        EXPECT_EQ(entity->limitSpeed(100.0), c.limited);
        EXPECT_NEAR(entity->getVelocity().length(), c.after, 1e-9);
        EXPECT_NEAR(entity->getVelocity().angle(), 90.0, 1e-9) << "the direction stays";
    }
}

TEST_F(MotionTest, FreeTravelAcceleratesTowardTheTargetUpToTheTopSpeed)
{
    Entity* entity = spawn("free", {}, 100.0);
    // The entity stands on its target, so there is no direction to take. The push is 200 x 0.05 =
    // 10.
    entity->moveToward({0, 0}, 100.0, 200.0);
    EXPECT_NEAR(entity->getVelocity().x, 10.0, 1e-9) << "at the target it pushes along +x";
    EXPECT_NEAR(entity->getVelocity().y, 0.0, 1e-9);
    // Only the velocity changes in this loop, so the target stays straight below. Forty pushes of
    // 10 are plenty to reach the top speed and wear down the sideways part.
    for (int i = 0; i < 40; ++i)
        entity->moveToward({0, 1000}, 100.0, 200.0);
    EXPECT_NEAR(entity->getVelocity().length(), 100.0, 1e-9);
    EXPECT_GT(entity->getVelocity().y, 99.0);
}

TEST_F(MotionTest, DirectedTravelOnlySpeedsUpWithinTheConeAndTurnsMeanwhile)
{
    Entity* entity = spawn("directed", {}, 100.0);
    entity->moveToward({100, 40}, 100.0, 200.0); // about 21.8 degrees off: inside the cone
    EXPECT_NEAR(entity->getVelocity().length(), 10.0, 1e-9);
    // Negative because the target lies below. The velocity already points at the target while the
    // entity itself is still turning.
    EXPECT_NEAR(entity->getVelocity().angle(), -21.80140948635181, 1e-9);
    EXPECT_TRUE(entity->isTurning());

    Entity* other = spawn("directed", {}, 100.0);
    other->moveToward({100, 50}, 100.0, 200.0); // about 26.6 degrees off
    EXPECT_DOUBLE_EQ(other->getVelocity().length(), 0.0) << "too far off: it only turns";
    EXPECT_NEAR(other->getTargetAngle(), -26.56505117707799, 1e-9);
    EXPECT_DOUBLE_EQ(other->getAngularAcceleration(), 500.0);

    Entity* fast = spawn("directed", {}, 100.0);
    fast->setVelocity({300, 0});
    fast->moveToward({100, 0}, 100.0, 200.0);
    // The limit acts first, 300 x 0.75 = 225, and the usual push of 10 is added afterwards.
    EXPECT_NEAR(fast->getVelocity().length(), 225.0 + 10.0, 1e-9) << "over the limit it is not cut at once";
}

TEST_F(MotionTest, DirectTurningStepsAtTheTurningSpeedAndStopsOnTheHeading)
{
    struct Case {
        double start, target;
        double angle, angularVelocity;
    };
    // One frame turns at most 360 x 0.05 = 18 degrees. A target within that is met exactly and the
    // angular velocity drops to 0; otherwise it keeps the full rate, signed by the shorter way
    // round.
    const Case cases[] = {
        {0, 10, 10, 0},   // one step reaches it
        {0, 30, 18, 360}, // 360 per second for 0.05 s
        {30, 0, 12, -360},
        {350, 5, 5, 0}, // across 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.target);
        Entity* entity = spawn("directed", {}, 100.0);
        entity->setAngle(c.start);
        // An acceleration of 0 leaves the entity in place, so the heading to the target stays the
        // same.
        entity->moveToward(polar(100, c.target), 100.0, 0.0);
        step();
        EXPECT_NEAR(entity->getAngle(), c.angle, 1e-9);
        EXPECT_NEAR(entity->getAngularVelocity(), c.angularVelocity, 1e-9);
        EXPECT_TRUE(entity->isTurning()) << "direct turning keeps facing the last heading";
    }
}

TEST_F(MotionTest, SmoothTurningBrakesOntoTheHeadingAndEnds)
{
    Entity* entity = spawn("smooth", {}, 100.0);
    // Needed before the loop, whose condition already asks whether the entity is turning.
    entity->moveToward(polar(100, 90), 100.0, 0.0);
    double largestOvershoot = 0.0;
    int frames = 0;
    // The cap of 200 frames ends the test even if the turn never settles.
    for (; frames < 200 && entity->isTurning(); ++frames) {
        entity->moveToward(polar(100, 90), 100.0, 0.0);
        entity->update();
        // Positive only once the angle has passed 90, so the approach from below does not count.
        largestOvershoot = std::max(largestOvershoot, angleDifference(entity->getAngle(), 90.0));
        EXPECT_LE(std::fabs(entity->getAngularVelocity()), 180.0);
    }
    EXPECT_FALSE(entity->isTurning());
    EXPECT_DOUBLE_EQ(entity->getAngle(), 90.0);
    EXPECT_DOUBLE_EQ(entity->getAngularVelocity(), 0.0);
    // The bound is 500 x 0.05 x 0.05 x 10 = 12.5 degrees.
    EXPECT_LT(largestOvershoot, 500.0 * kStep * kStep * 10) << "overshoots by less than a few steps";
}

TEST_F(MotionTest, AVehicleTurnsOnlyAsFastAsItsSpeedAndTurningRadiusAllow)
{
    Entity* car = spawn("car", {}, 100.0); // 10 high, turning radius 2
    car->moveToward({0, -100}, 100.0, 0.0);
    EXPECT_DOUBLE_EQ(car->getMaxAngularVelocity(), 0.0) << "standing still it cannot turn";
    step();
    EXPECT_DOUBLE_EQ(car->getAngle(), 0.0);

    car->setVelocity({62.8, 0});
    car->moveToward({0, -100}, 100.0, 0.0);
    // The turning circle has the radius 10 x 2 = 20 and so a length of 125.6. At 62.8 units a
    // second the car covers half of it, which allows 180 degrees a second.
    EXPECT_NEAR(car->getMaxAngularVelocity(), 62.8 * 360.0 / (10 * 2 * 6.28), 1e-9);
    EXPECT_DOUBLE_EQ(car->getAngularAcceleration(), 1000.0);

    Entity* boat = spawn("boat", {}, 100.0);
    boat->moveToward({0, -100}, 100.0, 0.0);
    EXPECT_DOUBLE_EQ(boat->getMaxAngularVelocity(), 30.0) << "at rest it turns at its extra rate";

    // A zero area means a zero height and a turning circle of no length, by which the rate must
    // not be divided.
    Entity* speck = spawn("boat", {}, 0.0);
    speck->setVelocity({10, 0});
    speck->moveToward({0, -100}, 100.0, 20.0);
    EXPECT_DOUBLE_EQ(speck->getMaxAngularVelocity(), 30.0) << "no height: only the extra rate";
    // The target is 90 degrees off, yet the push of 20 x 0.05 = 1 is added: the cone of directed
    // travel does not hold a vehicle back.
    EXPECT_NEAR(speck->getVelocity().x, 11.0, 1e-9) << "it speeds up along its course";
    step();
    EXPECT_TRUE(std::isfinite(speck->getAngle()));
}

TEST_F(MotionTest, TheMotionStageMovesTurnsAndPointsTheVelocity)
{
    Entity* facer = spawn("facer", {}, 100.0);
    facer->setVelocity({-10, 10});
    step();
    EXPECT_NEAR(facer->getAngle(), -135.0, 1e-9) << "facing the velocity is not wrapped again";
    EXPECT_NEAR(facer->getPosition().x, -0.5, 1e-9);

    Entity* directed = spawn("directed", {}, 100.0);
    Entity* drifter = spawn("drifter", {}, 100.0);
    for (Entity* entity : {directed, drifter}) {
        entity->setVelocity({20, 0});
        // More than one turn, to show the wrapping: 400 becomes 40.
        entity->setAngle(400);
    }
    step();
    EXPECT_NEAR(directed->getAngle(), 40.0, 1e-9) << "wrapped into one turn";
    EXPECT_NEAR(directed->getVelocity().angle(), 40.0, 1e-9) << "travels where it faces";
    EXPECT_NEAR(drifter->getVelocity().angle(), 0.0, 1e-9) << "newtonian: keeps drifting";

    Entity* held = spawn("free", {}, 100.0);
    held->setVelocity({20, 0});
    held->update();
    EXPECT_DOUBLE_EQ(held->getPosition().x, 1.0);
}

// The swing turns down once the angle has passed the tilt + 5 and up once it has
// dropped below the tilt - 5; the tilt leans 20 degrees into a level heading.
TEST_F(MotionTest, AWobblerSwingsAroundATiltThatLeansIntoItsHeading)
{
    struct Case {
        const char* what;
        Vector2 velocity;
        double start, upper, lower;
    };
    const Case cases[] = {
        {"heading left", {-10, 0}, 20, 25, 15},
        {"heading right", {10, 0}, 340, 345, 335},
        {"heading up", {0, -10}, 0, 5, 355},
        {"heading down-left", {-10, 10}, 10, 15, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity* rocker = spawn("rocker", {}, 100.0);
        rocker->setVelocity(c.velocity);
        rocker->setAngle(c.start);
        // The swing is decided from the angle before the update moves it, so the checks use the
        // angle seen one frame earlier.
        double seen = rocker->getAngle();
        double before = rocker->getAngularVelocity();
        // A wobbler starts by swinging up, so a first change of +1 is not a flip.
        double lastChange = 1.0;
        int flips = 0;
        for (int frame = 0; frame < 60; ++frame) {
            rocker->update();
            const double change = rocker->getAngularVelocity() - before;
            before = rocker->getAngularVelocity();
            ASSERT_DOUBLE_EQ(std::fabs(change), 1.0) << "one degree per second each update";
            if (change != lastChange) {
                ++flips;
                if (change < 0)
                    EXPECT_GT(angleDifference(seen, c.upper), 0.0);
                else
                    EXPECT_LT(angleDifference(seen, c.lower), 0.0);
            } else if (change > 0) {
                // Without a flip the angle must not have passed the bound yet. Together with the
                // checks above, this makes the swing turn exactly when a bound is crossed, neither
                // early nor late.
                EXPECT_LE(angleDifference(seen, c.upper), 0.0);
            } else {
                EXPECT_GE(angleDifference(seen, c.lower), 0.0);
            }
            lastChange = change;
            seen = rocker->getAngle();
        }
        // Flips alternate in direction, so two of them have tried both bounds.
        EXPECT_GE(flips, 2);
    }
}

TEST_F(MotionTest, TheGravityWellPullsHarderWhenNear)
{
    struct Case {
        Vector2 from;
        double moved;
    };
    // The pull shifts the position directly and leaves the velocity alone: 20 units a frame when
    // near, 5 when far. From 10 units away it therefore carries the entity past the centre, and at
    // the centre itself it still moves it.
    const Case cases[] = {{{-10, 0}, 400 * kStep}, {{-300, 0}, 100 * kStep}, {{0, 0}, 400 * kStep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.x);
        Entity* entity = spawn("free", c.from, 100.0);
        entity->pullToward({0, 0});
        EXPECT_NEAR((entity->getPosition() - c.from).length(), c.moved, 1e-9);
        EXPECT_DOUBLE_EQ(entity->getVelocity().length(), 0.0);
    }
}

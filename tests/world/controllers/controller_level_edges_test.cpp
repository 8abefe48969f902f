/*
 * Checks the controllers concerned with the level's borders: one that turns an entity back near an
 * edge, one that sends it out for good, and the stationary one that leaves its motion alone. Each
 * test spawns an entity at a chosen place, attaches a controller from XML and steps the world. It
 * then compares the controller's own direction and priority with what the entity did. The returned
 * controller pointers are used only until entities.clear(), which ends a table row so that the
 * next one starts with a fresh entity.
 */
#include "world/controllers/controller_leave_level.h"
#include "world/controllers/controller_stationary.h"
#include "world/controllers/controller_stay_in_level.h"

#include "tests/world/controllers/computer_controller_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Tolerance for directions of length 1, where only rounding in the normalising should differ.
constexpr double kNear = 1e-9;

using LevelEdgesTest = ComputerControllerTest;

} // namespace

// The level runs from -500 to 500 across and -300 to 300 down. Whatever the accel, the
// push points back inside; a car shows where it is steered even when an accel of 0
// leaves its speed alone.
TEST_F(LevelEdgesTest, StayingInTheLevelTurnsBackAtEachEdgeWhateverTheAccel)
{
    // Each component of a unit vector along a diagonal, about 0.7071. In a corner both edges push
    // equally, so the sum has to be scaled back to length 1.
    const double inward = std::sqrt(0.5);
    // Every position is 40 units from the edge or edges it is near, such as 500 - 460 or 300 -
    // 260, and so within the default affect distance of 100.
    struct Case {
        Vector2 position;
        Vector2 push;
    } const cases[] = {
        {{-460, 0}, {1, 0}},
        {{460, 0}, {-1, 0}},
        {{0, -260}, {0, 1}},
        {{0, 260}, {0, -1}},
        {{460, 260}, {-inward, -inward}},
        {{-460, -260}, {inward, inward}},
    };
    for (const char* accel : {"0", "300"}) {
        for (const Case& c : cases) {
            Entity* entity = spawn("car", c.position, 100.0);
            auto* stay = attachSpec<ControllerStayInLevel>(
                entity, std::string(R"(<controller type="stayinlevel" speed="40" accel=")") + accel + "\"/>");
            step();
            const std::string where = std::to_string(c.position.x) + ", " + std::to_string(c.position.y);
            ASSERT_TRUE(stay->isTurningBack()) << where;
            EXPECT_NEAR(stay->getPushDirection().x, c.push.x, kNear) << where << " accel " << accel;
            EXPECT_NEAR(stay->getPushDirection().y, c.push.y, kNear) << where << " accel " << accel;
            // The target angle is read instead of the velocity, because with an accel of 0 the
            // velocity would show nothing.
            EXPECT_NEAR(entity->getTargetAngle(), c.push.angle(), 1e-6) << where << " accel " << accel;
            EXPECT_EQ(entity->getActiveController(), stay);
            EXPECT_DOUBLE_EQ(stay->getPriority(), 0.8);
            entities.clear();
        }
    }
}

TEST_F(LevelEdgesTest, PushedByItsAccelTheEntityHeadsBackIn)
{
    // It starts 30 units from the right edge and moves outward at 30, so a negative x velocity can
    // only come from the controller's push.
    Entity* entity = spawn("rock", {470, 0}, 100.0);
    entity->setVelocity({30, 0});
    attachSpec<ControllerStayInLevel>(entity, R"(<controller type="stayinlevel" speed="40" accel="400"/>)");
    step(10);
    EXPECT_LT(entity->getVelocity().x, 0.0);
    EXPECT_LT(entity->getPosition().x, 500.0);
}

TEST_F(LevelEdgesTest, AwayFromTheEdgesStayingInTheLevelStandsAside)
{
    // The centre is 500 and 300 units from the edges, beyond the reach of 150. At (0, 200) the
    // lower edge is 100 away and within it.
    Entity* entity = spawn("rock", {0, 0}, 100.0);
    auto* stay = attachSpec<ControllerStayInLevel>(entity, R"(<controller type="stayinlevel" affectdist="150"/>)");
    step();
    EXPECT_FALSE(stay->isTurningBack());
    EXPECT_DOUBLE_EQ(stay->getPriority(), 0.0);
    entity->setPosition({0, 200});
    // No updateperiod is given, so the default of 0.1 holds. Several steps leave the controller
    // time to notice the new place.
    step(3);
    EXPECT_TRUE(stay->isTurningBack()) << "its reach is the affect distance";
}

TEST_F(LevelEdgesTest, LeavingNeedsASizeOrATimeAndIsForGood)
{
    // An area of 1e9 still stays below the leave size used when none is given, which is the
    // largest double.
    Entity* stayer = spawn("rock", {30, 40}, 1e9);
    auto* never = attachSpec<ControllerLeaveLevel>(stayer, R"(<controller type="leavelevel" speed="50"/>)");
    Entity* grower = spawn("rock", {30, 40}, 100.0);
    auto* big = attachSpec<ControllerLeaveLevel>(grower, R"(<controller type="leavelevel" leavesize="500"/>)");
    Entity* ager = spawn("rock", {30, 40}, 100.0);
    auto* old = attachSpec<ControllerLeaveLevel>(ager, R"(<controller type="leavelevel" leavetime="1"/>)");
    // Ten steps must stay short of the leave time of 1, and the 25 reached below must pass it. A
    // change of the fixture's step length has to keep both true.
    step(10);
    EXPECT_FALSE(never->isLeaving());
    EXPECT_FALSE(big->isLeaving());
    EXPECT_FALSE(old->isLeaving());
    EXPECT_DOUBLE_EQ(never->getPriority(), 0.0);
    grower->setArea(600.0);
    step(15);
    EXPECT_FALSE(never->isLeaving()) << "without a size or a time it never leaves";
    EXPECT_TRUE(big->isLeaving());
    EXPECT_TRUE(old->isLeaving());
    EXPECT_DOUBLE_EQ(big->getPriority(), 0.65);
    // Back at 100 the entity is under its leave size of 500 again, so only a remembered decision
    // keeps it leaving.
    grower->setArea(100.0);
    step();
    EXPECT_TRUE(big->isLeaving()) << "it never returns to staying";
}

TEST_F(LevelEdgesTest, TheLeaveDirectionPointsOutFromTheCentre)
{
    // The direction is the offset from the centre scaled to length 100, whatever the speed: (30,
    // 40) has length 50, which gives (0.6, 0.8) and then (60, 80). The centre itself has no
    // outward direction, and +x is taken there.
    struct Case {
        Vector2 position;
        Vector2 direction;
    } const cases[] = {
        {{30, 40}, {60, 80}},
        {{-300, 0}, {-100, 0}},
        {{0, 0}, {100, 0}},
    };
    for (const Case& c : cases) {
        Entity* entity = spawn("rock", c.position, 100.0);
        // A leave time of 0 makes it leave in the first step, and the entity starts at rest, so
        // its velocity afterwards comes from the steering alone.
        auto* leave = attachSpec<ControllerLeaveLevel>(
            entity, R"(<controller type="leavelevel" leavetime="0" speed="50" accel="1000"/>)");
        step();
        EXPECT_NEAR(leave->getLeaveDirection().x, c.direction.x, 1e-6) << c.position.x << ", " << c.position.y;
        EXPECT_NEAR(leave->getLeaveDirection().y, c.direction.y, 1e-6) << c.position.x << ", " << c.position.y;
        const Vector2 velocity = entity->getVelocity();
        EXPECT_NEAR(velocity.angle(), c.direction.angle(), 1e-6) << "steered outward";
        entities.clear();
    }
}

TEST_F(LevelEdgesTest, AStationaryControllerLeavesTheMotionAlone)
{
    Entity* entity = spawn("hunter", {0, 0}, 100.0);
    entity->setVelocity({12, -5});
    // The accel of 500 is there to be ignored: any use of it would change the velocity checked
    // below.
    auto* still = attachSpec<ControllerStationary>(entity, R"(<controller type="stationary" accel="500"/>)");
    step();
    EXPECT_EQ(entity->getActiveController(), still);
    EXPECT_DOUBLE_EQ(entity->getVelocity().x, 12.0);
    EXPECT_DOUBLE_EQ(entity->getVelocity().y, -5.0);
    EXPECT_EQ(entity->getAnimationDef(), def("hunter")->animationDef) << "the speed picks the look";
}

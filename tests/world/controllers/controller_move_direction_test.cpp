/*
 * Checks the random walk of heading and speed that a movedirection controller performs around its
 * given direction and speed. The heading is observed on a car through its target angle, the speed
 * on a rock through the length of its velocity. Since the drift is random, the tests check exact
 * results only where a variance of 0 or a band edge fixes them. Otherwise they compare with the
 * drift rate the controller reports, or with the limits of the band.
 */
#include "world/controllers/controller_move_direction.h"

#include "tests/world/controllers/computer_controller_fixture.h"
#include "world/entities/polar.h"

#include <gtest/gtest.h>

namespace {

constexpr double kNear = 1e-9;

// Supplies car(), which sets driven and returns the controller, so a test can compare what the
// walk decided with where the entity is steered.
class MoveDirectionTest : public ComputerControllerTest {
protected:
    // A car steers by turning toward its aim, so the heading the walk chose shows as
    // the car's target angle.
    ControllerMoveDirection* car(Vector2 velocity, const std::string& attributes)
    {
        // The velocity and the angle are set before the controller is attached and first stepped,
        // because the walk takes its starting heading from the entity.
        Entity* entity = spawn("car", {}, 100.0);
        entity->setVelocity(velocity);
        entity->setAngle(velocity.angle());
        driven = entity;
        return attachSpec<ControllerMoveDirection>(entity, "<controller type=\"movedirection\" " + attributes + "/>");
    }

    // Replaced by each call of car(), so it has to be read before entities.clear() ends the row.
    Entity* driven = nullptr;
};

} // namespace

TEST_F(MoveDirectionTest, WithoutVarianceTheHeadingIsTheDirectionWhateverTheSpawnVelocity)
{
    // A directionvaryaccel of 40 is given on purpose: with a variance of 0 the band has no width,
    // and the drift must not move the heading off 60.
    for (const Vector2 velocity : {Vector2(0, 0), Vector2(50, 0), Vector2(-30, 40), Vector2(0, -80)}) {
        car(velocity, R"(direction="60" speed="50" accel="100" directionvaryaccel="40")");
        step();
        EXPECT_NEAR(driven->getTargetAngle(), 60.0, kNear) << velocity.x << ", " << velocity.y;
        entities.clear();
    }
}

TEST_F(MoveDirectionTest, LeavingTheBandSnapsToTheNearerEdgeAndStillsTheDrift)
{
    // The edge is chosen around the circle, not by plain numbers. For a band of 30 either side of
    // 0, a heading of 200 is 130 degrees from 330 but 170 from 30, so 330 wins. A direction of 720
    // counts as 0 and a variance of -30 as 30.
    struct Case {
        double heading;
        const char* attributes;
        double expected;
    } const cases[] = {
        {40.0, R"(direction="0" directionvariance="30")", 30.0},
        {-40.0, R"(direction="0" directionvariance="30")", -30.0},
        {200.0, R"(direction="0" directionvariance="30")", 330.0},
        {150.0, R"(direction="180" directionvariance="20")", 160.0},
        {40.0, R"(direction="720" directionvariance="30")", 30.0},
        {40.0, R"(direction="0" directionvariance="-30")", 30.0},
    };
    for (const Case& c : cases) {
        ControllerMoveDirection* walk = car(
            polar(50.0, c.heading), std::string(c.attributes) + R"( speed="50" accel="100" directionvaryaccel="500")");
        step();
        // Going through a vector brings 330 into the range angle() uses, so that it can be
        // compared with the target angle directly.
        Vector2 expected = polar(1.0, c.expected);
        EXPECT_NEAR(driven->getTargetAngle(), expected.angle(), 1e-6) << c.heading << " " << c.attributes;
        EXPECT_DOUBLE_EQ(walk->getDirectionDriftRate(), 0.0) << c.heading << " " << c.attributes;
        entities.clear();
    }
}

TEST_F(MoveDirectionTest, InsideTheBandTheHeadingDrifts)
{
    // Every heading lies inside its band, for instance -80 between -120 and -60, so nothing is
    // snapped and the drift rate survives the step.
    struct Case {
        double heading;
        const char* attributes;
    } const cases[] = {
        {20.0, R"(directionvariance="30")"},
        {20.0, R"(directionvariance="-30")"},
        {20.0, R"(direction="720" directionvariance="30")"},
        {-80.0, R"(direction="-90" directionvariance="30")"},
    };
    for (const Case& c : cases) {
        ControllerMoveDirection* walk = car(
            polar(50.0, c.heading), std::string(c.attributes) + R"( speed="50" accel="100" directionvaryaccel="500")");
        step();
        EXPECT_NE(walk->getDirectionDriftRate(), 0.0) << c.attributes;
        // The rate is changed first and then applied, so the new rate already counts in the step
        // that chose it.
        EXPECT_NEAR(driven->getTargetAngle(), c.heading + walk->getDirectionDriftRate() * kStep, 1e-6) << c.attributes;
        entities.clear();
    }
}

// Steering hard from rest, a walk reaches whatever speed it chose within one frame.
TEST_F(MoveDirectionTest, WithoutSpeedVarianceTheSpeedIsExactlyTheSpeed)
{
    // Both spellings must give 50, since a negative speed is read as its size. The speedvaryaccel
    // of 800 has no effect without a variance.
    for (const char* speed : {R"(speed="50")", R"(speed="-50")"}) {
        Entity* entity = spawn("rock", {}, 100.0);
        ControllerMoveDirection* walk = attachSpec<ControllerMoveDirection>(
            entity,
            std::string(R"(<controller type="movedirection" accel="100000" speedvaryaccel="800" )") + speed + "/>");
        for (int frame = 0; frame < 10; ++frame) {
            step();
            EXPECT_NEAR(entity->getVelocity().length(), 50.0, 1e-9) << speed << ", frame " << frame;
            EXPECT_DOUBLE_EQ(walk->getSpeedDriftRate(), 0.0);
        }
        entities.clear();
    }
}

TEST_F(MoveDirectionTest, TheSpeedWandersWithinItsBand)
{
    Entity* entity = spawn("rock", {}, 100.0);
    // Speed -50 and variance -10 are read as 50 and 10, so the band runs from 40 to 60. The huge
    // accel makes the entity's velocity follow the chosen speed within the frame.
    attachSpec<ControllerMoveDirection>(
        entity, R"(<controller type="movedirection" speed="-50" speedvariance="-10" speedvaryaccel="4000"
            accel="100000"/>)");
    // Both start beyond any speed the walk can reach, so the first frame replaces them.
    double least = 1e9;
    double most = 0.0;
    for (int frame = 0; frame < 200; ++frame) {
        step();
        const double speed = entity->getVelocity().length();
        least = std::min(least, speed);
        most = std::max(most, speed);
    }
    EXPECT_GE(least, 40.0 - 1e-9);
    EXPECT_LE(most, 60.0 + 1e-9);
    // A speed stuck at 50 would pass both limits above. Asking for a spread of 5 out of the
    // possible 20 rules that out.
    EXPECT_GT(most - least, 5.0) << "it does wander";
}

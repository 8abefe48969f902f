/*
 * Checks how a path follower places its entity on a curve and when it gives up the lead. The path
 * position is a fraction of the whole path, 0 at the start and 1 at the end, and it advances by
 * speed / length each second. The priority depends on that position, so the tests set it through
 * the recipe, the speed or setPathPosition and then see which controller the entity makes active.
 * A stationary controller of low priority serves as the rival that takes over when the follower
 * lets go.
 */
#include "world/controllers/controller_path_follow.h"

#include "tests/world/controllers/computer_controller_fixture.h"
#include "world/controllers/controller_stationary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double kNear = 1e-9;
// A straight path of 300 units along +x from (-150, 0).
const char* const kLine = R"(<pair x1="-150" x2="150"/>)";

class PathFollowTest : public ComputerControllerTest {
protected:
    // The attributes go into the opening tag and the pairs between the tags. Without the last
    // argument the straight line is used, and an empty string gives a follower without a path.
    ControllerPathFollow* follow(Entity* entity, const std::string& attributes, const std::string& pairs = kLine)
    {
        return attachSpec<ControllerPathFollow>(entity, "<controller type=\"pathfollow\" " + attributes + ">" + pairs +
                                                            "</controller>");
    }
};

} // namespace

TEST_F(PathFollowTest, TheEntityIsPlacedOnThePathAtTheControllersSpeed)
{
    // Spawned well off the line, so that ending up on it shows a placement and not a drift.
    Entity* entity = spawn("car", {400, 200}, 100.0);
    ControllerPathFollow* follower = follow(entity, R"(speed="60" priority="0.5")");
    const CurvePath* path = follower->getPath();
    ASSERT_NE(path, nullptr);
    step();
    // The fraction gained is speed / length times the step, so at 60 on a path of 300 units it is
    // 0.2 per second.
    EXPECT_NEAR(follower->getPathPosition(), 60.0 / path->getLength() * kStep, kNear);
    EXPECT_NEAR((entity->getPosition() - path->pointAt(follower->getPathPosition())).length(), 0.0, kNear)
        << "placed, and not moved again by its own update";
    // The jump from (400, 200) onto the path must not be taken for a velocity.
    EXPECT_NEAR(entity->getVelocity().length(), 0.0, kNear) << "a fresh entity starts from rest";
    const Vector2 before = entity->getPosition();
    step();
    EXPECT_NEAR((entity->getPosition() - path->pointAt(follower->getPathPosition())).length(), 0.0, kNear);
    const Vector2 moved = entity->getPosition() - before;
    // From the second step on, the velocity is the distance between two placements divided by the
    // step length.
    EXPECT_NEAR(entity->getVelocity().x, moved.x / kStep, 1e-6);
    EXPECT_NEAR(entity->getAngle(), 0.0, kNear) << "a car faces along its path";
}

// Without loop the follower lets go at the end; with loop a step longer than the path
// can leave the position past the end for a frame, and the follower lets go then too.
TEST_F(PathFollowTest, PriorityHoldsOnlyWhileThePositionIsBelowTheEnd)
{
    // Worked through: 0.8 + 0.4 is 1.2, past the end without loop, while loop takes off 1 and
    // leaves 0.2. A move of 2.5 paths loses only one whole path as well, so it stands at 1.5,
    // still past the end.
    struct Case {
        const char* attributes;
        double stepInPaths;
        double positionAfter;
        bool leads;
    } const cases[] = {
        {R"(loop="false")", 0.4, 0.4, true},
        {R"(loop="false" initpathpos="0.8")", 0.4, 1.2, false},
        {R"(loop="true" initpathpos="0.8")", 0.4, 0.2, true},
        {R"(loop="true")", 2.5, 1.5, false},
    };
    // The length is asked of a parsed path, not assumed to be 300, so the speeds below match the
    // curve's own measure.
    const double length =
        readSpec(std::string("<controller type=\"pathfollow\">") + kLine + "</controller>").path->getLength();
    for (const Case& c : cases) {
        // Turns a move given in paths into the speed that covers it in exactly one step.
        const double speed = c.stepInPaths * length / kStep;
        Entity* entity = spawn("rock", {}, 100.0);
        attachSpec<ControllerStationary>(entity, R"(<controller type="stationary" priority="0.1"/>)");
        ControllerPathFollow* follower =
            follow(entity, std::string(c.attributes) + " priority=\"0.5\" speed=\"" + std::to_string(speed) + "\"");
        step();
        // std::to_string writes six decimals, so the speed the recipe reads is slightly rounded
        // and needs a wider tolerance.
        EXPECT_NEAR(follower->getPathPosition(), c.positionAfter, 1e-4) << c.attributes;
        EXPECT_EQ(follower->getPriority() > 0.0, c.leads) << c.attributes;
        step();
        // Checked one step later, when the priority left by the first step decides the leader. The
        // rows that lead would then stand at 0.8 and 0.6, still below the end.
        EXPECT_EQ(entity->getActiveController() == follower, c.leads) << c.attributes;
        entities.clear();
    }
}

TEST_F(PathFollowTest, WithoutASpecPriorityItLeadsOnlyTheFirstPhase)
{
    Entity* entity = spawn("rock", {}, 100.0);
    // With no priority given, the follower has 0.55 in the first phase and 0 after it, on either
    // side of the rival's 0.1.
    ControllerPathFollow* follower = follow(entity, R"(speed="10" first="true")");
    attachSpec<ControllerStationary>(entity, R"(<controller type="stationary" priority="0.1"/>)");
    step(3);
    EXPECT_EQ(entity->getActiveController(), follower);
    EXPECT_TRUE(entity->isFirstPhase());
    // Reaching the end closes the first phase. Moving back to 0.5 below does not reopen it.
    follower->setPathPosition(1.0);
    step();
    EXPECT_FALSE(entity->isFirstPhase());
    follower->setPathPosition(0.5);
    step();
    EXPECT_NE(entity->getActiveController(), follower) << "outside the first phase its priority is 0";
}

TEST_F(PathFollowTest, AFollowerWithoutAPathStandsAside)
{
    Entity* entity = spawn("rock", {25, 35}, 100.0);
    entity->setVelocity({10, 0});
    // Priority 0.9 and first="true" would both make it lead, so only the missing path can hold it
    // back.
    ControllerPathFollow* follower = follow(entity, R"(speed="60" priority="0.9" first="true")", "");
    EXPECT_EQ(follower->getPath(), nullptr);
    step(3);
    EXPECT_EQ(entity->getActiveController(), nullptr);
    EXPECT_FALSE(entity->isFirstPhase());
    EXPECT_NEAR(entity->getVelocity().x, 10.0, kNear) << "its own motion goes on";
}

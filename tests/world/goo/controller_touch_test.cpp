// The touch method: a press picks a thing to chase or a point to travel to.
#include "tests/world/goo/goo_fixture.h"

#include <gtest/gtest.h>

namespace {

// The fake screen is 1024 x 768 and the camera looks at the origin at one unit per
// pixel, so a press at the screen's centre is a press on the origin.
constexpr int kCentreX = 512;
constexpr int kCentreY = 384;

// These tests run the goo inside a real list, because a press has to search the list for prey and
// the goo has to move and eat over whole frames.
class ControllerTouchTest : public GooListTest {
protected:
    void SetUp() override
    {
        GooListTest::SetUp();
        settings.controlMethod = WorldSettings::kTouch;
    }

    // One frame with the left button held on that world point.
    void press(Vector2 world)
    {
        // World y and screen y grow the same way, so nothing is flipped: (150, -60) becomes pixel
        // (662, 324). The casts drop fractions, so a pressed point should have whole coordinates
        // to be hit exactly.
        input.mouseX = kCentreX + static_cast<int>(world.x);
        input.mouseY = kCentreY + static_cast<int>(world.y);
        input.leftButton = true;
        list->updateAll();
        // The button goes up again after one frame, so later calls to frames() carry on the chase
        // or the journey without a new press.
        input.leftButton = false;
    }
};

} // namespace

TEST_F(ControllerTouchTest, APressOnPreyChasesTheLargestEdibleThingNearThePoint)
{
    GreyGoo* goo = addGoo();
    add("spore", {210, 0}, 2000);
    Entity* largest = add("spore", {190, 10}, 4000);
    add("spore", {200, 0}, 500);       // 28.8 times smaller than the goo: passed over
    add("bacterium", {200, 5}, 20000); // larger than the goo
    // Entities are filed by their first pass and searches do not see them before that, so a frame
    // has to run before the press can find any prey.
    frames(1);
    press({200, 0});
    ControllerGreyGoo& controller = controllerOf(*goo);
    EXPECT_EQ(controller.getTouchMode(), ControllerGreyGoo::kChaseTarget);
    EXPECT_TRUE(controller.hasTarget());
    EXPECT_EQ(controller.getTarget(), largest);
    EXPECT_EQ(goo->getReferenceCount(largest), 1) << "the target is held";
    EXPECT_GT(goo->getVelocity().x, 0.0) << "toward the prey";
}

TEST_F(ControllerTouchTest, PreyTwentyTimesSmallerIsPassedOverAndThePressIsAPoint)
{
    GreyGoo* goo = addGoo();
    // The goo's area is 14400, so this spore has 720. The limit itself is already too small to
    // chase, and the press falls back to its point.
    add("spore", {100, 0}, kGooArea / 20);
    frames(1);
    press({100, 0});
    ControllerGreyGoo& controller = controllerOf(*goo);
    EXPECT_EQ(controller.getTouchMode(), ControllerGreyGoo::kGoToPoint);
    EXPECT_EQ(controller.getTarget(), nullptr);
    EXPECT_TRUE(controller.isMovingToPoint());
    EXPECT_DOUBLE_EQ(controller.getDestination().x, 100.0);
}

// Travelling stops once the goo has reached or passed the point; then it only slows
// down, coasting a little past it.
TEST_F(ControllerTouchTest, TheGooTravelsToThePressedPointAndThenSlowsDown)
{
    GreyGoo* goo = addGoo();
    frames(1);
    const Vector2 destination(150, -60);
    press(destination);
    ControllerGreyGoo& controller = controllerOf(*goo);
    int travelled = 0;
    // The cap of 200 frames ends the loop if the goo does not arrive, so the test fails on the
    // check below instead of hanging.
    while (controller.isMovingToPoint() && travelled < 200) {
        frames(1);
        ++travelled;
    }
    EXPECT_LT(travelled, 200) << "it arrives";
    Vector2 progress = goo->getPosition();
    // Turns the direction of travel onto the x axis: x is then the distance covered toward the
    // point and y the drift to the side. The point lies about 161.6 units out, so x has to pass
    // about 159.6.
    progress.rotate(-destination.angle());
    EXPECT_GT(progress.x, destination.length() - 2.0) << "it stopped travelling at the point or past it";
    EXPECT_NEAR(progress.y, 0.0, 2.0) << "on the way there";
    frames(40);
    EXPECT_LT(goo->getVelocity().length(), 1.0);
    EXPECT_LT((destination - goo->getPosition()).length(), 100.0);
}

TEST_F(ControllerTouchTest, APressRightNextToTheGooDoesNotMoveIt)
{
    GreyGoo* goo = addGoo();
    frames(1);
    press({1, 0});
    // The extra frames would show a movement that starts only after the press itself.
    frames(5);
    EXPECT_FALSE(controllerOf(*goo).isMovingToPoint());
    EXPECT_DOUBLE_EQ(goo->getVelocity().length(), 0.0);
    EXPECT_DOUBLE_EQ(goo->getPosition().x, 0.0);
}

TEST_F(ControllerTouchTest, WithoutACameraAPressIsIgnored)
{
    GreyGoo* goo = addGoo();
    // The press arrives in pixels and the camera relates them to the world. Without one there is
    // no world point to travel to.
    game.camera = nullptr;
    frames(1);
    press({150, 0});
    EXPECT_FALSE(controllerOf(*goo).isMovingToPoint());
    EXPECT_DOUBLE_EQ(goo->getVelocity().length(), 0.0);
}

TEST_F(ControllerTouchTest, TheChaseEndsWhenThePreyIsEaten)
{
    GreyGoo* goo = addGoo();
    Entity* prey = add("spore", {200, 0}, 3000);
    frames(1);
    press({200, 0});
    ControllerGreyGoo& controller = controllerOf(*goo);
    ASSERT_EQ(controller.getTarget(), prey);
    // Stops at the first meal, or after 100 frames if the goo does not reach the prey; the check
    // on the count then ends the test.
    for (int i = 0; i < 100 && game.eaten.empty(); ++i)
        frames(1);
    ASSERT_EQ(game.eaten.size(), 1u);
    EXPECT_EQ(game.eaten[0], prey);
    // The controller gets one more frame to notice that its target is being eaten and let it go.
    frames(1);
    EXPECT_EQ(controller.getTarget(), nullptr) << "a prey being eaten is let go";
    frames(20);
    EXPECT_LT(goo->getVelocity().length(), 1.0) << "the goo only slows down";
}

TEST_F(ControllerTouchTest, APreyOutsideTheLevelEndsTheChase)
{
    GreyGoo* goo = addGoo();
    Entity* prey = add("spore", {300, 0}, 3000);
    frames(1);
    press({300, 0});
    ControllerGreyGoo& controller = controllerOf(*goo);
    ASSERT_EQ(controller.getTarget(), prey);
    // The margin is 1.5 times the goo's radius of about 85: 127 beyond the edge at 500.
    struct Case {
        double x;
        bool outside;
    };
    // The limit is about 500 + 127 = 627, so 600 and 620 still count as inside and 640 does not.
    // The negative value checks the opposite edge.
    for (const Case& c : {Case{600, false}, Case{620, false}, Case{640, true}, Case{-640, true}}) {
        prey->setPosition({c.x, 0});
        EXPECT_EQ(controller.isOutsideLevel(prey), c.outside) << c.x;
    }
    prey->setPosition({700, 0});
    frames(1);
    EXPECT_EQ(controller.getTarget(), nullptr);
    // Losing the prey this way clears getTarget() but not hasTarget(), so code that follows the
    // target must test the pointer itself. A reset, or a target that leaves the world, clears
    // both.
    EXPECT_TRUE(controller.hasTarget()) << "the mode stays; only the target goes";
    EXPECT_EQ(goo->getReferenceCount(prey), 0);
}

TEST_F(ControllerTouchTest, ResetTargetStopsTravellingAndChasing)
{
    GreyGoo* goo = addGoo();
    Entity* prey = add("spore", {200, 0}, 3000);
    frames(1);
    press({200, 0});
    goo->resetActiveController();
    ControllerGreyGoo& controller = controllerOf(*goo);
    EXPECT_EQ(controller.getTarget(), nullptr);
    EXPECT_FALSE(controller.hasTarget());
    EXPECT_FALSE(controller.isMovingToPoint());
    // The reference taken when the chase began has to be given back, or the goo would still count
    // as holding the prey.
    EXPECT_EQ(goo->getReferenceCount(prey), 0);
}

TEST_F(ControllerTouchTest, ATargetLeavingTheWorldIsForgotten)
{
    GreyGoo* goo = addGoo();
    Entity* prey = add("spore", {200, 0}, 3000);
    frames(1);
    press({200, 0});
    prey->removeFromWorld();
    // No frame runs between the removal and this check, so the controller must drop the target
    // during removeFromWorld() itself.
    EXPECT_EQ(controllerOf(*goo).getTarget(), nullptr);
    EXPECT_FALSE(controllerOf(*goo).hasTarget());
    // Runs on past the pass that deletes the prey. A pointer to it that was still kept somewhere
    // would be used here.
    frames(3);
}

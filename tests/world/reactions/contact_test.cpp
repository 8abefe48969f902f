/*
 * Puts balls against walls and other balls and checks contact pair by pair, without stepping the
 * world. collidesWith asks whether the shapes touch; resolveOverlap pushes the entity out and
 * reports the direction as an angle; bounce reflects the velocity, and slide drops the part of it
 * that goes into the surface. The balls are placed to reach one unit into a wall, so the nearest
 * face is never in doubt.
 */
#include "world/entities/entity.h"

#include "tests/world/world_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A ball of area 100 is 10 wide with a circle of radius 5; a wall of area 800 is
// 40 x 20 (or 20 x 40 when tall) with a rectangle covering its box.
class ContactTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The rectangle sizes are shares of the longer side: for the wall, 1 and 0.5 of 40 give 40
        // x 20.
        useDefs(R"(<entitydef name="ball"><intersectionshapes><circle/></intersectionshapes></entitydef>
            <entitydef name="ghost"/>
            <entitydef name="wall" reactshape="rect" aspectratio="2">
              <intersectionshapes><rotrect width="1" height="0.5"/></intersectionshapes></entitydef>
            <entitydef name="tallwall" reactshape="rect" aspectratio="0.5">
              <intersectionshapes><rotrect width="0.5" height="1"/></intersectionshapes></entitydef>)");
    }

    Entity* ball(Vector2 position, Vector2 velocity)
    {
        Entity* entity = spawn("ball", position, 100.0);
        entity->setVelocity(velocity);
        return entity;
    }
};

} // namespace

TEST_F(ContactTest, OnlyShapesCollideAndNeverWhileEatenOrDead)
{
    Entity* first = ball({0, 0}, {});
    Entity* ghost = spawn("ghost", {0, 0}, 100.0);
    EXPECT_TRUE(first->radiiOverlap(ghost));
    EXPECT_FALSE(first->collidesWith(ghost)) << "a thing without shapes never collides, whatever its radius";
    EXPECT_FALSE(ghost->collidesWith(first));

    // Two circles of radius 5 touch up to 10 apart, so 9 is contact and 11 is not.
    Entity* near = ball({9, 0}, {});
    Entity* far = ball({11, 0}, {});
    EXPECT_TRUE(first->collidesWith(near));
    EXPECT_TRUE(first->radiiOverlap(far)) << "the radii reach past the circles";
    EXPECT_FALSE(first->collidesWith(far));

    Entity* eater = ball({0, 0}, {});
    eater->setArea(1000);
    eater->eatEntity(near);
    EXPECT_FALSE(first->collidesWith(near));
    Entity* gone = ball({1, 0}, {});
    gone->removeFromWorld();
    EXPECT_FALSE(first->collidesWith(gone));
    EXPECT_FALSE(gone->collidesWith(first));
}

TEST_F(ContactTest, ABounceReflectsAnArrivingEntityAndLeavesOneMovingAway)
{
    Entity* wall = spawn("wall", {0, 0}, 800.0);
    // The ball reaches x = -19 and the wall starts at -20. It sits 3 off the wall's middle, so a
    // push along the line between the centres would show as a sideways velocity after the bounce.
    Entity* arriving = ball({-24, 3}, {50, 0});
    arriving->bounce(wall);
    EXPECT_LT(arriving->getPosition().x, -24.0) << "pushed back out of the wall";
    EXPECT_NEAR(arriving->getVelocity().x, -40.0, 1e-9) << "reflected, at 0.8 of its speed";
    EXPECT_NEAR(arriving->getVelocity().y, 0.0, 1e-9);

    // The overlap is still removed, but reflecting this velocity would send the ball back into the
    // wall.
    Entity* leaving = ball({-24, 3}, {-50, 0});
    leaving->bounce(wall);
    EXPECT_LT(leaving->getPosition().x, -24.0);
    EXPECT_DOUBLE_EQ(leaving->getVelocity().x, -50.0) << "already moving away: the velocity stays";

    Entity* ignoring = ball({-24, 3}, {50, 0});
    ignoring->setCollisionResponse(false);
    ignoring->bounce(wall);
    EXPECT_DOUBLE_EQ(ignoring->getPosition().x, -24.0);
    EXPECT_DOUBLE_EQ(ignoring->getVelocity().x, 50.0);
}

TEST_F(ContactTest, TwoStandingEntitiesAreNeverPushedApart)
{
    Entity* first = ball({0, 0}, {});
    Entity* second = ball({4, 0}, {});
    // An arbitrary mark: when nothing is pushed, normal must come back unwritten.
    double normal = 123.0;
    EXPECT_FALSE(first->resolveOverlap(second, normal));
    EXPECT_DOUBLE_EQ(normal, 123.0);
    EXPECT_DOUBLE_EQ(first->getPosition().x, 0.0);
    first->bounce(second);
    EXPECT_DOUBLE_EQ(first->getVelocity().length(), 0.0);
    EXPECT_TRUE(first->collidesWith(second));

    // This one moves, so the distance alone is the reason for the false.
    Entity* apart = ball({30, 0}, {10, 0});
    EXPECT_FALSE(first->resolveOverlap(apart, normal)) << "not touching: nothing to resolve";
}

TEST_F(ContactTest, ARectangleIsLeftThroughTheFaceNearestTheEntity)
{
    struct Case {
        const char* what;
        const char* wall;
        double wallAngle;
        Vector2 position;
        Vector2 velocity;
        double pushed;
    };
    // y grows downwards while angles count upwards, so over the wall, at y -14, the push is 90.
    // The line from the centre to (15, -14) runs at about 43 degrees, so that case fails if the
    // push follows the centres. The turned wall stands 20 wide: its left side is at -10 and the
    // ball reaches -9.
    const Case cases[] = {
        {"left face", "wall", 0, {-24, 3}, {50, 0}, 180},
        {"right face", "wall", 0, {24, 3}, {-50, 0}, 0},
        {"top face near a corner", "wall", 0, {15, -14}, {0, 50}, 90},
        {"bottom face", "wall", 0, {15, 14}, {0, -50}, -90},
        {"tall: left face", "tallwall", 0, {-14, 15}, {50, 0}, 180},
        {"tall: top face", "tallwall", 0, {5, -24}, {0, 50}, 90},
        {"tall: bottom face", "tallwall", 0, {-5, 24}, {0, -50}, -90},
        {"turned: its top face, now on the left", "wall", 90, {-14, 15}, {50, 0}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity* wall = spawn(c.wall, {0, 0}, 800.0);
        wall->setAngle(c.wallAngle);
        // Brings the rectangle to the new angle before contact is tested.
        wall->updateShapes();
        Entity* arriving = ball(c.position, c.velocity);
        ASSERT_TRUE(arriving->collidesWith(wall));
        double normal = 0.0;
        ASSERT_TRUE(arriving->resolveOverlap(wall, normal));
        // Angles a full turn apart count as equal: 270 against -90 leaves a remainder of 0.
        EXPECT_NEAR(std::remainder(normal - c.pushed, 360.0), 0.0, 1e-6);
    }
}

TEST_F(ContactTest, ASlideKeepsTheMotionAlongTheSurface)
{
    Entity* wall = spawn("wall", {0, 0}, 800.0);
    Entity* sliding = ball({-24, 3}, {50, 30});
    sliding->slide(wall);
    EXPECT_NEAR(sliding->getVelocity().x, 0.0, 1e-9) << "no longer moving into the wall";
    EXPECT_NEAR(sliding->getVelocity().y, 30.0, 1e-9);

    Entity* pushed = ball({-24, 3}, {50, 30});
    // The wall now comes at the ball. An x velocity of 0 would let the wall run into it again, so
    // x has to become the wall's -20.
    wall->setVelocity({-20, 0});
    pushed->slide(wall);
    EXPECT_NEAR(pushed->getVelocity().x, -20.0, 1e-9) << "moving away at least as fast as the wall comes";
    EXPECT_NEAR(pushed->getVelocity().y, 30.0, 1e-9);
}

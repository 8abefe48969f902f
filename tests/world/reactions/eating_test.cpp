/*
 * Checks what eatEntity does at once and what the following steps do with the victim. The call
 * refuses the dead, those already being eaten and the player under the cheat; otherwise it links
 * victim and eater, and an eater with groweat grows. Each step of 0.05 s then adds to the digest
 * time, which sets the victim's area, drawn area and position until it leaves the world.
 */
#include "world/entities/entity.h"

#include "tests/support/log_capture.h"
#include "tests/world/world_fixture.h"

#include "framework/core/app_flags.h"

#include <gtest/gtest.h>

namespace {

class EatingTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        sounds.addSound("squeak");
        makeParticles();
        useDefs(R"(<entitydef name="glutton" groweat="true"/>
            <entitydef name="nibbler"/>
            <entitydef name="mouse" eatensound="squeak" effectr="0.5"/>)");
    }
};

} // namespace

TEST_F(EatingTest, TheEaterTakesTheVictimInAndGrowsByTheGrowthRate)
{
    game.growthRate = 0.5;
    game.playerPosition = {0, 0};
    Entity* eater = spawn("glutton", {10, 20}, 100.0);
    Entity* mouse = spawn("mouse", {16, 28}, 40.0);
    // Unlike the area of 40, to show which of the two feeds the eater: 100 + 0.5 * 40 = 120, where
    // 36 would give 118.
    mouse->setDrawArea(36.0);
    eater->eatEntity(mouse);
    EXPECT_TRUE(mouse->isBeingEaten());
    EXPECT_EQ(mouse->getEater(), eater);
    EXPECT_DOUBLE_EQ(mouse->getDigestTime(), 0.0);
    ASSERT_EQ(eater->getDigesting().size(), 1u);
    EXPECT_EQ(eater->getDigesting()[0], mouse);
    EXPECT_DOUBLE_EQ(eater->getArea(), 120.0);
    EXPECT_DOUBLE_EQ(eater->getSwellArea(), 140.0);
    // Growth must not move the start area, which is the floor for later damage.
    EXPECT_DOUBLE_EQ(eater->getStartArea(), 100.0);
    ASSERT_EQ(sounds.count("squeak"), 1);

    Entity* nibbler = spawn("nibbler", {}, 100.0);
    Entity* crumb = spawn("mouse", {}, 40.0);
    nibbler->eatEntity(crumb);
    EXPECT_DOUBLE_EQ(nibbler->getArea(), 100.0) << "without groweat nothing is gained";
    EXPECT_DOUBLE_EQ(nibbler->getMealTime(), 0.0) << "but it has had a meal";
}

TEST_F(EatingTest, NothingEatsOrIsEatenTwice)
{
    Entity* first = spawn("nibbler", {}, 100.0);
    Entity* second = spawn("nibbler", {}, 100.0);
    Entity* mouse = spawn("mouse", {}, 10.0);
    first->eatEntity(mouse);
    second->eatEntity(mouse);
    // A second link would put one victim in two digesting lists.
    EXPECT_EQ(mouse->getEater(), first);
    EXPECT_TRUE(second->getDigesting().empty());
    mouse->eatEntity(second);
    EXPECT_FALSE(second->isBeingEaten()) << "a victim being eaten eats nothing";

    Entity* dead = spawn("mouse", {}, 10.0);
    dead->removeFromWorld();
    first->eatEntity(dead);
    EXPECT_FALSE(dead->isBeingEaten());
}

TEST_F(EatingTest, TheInvincibleCheatSavesOnlyThePlayer)
{
    Entity* shark = spawn("nibbler", {}, 1000.0);
    Entity* player = spawn("mouse", {}, 10.0);
    // Made from the same definition as the player, so game.player alone sets the two apart.
    Entity* other = spawn("mouse", {}, 10.0);
    game.player = player;
    cheats.invincible = true;
    shark->eatEntity(player);
    shark->eatEntity(other);
    EXPECT_FALSE(player->isBeingEaten());
    EXPECT_TRUE(other->isBeingEaten());
    cheats.invincible = false;
    shark->eatEntity(player);
    EXPECT_TRUE(player->isBeingEaten());
}

TEST_F(EatingTest, AVictimShrinksIntoItsEaterAndLeavesAfterHalfASecond)
{
    Entity* eater = spawn("nibbler", {0, 0}, 1000.0);
    Entity* mouse = spawn("mouse", {20, 0}, 40.0);
    // Drawn larger than its area of 40, so the source of the shrinking shows: after one step the
    // area is 0.9 * 50 = 45, not 36.
    mouse->setDrawArea(50.0);
    ProbeController* controller = attach(mouse, 0.5);
    eater->eatEntity(mouse);
    // Stops at 0.45 s, because the tenth step lands right on half a second, where rounding could
    // go either way.
    for (int frame = 1; frame <= 9; ++frame) {
        step();
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        ASSERT_TRUE(alive(mouse));
        // Digesting takes half a second, so twice the time is the share done. In frame 5 the time
        // is 0.25 and left is 0.5, which gives area 25 and x 10.
        const double left = 1.0 - 2.0 * mouse->getDigestTime();
        EXPECT_NEAR(mouse->getArea(), left * 50.0, 1e-9) << "its area follows its drawn area";
        EXPECT_NEAR(mouse->getDrawArea(), left * 50.0, 1e-9);
        EXPECT_NEAR(mouse->getPosition().x, 20.0 * left, 1e-9);
    }
    EXPECT_EQ(controller->thinks, 0) << "a victim's controllers no longer run";
    EXPECT_EQ(mouse->getActiveController(), nullptr);
    step(2);
    EXPECT_FALSE(alive(mouse));
    EXPECT_TRUE(eater->getDigesting().empty());
}

TEST_F(EatingTest, TheVictimBurstsOnceItIsAThirdDigested)
{
    Entity* eater = spawn("nibbler", {}, 1000.0);
    Entity* mouse = spawn("mouse", {}, 100.0);
    eater->eatEntity(mouse);
    step(2); // 0.1 s: a fifth digested
    EXPECT_EQ(activeParticles(), 0);
    // Four steps make 0.2 s, two fifths digested, so the third has been passed.
    step(2);
    EXPECT_EQ(activeParticles(), 10) << "the usual burst for another eater";
    step(3);
    EXPECT_EQ(activeParticles(), 10) << "only once";

    Entity* player = spawn("nibbler", {}, 1000.0);
    game.player = player;
    Entity* meal = spawn("mouse", {}, 100.0);
    player->eatEntity(meal);
    step(4);
    ASSERT_EQ(activeParticles(), 13) << "the player's meals give three large chunks";
    // The active list keeps activation order and the chunks come last, so the back is one of them.
    // Its red is the mouse's effectr.
    const Particle* chunk = game.particles->getActive().back();
    EXPECT_FLOAT_EQ(chunk->colour.r, 0.5f);
    EXPECT_FLOAT_EQ(chunk->life, 1.0f);
}

TEST_F(EatingTest, TheTraceLinesAreWrittenOnlyWhenAskedFor)
{
    Entity* eater = spawn("glutton", {}, 100.0);
    {
        // In a block of its own, so that this capture ends before the next one starts.
        LogCapture log;
        eater->eatEntity(spawn("mouse", {}, 10.0));
        EXPECT_FALSE(log.contains("Entity::eatEntity"));
    }
    verboseTrace = true;
    LogCapture log;
    eater->eatEntity(spawn("mouse", {}, 10.0));
    // Put back before the checks, so that the flag does not stay on for later tests.
    verboseTrace = false;
    for (const char* line : {"Entity::eatEntity", "Entity::eatEntity 1", "Entity::eatEntity 2", "Entity::eatEntity 3",
                             "Entity::eatEntity 4"})
        EXPECT_TRUE(log.contains(line)) << line;
}

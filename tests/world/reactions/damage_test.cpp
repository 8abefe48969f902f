/*
 * Follows an entity's area through hits: damage takes a fraction of the area plus a fixed amount,
 * stops at the area the victim started with, and then opens a guard time in which further hits do
 * nothing. A hit that lands also sprays particles towards the attacker. destroySelf ends an entity
 * once, with its sound and particles, and lowers its emitter's live count. The results are read
 * from the recorded sounds and the particle pool, which is cleared between parts of a test.
 */
#include "world/entities/entity.h"

#include "tests/world/world_fixture.h"
#include "world/emitters/entity_emitter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class DamageTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        sounds.addSound("ow");
        sounds.addSound("explosion");
        sounds.addSound("pop");
        makeParticles();
        useDefs(R"(<entitydef name="target" groweat="true" damagesound="ow"/>
            <entitydef name="thorn"/>
            <entitydef name="bomb" normaldeathexplosion="true"/>
            <entitydef name="bubble" eatensound="pop" effectg="0.25"/>
            <entitydef name="kamikaze"><reaction entitydef="default" effect="damagedestroyself"/></entitydef>)");
    }

    Entity* thorn(double frac, double abs)
    {
        // Stands to the right of the targets at the origin, which gives the spray its direction.
        Entity* attacker = spawn("thorn", {30, 0}, 10.0);
        attacker->setFracDamage(frac);
        attacker->setAbsDamage(abs);
        return attacker;
    }

    // The target starts at area 80 and has grown to 100 by eating.
    Entity* grownTarget()
    {
        Entity* target = spawn("target", {0, 0}, 80.0);
        // Eating adds 20 but leaves the start area at 80, so later hits have just 20 to take.
        target->eatEntity(spawn("bubble", {}, 20.0));
        EXPECT_DOUBLE_EQ(target->getArea(), 100.0);
        return target;
    }
};

} // namespace

TEST_F(DamageTest, AHitTakesItsShareAndIsFollowedByOneAndAHalfSecondsOfGrace)
{
    Entity* target = grownTarget();
    Entity* attacker = thorn(0.1, 5.0);
    // A tenth of 100 plus 5 makes 15.
    attacker->damage(target);
    EXPECT_DOUBLE_EQ(target->getArea(), 85.0);
    EXPECT_EQ(sounds.count("ow"), 1);
    EXPECT_EQ(activeParticles(), 10);
    attacker->damage(target);
    EXPECT_DOUBLE_EQ(target->getArea(), 85.0) << "within the guard time nothing lands";
    step(29); // 1.45 s
    attacker->damage(target);
    EXPECT_DOUBLE_EQ(target->getArea(), 85.0);
    // 31 steps of 0.05 s make 1.55 s, past the guard time. A tenth of 85 plus 5 would leave 71.5,
    // so the floor of 80 decides.
    step(2);
    attacker->damage(target);
    EXPECT_DOUBLE_EQ(target->getArea(), 80.0) << "never below the area it started with";
    EXPECT_EQ(sounds.count("ow"), 2);
}

TEST_F(DamageTest, TheSprayFacesTheAttackerAndANegativeAmountSpraysNothingWild)
{
    Entity* target = grownTarget();
    thorn(0.0, 50.0)->damage(target);
    ASSERT_EQ(activeParticles(), 10);
    for (const Particle* particle : game.particles->getActive()) {
        EXPECT_GT(particle->position.x, 0.0) << "starts on the attacker's side";
        // The attacker lies at angle 0, so the spray may spread 45 degrees to either side.
        EXPECT_LE(std::fabs(particle->velocity.angle()), 45.0 + 1e-9);
        EXPECT_FLOAT_EQ(particle->size, static_cast<float>(1.4 * 10.0));
    }
    game.particles->clear();
    Entity* healed = spawn("target", {}, 100.0);
    // Minus 30 adds area instead of taking it. The particle size must then be 0 and not NaN, which
    // the root of a negative number would give.
    thorn(0.0, -30.0)->damage(healed);
    EXPECT_DOUBLE_EQ(healed->getArea(), 130.0);
    for (const Particle* particle : game.particles->getActive()) {
        EXPECT_TRUE(std::isfinite(particle->size));
        EXPECT_FLOAT_EQ(particle->size, 0.0f);
    }
}

TEST_F(DamageTest, DestroyingItselfPuffsOrExplodesAndLeavesTheWorld)
{
    EntityEmitter emitter;
    // Two live ones, so that counting the death twice would show as 0.
    emitter.setLiveCount(2);
    Entity* bubble = spawn("bubble", {}, 100.0);
    bubble->setEmitter(&emitter);
    bubble->destroySelf();
    EXPECT_TRUE(bubble->isDead());
    EXPECT_EQ(emitter.getLiveCount(), 1);
    EXPECT_EQ(sounds.count("pop"), 1) << "it dies with its eaten sound";
    ASSERT_EQ(activeParticles(), 5);
    EXPECT_FLOAT_EQ(game.particles->getActive()[0]->colour.g, 0.25f);
    bubble->destroySelf();
    EXPECT_EQ(emitter.getLiveCount(), 1) << "a dead thing does not die again";

    game.particles->clear();
    Entity* bomb = spawn("bomb", {}, 100.0);
    bomb->destroySelf();
    EXPECT_EQ(sounds.count("explosion"), 1);
    ASSERT_EQ(activeParticles(), 45) << "five puffs of smoke and forty sparks";
    int additive = 0;
    // The sparks are additive and the smoke is not, which leaves 40 of the 45.
    for (const Particle* particle : game.particles->getActive())
        additive += particle->additive ? 1 : 0;
    EXPECT_EQ(additive, 40);

    Entity* eater = spawn("thorn", {}, 1000.0);
    Entity* eaten = spawn("bubble", {}, 10.0);
    eater->eatEntity(eaten);
    eaten->destroySelf();
    EXPECT_FALSE(eaten->isDead()) << "a thing being eaten cannot destroy itself";
}

TEST_F(DamageTest, DamageAndDestroySelfHitsAndGoesInOneFrame)
{
    Entity* target = grownTarget();
    Entity* kamikaze = spawn("kamikaze", {5, 0}, 10.0);
    kamikaze->setAbsDamage(10.0);
    // The default reaction answers for target, which has none of its own. Taking 10 from 100 stays
    // above the floor of 80.
    touch(kamikaze, target);
    EXPECT_DOUBLE_EQ(target->getArea(), 90.0);
    EXPECT_TRUE(kamikaze->isDead());
    // The death shows at once; that the entity has left the world is checked after a step.
    step();
    EXPECT_FALSE(alive(kamikaze));
}

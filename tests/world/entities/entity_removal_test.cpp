// Entities that leave the world while others still point at them. Every case ends its
// pass as the entity list will (the dead are deleted) and then runs on, so under
// AddressSanitizer any pointer left dangling shows.
#include "world/entities/entity.h"

#include "tests/world/world_fixture.h"
#include "world/emitters/entity_emitter.h"

#include <gtest/gtest.h>

namespace {

// A blob eats whatever is smaller, and a mine damages what it touches and destroys itself. Both
// need a circle, since entities without a shape would give the collision tests nothing to work
// with.
class EntityRemovalTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        useDefs(R"(<entitydef name="blob"><intersectionshapes><circle/></intersectionshapes>
              <reaction entitydef="default" condition="smaller" effect="eat"/></entitydef>
            <entitydef name="mine"><intersectionshapes><circle/></intersectionshapes>
              <reaction entitydef="default" effect="damagedestroyself"/></entitydef>)");
    }
};

} // namespace

TEST_F(EntityRemovalTest, ReferencesAreCountedAndListTheHolderOnce)
{
    Entity* hunter = spawn("blob", {}, 10.0);
    Entity* prey = spawn("blob", {}, 5.0);
    // The two sides keep different books: the holder counts each reference, while the target lists
    // each holder once. The null is ignored.
    hunter->addReference(prey);
    hunter->addReference(prey);
    hunter->addReference(nullptr);
    EXPECT_EQ(hunter->getReferenceCount(prey), 2);
    ASSERT_EQ(prey->getReferrers().size(), 1u);
    EXPECT_EQ(prey->getReferrers()[0], hunter);
    // The holder stays listed until its last reference goes, here when the count falls from 1 to
    // 0.
    hunter->removeReference(prey);
    EXPECT_EQ(hunter->getReferenceCount(prey), 1);
    EXPECT_EQ(prey->getReferrers().size(), 1u);
    hunter->removeReference(prey);
    // One removal more than there were references. It must do nothing, or the count would drop
    // below 0.
    hunter->removeReference(prey);
    EXPECT_EQ(hunter->getReferenceCount(prey), 0);
    EXPECT_TRUE(prey->getReferrers().empty());
}

TEST_F(EntityRemovalTest, ATargetLeavingTellsEveryControllerOfEveryHolderOnce)
{
    Entity* hunter = spawn("blob", {}, 10.0);
    Entity* prey = spawn("blob", {100, 0}, 5.0);
    ProbeController* chase = attach(hunter);
    ProbeController* stalk = attach(hunter);
    ProbeController* idle = attach(hunter);
    // Each hold adds a reference, so two controllers of one hunter bring its count to 2.
    chase->hold(prey);
    stalk->hold(prey);
    EXPECT_EQ(hunter->getReferenceCount(prey), 2);

    // The controllers hear of it inside this call, while the prey still exists. The deletion comes
    // only with endPass.
    prey->removeFromWorld();
    EXPECT_TRUE(prey->isDead());
    EXPECT_EQ(chase->target, nullptr);
    EXPECT_EQ(stalk->target, nullptr);
    EXPECT_EQ(chase->targetsRemoved, 1);
    EXPECT_EQ(stalk->targetsRemoved, 1);
    EXPECT_EQ(idle->targetsRemoved, 1) << "every controller of the holder hears of it";
    EXPECT_EQ(hunter->getReferenceCount(prey), 0) << "both counts go with the one record";
    EXPECT_TRUE(prey->getReferrers().empty());

    endPass();
    EXPECT_FALSE(alive(prey));
    step(3);
    // Releasing after the target has gone must also work: the controller already has a null target
    // and gives back nothing.
    chase->release();
    EXPECT_TRUE(alive(hunter));
}

TEST_F(EntityRemovalTest, AHolderLeavingFirstIsForgottenByItsTargets)
{
    Entity* hunter = spawn("blob", {}, 10.0);
    Entity* prey = spawn("blob", {100, 0}, 5.0);
    ProbeController* chase = attach(hunter);
    chase->hold(prey);
    // The reverse order. If the hunter stayed on the prey's list, the later removal of the prey
    // would call into a deleted entity.
    hunter->removeFromWorld();
    EXPECT_TRUE(prey->getReferrers().empty());
    endPass();
    prey->removeFromWorld();
    endPass();
    EXPECT_TRUE(entities.empty());
}

TEST_F(EntityRemovalTest, ALeavingEntityCannotBeTakenHoldOfAgain)
{
    Entity* hunter = spawn("blob", {}, 10.0);
    Entity* prey = spawn("blob", {100, 0}, 5.0);
    ProbeController* chase = attach(hunter);
    // Makes the probe try to hold its target again while it is being told of the removal. The
    // attempt must be refused, or the hunter would keep a pointer to an entity about to be
    // deleted.
    chase->retargetRemoved = true;
    chase->hold(prey);
    prey->removeFromWorld();
    EXPECT_EQ(chase->targetsRemoved, 1);
    EXPECT_EQ(hunter->getReferenceCount(prey), 0);
    EXPECT_TRUE(prey->getReferrers().empty());
    hunter->addReference(prey);
    EXPECT_EQ(hunter->getReferenceCount(prey), 0) << "a dead entity cannot be held";
    endPass();
    step();
}

TEST_F(EntityRemovalTest, AnEaterLeavingMidDigestionLeavesItsVictimToFinishAlone)
{
    Entity* eater = spawn("blob", {}, 100.0);
    Entity* victim = spawn("blob", {6, 0}, 10.0);
    touch(eater, victim);
    ASSERT_EQ(victim->getEater(), eater);
    step(4); // 0.2 s into the digestion
    // A copy, taken before the eater goes, since the victim may move while it is being digested.
    const Vector2 whereItWas = victim->getPosition();
    eater->removeFromWorld();
    EXPECT_EQ(victim->getEater(), nullptr);
    endPass();
    EXPECT_FALSE(alive(eater));
    ASSERT_TRUE(alive(victim));
    step();
    // Compared exactly, without a tolerance, because the victim must not move at all once its
    // eater is gone.
    EXPECT_EQ(victim->getPosition().x, whereItWas.x) << "without an eater it shrinks where it is";
    EXPECT_TRUE(victim->isBeingEaten());
    // The digestion goes on from where it was and does not start again: 4 + 1 + 6 = 11 steps of
    // 0.05 s make 0.55 s, just past the half second.
    step(6);
    EXPECT_FALSE(alive(victim)) << "and still leaves the world after half a second";
}

TEST_F(EntityRemovalTest, AVictimLeavingEarlyLeavesItsEatersList)
{
    Entity* eater = spawn("blob", {}, 100.0);
    Entity* victim = spawn("blob", {6, 0}, 10.0);
    // With a second victim in the list, the removal has to take out the right entry and leave the
    // other.
    Entity* second = spawn("blob", {-6, 0}, 10.0);
    touch(eater, victim);
    touch(eater, second);
    ASSERT_EQ(eater->getDigesting().size(), 2u);
    victim->removeFromWorld();
    ASSERT_EQ(eater->getDigesting().size(), 1u);
    EXPECT_EQ(eater->getDigesting()[0], second);
    endPass();
    // 20 steps are a full second, twice what a digestion takes, so the second victim is gone as
    // well.
    step(20);
    EXPECT_TRUE(eater->getDigesting().empty());
    EXPECT_TRUE(alive(eater));
}

TEST_F(EntityRemovalTest, AnEntityRemovingItselfInItsOwnReactionIsDeletedOnlyAtTheEndOfThePass)
{
    EntityEmitter emitter;
    // The mine was not spawned by this emitter, so its place in the live count is entered by hand.
    emitter.setLiveCount(1);
    Entity* mine = spawn("mine", {}, 10.0);
    Entity* blob = spawn("blob", {3, 0}, 50.0);
    mine->setEmitter(&emitter);
    ProbeController* watcher = attach(blob);
    watcher->hold(mine);
    ASSERT_TRUE(mine->collidesWith(blob));
    // Runs the reactions of both. The mine goes first and dies; the blob, at 50 against 10, would
    // otherwise have eaten it.
    touch(mine, blob);
    EXPECT_TRUE(mine->isDead());
    EXPECT_FALSE(mine->isBeingEaten()) << "the blob's own reaction found it dead and ate nothing";
    EXPECT_TRUE(blob->getDigesting().empty());
    EXPECT_EQ(watcher->targetsRemoved, 1);
    EXPECT_DOUBLE_EQ(blob->getArea(), 50.0) << "a first hit by an attacker without damage values takes nothing";
    // Both calls come after the mine is dead and must have no effect. A second report to the
    // emitter would take its count from 0 to -1.
    mine->removeFromWorld();
    mine->destroySelf();
    EXPECT_EQ(emitter.getLiveCount(), 0) << "the emitter is told once";
    // Dead but not yet deleted, so code still running in this pass can use the pointer. The step
    // below ends the pass and deletes it.
    EXPECT_TRUE(alive(mine));
    step();
    EXPECT_FALSE(alive(mine));
    EXPECT_TRUE(alive(blob));
}

/*
 * Follows the loop sounds that entities hold while they live. A step gives an audible entity a
 * slot in the loop its definition names, and the entity loses it when it is too quiet, eaten,
 * deleted or stopped from outside. Every case looks from two sides, the channel number kept by the
 * entity and the holder recorded by the loop, and these must agree. A channel of -1 means that no
 * slot is held.
 */
#include "world/entities/entity.h"

#include "tests/world/world_fixture.h"

#include <gtest/gtest.h>

namespace {

class EntityLoopSoundTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The loops are added before the definitions that name them. The three definitions cover
        // one loop, a separate loop for the first phase, and none at all.
        hum = sounds.addLoop("hum");
        siren = sounds.addLoop("siren");
        useDefs(R"(<entitydef name="bee" loopsound="hum"/>
            <entitydef name="car" loopsound="hum" firstloopsound="siren"/>
            <entitydef name="eater"/>)");
    }

    RecordingLoopSound* hum = nullptr;
    RecordingLoopSound* siren = nullptr;
};

} // namespace

TEST_F(EntityLoopSoundTest, ALivingEntityHoldsItsLoopAtItsVolumeAndPan)
{
    // Volume and pan depend on where the player is, so the player is put at the origin. The bee
    // 250 units to the side then gives the fixed values checked below.
    game.playerPosition = {0, 0};
    Entity* bee = spawn("bee", {250, 0}, 100.0);
    step();
    ASSERT_GE(bee->getLoopChannel(), 0);
    EXPECT_EQ(hum->holder(bee->getLoopChannel()), bee);
    ASSERT_FALSE(sounds.plays.empty());
    EXPECT_NEAR(sounds.plays.back().volume, 0.32f, 1e-5);
    EXPECT_NEAR(sounds.plays.back().pan, 0.5f, 1e-6);
    const int slot = bee->getLoopChannel();
    step(3);
    EXPECT_EQ(bee->getLoopChannel(), slot) << "the slot is kept from frame to frame";
    EXPECT_EQ(hum->heldBy(bee), 1);

    bee->setPosition({20000, 0});
    step();
    EXPECT_EQ(bee->getLoopChannel(), -1) << "too quiet to hold a slot";
    EXPECT_EQ(hum->heldBy(bee), 0);
}

TEST_F(EntityLoopSoundTest, TheFirstPhaseLoopsItsOwnSoundAndHandsOverWithoutLeavingASlotBehind)
{
    Entity* car = spawn("car", {0, 0}, 100.0);
    // The probe controller keeps the car in its first phase until setFirst(false) is called, so
    // the test chooses the frame of the hand-over.
    ProbeController* chase = attach(car, 0.5, true);
    step();
    ASSERT_TRUE(car->isFirstPhase());
    ASSERT_EQ(car->getFirstLoopChannel(), 0);
    EXPECT_EQ(siren->holder(0), car);
    EXPECT_EQ(car->getLoopChannel(), -1);

    // Both loops number their slots from 0, so the hand-over stops slot 0 of the siren
    // right after the hum gave the car its slot 0; only the siren's may be let go.
    chase->setFirst(false);
    step();
    EXPECT_FALSE(car->isFirstPhase());
    EXPECT_EQ(car->getLoopChannel(), 0);
    EXPECT_EQ(hum->holder(0), car);
    EXPECT_EQ(car->getFirstLoopChannel(), -1);
    EXPECT_EQ(siren->heldBy(car), 0);
    step(2);
    EXPECT_EQ(hum->heldBy(car), 1) << "the hum was not started a second time";
}

TEST_F(EntityLoopSoundTest, EatingStopsTheVictimsLoopAtOnceAndDeletionFreesTheSlot)
{
    Entity* eater = spawn("eater", {}, 1000.0);
    Entity* bee = spawn("bee", {}, 10.0);
    Entity* other = spawn("bee", {}, 10.0);
    step();
    ASSERT_GE(bee->getLoopChannel(), 0);
    // The slot number is noted while the bee still exists. After the deletion the pointer can no
    // longer be asked, so the loop is checked by slot.
    const int otherSlot = other->getLoopChannel();
    eater->eatEntity(bee);
    // Checked before the next step: the loop ends inside eatEntity, not at the next update.
    EXPECT_EQ(bee->getLoopChannel(), -1);
    EXPECT_EQ(hum->heldBy(bee), 0);
    step();
    EXPECT_EQ(hum->heldBy(bee), 0) << "being eaten, it asks for no slot";

    other->removeFromWorld();
    endPass();
    EXPECT_EQ(hum->holder(otherSlot), nullptr) << "a deleted entity holds no slot";
}

TEST_F(EntityLoopSoundTest, StoppingEveryLoopFromOutsideIsNoticedAndTheLoopComesBack)
{
    Entity* bee = spawn("bee", {}, 100.0);
    step();
    const int slot = bee->getLoopChannel();
    ASSERT_GE(slot, 0);
    hum->stopAll();
    // The channel reads -1 without a step in between, so the entity does not go on reporting a
    // slot it has lost. The next step can then ask for a new one.
    EXPECT_EQ(bee->getLoopChannel(), -1);
    step();
    EXPECT_GE(bee->getLoopChannel(), 0);
    EXPECT_EQ(hum->heldBy(bee), 1);
}

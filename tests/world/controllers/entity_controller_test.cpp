/*
 * Drives controllers in two ways. Some tests attach probe controllers to a spawned entity and call
 * step, so the entity chooses who thinks and acts; the probes count both. The animation tests
 * instead bind a local controller with setEntity and call act directly, so the velocity they set
 * is what act sees. Priorities, think timers and the first phase carry over from one step to the
 * next, so within a test the order of the steps matters.
 */
#include "world/controllers/entity_controller.h"

#include "framework/gfx/animation.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/sprite.h"
#include "tests/world/world_fixture.h"

#include <gtest/gtest.h>

namespace {

class ControllerTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Each gap has a use: shuffler has no fast animation, sleeper has no idle one, and still
        // has a picture but no animation at all. rock and moss differ only in name, which is
        // enough for a filter by definition.
        useDefs(R"(<entitydef name="walker" animationdef="idle" moveslowanimation="slow"
                movefastanimation="fast" attackanimation="attack"/>
            <entitydef name="shuffler" animationdef="idle" moveslowanimation="slow"/>
            <entitydef name="sleeper" moveslowanimation="slow"/>
            <entitydef name="still" imagemap="things"/>
            <entitydef name="rock"/><entitydef name="moss"/>)");
    }
};

} // namespace

TEST_F(ControllerTest, TheHighestPositivePriorityActsAndTheEarlierWinsATie)
{
    Entity* entity = spawn("rock", {}, 10.0);
    step();
    EXPECT_EQ(entity->getActiveController(), nullptr);
    EXPECT_FALSE(entity->isFirstPhase());

    ProbeController* zero = attach(entity, 0.0);
    step();
    EXPECT_EQ(entity->getActiveController(), nullptr) << "priority 0 is never chosen";
    ProbeController* low = attach(entity, 0.3);
    ProbeController* high = attach(entity, 0.7);
    // Same priority as the one attached just before it, so only the order of attaching can
    // separate them.
    ProbeController* tie = attach(entity, 0.7);
    step();
    EXPECT_EQ(entity->getActiveController(), high);
    EXPECT_EQ(high->acts, 1);
    EXPECT_EQ(tie->acts + low->acts + zero->acts, 0) << "only the chosen one acts";
    EXPECT_EQ(tie->thinks, 1) << "but every one thinks";
    // The priorities are now 0, 0.3, 0.1 and 0.7, which leaves the former loser of the tie as the
    // highest.
    high->setPriority(0.1);
    step();
    EXPECT_EQ(entity->getActiveController(), tie);
}

TEST_F(ControllerTest, TheThinkTimerThinksAtOnceThenOncePerPeriod)
{
    Entity* entity = spawn("rock", {}, 10.0);
    ProbeController* controller = attach(entity);
    // Two frames of 0.05 s make one period, so ten ticks bring thinks in ticks 1, 3, 5, 7 and 9:
    // five in all.
    controller->setUpdatePeriod(0.1);
    step();
    EXPECT_EQ(controller->thinks, 1) << "attached mid-level, it thinks in its first tick";
    step(9);
    EXPECT_EQ(controller->thinks, 5);
    // This one frame is longer than three periods, so a controller that caught up on missed
    // periods would think more than once.
    FrameTimer::instance()->setDelta(0.35);
    step();
    EXPECT_EQ(controller->thinks, 6) << "never twice in one tick";
    EXPECT_DOUBLE_EQ(controller->getThinkTimer(), 0.0) << "the rest beyond the period is dropped";

    ProbeController* eager = attach(entity);
    // With no period to wait for, it thinks in each of the three ticks.
    eager->setUpdatePeriod(0.0);
    step(3);
    EXPECT_EQ(eager->thinks, 3);
}

TEST_F(ControllerTest, TheFirstPhaseLastsWhileAControllerMarkedFirstIsChosen)
{
    Entity* entity = spawn("rock", {}, 10.0);
    ProbeController* intro = attach(entity, 0.9, true);
    EXPECT_EQ(entity->getActiveController(), intro) << "one marked first is active at once";
    EXPECT_TRUE(entity->isFirstPhase());
    ProbeController* sleeper = attach(entity, 0.5);
    // The sleeper and the helper are opposites: the sleeper has 0 during the first phase and 0.5
    // after it, the helper 0.2 during it and 0 after it. Each change of phase therefore shows in
    // who thinks and who is chosen.
    sleeper->setFirstPriority(0.0);
    sleeper->setUpdatePeriod(0.1);
    ProbeController* helper = attach(entity, 0.0);
    helper->setFirstPriority(0.2);

    step(5);
    EXPECT_TRUE(entity->isFirstPhase());
    EXPECT_EQ(sleeper->thinks, 0);
    // The timer starts full, at the period of 0.1, and stays there while the phase holds it. That
    // is why the sleeper thinks in the first tick that lets it.
    EXPECT_DOUBLE_EQ(sleeper->getThinkTimer(), 0.1) << "its timer is frozen during the phase";
    EXPECT_EQ(helper->thinks, 5) << "a positive first priority keeps it thinking";
    EXPECT_TRUE(helper->isInFirstPhase());
    EXPECT_DOUBLE_EQ(helper->getCurrentPriority(), 0.2);

    // Both priorities have to go. Without the first line intro would keep winning the phase;
    // without the second its 0.9 would beat the sleeper's 0.5 once the phase is over.
    intro->setFirstPriority(0.0);
    intro->setPriority(0.0);
    step();
    // First priorities still count in this step: intro 0, sleeper 0, helper 0.2. Choosing the
    // helper is what ends the phase.
    EXPECT_EQ(entity->getActiveController(), helper);
    EXPECT_FALSE(entity->isFirstPhase()) << "the chosen controller is not marked first";
    EXPECT_EQ(sleeper->thinks, 0) << "it still saw the phase of the frame's start";
    // Normal priorities count now: intro 0, sleeper 0.5, helper 0.
    step();
    EXPECT_EQ(entity->getActiveController(), sleeper);
    EXPECT_EQ(sleeper->thinks, 1);
    EXPECT_DOUBLE_EQ(helper->getCurrentPriority(), 0.0);
}

TEST_F(ControllerTest, NothingTicksWhileTheEntityIsBeingEaten)
{
    Entity* entity = spawn("rock", {}, 10.0);
    Entity* eater = spawn("rock", {}, 100.0);
    // Marked first, it is active before the eating starts, so the null controller after the step
    // is a real change and not just the starting state.
    ProbeController* intro = attach(entity, 0.9, true);
    eater->eatEntity(entity);
    step();
    EXPECT_EQ(entity->getActiveController(), nullptr);
    EXPECT_EQ(intro->thinks, 0);
    EXPECT_TRUE(entity->isFirstPhase()) << "the phase flag keeps its value";
}

TEST_F(ControllerTest, AffectFiltersChooseTargetsAndDontAffectFiltersExcludeThem)
{
    Entity* self = spawn("rock", {}, 100.0);
    Entity* smallRock = spawn("rock", {}, 10.0);
    Entity* smallMoss = spawn("moss", {}, 10.0);
    Entity* bigMoss = spawn("moss", {}, 1000.0);
    ProbeController* none = attach(self);
    ProbeController* onlyExcluding = attach(self);
    ProbeController* smallButNotRock = attach(self);
    auto smaller = std::make_unique<EntityFilter>();
    smaller->all = true;
    // Measured against self with its area of 100: the two candidates of area 10 pass and the one
    // of 1000 does not.
    smaller->condition = kConditionSmaller;
    auto rocks = std::make_unique<EntityFilter>();
    rocks->def = def("rock");
    // This takes a copy, and has to come before rocks is moved into the other controller below.
    onlyExcluding->addDontAffect(std::make_unique<EntityFilter>(*rocks));
    smallButNotRock->addAffect(std::move(smaller));
    smallButNotRock->addDontAffect(std::move(rocks));
    for (Entity* candidate : {smallRock, smallMoss, bigMoss}) {
        EXPECT_FALSE(none->affects(candidate));
        EXPECT_FALSE(onlyExcluding->affects(candidate)) << "without an affect filter it affects nothing";
    }
    EXPECT_FALSE(smallButNotRock->affects(smallRock));
    EXPECT_TRUE(smallButNotRock->affects(smallMoss));
    EXPECT_FALSE(smallButNotRock->affects(bigMoss));
}

TEST_F(ControllerTest, NegativeSettingsLeaveTheDefaultAndZeroIsAValue)
{
    ProbeController controller(0.6);
    controller.setPriority(-1.0);
    controller.setAffectDist(-1.0);
    // A negative first distance must not leak into the current one either, which is read on the
    // next lines.
    controller.setFirstAffectDist(-3.0);
    EXPECT_DOUBLE_EQ(controller.getPriority(), 0.6);
    EXPECT_DOUBLE_EQ(controller.getCurrentAffectDist(), 0.0);
    controller.setAffectDist(250.0);
    EXPECT_DOUBLE_EQ(controller.getCurrentAffectDist(), 250.0);
    controller.setPriority(0.0);
    EXPECT_DOUBLE_EQ(controller.getPriority(), 0.0);
    EXPECT_EQ(controller.getType(), EntityController::kNoType);
}

TEST_F(ControllerTest, TheAnimationFollowsTheSpeed)
{
    struct Case {
        const char* def;
        double speed;
        const char* wanted; // null: no animation
    };
    // With the limits 5 and 75 set below, speed 2 asks for idle, 10 for slow and 80 for fast. A
    // missing fast animation falls back to slow; a missing idle one leaves no animation.
    const Case cases[] = {
        {"walker", 2, "idle"},    {"walker", 10, "slow"},  {"walker", 80, "fast"},  {"shuffler", 80, "slow"},
        {"shuffler", 10, "slow"}, {"sleeper", 2, nullptr}, {"sleeper", 80, "slow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.def << " at " << c.speed);
        Entity* entity = spawn(c.def, {}, 10.0);
        entity->setSlowAnimSpeed(5);
        entity->setFastAnimSpeed(75);
        entity->setVelocity({c.speed, 0});
        if (!entity->getSprite())
            entity->setSprite(std::make_unique<Sprite>());
        // Every case starts out on slow, so those that want slow can tell a kept animation from a
        // restarted one.
        entity->getSprite()->setAnimation(AnimationDefs::find("slow"), nullptr);
        Animation* before = entity->getSprite()->getAnimation();
        ProbeController controller;
        controller.setEntity(entity);
        controller.act();
        EXPECT_EQ(entity->getAnimationDef(), c.wanted ? AnimationDefs::find(c.wanted) : nullptr);
        // Comparing definitions would not notice a restart, so the animation object itself is
        // compared.
        if (c.wanted && std::string(c.wanted) == "slow") {
            EXPECT_EQ(entity->getSprite()->getAnimation(), before) << "the running animation is not restarted";
        }
    }
}

TEST_F(ControllerTest, AnAttackAnimationPlaysToItsEnd)
{
    Entity* walker = spawn("walker", {}, 10.0);
    walker->setSlowAnimSpeed(5);
    walker->setFastAnimSpeed(75);
    // This speed is above the fast limit, so without the attack act would switch to fast.
    walker->setVelocity({80, 0});
    walker->getSprite()->setAnimation(AnimationDefs::find("attack"), nullptr);
    ProbeController controller;
    controller.setEntity(walker);
    controller.act();
    EXPECT_EQ(walker->getAnimationDef(), AnimationDefs::find("attack"));
    // The bound turns an animation that never finishes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 5 && !walker->isAnimationFinished(); ++i)
        walker->getSprite()->updateAnimation();
    ASSERT_TRUE(walker->isAnimationFinished());
    controller.act();
    EXPECT_EQ(walker->getAnimationDef(), AnimationDefs::find("fast")) << "once finished, the speed decides";

    // Two missing animations must not be taken for an attack that is still running.
    Entity* still = spawn("still", {}, 10.0);
    ProbeController idle;
    idle.setEntity(still);
    idle.act();
    EXPECT_EQ(still->getAnimationDef(), nullptr) << "no animation and no attack animation: none starts";
}

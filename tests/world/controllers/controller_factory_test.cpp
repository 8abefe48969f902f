/*
 * Turns parsed controller recipes into controller objects and checks the class, the starting
 * values and the ownership that come out. Each test has the fixture's readSpec parse a piece of
 * XML, passes the result through build() and then questions the controller through its getters.
 * Where the outcome depends on competition between controllers, they are attached to a spawned
 * entity and the world is stepped. The recipe is a template: several controllers may be built from
 * one, sharing its path but holding their own filters.
 */
#include "world/controllers/controller_factory.h"

#include "tests/support/log_capture.h"
#include "tests/world/controllers/computer_controller_fixture.h"
#include "world/controllers/controller_attack.h"
#include "world/controllers/controller_avoid.h"
#include "world/controllers/controller_evade.h"
#include "world/controllers/controller_leave_level.h"
#include "world/controllers/controller_move_direction.h"
#include "world/controllers/controller_path_follow.h"
#include "world/controllers/controller_stationary.h"
#include "world/controllers/controller_stay_in_level.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using ControllerFactoryTest = ComputerControllerTest;

// Passes null for both pointer arguments of buildController, which is enough here because no test
// in this group fires a shot or searches an entity list. A test that needs a target search has to
// call buildController with a real game and list instead.
std::unique_ptr<EntityController> build(const ControllerSpec& recipe)
{
    return buildController(recipe, nullptr, nullptr);
}

} // namespace

TEST_F(ControllerFactoryTest, EveryTypeGetsItsClassAndItsDefaults)
{
    // One row per type name. priority is what a new controller reports, firstPriority what it
    // reports once ticked in the first phase. They differ only for pathfollow, which goes from 0.0
    // to 0.55. The last two rows expect the plain base class with code -1 and zeros throughout.
    struct Case {
        const char* type;
        const std::type_info& made;
        int32_t code;
        double priority;
        double firstPriority;
        double affectDist;
    } const cases[] = {
        {"movedirection", typeid(ControllerMoveDirection), 1, 0.5, 0.5, 0.0},
        {"pathfollow", typeid(ControllerPathFollow), 2, 0.0, 0.55, 0.0},
        {"attack", typeid(ControllerAttack), 3, 0.6, 0.6, 300.0},
        {"evade", typeid(ControllerEvade), 4, 0.7, 0.7, 200.0},
        {"stayinlevel", typeid(ControllerStayInLevel), 5, 0.8, 0.8, 100.0},
        {"leavelevel", typeid(ControllerLeaveLevel), 6, 0.65, 0.65, 100.0},
        {"stationary", typeid(ControllerStationary), 7, 0.5, 0.5, 0.0},
        {"avoid", typeid(ControllerAvoid), 8, 0.8, 0.8, 1.0},
        {"greygoo", typeid(EntityController), -1, 0.0, 0.0, 0.0},
        {"wander", typeid(EntityController), -1, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const auto controller = build(readSpec(std::string("<controller type=\"") + c.type + "\"/>"));
        ASSERT_NE(controller, nullptr) << c.type;
        // typeid on the dereferenced pointer yields the dynamic class, so a controller built as
        // the wrong subclass is caught even when its type code is right.
        EXPECT_EQ(typeid(*controller), c.made) << c.type;
        EXPECT_EQ(controller->getType(), c.code) << c.type;
        EXPECT_DOUBLE_EQ(controller->getCurrentPriority(), c.priority) << c.type;
        EXPECT_DOUBLE_EQ(controller->getCurrentAffectDist(), c.affectDist) << c.type;
        EXPECT_FALSE(controller->isFirst()) << c.type;
        // The argument says that the entity is in its first phase. The tick switches the
        // controller to its first-phase values, so the getters are read once before it and once
        // after.
        controller->tick(true);
        EXPECT_DOUBLE_EQ(controller->getCurrentPriority(), c.firstPriority) << c.type;
        EXPECT_DOUBLE_EQ(controller->getCurrentAffectDist(), c.affectDist) << c.type;
    }
}

TEST_F(ControllerFactoryTest, TheSpecsCommonValuesReplaceTheDefaults)
{
    // Every value differs from the attack defaults of 0.6 and 300, and the first-phase values
    // differ from the normal ones, so a mixed-up assignment shows. The priority of 0 matters most:
    // it must count as given, not as absent.
    const auto controller = build(readSpec(R"(<controller type="attack" accel="120" updateperiod="0.3" priority="0"
        firstpriority="0.9" affectdist="40" firstaffectdist="80" first="true"/>)"));
    EXPECT_DOUBLE_EQ(controller->getAccel(), 120.0);
    EXPECT_DOUBLE_EQ(controller->getUpdatePeriod(), 0.3);
    // The timer starts at a full period rather than at 0, so a new controller need not wait 0.3
    // seconds for its first think.
    EXPECT_DOUBLE_EQ(controller->getThinkTimer(), 0.3) << "it thinks in its first tick";
    EXPECT_DOUBLE_EQ(controller->getCurrentPriority(), 0.0) << "only negative values keep the default";
    EXPECT_DOUBLE_EQ(controller->getCurrentAffectDist(), 40.0);
    EXPECT_TRUE(controller->isFirst());
    controller->tick(true);
    EXPECT_DOUBLE_EQ(controller->getCurrentPriority(), 0.9);
    EXPECT_DOUBLE_EQ(controller->getCurrentAffectDist(), 80.0);
}

TEST_F(ControllerFactoryTest, TypeValuesReachTheirControllers)
{
    // Direction and speed treat their sign differently: -90 stays -90, while a speed of -70
    // arrives as 70.
    const auto mover = build(readSpec(R"(<controller type="movedirection" direction="-90" speed="-70"/>)"));
    EXPECT_DOUBLE_EQ(static_cast<ControllerMoveDirection&>(*mover).getDirection(), -90.0) << "stored as given";
    EXPECT_DOUBLE_EQ(static_cast<ControllerMoveDirection&>(*mover).getSpeed(), 70.0);

    const ControllerSpec& pathSpec = readSpec(R"(<controller type="pathfollow" speed="30" initpathpos="0.25">
        <pair x2="60"/></controller>)");
    // Two controllers from one recipe must point at the very path object the recipe holds.
    // Comparing addresses proves the sharing, which equal coordinates would not.
    const auto first = build(pathSpec);
    const auto second = build(pathSpec);
    auto& follower = static_cast<ControllerPathFollow&>(*first);
    EXPECT_EQ(follower.getPath(), pathSpec.path.get()) << "the path is shared, not copied";
    EXPECT_EQ(static_cast<ControllerPathFollow&>(*second).getPath(), pathSpec.path.get());
    EXPECT_FALSE(follower.isLooping()) << "the recipe's loop, false unless given";
    EXPECT_DOUBLE_EQ(follower.getPathPosition(), 0.25);

    const auto attacker = build(readSpec(R"(<controller type="attack" speed="90" shot="3"/>)"));
    EXPECT_DOUBLE_EQ(static_cast<ControllerAttack&>(*attacker).getSpeed(), 90.0);
    EXPECT_EQ(static_cast<ControllerAttack&>(*attacker).getShotNumber(), 3);
    const auto avoider = build(readSpec(R"(<controller type="avoid" speed="25"/>)"));
    EXPECT_DOUBLE_EQ(static_cast<ControllerAvoid&>(*avoider).getSpeed(), 25.0);
}

TEST_F(ControllerFactoryTest, EachControllerOwnsCopiesOfTheFilters)
{
    ControllerSpec& recipe = readSpec(R"(<controller type="evade"><affect all="true"/>
        <dontaffect entitydef="rock"/></controller>)");
    // The hunter's area is 100 and both others have 10, so prey and rock differ only in their
    // definition, and the filters alone decide between them.
    Entity* self = spawn("hunter", {}, 100.0);
    Entity* prey = spawn("prey", {}, 10.0);
    Entity* rock = spawn("rock", {}, 10.0);
    auto controller = build(recipe);
    controller->setEntity(self);
    // The recipe is altered after building, in both ways a shared filter could show. Emptying the
    // list would tell if the list itself were shared. Redirecting the filter through its pointer
    // would tell if only pointers had been copied: prey would then be excluded and rock let in.
    recipe.affectFilters.clear();
    recipe.dontAffectFilters[0]->def = def("prey");
    EXPECT_TRUE(controller->affects(prey)) << "changes to the recipe do not reach a built controller";
    EXPECT_FALSE(controller->affects(rock));
}

// An unbuildable recipe still fills its place, so the second controller of the file is
// the entity's second controller; whatever the recipe says, the stand-in never leads.
TEST_F(ControllerFactoryTest, AnUnbuildableSpecHoldsItsPlaceAndNeverActs)
{
    Entity* entity = spawn("hunter", {10, 20}, 100.0);
    for (const char* text : {R"(<controller type="wander" priority="0.9" first="true"/>)",
                             R"(<controller type="greygoo" priority="0.9" firstpriority="0.9" first="true"/>)",
                             R"(<controller priority="0.9"/>)"}) {
        // The entity takes ownership of the controller. The check after each addition shows that
        // first="true" on a recipe that cannot be built does not open a first phase.
        entity->addController(build(readSpec(text)));
        EXPECT_FALSE(entity->isFirstPhase()) << text;
    }
    entity->addController(build(readSpec(R"(<controller type="stationary" priority="0.1"/>)")));
    ASSERT_EQ(entity->getControllerCount(), 4);
    EXPECT_EQ(entity->getController(3)->getType(), EntityController::kTypeStationary);
    step(3);
    EXPECT_EQ(entity->getActiveController(), entity->getController(3));
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(entity->getController(i)->getPriority(), 0.0);

    const ControllerSpec& unknown = readSpec(R"(<controller type="wander"/>)");
    // Capturing starts after the recipe has been read, so the message logged while reading is not
    // counted and whatever three builds might log would be.
    LogCapture log;
    for (int spawned = 0; spawned < 3; ++spawned)
        EXPECT_EQ(build(unknown)->getType(), EntityController::kNoType);
    EXPECT_TRUE(log.lines().empty()) << "the recipe said why once, when it was read";
}

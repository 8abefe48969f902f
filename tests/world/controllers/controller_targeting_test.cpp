#include "world/controllers/controller_attack.h"
#include "world/controllers/controller_avoid.h"
#include "world/controllers/controller_evade.h"

#include "tests/world/controllers/computer_controller_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Hunter and prey share one area, so gaps between them depend only on their places.
constexpr double kArea = 100.0;

// The cosine of the angle between the two directions.
double alignment(Vector2 a, Vector2 b)
{
    // The dot product divided by both lengths: 1 for the same direction, -1 for opposite ones.
    // Neither vector may have length 0, so a caller must be sure the hunter is moving.
    return (a.x * b.x + a.y * b.y) / (a.length() * b.length());
}

// Gives each test an entity list to search and a hunter whose filter accepts only prey.
class TargetingTest : public ComputerControllerTest {
protected:
    void SetUp() override
    {
        ComputerControllerTest::SetUp();
        // The list is set up after the base fixture and before any put(), since the entities are
        // filed in it.
        useList();
    }

    // A hunter at the origin with a controller that affects prey. The search sees the
    // list as filed by the last frame, so the first frame finds nothing.
    template <typename T> T* hunterWith(const std::string& attributes, Vector2 position = {})
    {
        hunter = put("hunter", position, kArea);
        // T only sets the type of the returned pointer. Which controller is made depends on the
        // type attribute, so the two must agree unless T is the common base class.
        return attachSpec<T>(hunter, "<controller " + attributes + "><affect entitydef=\"prey\"/></controller>");
    }

    // Two frames: one to file the entities, one in which the controller finds them.
    void settle() { frame(2); }

    // Points at the hunter of the latest hunterWith() call, so a test that resets the list has to
    // make a new one before using it.
    Entity* hunter = nullptr;
};

} // namespace

TEST_F(TargetingTest, TheAttackerHoldsTheNearestAffectedTargetThroughAReference)
{
    // An update period of 0 lets the controller think in every frame, so the results depend on the
    // filing alone and not on a timer.
    ControllerAttack* attack = hunterWith<ControllerAttack>(R"(type="attack" updateperiod="0" affectdist="150")");
    Entity* near = put("prey", {80, 0}, kArea);
    Entity* far = put("prey", {-200, 0}, kArea);
    put("rock", {30, 0}, kArea);
    frame();
    EXPECT_EQ(attack->getTarget(), nullptr);
    EXPECT_DOUBLE_EQ(attack->getPriority(), 0.0);
    frame();
    EXPECT_EQ(attack->getTarget(), near) << "the nearer rock is not affected; the far prey is out of reach";
    EXPECT_EQ(hunter->getReferenceCount(near), 1);
    EXPECT_DOUBLE_EQ(attack->getPriority(), 0.6);
    EXPECT_EQ(hunter->getActiveController(), attack);

    // The two prey swap roles: at 400 the first is beyond the reach of 150, and at -120 the second
    // has come within it.
    near->setPosition({400, 0});
    far->setPosition({-120, 0});
    settle();
    EXPECT_EQ(attack->getTarget(), far);
    EXPECT_EQ(hunter->getReferenceCount(near), 0) << "the old target is let go";
    EXPECT_EQ(hunter->getReferenceCount(far), 1) << "one reference however often it is found again";

    far->setPosition({-400, 0});
    settle();
    EXPECT_EQ(attack->getTarget(), nullptr);
    EXPECT_EQ(hunter->getReferenceCount(far), 0);
    EXPECT_DOUBLE_EQ(attack->getPriority(), 0.0);
}

// The search keeps the first of equal gaps: of two prey in the same place, the one
// filed first.
TEST_F(TargetingTest, OfTwoCandidatesAtTheSameGapTheFirstMetWins)
{
    // No affectdist is given, so the attacker's default of 300 covers the prey at 100.
    ControllerAttack* attack = hunterWith<ControllerAttack>(R"(type="attack" updateperiod="0")");
    Entity* first = put("prey", {100, 0}, kArea);
    put("prey", {100, 0}, kArea);
    settle();
    EXPECT_EQ(attack->getTarget(), first);
    frame(5);
    EXPECT_EQ(attack->getTarget(), first) << "and it stays chosen";
}

TEST_F(TargetingTest, ATargetThatLeavesTheWorldIsDroppedAtOnce)
{
    ControllerAttack* attack = hunterWith<ControllerAttack>(R"(type="attack" updateperiod="0")");
    Entity* prey = put("prey", {60, 0}, kArea);
    settle();
    ASSERT_EQ(attack->getTarget(), prey);
    // With a period of 10 the controller does not think again during the next few frames, so
    // losing the target must come from the removal itself and not from a new search.
    attack->setUpdatePeriod(10.0);
    frame();
    prey->removeFromWorld();
    // No frame runs between the removal and these checks. Target, priority and reference must all
    // be gone as soon as removeFromWorld returns.
    EXPECT_EQ(attack->getTarget(), nullptr);
    EXPECT_DOUBLE_EQ(attack->getPriority(), 0.0);
    EXPECT_EQ(hunter->getReferenceCount(prey), 0);
    Entity* next = put("prey", {-60, 0}, kArea);
    // Three frames are enough to file the new prey and find it, were the controller thinking.
    frame(3);
    EXPECT_EQ(attack->getTarget(), nullptr) << "until a later think finds another";
    EXPECT_EQ(hunter->getActiveController(), nullptr);
    attack->setUpdatePeriod(0.0);
    frame();
    EXPECT_EQ(attack->getTarget(), next);
}

TEST_F(TargetingTest, AControllerDeletedWhileHoldingATargetLetsGo)
{
    hunter = put("hunter", {}, kArea);
    Entity* prey = put("prey", {60, 0}, kArea);
    frame();
    // Built by hand with the real game and list and never added to the hunter, so the test owns
    // the controller and can destroy it while the hunter and the prey live on.
    std::unique_ptr<EntityController> attack = buildController(
        readSpec(R"(<controller type="attack"><affect entitydef="prey"/></controller>)"), &game, list.get());
    attack->setEntity(hunter);
    // Thinking is called directly, so the controller takes its target without a further frame.
    attack->think();
    ASSERT_EQ(static_cast<ControllerAttack&>(*attack).getTarget(), prey);
    EXPECT_EQ(prey->getReferrers().size(), 1u);
    // The destructor has to give the reference back, or the prey would go on listing a referrer
    // whose controller is gone.
    attack.reset();
    EXPECT_EQ(hunter->getReferenceCount(prey), 0);
    EXPECT_TRUE(prey->getReferrers().empty());
}

TEST_F(TargetingTest, TheAttackerChasesAndTheEvaderFlees)
{
    struct Case {
        const char* type;
        double towardTarget;
        double priority;
    } const cases[] = {{"attack", 1.0, 0.6}, {"evade", -1.0, 0.7}};
    for (const Case& c : cases) {
        // A fresh list removes the entities of the previous row, whose prey could otherwise be
        // chosen.
        list.reset();
        useList();
        EntityController* controller = hunterWith<EntityController>(std::string("type=\"") + c.type +
                                                                    "\" updateperiod=\"0\" speed=\"50\" accel=\"800\"");
        Entity* prey = put("prey", {60, -45}, kArea);
        settle();
        EXPECT_DOUBLE_EQ(controller->getPriority(), c.priority) << c.type;
        // Measured after the frames, from where the hunter stands now.
        const Vector2 toPrey = prey->getPosition() - hunter->getPosition();
        EXPECT_NEAR(alignment(hunter->getVelocity(), toPrey), c.towardTarget, 1e-6) << c.type;
        EXPECT_LE(hunter->getVelocity().length(), 50.0 + 1e-9) << c.type;
    }
}

TEST_F(TargetingTest, TheAvoiderSteersAwayFromWhatLiesAheadOnly)
{
    struct Case {
        Vector2 velocity;
        bool avoids;
    } const cases[] = {{{100, 0}, true}, {{-100, 0}, false}, {{0, 0}, false}};
    for (const Case& c : cases) {
        list.reset();
        useList();
        auto* avoid = hunterWith<ControllerAvoid>(R"(type="avoid" updateperiod="0" speed="100" accel="4000")");
        hunter->setVelocity(c.velocity);
        // Made from the prey definition despite its name, because the filter from hunterWith()
        // accepts nothing else.
        Entity* rock = put("prey", {80, 0}, kArea);
        frame();
        // The first frame has moved the hunter and may have changed its speed. Both are set back
        // so that the deciding frame starts from the row's exact situation, with the obstacle 80
        // units ahead along +x.
        hunter->setPosition({});
        hunter->setVelocity(c.velocity);
        frame();
        EXPECT_EQ(avoid->getTarget() == rock, c.avoids) << c.velocity.x;
        if (c.avoids) {
            EXPECT_LT(hunter->getVelocity().x, c.velocity.x) << "it turns away";
        }
    }
}

TEST_F(TargetingTest, ShotsNeedANumberTheirPeriodAndAnAimWithinFifteenDegrees)
{
    // Counts the shots of ten frames. The limit of 15 degrees is included and works across the
    // wrap, as 345 is 15 degrees to the other side, while 15.5 is too far. Without a shot period
    // each frame fires; with 0.12 only three of the ten do.
    struct Case {
        const char* attributes;
        double angle;
        int shots;
    } const cases[] = {
        {"", 0.0, 0},
        {R"(shot="-1")", 0.0, 0},
        {R"(shot="2")", 0.0, 10},
        {R"(shot="2")", 15.0, 10},
        {R"(shot="2")", 345.0, 10},
        {R"(shot="2")", 15.5, 0},
        {R"(shot="2")", 180.0, 0},
        {R"(shot="2" shotperiod="0.12")", 0.0, 3},
    };
    for (const Case& c : cases) {
        list.reset();
        useList();
        hunterWith<ControllerAttack>(std::string(R"(type="attack" updateperiod="0" )") + c.attributes);
        hunter->setAngle(c.angle);
        put("prey", {100, 0}, kArea);
        settle();
        // Drops what was fired while the target was being found, so that exactly ten frames are
        // counted.
        game.shots.clear();
        frame(10);
        EXPECT_EQ(static_cast<int>(game.shots.size()), c.shots) << c.attributes << " at " << c.angle;
        EXPECT_DOUBLE_EQ(hunter->getAngle(), c.angle) << "a still attacker keeps its heading";
    }
}

TEST_F(TargetingTest, AShotLeavesFromTheTurnedOffsetWithItsSoundAndAnimation)
{
    // Puts the player away from the hunter so that the hunter's pan is not 0. Otherwise the check
    // for a centred attack sound would prove nothing.
    game.playerPosition = {-300, 0};
    ControllerAttack* attack =
        hunterWith<ControllerAttack>(R"(type="attack" updateperiod="0" shot="4" shotx="0.5" shoty="0.25")", {50, 20});
    hunter->setAngle(30.0);
    // The prey is placed 100 units along the hunter's own heading of 30 degrees, so the aim is
    // exact and the shot leaves at once.
    Vector2 aim;
    aim.setPolar(100.0, 30.0);
    put("prey", hunter->getPosition() + aim, kArea);
    settle();
    // Of the two frames only the second has a target, hence a single shot.
    ASSERT_EQ(game.shots.size(), 1u);
    const FakePlayScreen::Shot& shot = game.shots[0];
    EXPECT_EQ(shot.number, 4);
    EXPECT_DOUBLE_EQ(shot.angle, 30.0);
    const double size = hunter->getMaxDimension();
    // shotx and shoty are fractions of the hunter's largest dimension. The offset is scaled first,
    // then turned by its heading and added to its position.
    Vector2 offset(0.5 * size, 0.25 * size);
    offset.rotate(30.0);
    EXPECT_NEAR(shot.origin.x, 50.0 + offset.x, 1e-9);
    EXPECT_NEAR(shot.origin.y, 20.0 + offset.y, 1e-9);
    EXPECT_GT((offset - Vector2(0.5 * size, 0.25 * size)).length(), 1.0) << "turning it matters";

    ASSERT_EQ(sounds.count("zap"), 1);
    float volume = 0.0f;
    float pan = 0.0f;
    hunter->getVolumePan(volume, pan);
    EXPECT_NE(pan, 0.0f);
    EXPECT_FLOAT_EQ(sounds.plays.back().volume, volume);
    EXPECT_FLOAT_EQ(sounds.plays.back().pan, 0.0f) << "attack sounds play in the middle";
    EXPECT_EQ(hunter->getAnimationDef(), def("hunter")->attackAnimation);
    EXPECT_DOUBLE_EQ(attack->getShotTimer(), 0.0);
}

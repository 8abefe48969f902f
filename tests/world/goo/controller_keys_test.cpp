// The mouse and keyboard method: keys, pads, the mouse, the limits and the damping.
#include "tests/world/goo/goo_fixture.h"

#include "framework/gfx/animation_defs.h"
#include "framework/gfx/sprite.h"
#include "framework/ui/key_index.h"
#include "world/goo/goo_keys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

namespace {

// The arrows and the letters get separate indices because the key table treats them as separate
// sets: down with left is a diagonal, but down with A is not.
constexpr int kLeft = keyIndex(KeyLeft);
constexpr int kUp = keyIndex(KeyUp);
constexpr int kDown = keyIndex(KeyDown);
constexpr int kRight = keyIndex(KeyRight);
constexpr int kA = keyIndex(engineLetterKey('A'));
constexpr int kD = keyIndex(engineLetterKey('D'));
constexpr int kS = keyIndex(engineLetterKey('S'));
constexpr int kW = keyIndex(engineLetterKey('W'));

// The share of the velocity kept by one step of each damping.
constexpr double kKeyKeeps = 1.0 - 6.0 * 0.05;
// One step without a push keeps 1 - 6 * 0.05 = 0.7 of the speed under the keys' damping and 1 - 2
// * 0.05 = 0.9 under the mouse's. The tests tell the two apart by these ratios.
constexpr double kMouseKeeps = 1.0 - 2.0 * 0.05;

// The area of a square goo of that diagonal.
double areaForDiagonal(double diagonal)
{
    // A square of side s has the diagonal s times the root of 2, so its area is half the diagonal
    // squared: a diagonal of 40 gives 800, and one of 300 gives 45000.
    return diagonal * diagonal / 2.0;
}

class ControllerKeysTest : public GooTest {};

} // namespace

TEST_F(ControllerKeysTest, TheFirstMatchingRowOfTheKeyTableWins)
{
    // The two lengths differ so that the result shows which kind of row matched: 10 on one axis
    // for a straight push, 7 on both axes for a diagonal one. Positive y points down.
    const double key = 10.0;
    const double diagonal = 7.0;
    struct Case {
        const char* what;
        std::set<int> keys;
        // Empty means that no row matched, which is a different answer from a push of zero length.
        std::optional<Vector2> push;
    };
    const Case cases[] = {
        {"nothing held", {}, std::nullopt},
        {"left", {kLeft}, Vector2(-key, 0)},
        {"D", {kD}, Vector2(key, 0)},
        {"W", {kW}, Vector2(0, -key)},
        {"left beats right", {kLeft, kRight}, Vector2(-key, 0)},
        {"A beats D", {kA, kD}, Vector2(-key, 0)},
        {"down beats up", {kUp, kDown}, Vector2(0, key)},
        {"down and left", {kDown, kLeft}, Vector2(-diagonal, diagonal)},
        {"S and A", {kS, kA}, Vector2(-diagonal, diagonal)},
        {"up and left", {kUp, kLeft}, Vector2(-diagonal, -diagonal)},
        {"W and D", {kW, kD}, Vector2(diagonal, -diagonal)},
        {"right and down", {kRight, kDown}, Vector2(diagonal, diagonal)},
        {"an arrow with a letter is no diagonal", {kDown, kA}, Vector2(0, key)},
        {"all four arrows: the first diagonal", {kLeft, kUp, kDown, kRight}, Vector2(-diagonal, diagonal)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input.keys = c.keys;
        const std::optional<Vector2> push = keyVector(input, key, diagonal);
        // Stops the test on a mismatch, so both optionals are known to be filled when the block
        // below reads them.
        ASSERT_EQ(push.has_value(), c.push.has_value());
        if (push) {
            EXPECT_DOUBLE_EQ(push->x, c.push->x);
            EXPECT_DOUBLE_EQ(push->y, c.push->y);
        }
    }
}

TEST_F(ControllerKeysTest, PadsReadTheStrongerOfStickAndDpadNoLongerThanOne)
{
    GreyGoo* goo = makeGoo();
    ControllerGreyGoo& controller = controllerOf(*goo);
    // The x and y of a vector of length 1 at 45 degrees, about 0.707.
    const double half = std::sqrt(0.5);
    struct Case {
        const char* what;
        double stickX, stickY;
        std::set<int> buttons;
        Vector2 want;
    };
    // The threshold applies to the stick's length, not to each axis: 0.07 on both axes is about
    // 0.099 long and is dropped, while 0.1 on one axis counts. A pressed d-pad has length 1, so it
    // beats a stick at 0.9, but at an equal length of 1 the stick wins. Left and right together
    // cancel to 0 and leave the stick's 0.3.
    const Case cases[] = {
        {"a stick at rest", 0, 0, {}, {0, 0}},
        {"a stick below a tenth is ignored", 0.07, 0.07, {}, {0, 0}},
        {"a tenth counts", 0.1, 0, {}, {0.1, 0}},
        {"half tilt", 0.5, 0, {}, {0.5, 0}},
        {"a full diagonal stick is 1 long", 1, 1, {}, {half, half}},
        {"a d-pad diagonal is 1 long", 0, 0, {FakeInput::kPadLeft, FakeInput::kPadDown}, {-half, half}},
        {"the d-pad beats a small stick", 0.05, 0, {FakeInput::kPadUp}, {0, -1}},
        {"the d-pad beats a stick short of full", 0.9, 0, {FakeInput::kPadUp}, {0, -1}},
        {"a full stick beats the d-pad", 1, 0, {FakeInput::kPadLeft}, {1, 0}},
        {"opposite d-pad buttons cancel", 0.3, 0, {FakeInput::kPadLeft, FakeInput::kPadRight}, {0.3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input.pads[0] = {c.stickX, c.stickY, c.buttons};
        const Vector2 got = controller.getPadVector(0);
        EXPECT_NEAR(got.x, c.want.x, 1e-9);
        EXPECT_NEAR(got.y, c.want.y, 1e-9);
    }

    // The pads point along different axes, so the y value tells which one was chosen. In the tie
    // the first pad would give y = 0, and 0.5 can only come from the second.
    input.pads[0] = {0.5, 0, {}};
    input.pads[1] = {0, 0.8, {}};
    EXPECT_NEAR(controller.getPadDirection().y, 0.8, 1e-9) << "the stronger pad";
    input.pads[1] = {0, 0.5, {}};
    EXPECT_NEAR(controller.getPadDirection().y, 0.5, 1e-9) << "a tie goes to the second pad";
}

// One step from rest with the right arrow held: the push is the key acceleration (the
// first step still has the mouse's limit), then the keys' damping.
TEST_F(ControllerKeysTest, AccelerationShrinksWithSizeDownToItsFloor)
{
    struct Case {
        const char* what;
        double diagonal;
        bool superFast;
        double speed;
    };
    // Traced for the small goo: 10000 - 40 / 300 * 5000 is about 9333, 30 % of that is 2800, one
    // step of 0.05 s gives 140 and the damping leaves 98. The floor of 5000 gives 250 and then
    // 175; super fast doubles that to 350.
    const Case cases[] = {
        // 10000 less 40/300 of the way to 5000, of which a small goo gets 30 %.
        {"a small goo", 40, false, 0.3 * (10000 - 40.0 / 300 * 5000) * 0.05 * kKeyKeeps},
        {"a goo of diagonal 300 gets the floor", 300, false, 5000 * 0.05 * kKeyKeeps},
        {"and so does a larger one", 600, false, 5000 * 0.05 * kKeyKeeps},
        {"super fast raises the floor", 300, true, 10000 * 0.05 * kKeyKeeps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cheats.superFast = c.superFast;
        GreyGoo* goo = makeGoo({}, areaForDiagonal(c.diagonal));
        input.keys = {kRight};
        controllerOf(*goo).act();
        EXPECT_NEAR(goo->getVelocity().x, c.speed, 1e-6);
        EXPECT_DOUBLE_EQ(goo->getVelocity().y, 0.0);
        // Throws the goo away so that the next case starts from rest with a new one. The goo
        // pointer must not be used after this.
        entities.clear();
    }
}

// Held long enough, the push outruns every limit: the speed is held at the top speed
// before each step's damping.
TEST_F(ControllerKeysTest, TopSpeedIsSixHundredOrTwiceThatWhenSuperFastAndFollowsThePadsTilt)
{
    struct Case {
        const char* what;
        bool superFast;
        bool pad;
        double topSpeed;
    };
    // The velocity is read after the damping, so the limits of 600, 1200 and 300 appear as 420,
    // 840 and 210.
    const Case cases[] = {
        {"keys", false, false, 600},
        {"super fast", true, false, 1200},
        {"a stick at half tilt", false, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cheats.superFast = c.superFast;
        GreyGoo* goo = makeGoo();
        // The input outlives each case. Without clearing it, the right arrow from the case before
        // would still be held while the stick is tested.
        input.keys.clear();
        input.pads[0] = {};
        if (c.pad)
            input.pads[0].stickX = 0.5;
        else
            input.keys = {kRight};
        // One step is not enough, because the first still runs under the mouse's limit and the
        // speed has to build up to the top. Twenty steps let it settle.
        for (int i = 0; i < 20; ++i)
            controllerOf(*goo).act();
        EXPECT_NEAR(goo->getVelocity().length(), c.topSpeed * kKeyKeeps, 1e-6);
        entities.clear();
    }
}

TEST_F(ControllerKeysTest, PadsAreIgnoredWithTheJoystickOff)
{
    settings.joystickOn = false;
    GreyGoo* goo = makeGoo();
    // The stick is at full tilt, so a speed of exactly 0 shows that the setting shuts the pads out
    // and not that the tilt was too small.
    input.pads[0].stickX = 1.0;
    controllerOf(*goo).act();
    EXPECT_DOUBLE_EQ(goo->getVelocity().length(), 0.0);
}

TEST_F(ControllerKeysTest, TheKeysFirmerDampingLastsOneAndAHalfSecondsAfterTheLastKey)
{
    GreyGoo* goo = makeGoo();
    ControllerGreyGoo& controller = controllerOf(*goo);
    input.keys = {kRight};
    // Builds up the speed that the loop below divides by; from rest, the ratio would be 0 / 0.
    for (int i = 0; i < 5; ++i)
        controller.act();
    EXPECT_TRUE(controller.isKeyboardSteering());
    input.keys.clear();
    // Thirty steps of 0.05 s reach 1.5 s; the one that crosses it is left out.
    for (int i = 1; i <= 40; ++i) {
        const double before = goo->getVelocity().x;
        controller.act();
        // With no key held nothing pushes the goo, so the speed after a step divided by the speed
        // before it is the damping itself: 0.7 while the keys' period lasts, then 0.9.
        const double kept = goo->getVelocity().x / before;
        if (i < 30) {
            EXPECT_NEAR(kept, kKeyKeeps, 1e-9) << "step " << i;
        } else if (i > 30) {
            EXPECT_NEAR(kept, kMouseKeeps, 1e-9) << "step " << i;
        }
    }
    EXPECT_FALSE(controller.isKeyboardSteering());
}

TEST_F(ControllerKeysTest, TheMouseMovesTheGooEvenAtSensitivityZero)
{
    struct Case {
        double sensitivity;
        double gain;
    };
    // The gain rises in a straight line from 0.5 to 2.0, so half sensitivity gives 0.5 + 0.5 * 1.5
    // = 1.25. With one unit of motion the speeds come to 4.5, 11.25 and 18.
    for (const Case& c : {Case{0.0, 0.5}, Case{0.5, 1.25}, Case{1.0, 2.0}}) {
        SCOPED_TRACE(c.sensitivity);
        settings.mouseSensitivity = c.sensitivity;
        GreyGoo* goo = makeGoo();
        input.motionX = 1;
        controllerOf(*goo).act();
        EXPECT_NEAR(goo->getVelocity().x, 200 * c.gain * 0.05 * kMouseKeeps, 1e-9);
        entities.clear();
    }
}

TEST_F(ControllerKeysTest, TheSideTermHelpsTheGooTurnTowardThePush)
{
    struct Case {
        const char* what;
        Vector2 push, velocity, side;
    };
    // The result has the size of the velocity's part across the push, but points along the push.
    // For a push along x and a velocity of (30, 40), the part across is 40, so the term is (40,
    // 0). The push must be longer than 100; the last row sits exactly on that limit and gives
    // nothing.
    const Case cases[] = {
        {"velocity across the push", {1000, 0}, {0, 50}, {50, 0}},
        {"only the part across counts", {1000, 0}, {30, 40}, {40, 0}},
        {"along an upward push", {0, -1000}, {30, 0}, {0, -30}},
        {"a push of 100 or less gives none", {100, 0}, {0, 50}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 side = sideTerm(c.push, c.velocity);
        EXPECT_NEAR(side.x, c.side.x, 1e-9);
        EXPECT_NEAR(side.y, c.side.y, 1e-9);
    }
}

TEST_F(ControllerKeysTest, TheMethodNoneLeavesVelocityAndAnimationAlone)
{
    GreyGoo* goo = makeGoo();
    input.keys = {kRight};
    input.motionX = 5;
    for (int method : {WorldSettings::kNoControl, WorldSettings::kMouseKeyboard}) {
        settings.controlMethod = method;
        // Velocity and animation are set anew for each method, so that what one pass changed
        // cannot decide the result of the other.
        goo->setVelocity({30, 0});
        goo->getSprite()->setAnimation(AnimationDefs::find("idle"), nullptr);
        step();
        // True only if both the velocity and the animation survived the step. A change in either
        // one is enough to show that the mouse and keyboard method acted.
        const bool untouched = goo->getVelocity().x == 30.0 && goo->getSprite()->getAnimation() != nullptr;
        EXPECT_EQ(untouched, method == WorldSettings::kNoControl) << "method " << method;
    }
}

TEST_F(ControllerKeysTest, TheControllerIsAlwaysActiveAndAffectsEverything)
{
    GreyGoo* goo = makeGoo();
    // The spore is 300 units away and much smaller than the goo, so affects() is asked about
    // something well out of contact.
    Entity* spore = spawn("spore", {300, 0}, 10);
    step();
    ASSERT_EQ(goo->getControllerCount(), 1);
    EXPECT_EQ(goo->getActiveController(), goo->getController(0));
    EXPECT_EQ(goo->getController(0)->getType(), ControllerGreyGoo::kType);
    EXPECT_TRUE(goo->getController(0)->affects(spore));
}

/*
 * Checks what shapes store and where they end up in the world once their owner's pose is applied.
 * Most tests build a shape, set its mirror if needed, and hand it to placed, which sets origin,
 * scale and angle and then updates the world values that are read back. The expected numbers
 * follow one order: mirror the offset, scale it, turn it, then add the origin. Boxes differ in
 * that their edges move by whole quarter turns only, and the last test covers constructor input
 * that is negative, swapped or not finite.
 */
#include "framework/shapes/shape_placement.h"

#include "tests/framework/shapes/placed_shapes.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Sines and cosines of angles given in degrees are rounded; the cosine of 90 degrees can come out
// near 6e-17 instead of 0, so turned positions are not compared exactly.
constexpr double kTolerance = 1e-9;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// A NaN coordinate fails here too, as its difference from the wanted value is never within the
// tolerance.
void expectNear(Vector2 got, Vector2 want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, kTolerance) << what;
    EXPECT_NEAR(got.y, want.y, kTolerance) << what;
}

// The edges are compared by position, so a box whose left and right came out swapped after a turn
// fails even though it covers the same area.
void expectEdges(const OGUI::AARect& box, OGUI::BoxEdges want, const std::string& what)
{
    EXPECT_NEAR(box.getWorldX1(), want.x1, kTolerance) << what << " left";
    EXPECT_NEAR(box.getWorldY1(), want.y1, kTolerance) << what << " top";
    EXPECT_NEAR(box.getWorldX2(), want.x2, kTolerance) << what << " right";
    EXPECT_NEAR(box.getWorldY2(), want.y2, kTolerance) << what << " bottom";
}

} // namespace

// Stored angles lie in [0, 360), and angles that are not finite become 0. Doubles just below 360
// are about 5.7e-14 apart, so -1e-14 + 360 gives exactly 360, which has to end up as 0.
TEST(ShapePlacement, AngleIsKeptInOneTurn)
{
    struct Case {
        double given, stored;
    };
    // -1e-14 wraps to a value that rounds to a whole turn.
    const std::vector<Case> cases = {
        {-90, 270},  {360, 0},  {720.5, 0.5},   {-720, 0},       {359.5, 359.5},
        {-1e-14, 0}, {kNaN, 0}, {kInfinity, 0}, {-kInfinity, 0},
    };
    // One shape takes all the angles in turn, so each call must replace the angle before it and
    // not add to it.
    OGUI::Circle shape(Vector2(), 1);
    for (const Case& c : cases) {
        shape.setAngle(c.given);
        EXPECT_EQ(shape.getAngle(), c.stored) << c.given;
        // The range is checked apart from the table, so it also holds for a row added with a wrong
        // stored value.
        EXPECT_GE(shape.getAngle(), 0.0);
        EXPECT_LT(shape.getAngle(), 360.0);
    }
}

TEST(ShapePlacement, WorldPositionFollowsTheOwner)
{
    struct Case {
        const char* what;
        Vector2 offset;
        bool mirrorX, mirrorY;
        // Written as origin, angle, scale in the rows below.
        Pose pose;
        Vector2 world;
    };
    // The quarter turn row: (10, 0) scaled by 2 is (20, 0), turned up it is (0, -20), and from
    // (100, 100) that gives (100, 80). In the last row mirroring first gives (-2, 0) and then (0,
    // 2); turning first would give (0, -2).
    const std::vector<Case> cases = {
        {"zero offset stays on the owner", {}, false, false, {{5, -3}, 123, 7}, {5, -3}},
        {"zero offset mirrored", {}, true, true, {{5, -3}, 200, 0.5}, {5, -3}},
        {"turned up by a quarter", {10, 0}, false, false, {{100, 100}, 90, 2}, {100, 80}},
        {"negative angle turns down", {10, 0}, false, false, {{0, 0}, -90, 1}, {0, 10}},
        {"half turn", {0, 10}, false, false, {{1, 1}, 180, 1}, {1, -9}},
        {"mirror x", {3, 4}, true, false, {{0, 0}, 0, 1}, {-3, 4}},
        {"mirror y", {3, 4}, false, true, {{0, 0}, 0, 1}, {3, -4}},
        {"both mirrors, scaled", {3, 4}, true, true, {{0, 0}, 0, 2}, {-6, -8}},
        {"mirrored before turning", {2, 0}, true, false, {{0, 0}, 90, 1}, {0, 2}},
    };
    for (const Case& c : cases) {
        OGUI::Circle shape(c.offset, 1);
        // Set before placed, so that the update in there takes the mirror into account; placed
        // works on a copy, hence the assignment back.
        shape.setMirror(c.mirrorX, c.mirrorY);
        shape = placed(shape, c.pose);
        expectNear(shape.getWorldPosition(), c.world, c.what);
    }
}

// None of these shapes has had updateWorld called, so this fixes what the constructors alone leave
// in the world values.
TEST(ShapePlacement, FreshShapesSitAtTheirOffset)
{
    const OGUI::Circle circle(Vector2(2, 3), 0.5);
    expectNear(circle.getWorldPosition(), {2, 3}, "circle");
    EXPECT_EQ(circle.getWorldRadius(), 0.5);

    const OGUI::AARect box(Vector2(1, 1), -0.5, -1, 0.5, 1);
    // The edges are still the local ones, without the offset; an update in the default pose would
    // make them (0.5, 0, 1.5, 2).
    expectEdges(box, {-0.5, -1, 0.5, 1}, "box");

    const OGUI::RotRect rect(Vector2(), 4, 2, 30);
    EXPECT_EQ(rect.getWidth(), 4);
    EXPECT_EQ(rect.getHeight(), 2);
    // Half sizes and world angle stay 0 until the first update, even with an angle offset of 30.
    EXPECT_EQ(rect.getScaledHalfWidth(), 0);
    EXPECT_EQ(rect.getWorldAngle(), 0);
}

TEST(ShapePlacement, ExtentsGrowWithTheScale)
{
    const OGUI::Circle circle = placed(OGUI::Circle(Vector2(), 0.5), {{}, 0, 40});
    EXPECT_EQ(circle.getWorldRadius(), 20);

    // The rectangle's own turn adds to the owner's and is not wrapped into one turn.
    struct Case {
        double angleOffset, ownerAngle, worldAngle;
    };
    // The owner's angle is wrapped before the sum: -90 is stored as 270, so 30 gives 300 and not
    // -60, while 350 + 20 stays 370.
    for (const Case& c : std::vector<Case>{{30, -90, 300}, {350, 20, 370}, {-10, 0, -10}}) {
        const OGUI::RotRect rect = placed(OGUI::RotRect(Vector2(1, 0), 4, 2, c.angleOffset), {{}, c.ownerAngle, 3});
        EXPECT_EQ(rect.getScaledHalfWidth(), 6);
        EXPECT_EQ(rect.getScaledHalfHeight(), 3);
        EXPECT_NEAR(rect.getWorldAngle(), c.worldAngle, kTolerance) << c.angleOffset << " + " << c.ownerAngle;
    }
}

// Local edges (1, 2, 3, 5): each quarter turn gives a box no other turn gives.
TEST(ShapePlacement, BoxTakesTheNearestQuarterTurn)
{
    // Each quarter turn makes (x1, y1, x2, y2) into (y1, -x2, y2, -x1); taking x2 before x1 keeps
    // the smaller edge first.
    const OGUI::BoxEdges none{1, 2, 3, 5};
    const OGUI::BoxEdges one{2, -3, 5, -1};
    const OGUI::BoxEdges two{-3, -5, -1, -2};
    const OGUI::BoxEdges three{-5, 1, -2, 3};
    struct Case {
        double angle;
        OGUI::BoxEdges edges;
    };
    // A tie stays with the smaller turn: 45 is still none and 135 still one. Negative angles are
    // wrapped first, so -45 counts as 315 and gives three, and -225.5 counts as 134.5 and gives
    // one.
    const std::vector<Case> cases = {
        {0, none},    {45, none},       {45.001, one},   {90, one},    {135, one},      {135.001, two}, {180, two},
        {225, two},   {225.001, three}, {270, three},    {315, three}, {315.001, none}, {359.9, none},  {360, none},
        {-90, three}, {-45, three},     {-44.999, none}, {-270, one},  {-135, two},     {-225.5, one},
    };
    for (const Case& c : cases) {
        const OGUI::AARect box = placed(OGUI::AARect(Vector2(), 1, 2, 3, 5), {{}, c.angle});
        expectEdges(box, c.edges, "angle " + std::to_string(c.angle));
    }
}

TEST(ShapePlacement, BoxEdgesAreAroundItsWorldPosition)
{
    struct Case {
        const char* what;
        Vector2 offset;
        Pose pose;
        OGUI::BoxEdges edges;
    };
    // In the last row the offset (1, 0) becomes (2, 0), then (0, -2), which puts the centre at
    // (10, 18). The edges scale to (-2, -4, 2, 4) and turn to (-4, -2, 4, 2) around it.
    const std::vector<Case> cases = {
        {"quarter turn", {}, {{10, 20}, 90, 1}, {8, 19, 12, 21}},
        {"45 degrees is not yet a turn", {}, {{10, 20}, 45, 1}, {9, 18, 11, 22}},
        {"135 degrees is still one turn", {}, {{10, 20}, 135, 1}, {8, 19, 12, 21}},
        {"offset and edges scaled", {1, 0}, {{10, 20}, 90, 2}, {6, 16, 14, 20}},
    };
    for (const Case& c : cases) {
        const OGUI::AARect box = placed(OGUI::AARect(c.offset, -1, -2, 1, 2), c.pose);
        expectEdges(box, c.edges, c.what);
    }
}

// The box mirrors in its owner's frame as the offset does, so a 2 x 1 box around (2, 1)
// stays around wherever an offset of (2, 1) is placed, for every mirror and turn.
TEST(ShapePlacement, MirroredBoxStaysWithItsMirroredOffset)
{
    for (const bool mirrorX : {false, true}) {
        for (const bool mirrorY : {false, true}) {
            // Quarter turns only: in between, the box's edges would snap to the nearest one while
            // the point turns by the full angle.
            for (const double angle : {0.0, 90.0, 180.0, 270.0}) {
                OGUI::AARect box(Vector2(), 1, 0.5, 3, 1.5);
                // A circle without radius serves as a bare point. The box has no offset of its
                // own, so its mirror shows in its edges alone. Mirrored in x at 90 degrees, both
                // centres land on (10, 2).
                OGUI::Circle centre(Vector2(2, 1), 0);
                box.setMirror(mirrorX, mirrorY);
                centre.setMirror(mirrorX, mirrorY);
                const Pose pose{{7, -4}, angle, 3};
                box = placed(box, pose);
                centre = placed(centre, pose);
                const std::string what =
                    "mirror " + std::to_string(mirrorX) + std::to_string(mirrorY) + " angle " + std::to_string(angle);
                const Vector2 middle((box.getWorldX1() + box.getWorldX2()) / 2,
                                     (box.getWorldY1() + box.getWorldY2()) / 2);
                expectNear(middle, centre.getWorldPosition(), what);
                const bool across = angle == 90.0 || angle == 270.0;
                // The middle alone would not reveal a wrong size or swapped edges. The 2 x 1 box
                // at scale 3 is 6 x 3, and 3 x 6 when turned across.
                EXPECT_NEAR(box.getWorldX2() - box.getWorldX1(), across ? 3 : 6, kTolerance) << what;
                EXPECT_NEAR(box.getWorldY2() - box.getWorldY1(), across ? 6 : 3, kTolerance) << what;
            }
        }
    }
}

// Negative sizes lose their sign, values that are not finite become 0, swapped box edges are put
// in order, and one bad coordinate clears the whole offset.
TEST(ShapePlacement, BadSizesFromDataGetSoundValues)
{
    LogCapture log;
    EXPECT_EQ(OGUI::Circle(Vector2(), -2).getRadius(), 2);
    EXPECT_EQ(OGUI::RotRect(Vector2(), kNaN, -3, 0).getWidth(), 0);
    EXPECT_EQ(OGUI::RotRect(Vector2(), 1, -3, 0).getHeight(), 3);
    EXPECT_EQ(OGUI::RotRect(Vector2(), 1, 1, kInfinity).getAngleOffset(), 0);
    const OGUI::AARect box(Vector2(), 1, 4, -1, 2);
    EXPECT_EQ(box.getX1(), -1);
    EXPECT_EQ(box.getY1(), 2);
    EXPECT_EQ(box.getX2(), 1);
    EXPECT_EQ(box.getY2(), 4);
    expectNear(OGUI::Circle(Vector2(kNaN, 1), 1).getOffset(), {0, 0}, "offset");
    // The rectangle with two bad sizes accounts for two lines, the box for one although both its
    // axes are swapped, and the other four shapes for one each.
    EXPECT_EQ(log.count("Shape: "), 7) << "one line for each bad value";
    // Emptied so that the check below sees only what the zero-sized shapes log.
    log.clear();
    const OGUI::Circle point(Vector2(1, 2), 0);
    const OGUI::AARect flat(Vector2(), 0, 0, 0, 0);
    EXPECT_TRUE(log.lines().empty()) << "zero sizes are sound";
}

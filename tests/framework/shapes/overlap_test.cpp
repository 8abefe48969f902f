/*
 * Asks hand-placed pairs of shapes whether they overlap and compares the answer with one worked
 * out beforehand. The small builders put ready-placed shapes on the heap, so the numbers in the
 * tables are world coordinates, and each table goes through one checker that asks the question in
 * both orders. Many rows sit on or just beside the point of touching, because the edge rule
 * differs by kind: circles that only touch are apart, boxes that share an edge or corner overlap,
 * and a circle touching a box's side overlaps it while one just reaching its corner does not.
 */
#include "framework/shapes/overlap.h"

#include "tests/framework/shapes/placed_shapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ShapePtr = std::shared_ptr<OGUI::Shape>;

// The shape is already updated by circleAt and then moved to the heap, so a table can hold
// different kinds through one base pointer.
ShapePtr circle(double x, double y, double radius)
{
    return std::make_shared<OGUI::Circle>(circleAt(x, y, radius));
}

ShapePtr box(double left, double top, double right, double bottom)
{
    return std::make_shared<OGUI::AARect>(boxAt(left, top, right, bottom));
}

// The angle is in degrees, counter-clockwise on a screen whose y grows downward: at 30 the right
// end of a bar rises to smaller y.
ShapePtr rect(double x, double y, double width, double height, double angle)
{
    return std::make_shared<OGUI::RotRect>(rectAt(x, y, width, height, angle));
}

// The pointers are shared because the tables are braced lists, whose elements are copied into the
// vector; a unique_ptr member would not compile there.
struct Case {
    const char* what;
    ShapePtr a;
    ShapePtr b;
    // The one expected answer for both orders of asking.
    bool overlap;
};

// Every pair is asked both ways round, which must agree.
void expectOverlaps(const std::vector<Case>& cases)
{
    // The checks are EXPECT, so a failing row does not hide the ones after it, and the row's text
    // is what identifies it in the output.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a->intersects(*c.b), c.overlap) << c.what;
        EXPECT_EQ(c.b->intersects(*c.a), c.overlap) << c.what << " (other way round)";
    }
}

// A shape of no known kind, as a newer shape would be to the ones here.
class Unknown : public OGUI::Shape {
public:
    Unknown() : Shape(Vector2()) {}
    // These three answer true, so the false that the last test expects cannot have come from here.
    bool intersectsRotRect(const OGUI::RotRect&) const override { return true; }
    bool intersectsAARect(const OGUI::AARect&) const override { return true; }
    bool intersectsCircle(const OGUI::Circle&) const override { return true; }
    void drawInWindow(const OGUI::Window&, bool, double, double, double, double) const override {}
};

} // namespace

TEST(ShapeOverlap, Circles)
{
    // Circles overlap when their centres are strictly closer than the sum of the radii: 2 against
    // 1 + 1 is apart, 1.999 is not. The same rule keeps two points at one place apart, since 0 is
    // not less than 0.
    expectOverlaps({
        {"touching circles stay apart", circle(0, 0, 1), circle(2, 0, 1), false},
        {"just inside touching", circle(0, 0, 1), circle(1.999, 0, 1), true},
        {"different radii touching", circle(0, 0, 1), circle(0, 3, 2), false},
        {"different radii just inside", circle(0, 0, 1), circle(0, 2.999, 2), true},
        {"one inside the other", circle(5, 5, 10), circle(6, 5, 1), true},
        {"two points at one place", circle(1, 1, 0), circle(1, 1, 0), false},
    });
}

TEST(ShapeOverlap, Boxes)
{
    // Boxes must meet on both axes, with equal edges counting as meeting. The last row meets
    // across, [0, 2] with [1, 3], but not down, [0, 1] with [3, 4]. In the crossing row neither
    // box has a corner inside the other, so testing corners alone would miss it.
    expectOverlaps({
        {"shared edge", box(0, 0, 1, 1), box(1, 0, 2, 1), true},
        {"shared corner", box(0, 0, 1, 1), box(1, 1, 2, 2), true},
        {"a hair apart across", box(0, 0, 1, 1), box(1.001, 0, 2, 1), false},
        {"a hair apart down", box(0, 0, 1, 1), box(0, 1.001, 1, 2), false},
        {"one inside the other", box(0, 0, 10, 10), box(4, 4, 5, 5), true},
        {"crossing", box(0, 4, 10, 5), box(4, 0, 5, 10), true},
        {"level across but apart down", box(0, 0, 2, 1), box(1, 3, 3, 4), false},
    });
}

// The box is [0, 2] x [0, 2] throughout.
TEST(ShapeOverlap, CircleAndBox)
{
    // A side counts when just reached: centre x -1 with radius 1 gets to 0. A corner must lie
    // strictly inside the circle: from (-3, -4) the corner (0, 0) is exactly 5 away, so radius 5
    // is not enough. The corner at (0.6, 0.6) is 0.849 from the centre and inside, the one at
    // (0.8, 0.8) is 1.131 away and outside.
    expectOverlaps({
        {"centre inside, no radius", circle(1, 1, 0), box(0, 0, 2, 2), true},
        {"centre on an edge", circle(0, 1, 0), box(0, 0, 2, 2), true},
        {"centre on the top edge", circle(1, 0, 0), box(0, 0, 2, 2), true},
        {"touching the left edge", circle(-1, 1, 1), box(0, 0, 2, 2), true},
        {"a hair off the left edge", circle(-1.001, 1, 1), box(0, 0, 2, 2), false},
        {"touching the bottom edge", circle(1, 3, 1), box(0, 0, 2, 2), true},
        {"a hair off the bottom edge", circle(1, 3.001, 1), box(0, 0, 2, 2), false},
        {"corner well inside the circle", circle(0, 0, 1), box(0.6, 0.6, 2, 2), true},
        {"corner just outside the circle", circle(0, 0, 1), box(0.8, 0.8, 2, 2), false},
        {"corner exactly on the circle", circle(-3, -4, 5), box(0, 0, 2, 2), false},
        // Centres level with an edge's line, half a unit past a corner: the near
        // corner is the one on that line.
        {"above, level with the right edge", circle(2, -0.5, 1), box(0, 0, 2, 2), true},
        {"below, level with the right edge", circle(2, 2.5, 1), box(0, 0, 2, 2), true},
        {"below, level with the left edge", circle(0, 2.5, 1), box(0, 0, 2, 2), true},
        {"left, level with the top edge", circle(-0.5, 0, 1), box(0, 0, 2, 2), true},
        {"right, level with the top edge", circle(2.5, 0, 1), box(0, 0, 2, 2), true},
        {"left, level with the bottom edge", circle(-0.5, 2, 1), box(0, 0, 2, 2), true},
        {"centre on the top right corner", circle(2, 0, 0.1), box(0, 0, 2, 2), true},
        {"level with the right edge, a hair past reach", circle(2, -1.001, 1), box(0, 0, 2, 2), false},
    });
}

// Unit squares have half size 0.5: turned 45 degrees a corner reaches 0.707 out.
TEST(ShapeOverlap, RotatedRectangles)
{
    // At 1.2 apart two unturned squares reach only 0.5 + 0.5, but turning one gives 0.5 + 0.707 =
    // 1.207. With both turned the limit is 1.414, between the 1.4 and 1.5 rows. The bar's middle
    // line is at y = -1.155 where x is 2, so it cuts the square at -1.1 and misses the one at 1.1,
    // although both squares lie within the bar's bounding box.
    expectOverlaps({
        {"equal squares, same place, unturned", rect(3, 4, 1, 1, 0), rect(3, 4, 1, 1, 0), true},
        {"equal squares, same place, 0 and 45", rect(3, 4, 1, 1, 0), rect(3, 4, 1, 1, 45), true},
        {"equal squares, same place, 30 and 77", rect(3, 4, 1, 1, 30), rect(3, 4, 1, 1, 77), true},
        {"equal squares, same place, -90 and 180", rect(3, 4, 1, 1, -90), rect(3, 4, 1, 1, 180), true},
        {"1.2 apart, unturned", rect(0, 0, 1, 1, 0), rect(1.2, 0, 1, 1, 0), false},
        {"1.2 apart, the second at 45", rect(0, 0, 1, 1, 0), rect(1.2, 0, 1, 1, 45), true},
        {"1.2 apart, the first at 45", rect(0, 0, 1, 1, 45), rect(1.2, 0, 1, 1, 0), true},
        {"1.5 apart, both at 45", rect(0, 0, 1, 1, 45), rect(1.5, 0, 1, 1, 45), false},
        {"1.4 apart, both at 45", rect(0, 0, 1, 1, 45), rect(1.4, 0, 1, 1, 45), true},
        {"sharing an edge, unturned", rect(0, 0, 1, 1, 0), rect(1, 0, 1, 1, 0), true},
        {"long thin bar crossing a square", rect(0, 0, 10, 0.1, 30), rect(2, -1.1, 1, 1, 0), true},
        {"long thin bar passing a square", rect(0, 0, 10, 0.1, 30), rect(2, 1.1, 1, 1, 0), false},
    });
}

TEST(ShapeOverlap, CircleAndRotatedRectangle)
{
    // The circle at 2.3 reaches in to 1.3, which is beyond the square's side at 1 but short of its
    // turned corner at 1.414; from 2.5 it reaches only 1.5. The turned bar's middle line passes y
    // = -0.98 at x = 1.7, so the point at -1 is inside it.
    expectOverlaps({
        {"square side on, out of reach", circle(2.3, 0, 1), rect(0, 0, 2, 2, 0), false},
        {"square corner on, in reach", circle(2.3, 0, 1), rect(0, 0, 2, 2, 45), true},
        {"square corner on, out of reach", circle(2.5, 0, 1), rect(0, 0, 2, 2, 45), false},
        {"centre inside a turned bar", circle(1.7, -1, 0), rect(0, 0, 4, 0.2, 30), true},
        {"beside a turned bar", circle(1.7, 1, 0.5), rect(0, 0, 4, 0.2, 30), false},
        {"touching a side", circle(0, -2, 1), rect(0, 0, 4, 2, 180), true},
    });
}

TEST(ShapeOverlap, BoxAndRotatedRectangle)
{
    // The rectangle centred at 1.6 starts at 1.1 unturned, clear of the box's edge at 1, and at
    // 0.893 when turned 45 degrees. In the last row no outlines cross, so containment has to count
    // as overlap.
    expectOverlaps({
        {"same place", box(0, 0, 1, 1), rect(0.5, 0.5, 1, 1, 0), true},
        {"apart, unturned", box(0, 0, 1, 1), rect(2, 0.5, 1, 1, 0), false},
        {"corner reaching in at 45", box(0, 0, 1, 1), rect(1.6, 0.5, 1, 1, 45), true},
        {"not reaching unturned", box(0, 0, 1, 1), rect(1.6, 0.5, 1, 1, 0), false},
        {"apart below, turned", box(0, 0, 1, 1), rect(0.5, 2.3, 1, 1, 45), false},
        {"wide box, thin turned bar inside", box(-10, -1, 10, 1), rect(0, 0, 1, 0.1, 70), true},
    });
}

TEST(ShapeOverlap, UnknownKindOverlapsNothing)
{
    const Unknown unknown;
    EXPECT_EQ(unknown.getKind(), OGUI::ShapeKind::None);
    // The known shapes surround the origin, where the unknown one also sits, so the refusal comes
    // from its kind and not from distance.
    for (const ShapePtr& known : {circle(0, 0, 1), box(-1, -1, 1, 1), rect(0, 0, 1, 1, 0)})
        EXPECT_FALSE(known->intersects(unknown)) << known->getKind();
}

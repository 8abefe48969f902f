/*
 * Checks vector arithmetic, angles and lengths and a cubic Bezier curve against results worked out
 * by hand. Coordinates are those of a screen, with y growing downwards, while angles are in
 * degrees and grow counter-clockwise, so straight up is (0, -1) at 90. Results go through one
 * helper that compares both components within a tolerance, and a tolerance of 0 demands exact
 * values.
 */
#include "framework/core/vector2.h"

#include "framework/core/bezier.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectVector(const Vector2& v, double x, double y, double tolerance = 1e-12)
{
    EXPECT_NEAR(v.getX(), x, tolerance);
    EXPECT_NEAR(v.getY(), y, tolerance);
}

} // namespace

TEST(Vector2, Arithmetic)
{
    const Vector2 a(1, 2);
    const Vector2 b(3, -4);
    expectVector(a + b, 4, -2);
    expectVector(a - b, -2, 6);
    expectVector(a * 3, 3, 6);
    expectVector(b / 2, 1.5, -2);

    Vector2 c = a;
    c += b;
    expectVector(c, 4, -2);
    c -= b;
    expectVector(c, 1, 2);
    c *= -2;
    expectVector(c, -2, -4);
    c /= 4;
    expectVector(c, -0.5, -1);

    c.set(7, 8);
    c.setX(9);
    c.setY(-1);
    expectVector(c, 9, -1);
    EXPECT_DOUBLE_EQ(b.length(), 5);
    EXPECT_DOUBLE_EQ(b.lengthSquared(), 25);
}

TEST(Vector2, AngleCountsCounterClockwiseOnScreen)
{
    struct Case {
        double x, y, angle;
    };
    // The angle is that of (x, -y) in ordinary maths: (1, -1) points right and up and gives 45,
    // (-1, 1) points left and down and gives -135.
    const Case cases[] = {{1, 0, 0}, {0, -1, 90}, {0, 1, -90}, {-1, 0, -180}, {1, -1, 45}, {-1, 1, -135}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_NEAR(Vector2(c.x, c.y).angle(), c.angle, 1e-9);
    }
    // Negating y = +0 gives -0, which sends the left-pointing vector to -180, not 180.
    EXPECT_LT(Vector2(-1, 0).angle(), 0.0);
}

TEST(Vector2, PolarLengthAndAngle)
{
    Vector2 v;
    v.setPolar(2, 90);
    expectVector(v, 0, -2);
    // A new length keeps the direction and a new angle keeps the length, so (0, -2) becomes (0,
    // -4) and then, at 180 degrees, (-4, 0).
    v.setLength(4);
    expectVector(v, 0, -4);
    v.setAngle(180);
    expectVector(v, -4, 0);
    EXPECT_NEAR(v.length(), 4, 1e-12);
}

TEST(Vector2, ZeroVectorEdges)
{
    Vector2 v(0, 0);
    v.normalise();
    expectVector(v, 0, 0, 0);

    v.set(0, 0);
    // A zero vector has no direction of its own; it is taken to point along angle 0, so the new
    // length lands on the x axis.
    v.setLength(5);
    expectVector(v, 5, 0, 0);

    v.set(0, 0);
    v.clampLength(3, 10);
    expectVector(v, 3, 0, 0);
}

TEST(Vector2, NormaliseTreatsTinyVectorsAsZero)
{
    // Its length is about 0.00007, so it is not zero, yet the result must be exactly zero and not
    // a unit vector.
    Vector2 tiny(0.00005, 0.00005);
    tiny.normalise();
    expectVector(tiny, 0, 0, 0);

    Vector2 v(3, 4);
    v.normalise();
    expectVector(v, 0.6, 0.8);
}

TEST(Vector2, RotateTurnsCounterClockwiseOnScreen)
{
    Vector2 v(1, 0);
    v.rotate(90);
    expectVector(v, 0, -1);
    v.rotate(90);
    expectVector(v, -1, 0);

    // A turn of -90 goes clockwise on screen: right and slightly down becomes down and slightly
    // left.
    Vector2 w(2, 1);
    w.rotate(-90);
    expectVector(w, -1, 2);
}

TEST(Vector2, ClampLengthKeepsTheDirection)
{
    struct Case {
        double x, y, min, max, expectedX, expectedY;
    };
    // The second case has length 50, so it is scaled by 10/50 to (6, 8); the first has length 1
    // and is stretched to 3.
    const Case cases[] = {
        {0, -1, 3, 10, 0, -3}, // too short
        {30, 40, 3, 10, 6, 8}, // too long
        {3, 4, 3, 10, 3, 4},   // within: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Vector2 v(c.x, c.y);
        v.clampLength(c.min, c.max);
        expectVector(v, c.expectedX, c.expectedY);
    }
}

TEST(CubicBezier, EndsAndMiddle)
{
    const Vector2 start(0, 0), end(10, 0), first(0, 10), second(10, 10);
    expectVector(cubicBezier(start, end, first, second, 0), 0, 0, 0);
    expectVector(cubicBezier(start, end, first, second, 1), 10, 0, 0);
    // (1/8)·start + (3/8)·first + (3/8)·second + (1/8)·end
    expectVector(cubicBezier(start, end, first, second, 0.5), 5, 7.5);
}

TEST(CubicBezier, ControlPointsComeAfterBothEnds)
{
    // Only the first control point is away from the origin; near t = 0 it pulls hardest.
    const Vector2 origin(0, 0);
    const Vector2 p = cubicBezier(origin, origin, Vector2(0, 8), origin, 1.0 / 3);
    // The weight of the first control point is 3(1-t)²t, here 4/9, giving about 3.56. Were the
    // third argument taken as the second control point, the weight 3(1-t)t² would give about 1.78.
    EXPECT_NEAR(p.getY(), 8 * 3 * (4.0 / 9) * (1.0 / 3), 1e-12);
}

/*
 * Checks small numeric helpers with plain values and with those at the edge of what int can hold.
 * The clamp, swap and toggle helpers change their arguments in place, so their tests look at the
 * variables afterwards as well as at what is returned. Conversions to int saturate, and NaN
 * becomes 0.
 */
#include "framework/core/math_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

TEST(MathHelpers, ClampsChangeInPlaceAndHiWinsWhenReversed)
{
    struct Case {
        int v, lo, hi, expected;
    };
    // In the first case 5 is below lo 10 and also above hi 3, and hi decides.
    const Case cases[] = {{5, 10, 3, 3}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {4, 0, 10, 4}, {10, 10, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " in " << c.lo << ".." << c.hi);
        int i = c.v;
        double d = c.v;
        float f = static_cast<float>(c.v);
        // Comparing addresses proves that the returned reference is the argument itself and not a
        // copy.
        EXPECT_EQ(&clampInt(i, c.lo, c.hi), &i);
        EXPECT_EQ(i, c.expected);
        EXPECT_EQ(&clampDouble(d, c.lo, c.hi), &d);
        EXPECT_EQ(d, c.expected);
        EXPECT_EQ(&clampFloat(f, static_cast<float>(c.lo), static_cast<float>(c.hi)), &f);
        EXPECT_EQ(f, static_cast<float>(c.expected));
    }
}

TEST(MathHelpers, MinMaxAbs)
{
    EXPECT_EQ(minInt(3, -2), -2);
    EXPECT_EQ(maxInt(3, -2), 3);
    EXPECT_EQ(minDouble(0.5, 0.25), 0.25);
    EXPECT_EQ(maxDouble(0.5, 0.25), 0.5);
    EXPECT_EQ(absInt(-7), 7);
    // The true result, 2147483648, does not fit an int, so the largest int stands in.
    EXPECT_EQ(absInt(INT_MIN), INT_MAX);
    EXPECT_EQ(absDouble(-2.5), 2.5);
}

TEST(MathHelpers, CopySignTreatsZeroAsNegative)
{
    struct Case {
        double a, b, expected;
    };
    // A second argument of 0 makes the result negative, unlike std::copysign with a positive zero.
    const Case cases[] = {{3, 0, -3}, {-3, 1, 3}, {3, -1, -3}, {-3, -0.5, -3}, {3, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(copySign(c.a, c.b), c.expected);
    }
}

TEST(MathHelpers, DistanceAndNearlyEqual)
{
    EXPECT_DOUBLE_EQ(distance(1, 2, 4, 6), 5.0);
    EXPECT_DOUBLE_EQ(distance(4, 6, 1, 2), 5.0);
    // The margin is absolute and lies at 0.0001: a gap of exactly that still counts as equal,
    // 0.00011 does not.
    EXPECT_TRUE(nearlyEqual(1.0f, 1.00005f));
    EXPECT_TRUE(nearlyEqual(0.0f, 0.0001f));
    EXPECT_FALSE(nearlyEqual(0.0f, 0.00011f));
    EXPECT_FALSE(nearlyEqual(1.0f, 1.0002f));
}

TEST(MathHelpers, RoundingSendsHalvesUp)
{
    struct Case {
        double x;
        int round, ceil;
    };
    // Halves go towards positive infinity, so -2.5 gives -2 where std::round would give -3.
    const Case cases[] = {
        {0.5, 1, 1}, {-0.5, 0, 0}, {-2.5, -2, -2}, {2.5, 3, 3}, {2.4999, 2, 3}, {-2.6, -3, -2}, {7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(roundToInt(c.x), c.round);
        EXPECT_EQ(ceilToInt(c.x), c.ceil);
    }
}

TEST(MathHelpers, RoundingOutOfIntRangeSaturates)
{
    EXPECT_EQ(roundToInt(1e300), INT_MAX);
    EXPECT_EQ(roundToInt(-1e300), INT_MIN);
    EXPECT_EQ(ceilToInt(std::numeric_limits<double>::infinity()), INT_MAX);
    EXPECT_EQ(roundToInt(std::nan("")), 0);
}

TEST(MathHelpers, SmallValueHelpers)
{
    EXPECT_EQ(identityInt(-42), -42);
    double a = 1.5, b = -3.0;
    swapDoubles(a, b);
    EXPECT_EQ(a, -3.0);
    EXPECT_EQ(b, 1.5);
    bool flag = false;
    // The new value is returned, not the one before the toggle.
    EXPECT_TRUE(toggleBool(flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(toggleBool(flag));
    EXPECT_FALSE(flag);
}

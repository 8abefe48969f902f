/*
 * Checks the angle helpers that work in degrees: conversion, difference, closeness, wrapping and
 * random choice. They keep different ranges: a difference is corrected by one turn at most,
 * normalising always ends above -180 and up to 180, and random angles lie from 0 up to but not
 * including 360. Most cases therefore sit on or beside those limits.
 */
#include "framework/core/angles.h"

#include "framework/core/random.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Angles, ConversionsUseTheFixedFactor)
{
    // The fixed factor is a hair below 180/pi, so a right angle reads 89.999999999994.
    EXPECT_EQ(atan2Degrees(1.0, 0.0), std::atan2(1.0, 0.0) * 57.29577951307855);
    EXPECT_NEAR(atan2Degrees(1.0, 0.0), 90.0, 1e-9);
    // The sign of a zero y picks the side of the half turn: -0.0 gives -180 and 0.0 gives 180.
    EXPECT_NEAR(atan2Degrees(-0.0, -1.0), -180.0, 1e-9);
    EXPECT_NEAR(atan2Degrees(0.0, -1.0), 180.0, 1e-9);
    // Compared bit for bit, so the helper must divide by the factor; multiplying by a reciprocal
    // could differ in the last place.
    EXPECT_EQ(cosDegrees(60.0), std::cos(60.0 / 57.29577951307855));
    EXPECT_EQ(sinDeg(30.0), std::sin(30.0 / 57.29577951307855));
    EXPECT_NEAR(sinDeg(90.0), 1.0, 1e-15);
}

TEST(Angles, AngleDifferenceCorrectsOnceEachWay)
{
    struct Case {
        double a, b, expected;
    };
    // Only one turn is taken off: 900 - 0 becomes 540, still outside the half turn. Exactly 180 or
    // -180 is left as it is.
    const Case cases[] = {
        {350, 10, -20},  {10, 350, 20}, {180, -180, 0},  {900, 0, 540},
        {-900, 0, -540}, {180, 0, 180}, {-180, 0, -180}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " - " << c.b);
        EXPECT_DOUBLE_EQ(angleDifference(c.a, c.b), c.expected);
    }
}

TEST(Angles, AnglesWithinIsStrict)
{
    struct Case {
        double a, b, limit;
        bool expected;
    };
    // 350 and 10 are 20 apart across the seam, so a limit of 20 fails and 25 passes. Equal angles
    // fail a limit of 0.
    const Case cases[] = {
        {30, 30, 0, false},  {350, 10, 25, true}, {350, 10, 20, false},
        {10, 350, 21, true}, {0, 90, 90, false},  {0, 90, 90.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << " within " << c.limit);
        EXPECT_EQ(anglesWithin(c.a, c.b, c.limit), c.expected);
    }
}

TEST(Angles, NormaliseAngle180ChangesInPlace)
{
    struct Case {
        double in, expected;
    };
    // -180 becomes 180, as only the upper end belongs to the range, and -720 needs two turns to
    // reach 0.
    const Case cases[] = {
        {-180, 180}, {540, 180}, {-190, 170}, {360, 0}, {180, 180}, {181, -179}, {0, 0}, {-720, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        double a = c.in;
        EXPECT_DOUBLE_EQ(normaliseAngle180(a), c.expected);
        EXPECT_DOUBLE_EQ(a, c.expected);
    }
}

TEST(Angles, RandomAngleWithoutSpreadIsTheCentreWrapped)
{
    EXPECT_EQ(randomAngle(0.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(randomAngle(370.0, 0.0), 10.0);
    EXPECT_DOUBLE_EQ(randomAngle(-90.0, 0.0), 270.0);
}

TEST(Angles, RandomAngleAcrossThe360SeamStaysInRange)
{
    Random::srand(3);
    for (int i = 0; i < 2000; ++i) {
        // The spread reaches 20 to either side, from 330 to 370; what passes 360 comes back as 0
        // to 10.
        const double a = randomAngle(350.0, 20.0);
        ASSERT_GE(a, 0.0);
        ASSERT_LT(a, 360.0);
        ASSERT_TRUE(a >= 330.0 || a <= 10.0) << a;
    }
}

TEST(Angles, RandomAngleJustBelowZeroDoesNotComeBackAs360)
{
    // -1e-14 wraps to 360 - 1e-14, which rounds to 360 itself.
    EXPECT_EQ(randomAngle(-1e-14, 0.0), 0.0);
}

/*
 * Checks the static random generator and the range helpers that draw from it. All of them share
 * one state, so each test seeds it first, and any extra draw would shift the values that follow.
 * Exact results are checked by seeding so that the next draw is known.
 */
#include "framework/core/random.h"

#include <gtest/gtest.h>

TEST(Random, SeedOneGivesTheKnownSequence)
{
    Random::srand(1);
    EXPECT_EQ(Random::rand(), 41);
    EXPECT_EQ(Random::rand(), 18467);
    EXPECT_EQ(Random::rand(), 6334);
    EXPECT_EQ(Random::rand(), 26500);
}

TEST(Random, SameSeedReplaysTheSameDraws)
{
    Random::srand(12345);
    const int first = Random::rand();
    const int second = Random::rand();
    Random::srand(12345);
    EXPECT_EQ(Random::rand(), first);
    EXPECT_EQ(Random::rand(), second);
}

TEST(Random, DrawsStayWithinFifteenBits)
{
    Random::srand(0xFFFFFFFFu);
    for (int i = 0; i < 10000; ++i) {
        const int draw = Random::rand();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, 32767);
    }
}

// A seed whose next draw is the given one, found by stepping the generator itself.
static uint32_t seedBeforeDraw(int wanted)
{
    // The search itself moves the shared generator, so callers must seed again with the result
    // before they draw.
    for (uint32_t seed = 0;; ++seed) {
        Random::srand(seed);
        if (Random::rand() == wanted)
            return seed;
    }
}

TEST(Random, RangeHelpersReachBothEnds)
{
    const uint32_t lowest = seedBeforeDraw(0);
    const uint32_t highest = seedBeforeDraw(32767);

    Random::srand(lowest);
    EXPECT_EQ(random01(), 0.0);
    Random::srand(highest);
    // The draw is divided by 32767, its largest value, so 1.0 itself can come up.
    EXPECT_EQ(random01(), 1.0);

    Random::srand(lowest);
    EXPECT_DOUBLE_EQ(randomRange(2.0, 5.0), 2.0);
    Random::srand(highest);
    EXPECT_DOUBLE_EQ(randomRange(2.0, 5.0), 5.0);
    Random::srand(highest);
    EXPECT_DOUBLE_EQ(randomRange(5.0, 2.0), 2.0) << "a reversed range runs from lo down to hi";
}

TEST(Random, RandomIntTakesTheDrawModuloTheCount)
{
    Random::srand(1); // first draw 41
    // 41 % 10 is 1, giving 11. As the count is hi - lo, hi itself is never returned.
    EXPECT_EQ(randomInt(10, 20), 10 + 41 % 10);
    Random::srand(1);
    EXPECT_EQ(randomInt(0, 1), 0);
}

TEST(Random, RandomIntWithAnEmptyOrReversedRangeGivesLo)
{
    struct Case {
        int lo, hi;
    };
    // The lowest int is written as a subtraction because 2147483648 is no int literal.
    for (const Case c : {Case{5, 5}, Case{5, 2}, Case{-3, -7}, Case{0, -2147483647 - 1}}) {
        SCOPED_TRACE(testing::Message() << c.lo << ", " << c.hi);
        EXPECT_EQ(randomInt(c.lo, c.hi), c.lo);
    }
}

TEST(Random, RandomIntOverTheWholeIntRangeDoesNotOverflow)
{
    Random::srand(7);
    for (int i = 0; i < 100; ++i) {
        const int n = randomInt(-2147483647 - 1, 2147483647);
        // The span of 4294967295 exceeds int. It is also far larger than a draw, so the modulo
        // changes nothing and results stay within 32767 of the bottom.
        ASSERT_LE(n, -2147483647 - 1 + 32767);
    }
}

/*
 * Checks the functions that turn numbers and times into display text, and the upper-casing of
 * strings. The tables sit around the points where a digit, separator or minute is added, and
 * include negative and oversized input, which still has a fixed form.
 */
#include "framework/core/text_format.h"

#include <gtest/gtest.h>

#include <climits>

TEST(TextFormat, NumbersAsText)
{
    EXPECT_EQ(intToString(-42), "-42");
    EXPECT_EQ(intToString(INT_MIN), "-2147483648");
    EXPECT_EQ(doubleToString(60), "60.000000");
    EXPECT_EQ(doubleToString(-0.0000004), "-0.000000");
    // 1e300 has 301 digits before the point; the point and six decimals add 7.
    EXPECT_EQ(doubleToString(1e300).size(), 301u + 7u);
}

TEST(TextFormat, FormatThousands)
{
    struct Case {
        int n;
        const char* text;
    };
    // Grouping is for positive numbers only: -1500 stays without a comma.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1500, "-1500"},
        {-5000, "-5000"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {1234567, "1,234,567"},
        {1000000000, "1,000,000,000"},
        {INT_MAX, "2,147,483,647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(formatThousands(c.n), c.text);
    }
}

TEST(TextFormat, FormatTime)
{
    struct Case {
        int seconds;
        const char* text;
    };
    // -65 divides to -1 minute, and the leftover -5 seconds show as 00. With -5 the minutes are 0
    // and the sign is lost.
    const Case cases[] = {
        {75, "1:15"}, {60, "1:00"},   {5, "0:05"},      {0, "0:00"},    {59, "0:59"},
        {-5, "0:00"}, {-65, "-1:00"}, {6000, "100:00"}, {610, "10:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(formatTime(c.seconds), c.text);
    }
}

TEST(TextFormat, FormatTimeRounded)
{
    struct Case {
        double seconds;
        bool up;
        const char* text;
    };
    // Rounding comes before the split into minutes, so 59.2 rounded up reads 1:00 and not 0:60.
    // The largest int, 2147483647, is 35791394 * 60 + 7.
    const Case cases[] = {
        {59.2, true, "1:00"}, {59.9, false, "0:59"},         {59.0, true, "0:59"},
        {-0.5, true, "0:00"}, {1e300, false, "35791394:07"}, // beyond int it saturates instead of overflowing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(formatTimeRounded(c.seconds, c.up), c.text);
    }
}

TEST(TextFormat, FormatTimeCentis)
{
    struct Case {
        int centis;
        const char* text;
    };
    // 6345 is one minute of 6000, then 345, which reads 03.45.
    const Case cases[] = {
        {0, "0:00.00"},    {100, "0:01.00"}, {99, "0:00.99"},   {6345, "1:03.45"},
        {6000, "1:00.00"}, {5, "0:00.05"},   {5999, "0:59.99"}, {-5, "0:00.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centis);
        EXPECT_EQ(formatTimeCentis(c.centis), c.text);
    }
}

TEST(TextFormat, ToUpperChangesAsciiLettersOnly)
{
    EXPECT_EQ(toUpper("abc xyz 09_{}"), "ABC XYZ 09_{}");
    // The two bytes of the accented letter must pass through unchanged, or the UTF-8 text would
    // break.
    EXPECT_EQ(toUpper("caf\xc3\xa9"), "CAF\xc3\xa9");
    // The explicit length keeps the zero byte and what follows it in the string.
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(toUpper(withNul), std::string("A\0B", 3));
}

/*
 * Checks the conversions between RGB, HSV and hex text, with channels, hue, saturation and value
 * all on a scale of 0 to 1. Results come back through reference parameters, so the checks preset
 * these to -1 where a value left unwritten must show up. Much of the table data is unusual input,
 * such as hues off the wheel, missing digits and null text, for which the functions give a defined
 * colour instead of failing.
 */
#include "framework/core/colour_conversion.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Rgb {
    double r, g, b;
};

// The trace names the input, since a failure inside this helper would otherwise not show which
// caller's case it came from.
void expectRgb(double h, double s, double v, Rgb expected)
{
    Rgb got{-1, -1, -1};
    hsvToRgb(h, s, v, got.r, got.g, got.b);
    SCOPED_TRACE(testing::Message() << "hsv " << h << ", " << s << ", " << v);
    EXPECT_NEAR(got.r, expected.r, 1e-12);
    EXPECT_NEAR(got.g, expected.g, 1e-12);
    EXPECT_NEAR(got.b, expected.b, 1e-12);
}

} // namespace

TEST(ColourConversion, HsvToRgbPicksTheSector)
{
    expectRgb(1.0, 1, 1, {1, 0, 0}); // h = 1 wraps to the red sector
    expectRgb(0.0, 1, 1, {1, 0, 0});
    expectRgb(1.0 / 6, 1, 1, {1, 1, 0});
    expectRgb(2.0 / 6, 1, 1, {0, 1, 0});
    expectRgb(3.0 / 6, 1, 1, {0, 1, 1});
    expectRgb(4.0 / 6, 1, 1, {0, 0, 1});
    expectRgb(5.0 / 6, 1, 1, {1, 0, 1});
    // Full use of the formula would give a lowest channel of 0.7 * (1 - 0.0005) = 0.69965, far
    // outside the tolerance, so tiny saturations must take a separate path to grey.
    expectRgb(0.5, 0.0005, 0.7, {0.7, 0.7, 0.7}); // next to no saturation is grey
}

// Hues from outside the wheel (a drifting animation, a damaged file) come back onto it;
// those without a place on it give red. The channels always stay within 0..1.
TEST(ColourConversion, HsvToRgbWrapsAnyHue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double h;
        Rgb expected;
    };
    // Whole turns drop out: 1.5 leaves 0.5, cyan, and -0.25 becomes 0.75. -1e-20 plus a turn
    // rounds to 1 itself, which must still be red. 3e9 does not fit an int, so wrapping cannot go
    // through one.
    const Case cases[] = {
        {1.5, {0, 1, 1}},        {-0.25, {0.5, 0, 1}}, {-1.0, {1, 0, 0}},   {7.0 / 6, {1, 1, 0}},
        {-1e-20, {1, 0, 0}},     {1e300, {1, 0, 0}},   {-1e300, {1, 0, 0}}, {3e9, {1, 0, 0}},
        {-3e9 - 0.5, {0, 1, 1}}, {nan, {1, 0, 0}},     {inf, {1, 0, 0}},    {-inf, {1, 0, 0}},
    };
    for (const Case& c : cases)
        expectRgb(c.h, 1, 1, c.expected);
    expectRgb(nan, 0, 0.4, {0.4, 0.4, 0.4}); // grey needs no hue
}

TEST(ColourConversion, RgbToHsv)
{
    struct Case {
        double r, g, b, h, s, v;
    };
    // Greys have no hue and report 0, and black also reports saturation 0 although its largest
    // channel, the divisor, is 0. Magenta gives 5/6 and not the equivalent -1/6. In the last case
    // the saturation is (0.5 - 0.25) / 0.5 = 0.5.
    const Case cases[] = {
        {0.5, 0.5, 0.5, 0, 0, 0.5},
        {0, 0, 1, 0.6666666666666666, 1, 1},
        {1, 0, 0, 0, 1, 1},
        {0, 1, 0, 0.3333333333333333, 1, 1},
        {1, 0, 1, 5.0 / 6, 1, 1},
        {0, 0, 0, 0, 0, 0},
        {0.5, 0.25, 0.25, 0, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rgb " << c.r << ", " << c.g << ", " << c.b);
        double h = -1, s = -1, v = -1;
        rgbToHsv(c.r, c.g, c.b, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-12);
        EXPECT_NEAR(s, c.s, 1e-12);
        EXPECT_NEAR(v, c.v, 1e-12);
    }
}

TEST(ColourConversion, HsvRoundTrip)
{
    // Saturation and value stay well above zero, because a grey or black would lose its hue on the
    // way back.
    for (double h : {0.05, 0.3, 0.55, 0.8}) {
        double r, g, b, h2, s2, v2;
        hsvToRgb(h, 0.6, 0.9, r, g, b);
        rgbToHsv(r, g, b, h2, s2, v2);
        EXPECT_NEAR(h2, h, 1e-9);
        EXPECT_NEAR(s2, 0.6, 1e-9);
        EXPECT_NEAR(v2, 0.9, 1e-9);
    }
}

TEST(ColourConversion, HexDigitValueKnowsBothCases)
{
    struct Case {
        char c;
        int value;
    };
    // The letters just past F and the terminator count as 0, so a caller cannot tell a bad digit
    // from a real '0'.
    const Case cases[] = {{'0', 0},  {'1', 1}, {'9', 9}, {'a', 10}, {'f', 15}, {'A', 10},
                          {'F', 15}, {'g', 0}, {'G', 0}, {' ', 0},  {'\0', 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(hexDigitValue(c.c), c.value);
    }
}

TEST(ColourConversion, ParseHexColour)
{
    struct Case {
        const char* text;
        int r, g, b;
    };
    // Each channel is high digit * 16 + low digit: "ca" is 12 * 16 + 10 = 202. In "ca6" the 6 is
    // the high digit of green, giving 96, and a lone "c" gives 192.
    const Case cases[] = {
        {"ca6003", 202, 96, 3},    {"CA6003", 202, 96, 3},
        {"e4e4e4", 228, 228, 228}, {"ffffff", 255, 255, 255},
        {"FFFFFF", 255, 255, 255}, {"fFa0Ae", 255, 160, 174},
        {"ca6003ff", 202, 96, 3}, // extra characters are ignored
        {"ca6", 202, 96, 0},      // missing digits count 0
        {"c", 192, 0, 0},          {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float r = -1, g = -1, b = -1;
        parseHexColour(c.text, r, g, b);
        EXPECT_FLOAT_EQ(r, c.r / 255.0f);
        EXPECT_FLOAT_EQ(g, c.g / 255.0f);
        EXPECT_FLOAT_EQ(b, c.b / 255.0f);
    }
}

TEST(ColourConversion, ParseHexColourNeverReadsPastAShortText)
{
    // Exactly as long as its text, so AddressSanitizer catches any read beyond it.
    char* text = new char[3]{'f', 'f', '\0'};
    float r = -1, g = -1, b = -1;
    parseHexColour(text, r, g, b);
    delete[] text;
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(b, 0.0f);

    // The cast selects the overload for C strings. Red still holds 1 from the call before, so a
    // sum of 0 shows that null text writes black and does not just return.
    parseHexColour(static_cast<const char*>(nullptr), r, g, b);
    EXPECT_EQ(r + g + b, 0.0f);
    parseHexColour(std::string("00ff00"), r, g, b);
    EXPECT_EQ(g, 1.0f);
}

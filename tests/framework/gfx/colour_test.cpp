/*
 * Reads colour text as two hex digits a channel, divided by 255: 87 is 135 and gives 135 / 255,
 * the absent blue of e4e4 gives 0, and alpha is 1 throughout.
 */
#include "framework/gfx/colour.h"

#include <gtest/gtest.h>

TEST(Colour, ReadsSixHexDigitsOfEitherCase)
{
    struct Case {
        const char* text;
        float r, g, b;
    };
    const Case cases[] = {
        {"ff8000", 1.0f, 128 / 255.0f, 0.0f},
        {"FFFFFF", 1.0f, 1.0f, 1.0f},
        {"878787", 135 / 255.0f, 135 / 255.0f, 135 / 255.0f},
        {"e4e4", 228 / 255.0f, 228 / 255.0f, 0.0f}, // missing digits count 0
        {"", 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Colour colour(c.text);
        EXPECT_FLOAT_EQ(colour.r, c.r);
        EXPECT_FLOAT_EQ(colour.g, c.g);
        EXPECT_FLOAT_EQ(colour.b, c.b);
        EXPECT_EQ(colour.a, 1.0f);
    }
}

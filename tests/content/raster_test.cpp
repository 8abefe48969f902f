// Pixel-level checks of the drawing library: coverage, compositing and gradients.
#include "content/tool/raster.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace art;

namespace {

constexpr float pi = 3.14159265f;

float alphaAt(const Canvas& canvas, int x, int y) { return canvas.at(x, y).a; }

float totalAlpha(const Canvas& canvas)
{
    float sum = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            sum += alphaAt(canvas, x, y);
    return sum;
}

} // namespace

TEST(Compositing, OverFollowsPremultipliedSourceOver)
{
    struct Case {
        Rgba below, above;
        Premul expected;
    };
    const Case cases[] = {
        {hex(0x0000ff), hex(0xff0000, 0.5f), {0.5f, 0, 0.5f, 1}}, // half red over opaque blue
        {hex(0x0000ff, 0), hex(0xff0000, 0.5f), {0.5f, 0, 0, 0.5f}}, // over nothing: the source itself
        {hex(0x00ff00, 0.5f), hex(0xff0000, 0.5f), {0.5f, 0.25f, 0, 0.75f}},
        {hex(0x00ff00), hex(0xff0000, 0), {0, 1, 0, 1}}, // a transparent source changes nothing
    };
    for (const Case& c : cases) {
        Canvas canvas(1, 1);
        canvas.blend(0, 0, premultiply(c.below));
        canvas.blend(0, 0, premultiply(c.above));
        const Premul got = canvas.at(0, 0);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
    }
}

TEST(Compositing, ImageHoldsStraightColourAndBleedsIntoTransparentPixels)
{
    Canvas canvas(3, 1);
    canvas.blend(0, 0, premultiply(hex(0xff8000, 0.5f)));
    const Image8 image = canvas.toImage();
    const std::uint8_t* half = image.pixel(0, 0);
    EXPECT_EQ(half[0], 255);
    EXPECT_EQ(half[1], 128);
    EXPECT_EQ(half[2], 0);
    EXPECT_EQ(half[3], 128);
    // A filtered draw mixes the neighbour's colour in: it must be the edge's, not black.
    for (int x : {1, 2}) {
        const std::uint8_t* empty = image.pixel(x, 0);
        EXPECT_EQ(empty[0], 255) << x;
        EXPECT_EQ(empty[1], 128) << x;
        EXPECT_EQ(empty[3], 0) << x;
    }
}

TEST(Coverage, CircleIsSolidInsideHalfOnItsEdgeAndEmptyOutside)
{
    Canvas canvas(33, 33);
    fillShape(wholeCanvas(canvas), circle({16.5f, 16.5f}, 8), solid(hex(0xffffff)));
    EXPECT_FLOAT_EQ(alphaAt(canvas, 16, 16), 1.0f);
    EXPECT_NEAR(alphaAt(canvas, 24, 16), 0.5f, 0.01f); // pixel centre exactly on the edge
    EXPECT_NEAR(alphaAt(canvas, 16, 8), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(alphaAt(canvas, 26, 16), 0.0f);
    EXPECT_FLOAT_EQ(alphaAt(canvas, 4, 4), 0.0f);
    EXPECT_NEAR(totalAlpha(canvas), pi * 64, pi * 64 * 0.01f);
}

TEST(Coverage, ShapesCoverTheirArea)
{
    struct Case {
        const char* what;
        Shape shape;
        float area;
    };
    const Case cases[] = {
        {"ellipse", ellipse({32, 32}, 20, 10), pi * 200},
        {"turned ellipse", ellipse({32, 32}, 20, 10, 30), pi * 200},
        {"rounded rectangle", roundRect({32, 32}, 20, 10, 4), 800 - (64 - 16 * pi)},
        {"triangle", polygon({{10, 10}, {50, 10}, {10, 50}}), 800},
        {"thick line", polyline({{10, 32}, {50, 32}}, 6), 240 + pi * 9},
        {"ring", ring({32, 32}, 15, 4), pi * (17 * 17 - 13 * 13)},
        {"union of overlapping squares", unite({roundRect({26, 32}, 10, 10, 0), roundRect({38, 32}, 10, 10, 0)}), 640},
    };
    for (const Case& c : cases) {
        Canvas canvas(64, 64);
        fillShape(wholeCanvas(canvas), c.shape, solid(hex(0xffffff)));
        EXPECT_NEAR(totalAlpha(canvas), c.area, c.area * 0.015f) << c.what;
    }
}

TEST(Coverage, DrawingStaysInsideTheClip)
{
    Canvas canvas(32, 16);
    const Target rightHalf{canvas, 16, 0, 32, 16, {16, 0}};
    fillShape(rightHalf, circle({0, 8}, 12), solid(hex(0xffffff))); // centred on the clip's left edge
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(alphaAt(canvas, x, y), 0.0f) << x << "," << y;
    EXPECT_FLOAT_EQ(alphaAt(canvas, 16, 8), 1.0f);
}

TEST(Gradients, LinearAndRadialReachTheirEndColours)
{
    Canvas strip(32, 1);
    fillShape(wholeCanvas(strip), roundRect({16, 0.5f}, 16, 2, 0),
              linear({0.5f, 0}, hex(0xff0000), {31.5f, 0}, hex(0x0000ff)));
    const Image8 s = strip.toImage();
    EXPECT_EQ(s.pixel(0, 0)[0], 255);
    EXPECT_EQ(s.pixel(0, 0)[2], 0);
    EXPECT_EQ(s.pixel(31, 0)[0], 0);
    EXPECT_EQ(s.pixel(31, 0)[2], 255);
    EXPECT_NEAR(s.pixel(15, 0)[0], 131, 2); // 15/31 of the way

    Canvas disc(33, 33);
    fillShape(wholeCanvas(disc), circle({16.5f, 16.5f}, 16.5f), radial({16.5f, 16.5f}, 10, hex(0xffffff), hex(0x00ff00)));
    const Image8 d = disc.toImage();
    EXPECT_EQ(d.pixel(16, 16)[0], 255);
    EXPECT_EQ(d.pixel(16, 16)[2], 255);
    EXPECT_EQ(d.pixel(16, 29)[0], 0); // beyond the radius the end colour holds
    EXPECT_EQ(d.pixel(16, 29)[1], 255);
}

TEST(Gradients, FadeToTransparentKeepsTheHue)
{
    Canvas strip(3, 1);
    fillShape(wholeCanvas(strip), roundRect({1.5f, 0.5f}, 1.5f, 2, 0), linear({0.5f, 0}, hex(0xff0000), {2.5f, 0}, hex(0x000000, 0)));
    const Image8 image = strip.toImage();
    const std::uint8_t* middle = image.pixel(1, 0);
    EXPECT_EQ(middle[0], 255); // not a darkened red
    EXPECT_EQ(middle[3], 128);
}

TEST(Outlines, RimMeetsFillWithoutSeamAndStaysOutOfATranslucentFill)
{
    Canvas opaque(32, 32);
    fillWithRim(wholeCanvas(opaque), circle({16, 16}, 8), solid(hex(0xffffff)), 2, solid(hex(0x000000)));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float r = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
            if (r < 9.5f) {
                ASSERT_NEAR(alphaAt(opaque, x, y), 1.0f, 1e-5f) << x << "," << y;
            }
        }
    }
    EXPECT_NEAR(opaque.at(16, 6).r, 0.0f, 1e-5f); // the rim, 9.5 out

    Canvas glass(32, 32);
    fillWithRim(wholeCanvas(glass), circle({16, 16}, 8), solid(hex(0xffffff, 0.25f)), 2, solid(hex(0x000000)));
    const Rgba centre = unpremultiply(glass.at(16, 16));
    EXPECT_NEAR(centre.a, 0.25f, 1e-5f);
    EXPECT_NEAR(centre.r, 1.0f, 1e-5f);
}

TEST(Shadows, SoftShadowIsOffsetAndFadesOut)
{
    Canvas canvas(48, 48);
    shadowShape(wholeCanvas(canvas), circle({20, 20}, 8), {4, 4}, 3, hex(0x000000, 0.4f));
    EXPECT_NEAR(alphaAt(canvas, 24, 24), 0.4f, 1e-5f);   // under the moved shape
    EXPECT_FLOAT_EQ(alphaAt(canvas, 10, 10), 0.0f);      // where the shape is, but the shadow is not
    const float nearEdge = alphaAt(canvas, 32, 24), farther = alphaAt(canvas, 34, 24);
    EXPECT_GT(nearEdge, farther);
    EXPECT_GT(nearEdge, 0.0f);
    EXPECT_LT(nearEdge, 0.4f);
    EXPECT_FLOAT_EQ(alphaAt(canvas, 40, 24), 0.0f);
}

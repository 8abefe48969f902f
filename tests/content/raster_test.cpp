// Pixel-level checks of the drawing layer over Cairo: the outlines we build, how they
// grow and shrink, gradients, outlines with rims, shadows and the written image.
#include "content/tool/raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace art;

namespace {

constexpr float pi = 3.14159265f;
constexpr float oneLevel = 1.0f / 255; // the canvas holds 8 bits a channel

float alphaAt(const Canvas& canvas, int x, int y)
{
    return canvas.at(x, y).a;
}

float totalAlpha(const Canvas& canvas)
{
    float sum = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            sum += alphaAt(canvas, x, y);
    return sum;
}

Shape grown(Shape shape, float by)
{
    shape.inflate += by;
    return shape;
}

// A square covering exactly the pixels from (x1, y1) up to (x2, y2).
Shape pixels(float x1, float y1, float x2, float y2)
{
    return roundRect({(x1 + x2) / 2, (y1 + y2) / 2}, (x2 - x1) / 2, (y2 - y1) / 2, 0);
}

} // namespace

TEST(Image, HoldsStraightColourAndBleedsIntoTransparentPixels)
{
    Canvas canvas(3, 1);
    fillShape(wholeCanvas(canvas), pixels(0, 0, 1, 1), solid(hex(0xff8000, 0.5f)));
    const Image8 image = canvas.toImage();
    const std::uint8_t* half = image.pixel(0, 0);
    EXPECT_EQ(half[0], 255);
    EXPECT_NEAR(half[1], 128, 2);
    EXPECT_EQ(half[2], 0);
    EXPECT_EQ(half[3], 128);
    // A filtered draw mixes the neighbour's colour in: it must be the edge's, not black.
    for (int x : {1, 2}) {
        const std::uint8_t* empty = image.pixel(x, 0);
        EXPECT_EQ(empty[0], 255) << x;
        EXPECT_NEAR(empty[1], 128, 2) << x;
        EXPECT_EQ(empty[3], 0) << x;
    }
}

TEST(Coverage, CircleIsSolidInsideHalfOnItsEdgeAndEmptyOutside)
{
    Canvas canvas(33, 33);
    fillShape(wholeCanvas(canvas), circle({16.5f, 16.5f}, 8), solid(hex(0xffffff)));
    EXPECT_FLOAT_EQ(alphaAt(canvas, 16, 16), 1.0f);
    EXPECT_NEAR(alphaAt(canvas, 24, 16), 0.5f, 0.05f); // pixel centre exactly on the edge
    EXPECT_NEAR(alphaAt(canvas, 16, 8), 0.5f, 0.05f);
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
    const float triangleEdges = 40 + 40 + 40 * std::sqrt(2.0f);
    const Case cases[] = {
        {"ellipse", ellipse({32, 32}, 20, 10), pi * 200},
        {"turned ellipse", ellipse({32, 32}, 20, 10, 30), pi * 200},
        {"rounded rectangle", roundRect({32, 32}, 20, 10, 4), 800 - (64 - 16 * pi)},
        {"turned rectangle", roundRect({32, 32}, 20, 10, 0, 45), 800},
        {"triangle", polygon({{10, 10}, {50, 10}, {10, 50}}), 800},
        {"thick line", polyline({{10, 32}, {50, 32}}, 6), 240 + pi * 9},
        {"dot", polyline({{32, 32}}, 6), pi * 9},
        {"ring", ring({32, 32}, 15, 4), pi * (17 * 17 - 13 * 13)},
        {"union of overlapping squares", unite({pixels(16, 22, 36, 42), pixels(28, 22, 48, 42)}), 640},
        // Growing adds a band of the distance all round, rounded at the corners ...
        {"rounded triangle", polygon({{10, 10}, {50, 10}, {10, 50}}, 2), 800 + triangleEdges * 2 + pi * 4},
        {"grown square", grown(pixels(22, 22, 42, 42), 3), 26 * 26 - (36 - 9 * pi)},
        // ... shrinking takes it away, corners included ...
        {"shrunk rounded rectangle", grown(roundRect({32, 32}, 20, 10, 4), -2), 36 * 16 - (16 - 4 * pi)},
        // ... and each part of a union shrinks on its own, leaving its neighbour whole.
        {"shrunk union", grown(unite({pixels(16, 22, 36, 42), pixels(28, 22, 48, 42)}), -1), 2 * 18 * 18 - 6 * 18},
        {"shrunk to nothing", grown(circle({32, 32}, 4), -5), 0},
    };
    for (const Case& c : cases) {
        Canvas canvas(64, 64);
        fillShape(wholeCanvas(canvas), c.shape, solid(hex(0xffffff)));
        EXPECT_NEAR(totalAlpha(canvas), c.area, c.area * 0.015f + 0.5f) << c.what;
    }
}

TEST(Coverage, ShapesCairoCannotHoldDrawNothingAndLeaveTheCanvasWorking)
{
    const float endless = std::numeric_limits<float>::infinity();
    const Shape unusable[] = {
        ellipse({16, 16}, 0, 8),
        ellipse({16, 16}, endless, 8),
        roundRect({std::nanf(""), 16}, 4, 4, 1),
        polygon({{1, 1}, {30, 2}}),
        polyline({}, 3),
        polyline({{1, 1}, {endless, 4}}, 3),
        ring({16, 16}, 8, -1),
    };
    Canvas canvas(32, 32);
    const Target target = wholeCanvas(canvas);
    for (const Shape& shape : unusable)
        fillShape(target, shape, solid(hex(0xffffff)));
    EXPECT_EQ(totalAlpha(canvas), 0.0f);
    EXPECT_EQ(cairo_status(target.context()), CAIRO_STATUS_SUCCESS);
    fillShape(target, circle({16, 16}, 4), solid(hex(0xffffff)));
    EXPECT_FLOAT_EQ(alphaAt(canvas, 16, 16), 1.0f);
}

TEST(Coverage, DrawingStaysInsideTheClip)
{
    Canvas canvas(32, 16);
    const Target rightHalf{canvas, 16, 0, 32, 16, {16, 0}};
    fillShape(rightHalf, circle({0, 8}, 12), solid(hex(0xffffff))); // centred on the clip's left edge
    shadowShape(rightHalf, circle({0, 8}, 12), {-2, 0}, 3, hex(0x000000, 0.5f));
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
    fillShape(wholeCanvas(disc), circle({16.5f, 16.5f}, 16.5f),
              radial({16.5f, 16.5f}, 10, hex(0xffffff), hex(0x00ff00)));
    const Image8 d = disc.toImage();
    EXPECT_EQ(d.pixel(16, 16)[0], 255);
    EXPECT_EQ(d.pixel(16, 16)[2], 255);
    EXPECT_EQ(d.pixel(16, 29)[0], 0); // beyond the radius the end colour holds
    EXPECT_EQ(d.pixel(16, 29)[1], 255);
}

// Halfway between two colours of different alpha lies their premultiplied mean: a
// fade out keeps its hue, and the more opaque end weighs more.
TEST(Gradients, FadesBetweenAlphasMixPremultipliedColour)
{
    struct Case {
        const char* what;
        Rgba to;
        std::uint8_t middle[4];
    };
    const Case cases[] = {
        {"to transparent black", hex(0x000000, 0), {255, 0, 0, 128}},
        {"to half-clear blue", hex(0x0000ff, 0.5f), {170, 0, 85, 191}},
    };
    for (const Case& c : cases) {
        Canvas strip(3, 1);
        fillShape(wholeCanvas(strip), pixels(0, 0, 3, 1), linear({0.5f, 0}, hex(0xff0000), {2.5f, 0}, c.to));
        const Image8 image = strip.toImage();
        const std::uint8_t* middle = image.pixel(1, 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(middle[i], c.middle[i], 2) << c.what << ", channel " << i;
    }
}

TEST(Outlines, RimMeetsFillWithoutSeamAndStaysOutOfATranslucentFill)
{
    Canvas opaque(32, 32);
    fillWithRim(wholeCanvas(opaque), circle({16, 16}, 8), solid(hex(0xffffff)), 2, solid(hex(0x000000)));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float r = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
            if (r < 9.2f) {
                ASSERT_NEAR(alphaAt(opaque, x, y), 1.0f, oneLevel) << x << "," << y;
            }
        }
    }
    EXPECT_NEAR(opaque.at(16, 6).r, 0.0f, oneLevel); // the rim, 9.5 out
    EXPECT_NEAR(opaque.at(16, 16).r, 1.0f, oneLevel);

    Canvas glass(32, 32);
    fillWithRim(wholeCanvas(glass), circle({16, 16}, 8), solid(hex(0xffffff, 0.25f)), 2, solid(hex(0x000000)));
    const Rgba centre = unpremultiply(glass.at(16, 16));
    EXPECT_NEAR(centre.a, 0.25f, oneLevel);
    EXPECT_NEAR(centre.r, 1.0f, 2 * oneLevel / 0.25f);
}

TEST(Shadows, SoftShadowIsOffsetAndFadesOut)
{
    Canvas canvas(48, 48);
    shadowShape(wholeCanvas(canvas), circle({20, 20}, 8), {4, 4}, 3, hex(0x000000, 0.4f));
    EXPECT_NEAR(alphaAt(canvas, 24, 24), 0.4f, oneLevel); // under the moved shape
    EXPECT_FLOAT_EQ(alphaAt(canvas, 10, 10), 0.0f);       // where the shape is, but the shadow is not
    const float nearEdge = alphaAt(canvas, 32, 24), farther = alphaAt(canvas, 34, 24);
    EXPECT_GT(nearEdge, farther);
    EXPECT_GT(nearEdge, 0.0f);
    EXPECT_LT(nearEdge, 0.4f);
    EXPECT_FLOAT_EQ(alphaAt(canvas, 40, 24), 0.0f);
}

// Repeating draws that reach beyond what is visible: only their visible part is cut into
// copies of the texture, so however often they repeat they draw what shows.
#include "backend/kgraphic_sdl.h"
#include "tests/backend/render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

struct Point {
    double x, y;
};

// Where a pixel's centre lands in the source of a draw, in texels of its picture.
using SourceOf = std::function<Point(Point pixelCentre)>;

// A draw of the 2 x 2 quadrants picture over the source rectangle 0..width, 0..height.
struct Tiling {
    SourceOf sourceOf;
    double width, height;
    double margin; // in texels: closer than this to an edge, nearest sampling may go either way
};

double distanceToWhole(double value)
{
    return std::fabs(value - std::round(value));
}

bool evenTexel(double coordinate)
{
    return std::fmod(std::floor(coordinate), 2.0) == 0.0;
}

Rgba quadrantTexel(Point s)
{
    const bool left = evenTexel(s.x), top = evenTexel(s.y);
    return top ? (left ? kRed : kGreen) : (left ? kBlue : kYellow);
}

// Every pixel away from the texel boundaries must show its texel inside the quad, and
// the background outside it.
struct Check {
    int checked = 0, wrong = 0;
};

Check compare(const Picture& screen, const Tiling& t)
{
    Check check;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            const Point s = t.sourceOf({x + 0.5, y + 0.5});
            const bool nearEdge = std::fabs(s.x) < t.margin || std::fabs(s.x - t.width) < t.margin ||
                                  std::fabs(s.y) < t.margin || std::fabs(s.y - t.height) < t.margin;
            if (nearEdge || distanceToWhole(s.x) < t.margin || distanceToWhole(s.y) < t.margin)
                continue;
            const bool inside = s.x > 0 && s.x < t.width && s.y > 0 && s.y < t.height;
            const Rgba want = inside ? quadrantTexel(s) : kBlack;
            ++check.checked;
            if (screen.at(x, y) != want && check.wrong++ == 0)
                ADD_FAILURE() << "first wrong pixel " << x << ", " << y << ": " << screen.at(x, y) << " instead of "
                              << want;
        }
    return check;
}

// An upright draw: the source point (0, 0) at (left, top), `pixels` to a texel.
Tiling upright(double left, double top, double width, double height, double pixels)
{
    return {[=](Point p) { return Point{(p.x - left) / pixels, (p.y - top) / pixels}; }, width, height, 0.01};
}

} // namespace

class RepeatClipTest : public PictureTest {
protected:
    KGraphicSDL* repeating(const Picture& pixels)
    {
        KGraphicSDL* picture = pictureOf(pixels);
        picture->setTextureWrap(1);
        return picture;
    }

    // Red and green one-texel columns, one texel high.
    KGraphicSDL* stripes()
    {
        Picture two(2, 1, kRed);
        two.set(1, 0, kGreen);
        return repeating(two);
    }

    // The whole window in copies of the stripes half a pixel high: 128 x 512 of them,
    // more pieces than a draw may cut. What shows is red and green columns.
    void drawDenseStripes(KGraphicSDL* picture)
    {
        const float s = kSize;
        picture->blitArbitraryQuad(0, 0, s, 0, s, s * 2, 0, s * 2, 0, 0, s, 0, s, s, 0, s);
    }

    void expectAll(const Tiling& tiling) { expectAll(tiling, readScreen()); }
    void expectAll(const Tiling& tiling, const Picture& screen)
    {
        const Check check = compare(screen, tiling);
        EXPECT_EQ(check.wrong, 0) << "of " << check.checked;
        EXPECT_GT(check.checked, screen.width * screen.height / 2);
    }
};

TEST_F(RepeatClipTest, ScreenFullOf128By128TilesShowsEveryTile)
{
    KGraphicSDL* picture = repeating(quadrants(2, 2));
    LogCapture log;
    EXPECT_EQ(picture->blitArbitraryQuad(0, 0, 256, 0, 256, 256, 0, 256, 0, 0, 256, 0, 256, 256, 0, 256), 0);
    expectAll(upright(0, 0, 256, 256, 1));
    EXPECT_FALSE(log.contains("repeat"));
}

// 25 000 copies across, all but some 30 of them off the screen.
TEST_F(RepeatClipTest, FarReachingDrawIsRightWhereVisible)
{
    KGraphicSDL* picture = repeating(quadrants(2, 2));
    const float texels = 200000.0f / 4, down = 240.0f / 4;
    EXPECT_EQ(picture->blitArbitraryQuad(0, 0, texels, 0, texels, down, 0, down, -100000, -40, 100000, -40, 100000, 200,
                                         -100000, 200),
              0);
    expectAll(upright(-100000, -40, texels, down, 4));
}

TEST_F(RepeatClipTest, TurnedDrawsRepeatRightEverywhereVisible)
{
    struct Case {
        const char* name;
        std::function<void(KGraphicSDL*)> draw;
        Tiling tiling;
    };
    const double turn = 30 * kRadiansPerDegree, cosine = std::cos(turn), sine = std::sin(turn);
    // 2000 pixels square about the window's centre, a texel every 8 pixels.
    auto corner = [&](double sx, double sy) {
        const double lx = sx * 8 - 1000, ly = sy * 8 - 1000;
        return Point{128 + cosine * lx - sine * ly, 128 + sine * lx + cosine * ly};
    };
    const Point d1 = corner(0, 0), d2 = corner(250, 0), d3 = corner(250, 250), d4 = corner(0, 250);
    const Tiling bigQuad{[&](Point p) {
                             const double dx = p.x - 128, dy = p.y - 128;
                             return Point{(cosine * dx + sine * dy + 1000) / 8, (cosine * dy - sine * dx + 1000) / 8};
                         },
                         250, 250, 0.02};
    // Source -40..40 of the 2 x 2 picture, turned by 20 degrees and zoomed 3 times about (128, 128).
    const double r = -20 * kRadiansPerDegree, zc = 3 * std::cos(r), zs = 3 * std::sin(r);
    const Tiling zoomedBlit{[=](Point p) {
                                const double dx = p.x - 128, dy = p.y - 128;
                                const double det = zc * zc + zs * zs;
                                return Point{(zc * dx + zs * dy) / det + 40, (zc * dy - zs * dx) / det + 40};
                            },
                            80, 80, 0.05};
    const Case cases[] = {
        {"arbitrary quad",
         [&](KGraphicSDL* p) {
             EXPECT_EQ(
                 p->blitArbitraryQuad(0, 0, 250, 0, 250, 250, 0, 250, d1.x, d1.y, d2.x, d2.y, d3.x, d3.y, d4.x, d4.y),
                 0);
         },
         bigQuad},
        {"zoomed blit",
         [](KGraphicSDL* p) {
             p->blitAlphaRectFxF(-40, -40, 40, 40, 128 - 40, 128 - 40, 20, 3, 1, false, false, 0, 0);
         },
         zoomedBlit},
    };
    KGraphicSDL* picture = repeating(quadrants(2, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear(kBlack);
        c.draw(picture);
        expectAll(c.tiling);
    }
}

// The copies outside the clip rectangle are never cut, so the dense stripes fit the
// budget inside it.
TEST_F(RepeatClipTest, ClipRectangleShowsTheDrawOnlyInside)
{
    KGraphicSDL* picture = stripes();
    LogCapture log;
    window->setClip(true, 50, 60, 150, 140);
    drawDenseStripes(picture);
    window->setClip(false, 0, 0, 0, 0);
    const Picture screen = readScreen();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool inside = x >= 50 && x < 150 && y >= 60 && y < 140;
            const Rgba want = !inside ? kBlack : (x % 2 == 0 ? kRed : kGreen);
            ASSERT_EQ(screen.at(x, y), want) << "at " << x << ", " << y;
        }
    EXPECT_FALSE(log.contains("repeat"));
}

// What is visible is the target's own size, smaller or larger than the window.
TEST_F(RepeatClipTest, RenderTargetsAreCutToTheirOwnSize)
{
    KGraphicSDL* picture = repeating(quadrants(2, 2));
    for (int size : {64, 320}) {
        SCOPED_TRACE(size);
        KGraphicSDL* target = newPicture();
        ASSERT_TRUE(target->makeRenderTarget(size, size));
        target->beginRenderToTarget();
        clear(kBlack);
        const float big = 320;
        EXPECT_EQ(picture->blitArbitraryQuad(0, 0, big, 0, big, big, 0, big, 0, 0, big, 0, big, big, 0, big), 0);
        const Picture pixels = readPixels(window->getRenderer(), size, size);
        target->endRenderToTarget();
        expectAll(upright(0, 0, big, big, 1), pixels);
    }
}

// Copies of less than a pixel all over the window: past the budget, the draw still
// covers its area, with the picture's edge texels stretched, and says so once.
TEST_F(RepeatClipTest, TooManyVisibleCopiesDrawClampedAndLogOnce)
{
    KGraphicSDL* picture = stripes();
    LogCapture log;
    drawDenseStripes(picture);
    EXPECT_EQ(paintedBox(), (Box{0, 0, kSize, kSize}));
    EXPECT_EQ(pixel(0, 100), kRed);
    EXPECT_EQ(pixel(2, 100), kGreen);
    EXPECT_EQ(pixel(200, 250), kGreen);
    drawDenseStripes(picture);
    EXPECT_EQ(log.count("repeat"), 1);
}

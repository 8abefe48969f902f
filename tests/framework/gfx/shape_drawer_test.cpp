/*
 * Draws shapes through the single ShapeDrawer and reads the screen back to see which pixels
 * changed. Colours are given as red, green, blue and alpha from 0 to 1, and the tests draw in
 * white on black. Single points are checked with lit, circle rows with rowSpan, and the extent of
 * a drawing with paintedBox, whose right and bottom sides are exclusive.
 */
#include "framework/gfx/shape_drawer.h"

#include "tests/framework/gfx/render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

class ShapeDrawerTest : public DrawTest {
protected:
    // Asks for the instance on each call and keeps no pointer, so it still works after
    // destroyInstance.
    ShapeDrawer* shapes() { return ShapeDrawer::instance(); }

    // Demands nearly full white; a faint edge pixel does not count as lit, though rowSpan would
    // include it.
    bool lit(int x, int y) { return channelDifference(pixel(x, y), kWhite) <= 40; }

    // The lit pixels of one row: first and last column, or -1 for none.
    std::pair<int, int> rowSpan(int y)
    {
        const Picture screen = readScreen();
        int first = -1, last = -1;
        for (int x = 0; x < kSize; ++x) {
            if (channelDifference(screen.at(x, y), kBlack) <= Picture::kPaintedTolerance)
                continue;
            // The first column is set once and the last one moves on with each painted pixel, so
            // gaps between the two go unnoticed.
            if (first < 0)
                first = x;
            last = x;
        }
        return {first, last};
    }
};

} // namespace

TEST_F(ShapeDrawerTest, RectangleOutlineIsFourLines)
{
    shapes()->drawRect(10, 10, 20, 30, 1, 1, 1, 1);
    // These rows keep clear of the top and bottom lines, so only the two sides can light them.
    for (int y : {12, 20, 28}) {
        EXPECT_TRUE(lit(10, y)) << "left at y " << y;
        EXPECT_TRUE(lit(20, y)) << "right at y " << y;
        EXPECT_FALSE(lit(15, y)) << "inside at y " << y;
    }
    EXPECT_TRUE(lit(15, 10));
    EXPECT_TRUE(lit(15, 30));
    const Box box = paintedBox();
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.left, 10);
    // A one-pixel line at y 30 ends at 31, and at x 20 at 21. The limits allow one pixel more.
    EXPECT_LE(box.bottom, 32);
    EXPECT_LE(box.right, 22);
}

TEST_F(ShapeDrawerTest, FrameLeavesTheInnerRectangleFree)
{
    // The outer corners come first, (0, 0) to (100, 80), then the inner ones, (20, 10) to (60,
    // 50). Each sample below lies in one of the four strips, in the hole or beyond x 100.
    shapes()->fillFrame(0, 0, 100, 80, 20, 10, 60, 50, 1, 1, 1, 1);
    EXPECT_TRUE(lit(5, 40));    // left
    EXPECT_TRUE(lit(80, 40));   // right
    EXPECT_TRUE(lit(40, 5));    // top
    EXPECT_TRUE(lit(40, 70));   // bottom
    EXPECT_FALSE(lit(40, 30));  // inner
    EXPECT_FALSE(lit(120, 40)); // outside
}

TEST_F(ShapeDrawerTest, FrameWithEqualRectanglesDrawsNothing)
{
    // With the inner rectangle equal to the outer one, all four strips have no area.
    shapes()->fillFrame(10, 10, 90, 90, 10, 10, 90, 90, 1, 1, 1, 1);
    EXPECT_TRUE(paintedBox().empty());
}

TEST_F(ShapeDrawerTest, FilledCircleIsOneLinePerRow)
{
    // The half width is the rounded root of r² - dy²: two rows above the centre, √(9 - 4) = 2.24
    // gives 2, so row 48 runs from 50 - 2 to 50 + 2. The row at dy = 3 is left out.
    shapes()->fillCircle(50, 50, 3, 1, 1, 1, 1);
    // Rows cy - 3 .. cy + 2 with half widths 0, 2, 3, 3, 3, 2.
    EXPECT_EQ(rowSpan(46), std::make_pair(-1, -1));
    // A line of half width 0 may paint its single pixel or none, and both are accepted.
    const std::pair<int, int> first = rowSpan(47);
    EXPECT_TRUE(first.first == -1 || (first.first == 50 && first.second == 50)) << "half width 0";
    EXPECT_EQ(rowSpan(48), std::make_pair(48, 52));
    for (int y : {49, 50, 51})
        EXPECT_EQ(rowSpan(y), std::make_pair(47, 53)) << y;
    EXPECT_EQ(rowSpan(52), std::make_pair(48, 52));
    EXPECT_EQ(rowSpan(53), std::make_pair(-1, -1));
}

TEST_F(ShapeDrawerTest, NothingIsDrawnWithoutAlpha)
{
    shapes()->fillRect(0, 0, 100, 100, 1, 1, 1, 0);
    shapes()->drawLine(0, 0, 100, 100, 1, 1, 1, -1);
    shapes()->fillCircle(50, 50, 10, 1, 1, 1, 0);
    EXPECT_TRUE(paintedBox().empty());
    // An opaque rectangle after the refused calls shows that the drawer still paints; its left
    // edge at 10 also shows that nothing was left at 0.
    shapes()->fillRect(10, 10, 20, 20, 1, 1, 1, 1);
    const Box box = paintedBox();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.right, 20);
}

// Points go to the engine's pixel plot, which draws nothing and says so.
TEST_F(ShapeDrawerTest, CircleOutlinesArePlottedPoints)
{
    LogCapture log;
    // The circle spans x -30 to -10, so no point is even handed to the plot.
    shapes()->drawCircle(-20, 50, 10, 1, 1, 1, 1);
    EXPECT_EQ(log.count("plotPixel stub"), 0) << "wholly left of the screen";
    shapes()->drawCircle(50, 50, 2, 1, 1, 1, 1);
    // k = 0 (c = 2) and k = 1 (c = 2): eight points each.
    EXPECT_EQ(log.count("plotPixel stub"), 16);
    EXPECT_TRUE(paintedBox().empty());
}

TEST_F(ShapeDrawerTest, DestroyedDrawerIsMadeAgainOnUse)
{
    ShapeDrawer* first = shapes();
    EXPECT_EQ(shapes(), first);
    ShapeDrawer::destroyInstance();
    // The new drawer is judged by what it paints, since its address could happen to equal the old
    // one.
    shapes()->fillRect(0, 0, 5, 5, 1, 1, 1, 1);
    EXPECT_FALSE(paintedBox().empty());
}

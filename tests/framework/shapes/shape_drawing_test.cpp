#include "framework/gfx/view_transform.h"

#include "tests/framework/gfx/render_fixture.h"
#include "tests/framework/shapes/placed_shapes.h"
#include "tests/framework/ui/window_fixture.h"

#include <gtest/gtest.h>

namespace {

// The window covers the screen with a virtual space of half its pixels, so every
// coordinate a shape draws at has to go through the window's conversion.
class ShapeDrawingTest : public DrawTest {
protected:
    static constexpr int kVirtualSize = kSize / 2;

    void SetUp() override
    {
        DrawTest::SetUp();
        coverScreen(window_, kSize, kSize);
        window_.setVirtualRight(kVirtualSize);
        window_.setVirtualBottom(kVirtualSize);
    }

    bool lit(int x, int y) { return channelDifference(pixel(x, y), kWhite) <= 40; }
    // Within a pixel of (x, y), for thin slanted lines.
    bool litNear(int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (lit(x + dx, y + dy))
                    return true;
        return false;
    }

    // Two pixels a unit, the world's (-24, -14) at the screen's top left corner.
    static ViewTransform zoomedView()
    {
        ViewTransform view;
        view.setupUnscaled({Vector2(40, 50), 0.5}, 0, 0, kSize, kSize);
        return view;
    }

    OGUI::Window window_;
};

void expectBox(const Box& box, int left, int top, int right, int bottom, int slack = 0)
{
    EXPECT_NEAR(box.left, left, slack) << box;
    EXPECT_NEAR(box.top, top, slack) << box;
    EXPECT_NEAR(box.right, right, slack) << box;
    EXPECT_NEAR(box.bottom, bottom, slack) << box;
}

} // namespace

TEST_F(ShapeDrawingTest, BoxFillsOrOutlinesItsScreenRectangle)
{
    const OGUI::AARect box = boxAt(10, 20, 30, 40);
    box.drawInWindow(window_, true, 1, 1, 1, 1);
    expectBox(paintedBox(), 20, 40, 60, 80);
    EXPECT_TRUE(lit(40, 60));

    clear(kBlack);
    box.drawInWindow(window_, false, 1, 1, 1, 1);
    expectBox(paintedBox(), 20, 40, 61, 81, 1);
    EXPECT_TRUE(lit(20, 60));
    EXPECT_TRUE(lit(40, 40));
    EXPECT_FALSE(lit(40, 60)) << "an outline leaves the inside";
}

// A 120 x 40 pixel bar turned 30 degrees: its right end rises, its corners reach 62
// pixels across and 47 up and down from its centre.
TEST_F(ShapeDrawingTest, RotatedRectangleIsAlwaysAnOutline)
{
    const OGUI::RotRect bar = rectAt(64, 64, 60, 20, 30);
    bar.drawInWindow(window_, true, 1, 1, 1, 1);
    expectBox(paintedBox(), 66, 81, 191, 176, 2);
    EXPECT_TRUE(litNear(180, 98)) << "the middle of the raised right end";
    EXPECT_TRUE(litNear(76, 158)) << "the middle of the lowered left end";
    EXPECT_FALSE(lit(128, 128)) << "the filled flag is not heeded";
}

TEST_F(ShapeDrawingTest, CircleFillsInAViewAndInAWindow)
{
    const OGUI::Circle circle = circleAt(10, 20, 5);
    circle.drawInView(zoomedView(), true, 1, 1, 1, 1);
    // Centre (68, 68), radius 10: rows 58 to 77, the first a single point at most.
    expectBox(paintedBox(), 58, 58, 79, 78, 1);

    clear(kBlack);
    circle.drawInWindow(window_, true, 1, 1, 1, 1);
    // Centre (20, 40), radius 10.
    expectBox(paintedBox(), 10, 30, 31, 50, 1);
}

TEST_F(ShapeDrawingTest, OnlyCirclesShowInAView)
{
    boxAt(10, 20, 30, 40).drawInView(zoomedView(), true, 1, 1, 1, 1);
    rectAt(10, 20, 10, 10, 30).drawInView(zoomedView(), true, 1, 1, 1, 1);
    EXPECT_TRUE(paintedBox().empty());
}

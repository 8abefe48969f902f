// Untextured lines, rectangles and quads; a picture without texture draws them too.
#include "backend/kgraphic_sdl.h"
#include "tests/backend/render_fixture.h"

#include <gtest/gtest.h>

class PictureShapesTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        shapes = newPicture();
    }
    KGraphicSDL* shapes = nullptr;
};

TEST_F(PictureShapesTest, FillRectIsInWorldSpaceAndStaysUpright)
{
    // The two corners are given, not a size: 10, 20 to 30, 25 covers 20 by 5 pixels. The box's
    // right and bottom edges are exclusive.
    shapes->fillRect(10, 20, 30, 25, 1, 0, 0, 1);
    EXPECT_EQ(paintedBox(), (Box{10, 20, 30, 25}));
    EXPECT_EQ(pixel(10, 20), kRed);

    // A quarter turn moves the corners; the box between them is filled.
    clear(kBlack);
    // With the offset of 128, 128, the corner 0, 0 lands on 128, 128 and 20, 10 lands on 118, 148,
    // so the 20 by 10 rectangle stands upright as 10 by 20.
    window->setView(128, 128, 90, 1, false);
    shapes->fillRect(0, 0, 20, 10, 0, 1, 0, 1);
    EXPECT_EQ(paintedBox(), (Box{118, 128, 128, 148}));
    window->resetView();
}

TEST_F(PictureShapesTest, TranslucentAndInvisibleColours)
{
    clear(kBlue);
    shapes->fillRect(0, 0, 10, 10, 1, 0, 0, 0.5f);
    EXPECT_TRUE(nearColour(pixel(5, 5), Rgba{127, 0, 128, 255}, 1));
    // Zero and negative alpha must paint nothing. These shapes lie clear of the first rectangle,
    // so any one that drew would widen the box measured against blue.
    shapes->fillRect(20, 0, 30, 10, 1, 0, 0, 0);
    shapes->drawLine(0, 50, 100, 50, 1, 1, 1, -1);
    shapes->fillQuad(0, 100, 50, 100, 50, 150, 0, 150, 1, 1, 1, 0);
    EXPECT_EQ(paintedBox(kBlue), (Box{0, 0, 10, 10}));
}

TEST_F(PictureShapesTest, LinesAreInWindowPixels)
{
    // If the line followed the view, this offset would move it from y 50 to y 150.
    window->setView(100, 100, 0, 1, false);
    shapes->drawLine(10, 50, 40, 50, 0, 1, 0, 1);
    window->resetView();
    const Box box = paintedBox();
    EXPECT_EQ(box.top, 50);
    EXPECT_EQ(box.bottom, 51);
    EXPECT_NEAR(box.left, 10, 1);
    EXPECT_NEAR(box.right, 41, 1);
    EXPECT_EQ(pixel(25, 50), kGreen);
}

TEST_F(PictureShapesTest, QuadsGoRoundTheirPointsWithAColourPerCorner)
{
    // Quads do follow the view, so x 20 to 60 is painted at 30 to 70.
    window->setView(10, 0, 0, 1, false);
    shapes->fillQuad(20, 20, 60, 20, 60, 60, 20, 60, 1, 1, 0, 1);
    EXPECT_EQ(paintedBox(), (Box{30, 20, 70, 60}));
    EXPECT_EQ(pixel(50, 40), kYellow);

    // Colours top-left, top-right, bottom-left, bottom-right.
    clear(kBlack);
    shapes->fillQuadGradient(20, 20, 100, 20, 100, 100, 20, 100, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1);
    window->resetView();
    // Each sample lies about 1.5 pixels inside its corner on both axes; across 80 pixels the blend
    // has shifted by up to 10 there, hence the tolerance.
    EXPECT_TRUE(nearColour(pixel(31, 21), kRed, 12));
    EXPECT_TRUE(nearColour(pixel(108, 21), kGreen, 12));
    EXPECT_TRUE(nearColour(pixel(31, 98), kBlue, 12));
    EXPECT_TRUE(nearColour(pixel(108, 98), kWhite, 12));

    // Only the first colour's alpha decides.
    clear(kBlack);
    shapes->fillQuadGradient(20, 20, 100, 20, 100, 100, 20, 100, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(paintedBox(), Box{});
}

TEST_F(PictureShapesTest, PointsStayInvisible)
{
    shapes->plotPixel(10, 10, 1, 1, 1, 1);
    EXPECT_EQ(paintedBox(), Box{});
}

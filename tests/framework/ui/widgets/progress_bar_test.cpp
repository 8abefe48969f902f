/*
 * Checks a progress bar that keeps two values: a target, and a shown value that moves towards it
 * with each update. The plain bar is tested by number, covering the glide, the clamping and the
 * filled width. The graphic bar is drawn from small coloured cells and judged by the pixels along
 * one row. Drawing tests set the value immediately, so that no glide is under way when the frame
 * is rendered.
 */
#include "framework/ui/widgets/progress_bar.h"

#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/framework/ui/widgets/widget_render_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using ProgressBarTest = WidgetTest;

} // namespace

TEST_F(ProgressBarTest, TheShownValueGlidesUpToTheTargetWithoutPassingIt)
{
    OGUI::ProgressBar bar;
    // Placed while the target is still 0, so the first movement comes from the single step after
    // setValue().
    place(bar, 0, 0, 200, 10);
    bar.setValue(1);
    step();
    EXPECT_NEAR(bar.getShownValue(), 0.0656, 1e-9);
    double previous = bar.getShownValue();
    int frames = 1;
    // The limit of 1000 frames ends the loop if the shown value were to creep towards 1 without
    // arriving.
    while (bar.getShownValue() < 1 && frames < 1000) {
        step();
        ++frames;
        EXPECT_GT(bar.getShownValue(), previous);
        EXPECT_LE(bar.getShownValue(), 1.0);
        previous = bar.getShownValue();
    }
    EXPECT_LT(frames * kStep, 1.0) << "reached in under a second";
    step(10);
    EXPECT_DOUBLE_EQ(bar.getShownValue(), 1.0) << "and it stays there";
}

TEST_F(ProgressBarTest, TheShownValueGlidesDownToTheTargetWithoutPassingIt)
{
    OGUI::ProgressBar bar;
    place(bar, 0, 0, 200, 10);
    // Starts at 0.9 without a glide, so the following steps only move downwards.
    bar.setValueImmediately(0.9);
    bar.setValue(0.2);
    for (int i = 0; i < 200; ++i) {
        step();
        // An assertion that stops the test, so the first undershoot ends it instead of filling the
        // log with up to 200 failures.
        ASSERT_GE(bar.getShownValue(), 0.2);
    }
    EXPECT_DOUBLE_EQ(bar.getShownValue(), 0.2);
}

TEST_F(ProgressBarTest, ValuesAreClampedAndTheImmediateOneShowsAtOnce)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double set;
        double target;
    };
    // Not a number needs its own case because it compares false with both limits, so a plain range
    // check would let it through; it must become 0.
    const Case cases[] = {{0.3, 0.3}, {1.5, 1}, {-1, 0}, {nan, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        OGUI::ProgressBar bar;
        // Moves the target away from its initial 0 first. Otherwise the cases that expect 0 would
        // pass even if the second call were ignored.
        bar.setValue(0.5);
        bar.setValue(c.set);
        EXPECT_DOUBLE_EQ(bar.getValue(), c.target);
        EXPECT_DOUBLE_EQ(bar.getShownValue(), 0) << "setValue leaves the shown value to the update";
        bar.setValueImmediately(c.set);
        EXPECT_DOUBLE_EQ(bar.getValue(), c.target);
        EXPECT_DOUBLE_EQ(bar.getShownValue(), c.target);
    }
}

TEST_F(ProgressBarTest, TheFilledWidthIsTheShownFractionOfTheWidthRounded)
{
    struct Case {
        int width;
        double shown;
        int filled;
    };
    // 200 x 0.0025 is 0.5 and rounds up to 1, while 200 x 0.0024 is 0.48 and rounds down to 0. A
    // bar with no width has no fill whatever it shows.
    const Case cases[] = {{200, 0.3, 60}, {200, 0.0025, 1}, {200, 0.0024, 0}, {200, 1, 200}, {0, 0.7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.shown);
        OGUI::ProgressBar bar;
        bar.setWidth(c.width);
        bar.setValueImmediately(c.shown);
        EXPECT_EQ(bar.filledWidth(), c.filled);
    }
}

namespace {

// Fill ends 6 wide in red and blue around a green middle 4 wide, and one grey back
// cell, all 10 high, two pixels apart. The bar stands at (20, 20) on black, 100 wide.
class GraphicProgressBarTest : public WidgetRenderTest {
protected:
    // kRow is a screen row halfway down the bar, which covers rows 20 to 29.
    static constexpr int kLeft = 20, kTop = 20, kWidth = 100, kRow = 25;

    void SetUp() override
    {
        WidgetRenderTest::SetUp();
        // The gaps between the cells stay black, so a cell cut too wide would bring in a colour
        // that no test expects on the bar.
        Picture art(40, 10, kBlack);
        art.fill(0, 0, 6, 10, kRed);
        art.fill(8, 0, 12, 10, kGreen);
        art.fill(14, 0, 20, 10, kBlue);
        art.fill(22, 0, 30, 10, grey);
        writePicture(folder + "bar.png", art);
        // The cell edges repeat the rectangles filled above, right and bottom exclusive; the two
        // must be changed together.
        useArt(R"(<imagemap name="bar" filename="bar" width="40" height="10" alwaysneeded="true">
            <cell x1="0" y1="0" x2="6" y2="10" name="fill_left"/>
            <cell x1="8" y1="0" x2="12" y2="10" name="fill_middle"/>
            <cell x1="14" y1="0" x2="20" y2="10" name="fill_right"/>
            <cell x1="22" y1="0" x2="30" y2="10" name="back"/>
          </imagemap>)");
    }

    // Puts the bar in place at its final value and renders one frame. Images and alpha have to be
    // set before this call.
    void drawBar(OGUI::GraphicProgressBar& bar, double shown)
    {
        bar.setValueImmediately(shown);
        place(bar, kLeft, kTop, kWidth, 10);
        frame();
    }

    Rgba at(int x) { return pixel(x, kRow); }

    const Rgba grey{128, 128, 128, 255};
};

} // namespace

TEST_F(GraphicProgressBarTest, TheFillCoversTheShownFractionOverTheBackBar)
{
    OGUI::GraphicProgressBar bar;
    bar.setImages("fill_left", "fill_middle", "fill_right", "back", "back", "back");
    drawBar(bar, 0.5);
    struct Case {
        int x;
        Rgba colour;
    };
    // Half of 100 is 50 pixels, screen 20 to 69. The ends take 6 each, 20 to 25 and 64 to 69, and
    // the middle covers the 38 between. The back shows from 70 to the bar's last pixel at 119, and
    // the pixels at 19 and 120 lie just outside.
    const Case cases[] = {
        {20, kRed},  {25, kRed}, {26, kGreen}, {63, kGreen},  {64, kBlue},
        {69, kBlue}, {70, grey}, {119, grey},  {120, kBlack}, {19, kBlack},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(nearColour(at(c.x), c.colour, kLossyTolerance)) << "x " << c.x;
    EXPECT_TRUE(nearColour(pixel(60, kTop + 10), kBlack, kLossyTolerance)) << "nothing below the cells";
}

TEST_F(GraphicProgressBarTest, EmptyBackNamesDrawOnlyTheFilledPart)
{
    OGUI::GraphicProgressBar bar;
    bar.setImages("fill_left", "fill_middle", "fill_right", "", "", "");
    drawBar(bar, 0.5);
    EXPECT_TRUE(nearColour(at(40), kGreen, kLossyTolerance));
    // x 80 lies past the end of the fill at 70, where a back bar would otherwise show.
    EXPECT_TRUE(nearColour(at(80), kBlack, kLossyTolerance));
}

TEST_F(GraphicProgressBarTest, AnEmptyBackNameKeepsTheBackCellItHad)
{
    OGUI::GraphicProgressBar bar;
    bar.setImages("fill_left", "fill_middle", "fill_right", "back", "back", "back");
    // The second call passes empty back names, which leave the earlier cells in place instead of
    // removing them.
    bar.setImages("fill_left", "fill_middle", "fill_right", "", "", "");
    drawBar(bar, 0.5);
    EXPECT_TRUE(nearColour(at(80), grey, kLossyTolerance));
}

TEST_F(GraphicProgressBarTest, AFillNarrowerThanItsEndsShowsBothEndsMeetingAndNoMiddle)
{
    struct Case {
        double shown; // of 100 pixels
        int redEnd;   // the left end shows up to here
        int blueEnd;  // the right end from there up to here
    };
    // The two ends need 12 pixels together. At 0.02 the fill is 2 wide, 10 too narrow, so each end
    // gives up 5 and keeps one: red at 20, blue at 21.
    const Case cases[] = {
        {0.08, 24, 28}, // 4 pixels too narrow: each end gives up 2
        {0.07, 24, 27}, // 5 too narrow: the right end gives up the odd one
        {0.02, 21, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        OGUI::GraphicProgressBar bar;
        bar.setImages("fill_left", "fill_middle", "fill_right", "", "", "");
        drawBar(bar, c.shown);
        EXPECT_TRUE(nearColour(at(20), kRed, kLossyTolerance));
        EXPECT_TRUE(nearColour(at(c.redEnd - 1), kRed, kLossyTolerance));
        EXPECT_TRUE(nearColour(at(c.redEnd), kBlue, kLossyTolerance));
        EXPECT_TRUE(nearColour(at(c.blueEnd - 1), kBlue, kLossyTolerance));
        EXPECT_TRUE(nearColour(at(c.blueEnd), kBlack, kLossyTolerance));
        // Scans well beyond the widest fill of 8 pixels, so a stray middle would be found on
        // either side of the ends.
        for (int x = 20; x < 40; ++x)
            EXPECT_FALSE(nearColour(at(x), kGreen, kLossyTolerance)) << "no middle at " << x;
        root.removeChild(&bar);
    }
}

TEST_F(GraphicProgressBarTest, AnEmptyFillDrawsNothing)
{
    OGUI::GraphicProgressBar bar;
    bar.setImages("fill_left", "fill_middle", "fill_right", "", "", "");
    drawBar(bar, 0);
    EXPECT_TRUE(paintedBox().empty());
}

TEST_F(GraphicProgressBarTest, ABarMissingACellIsNotDrawnAndTheOtherBarIs)
{
    OGUI::GraphicProgressBar bar;
    bar.setImages("fill_left", "no_such_cell", "fill_right", "back", "back", "back");
    drawBar(bar, 0.5);
    // This pixel would be red if the left end were drawn by itself. One missing cell drops all
    // three parts of the fill, and the back shows through.
    EXPECT_TRUE(nearColour(at(22), grey, kLossyTolerance));
    EXPECT_TRUE(nearColour(at(110), grey, kLossyTolerance));
}

TEST_F(GraphicProgressBarTest, TheBarIsDrawnAtTheWindowsAlpha)
{
    OGUI::GraphicProgressBar bar;
    bar.setImages("fill_left", "fill_middle", "fill_right", "", "", "");
    bar.setAlpha(0.5);
    drawBar(bar, 0.5);
    // Full red at half over black is about 128; the tolerance allows for loss in the picture's
    // colours.
    EXPECT_NEAR(at(22).r, 128, 4);
    EXPECT_NEAR(at(40).g, 128, 4);
}

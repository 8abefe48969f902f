/*
 * Tests the slider in two ways: headless tests follow its value, its reports and its knob through
 * simulated pointer input, and drawing tests read pixels back from the screen. A headless test
 * places a slider, presses, holds and releases on it, steps the updates, and compares the result
 * with numbers worked out from the travel. Reports reach the listener during an update, so they
 * are counted only after stepping. Both fixtures take their art from sliderMap(), whose cell sizes
 * stand behind most of the expected numbers.
 */
#include "framework/ui/widgets/slider.h"

#include "framework/gfx/image_maps.h"
#include "framework/ui/widgets/graphic_button.h"
#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/framework/ui/widgets/widget_render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Track caps 10 wide, a middle 8 wide, all 16 high, in red, green and blue; a white
// knob 30 x 20. Two pixels between the cells keep filtering from mixing them. Without
// a renderer nothing can load, so only drawing tests need the map at once.
std::string sliderMap(bool alwaysNeeded)
{
    // Both branches close the opening tag, so the cells can follow either; the flag only adds the
    // attribute that has the map loaded at once.
    return std::string(R"(<imagemap name="slider" filename="slider" width="64" height="20")") +
           (alwaysNeeded ? R"( alwaysneeded="true">)" : ">") + R"(
    <cell x1="0" y1="0" x2="10" y2="16" name="gui_slider_left"/>
    <cell x1="12" y1="0" x2="20" y2="16" name="gui_slider_middle"/>
    <cell x1="22" y1="0" x2="32" y2="16" name="gui_slider_right"/>
    <cell x1="34" y1="0" x2="64" y2="20" name="gui_slider_button_up"/>
  </imagemap>)";
}

// Swaps in the given maps, or none for an empty argument. It has to run before a slider is made,
// because the slider looks up its pictures in its constructor. The loaded maps are destroyed first
// so that none from the earlier source stay in use.
void useHeadlessArt(const std::string& maps)
{
    const std::string folder = testFolder();
    writeText(folder + "imagemaps.xml", "<imagemaps>" + maps + "</imagemaps>");
    ImageMaps::destroy();
    ImageMaps::setSource(folder + "imagemaps.xml", folder);
}

// A slider at (100, 100), 100 x 88, with a knob 30 wide: the travel is 71 pixels.
class SliderTest : public WidgetTest {
protected:
    // The slider's width less the knob's, plus one: 100 - 30 + 1.
    static constexpr int kTravel = 71;

    void SetUp() override
    {
        WidgetTest::SetUp();
        useHeadlessArt(sliderMap(false));
    }
    void TearDown() override
    {
        // The maps and their source are static state that outlives the fixture, so both are reset
        // before the next test.
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        WidgetTest::TearDown();
    }

    void placeSlider(OGUI::Slider& slider)
    {
        // Attached before placing, so that a report made while the slider is being placed is
        // caught too.
        slider.setListener(&listener);
        place(slider, 100, 100, 100, 88);
    }

    // The knob's centre on the screen.
    int knobCentreX(const OGUI::Slider& s) const { return s.getKnob()->getScreenLeft() + 15; }
    // Half of the knob's 30 x 20 picture is added to its corner, so both helpers hold only while
    // the art of sliderMap() is in use.
    int knobCentreY(const OGUI::Slider& s) const { return s.getKnob()->getScreenTop() + 10; }
};

} // namespace

TEST_F(SliderTest, ANewSliderStandsAtTheMiddleAndReportsNothing)
{
    OGUI::Slider slider(1);
    placeSlider(slider);
    step(3);
    EXPECT_DOUBLE_EQ(slider.getValue(), 0.5);
    EXPECT_TRUE(listener.reports.empty());
    EXPECT_EQ(slider.getTravel(), kTravel);
}

TEST_F(SliderTest, SetValuesAreClampedAndReportedOncePerUpdate)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> values; // set one after another before one update
        double result;
        int reports;
    };
    // The update compares the value with the last one reported, 0.5 at first, and not with the
    // last one set. So 0.9, 0.1, 0.3 gives one report, while 0.7, 0.5 gives none. A value outside
    // 0 to 1 goes to the nearer end, and one that is not a number becomes 0.
    const Case cases[] = {
        {{1.5}, 1, 1},        {{-2}, 0, 1}, {{0.25, 0.25}, 0.25, 1}, {{0.9, 0.1, 0.3}, 0.3, 1},
        {{0.7, 0.5}, 0.5, 0}, // back where it was reported: nothing to tell
        {{nan}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        OGUI::Slider slider(1);
        placeSlider(slider);
        listener.clear();
        for (double v : c.values)
            slider.setValue(v);
        EXPECT_DOUBLE_EQ(slider.getValue(), c.result);
        EXPECT_TRUE(listener.reports.empty()) << "not before the update";
        // Two updates, so that a report repeated by the second would be counted.
        step(2);
        EXPECT_EQ(listener.count("value"), c.reports);
        for (const Report& r : listener.reports)
            EXPECT_EQ(r.sender, &slider);
        root.removeChild(&slider);
    }
}

TEST_F(SliderTest, TheKnobStandsForTheValueAlongTheTravel)
{
    struct Case {
        double value;
        int knobX;
    };
    // The knob's left edge is 5 + value * 71, rounded to the nearest pixel: 0.5 gives 40.5 and so
    // 41, 0.25 gives 22.75 and so 23.
    const Case cases[] = {{0, 5}, {1, 76}, {0.5, 41}, {0.25, 23}};
    OGUI::Slider slider(1);
    placeSlider(slider);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        slider.setValue(c.value);
        step();
        EXPECT_EQ(slider.getKnob()->getX(), c.knobX);
        EXPECT_EQ(slider.getKnob()->getY(), 88 / 2 - 20 / 2 + 6);
    }
}

TEST_F(SliderTest, DraggingTheKnobMovesTheValueByTheDistanceDragged)
{
    OGUI::Slider slider(1);
    placeSlider(slider);
    const int x = knobCentreX(slider), y = knobCentreY(slider);
    const int knobAtPress = slider.getKnob()->getX();
    press(x, y);
    EXPECT_EQ(listener.count("pressed"), 0) << "the knob reports to the slider, not to the owner";

    // The 30 pixels downwards do not count. Ten to the right take the knob from 41 to 51, so the
    // value becomes (51 - 5) / 71 = 46 / 71, about 0.648.
    hold(x + 10, y + 30, 1);
    EXPECT_NEAR(slider.getValue(), (knobAtPress + 10 - 5) / double(kTravel), 1e-9);
    step();
    EXPECT_EQ(slider.getKnob()->getX(), knobAtPress + 10);
    EXPECT_EQ(listener.count("value"), 1);

    // Past either end the value stops at 1 or 0. The distance still counts from the press, so the
    // same drag can go from one end to the other.
    hold(x + 500, y, 1);
    EXPECT_DOUBLE_EQ(slider.getValue(), 1);
    hold(x - 500, y, 1);
    EXPECT_DOUBLE_EQ(slider.getValue(), 0);
    release(x - 500, y);
    step();
    EXPECT_EQ(slider.getKnob()->getX(), 5);
}

TEST_F(SliderTest, DraggingFarAboveOrBelowPutsTheValueBackUntilThePointerReturns)
{
    OGUI::Slider slider(1);
    placeSlider(slider);
    const int x = knobCentreX(slider), y = knobCentreY(slider);
    // Read back from the knob's pixel instead of taken as 0.5: the knob stands at the rounded 41,
    // so a drag starts from 36 / 71, about 0.507.
    const double atPress = (slider.getKnob()->getX() - 5) / double(kTravel);
    press(x, y);
    hold(x + 20, y, 1);
    EXPECT_GT(slider.getValue(), atPress);

    // The two heights are -902 and 1300, which is 1002 above and 1200 below the slider's top at
    // 100. The pointer stays 20 pixels to the right throughout, so only the vertical distance can
    // put the value back.
    for (int farY : {100 - 1001 - 1, 100 + 1200}) {
        SCOPED_TRACE(farY);
        hold(x + 20, farY, 1);
        EXPECT_DOUBLE_EQ(slider.getValue(), atPress);
    }
    hold(x + 20, y, 1);
    EXPECT_NEAR(slider.getValue(), atPress + 20.0 / kTravel, 1e-9);
}

TEST_F(SliderTest, HoldingAPressOnTheTrackBringsTheKnobsCentreToThePointer)
{
    struct Case {
        int localX;
        double value;
    };
    // The knob's centre is 5 + 15 = 20 from the slider's left at value 0 and 91 at value 1, so the
    // value is (localX - 20) / 71, and 55 gives 35 / 71. The last two positions lie beyond these
    // ends and are clamped.
    const Case cases[] = {{20, 0}, {91, 1}, {55, 35.0 / kTravel}, {2, 0}, {99, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localX);
        OGUI::Slider slider(1);
        slider.setValue(c.value > 0.5 ? 0 : 1); // so the knob is away from the pointer
        placeSlider(slider);
        step();
        // The starting value has been reported by now; clearing leaves only the move to be
        // counted.
        listener.clear();
        // Height 110 is above the knob, whose top is at 140, so the press lands on the track.
        press(100 + c.localX, 110);
        hold(100 + c.localX, 110, 1);
        release(100 + c.localX, 110);
        EXPECT_NEAR(slider.getValue(), c.value, 1e-9);
        step();
        EXPECT_EQ(listener.count("value"), 1);
        root.removeChild(&slider);
    }
}

TEST_F(SliderTest, ADisabledSliderIgnoresDragsAndDisablesItsKnob)
{
    OGUI::Slider slider(1);
    placeSlider(slider);
    slider.disable();
    step();
    EXPECT_FALSE(slider.getKnob()->isEnabled());

    // On an enabled slider this press, at local x 90, would give 70 / 71. The second attempt drags
    // the knob itself, as a disabled slider has to refuse both ways.
    press(190, 110);
    hold(190, 110, 2);
    release(190, 110);
    const int x = knobCentreX(slider), y = knobCentreY(slider);
    press(x, y);
    hold(x + 30, y, 2);
    release(x + 30, y);
    step();
    EXPECT_DOUBLE_EQ(slider.getValue(), 0.5);
    EXPECT_TRUE(listener.reports.empty());

    slider.enable();
    step();
    EXPECT_TRUE(slider.getKnob()->isEnabled());
}

TEST_F(SliderTest, WithoutItsPicturesTheSliderStillWorksOnItsTrack)
{
    useHeadlessArt("");
    // Has to start before the slider is made, because the missing pictures are logged during
    // construction.
    LogCapture log;
    OGUI::Slider slider(1);
    EXPECT_TRUE(log.contains("gui_slider_button_up"));
    EXPECT_TRUE(log.contains("gui_slider_middle"));
    placeSlider(slider);
    EXPECT_EQ(slider.getKnob()->getWidth(), 0);
    // With a knob of width 0 the travel is 100 - 0 + 1. The press at local x 50 then gives (50 -
    // 5) / 101.
    EXPECT_EQ(slider.getTravel(), 101);
    press(150, 110);
    hold(150, 110, 1);
    EXPECT_NEAR(slider.getValue(), 45.0 / 101, 1e-9);
    slider.draw();
}

TEST_F(SliderTest, ASliderNoWiderThanItsKnobKeepsItsValue)
{
    OGUI::Slider slider(1);
    slider.setListener(&listener);
    place(slider, 100, 100, 20, 88);
    step();
    // The travel is 20 - 30 + 1 = -9, which cannot turn a pointer position into a value. Pointer
    // input therefore leaves the value alone, while setValue() still works.
    EXPECT_LE(slider.getTravel(), 0);
    slider.setValue(0.8);
    press(105, 110);
    hold(115, 110, 2);
    release(115, 110);
    EXPECT_DOUBLE_EQ(slider.getValue(), 0.8);
    step();
    EXPECT_EQ(slider.getKnob()->getX(), 5) << "no travel to move along";
}

namespace {

// A slider at (20, 20), 100 x 40, drawn on black.
class SliderDrawTest : public WidgetRenderTest {
protected:
    void SetUp() override
    {
        WidgetRenderTest::SetUp();
        Picture art(64, 20, kBlack);
        art.fill(0, 0, 10, 16, kRed);
        art.fill(12, 0, 20, 16, kGreen);
        art.fill(22, 0, 32, 16, kBlue);
        art.fill(34, 0, 64, 20, kWhite);
        // The picture must be on disk before useArt(), since a map marked as always needed is
        // loaded at once.
        writePicture(folder + "slider.png", art);
        useArt(sliderMap(true));
    }

    void drawSlider(OGUI::Slider& slider)
    {
        place(slider, 20, 20, 100, 40);
        frame();
    }
};

} // namespace

TEST_F(SliderDrawTest, TheTrackIsTwoCapsWithTheMiddleRepeatedBetweenThem)
{
    OGUI::Slider slider(1);
    slider.setValue(0); // the knob at x 25 .. 55 of the screen
    drawSlider(slider);
    // The track's top: 20 + 40 / 2 - 16 / 2 = 32.
    const int y = 33; // above the knob, which starts at 36
    // The left cap covers x 20 to 29 and the right cap 110 to 119. Both are probed at their first
    // and last column, so a shift of a single pixel is noticed.
    EXPECT_TRUE(nearColour(pixel(20, y), kRed, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(29, y), kRed, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(60, y), kGreen, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(109, y), kGreen, kLossyTolerance)) << "the last copy is cut at the right cap";
    EXPECT_TRUE(nearColour(pixel(110, y), kBlue, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(119, y), kBlue, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(120, y), kBlack, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(60, 31), kBlack, kLossyTolerance)) << "nothing above the track";
    EXPECT_TRUE(nearColour(pixel(40, 45), kWhite, kLossyTolerance)) << "the knob";
}

TEST_F(SliderDrawTest, ADisabledSliderDrawsItsTrackAtHalfAlpha)
{
    OGUI::Slider slider(1);
    slider.setValue(0);
    slider.disable();
    drawSlider(slider);
    // On black, half alpha leaves half of 255 in the track's own colour channel.
    EXPECT_NEAR(pixel(22, 33).r, 128, 4);
    EXPECT_NEAR(pixel(60, 33).g, 128, 4);
    // The track behind this point is green, so the red here comes from the white knob alone; 191
    // is three quarters of 255.
    EXPECT_NEAR(pixel(40, 45).r, 191, 4) << "the knob in its disabled colour";
}

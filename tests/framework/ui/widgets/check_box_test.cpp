/*
 * Drives the check box through simulated mouse input and checks its value, the reports its
 * listener receives, its layout and its pixels. Two fixtures share one small art map. CheckBoxTest
 * only registers the cells, which is enough for clicks and sizes, while CheckBoxDrawTest also
 * writes the picture and reads the screen back. The usual path is to install the art, construct
 * the box, place it under the root, step so that layout settles, then act and compare. The art has
 * to be in place before a box is constructed, because the box looks its pictures up at that point.
 */
#include "framework/ui/widgets/check_box.h"

#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"
#include "framework/gfx/image_maps.h"
#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/framework/ui/widgets/widget_render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Boxes 10 x 10 (small) and 16 x 16 (big) in red, marks the same sizes in green.
const char* const kBoxArt = R"(<imagemap name="boxes" filename="boxes" alwaysneeded="true">
  <cell x1="0" y1="0" x2="10" y2="10" name="gui_checkbox_up"/>
  <cell x1="10" y1="0" x2="20" y2="10" name="gui_checkbox_selected"/>
  <cell x1="0" y1="16" x2="16" y2="32" name="gui_checkbox_up_big"/>
  <cell x1="16" y1="16" x2="32" y2="32" name="gui_checkbox_selected_big"/>
</imagemap>)";

// The cells known without a renderer; nothing loads.
class CheckBoxTest : public WidgetTest {
protected:
    void useArt(const std::string& maps)
    {
        // The attribute is cut from the first map only, which is enough because the callers pass
        // one map or none. An empty string gives a valid list without cells, so each picture
        // lookup then fails.
        const std::string folder = testFolder();
        std::string list = "<imagemaps>" + maps + "</imagemaps>";
        const std::string needed = R"( alwaysneeded="true")";
        if (list.find(needed) != std::string::npos)
            list.erase(list.find(needed), needed.size());
        writeText(folder + "imagemaps.xml", list);
        // The maps held so far are dropped before the source changes, so a lookup can't be
        // answered from an earlier list.
        ImageMaps::destroy();
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
    }
    void TearDown() override
    {
        // ImageMaps is static state shared by the whole test program. Resetting it here keeps this
        // test's folder and cells out of the tests that follow.
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        WidgetTest::TearDown();
    }

    // A small box at (100, 100) hearing to the test's listener.
    void placeBox(OGUI::CheckBox& box)
    {
        box.setListener(&listener);
        box.setText("Invincible");
        // Width and height are 0 because the box works out its own size from picture and caption,
        // which the step below settles before any click is aimed at it.
        place(box, 100, 100, 0, 0);
        step();
    }

    // Three pixels inside the corner at (100, 100), so the point lies on the 10 x 10 picture
    // itself whatever the caption's size.
    static constexpr int kInX = 103, kInY = 103;
};

class CheckBoxDrawTest : public WidgetRenderTest {
protected:
    void SetUp() override
    {
        WidgetRenderTest::SetUp();
        // The fills repeat the cell rectangles of kBoxArt, right and bottom edges excluded. If
        // either changes alone, a box would show the wrong colour.
        Picture art(32, 32, kClear);
        art.fill(0, 0, 10, 10, kRed);
        art.fill(10, 0, 20, 10, kGreen);
        art.fill(0, 16, 16, 32, kRed);
        art.fill(16, 16, 32, 32, kGreen);
        // The picture is written before the list is installed, since the map is marked as needed
        // at start.
        writePicture(folder + "boxes.png", art);
        useArt(kBoxArt);
    }
};

} // namespace

TEST_F(CheckBoxTest, AClickFlipsTheMarkBeforeTheOwnerHearsIt)
{
    useArt(kBoxArt);
    OGUI::CheckBox box(1);
    placeBox(box);
    std::vector<bool> seen;
    // The value is read from inside the report. Flipping after the report would give {false, true}
    // here instead of {true, false}.
    listener.onReport = [&](const Report& r) {
        if (r.kind == "clicked")
            seen.push_back(box.isToggledOn());
    };
    click(kInX, kInY);
    EXPECT_TRUE(box.isToggledOn());
    EXPECT_EQ(box.getState(), OGUI::Button::Up) << "the mark alone shows the value";
    click(kInX, kInY);
    EXPECT_FALSE(box.isToggledOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(listener.kinds(), (std::vector<std::string>{"pressed", "clicked", "pressed", "clicked"}));
    for (const Report& r : listener.reports)
        EXPECT_EQ(r.sender, static_cast<OGUI::Window*>(&box));
}

TEST_F(CheckBoxTest, PressesAndRepeatsArePassedOnButDragsAreNot)
{
    useArt(kBoxArt);
    OGUI::CheckBox box(1);
    placeBox(box);
    // The button goes down and is held but not released, so no click is completed.
    moveTo(kInX, kInY);
    press(kInX, kInY);
    hold(kInX, kInY, 40);
    EXPECT_EQ(listener.count("pressed"), 1);
    EXPECT_GE(listener.count("repeat"), 1);
    EXPECT_EQ(listener.count("dragged"), 0);
    EXPECT_FALSE(box.isToggledOn()) << "only a click flips the mark";
}

TEST_F(CheckBoxTest, SetToggledChecksSilentlyAndLeavesTheButtonState)
{
    useArt(kBoxArt);
    OGUI::CheckBox box(1);
    placeBox(box);
    // State 3 is the one in which the buttons use their disabled picture. Setting the value has to
    // work there too, without moving the box to another state.
    for (int state : {0, 3}) {
        SCOPED_TRACE(state);
        box.setState(state);
        box.setToggled(true);
        EXPECT_TRUE(box.isToggledOn());
        EXPECT_EQ(box.getState(), state);
        box.setToggled(false);
        EXPECT_FALSE(box.isToggledOn());
        EXPECT_EQ(box.getState(), state);
    }
    EXPECT_TRUE(listener.reports.empty());
}

TEST_F(CheckBoxTest, ADisabledBoxNeitherFlipsNorReports)
{
    useArt(kBoxArt);
    OGUI::CheckBox box(1);
    placeBox(box);
    box.disable();
    click(kInX, kInY);
    EXPECT_FALSE(box.isToggledOn());
    EXPECT_TRUE(listener.reports.empty());
    box.enable();
    // The same point that had no effect while the box was disabled now ticks it, which shows that
    // the first click did hit the box.
    click(kInX, kInY);
    EXPECT_TRUE(box.isToggledOn());
}

TEST_F(CheckBoxTest, WithoutAnOwnerOrWithItselfAsOwnerEachClickFlipsOnce)
{
    useArt(kBoxArt);
    OGUI::CheckBox box(1);
    placeBox(box);
    // A box that is its own listener gets its own click report back. If that report flipped the
    // mark as well, two flips would cancel out and the box would end unticked.
    for (OGUI::Listener* owner : {static_cast<OGUI::Listener*>(nullptr), static_cast<OGUI::Listener*>(&box)}) {
        box.setListener(owner);
        // Each round starts unticked, so true afterwards means an odd number of flips.
        box.setToggled(false);
        click(kInX, kInY);
        EXPECT_TRUE(box.isToggledOn());
    }
    EXPECT_TRUE(listener.reports.empty());
}

TEST_F(CheckBoxTest, ItsSizeIsTheBoxTheGapAndTheCaption)
{
    useArt(kBoxArt);
    struct Case {
        int style;
        int box;
        int font;
    } cases[] = {{1, 10, 3}, {0, 16, 2}, {2, 16, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        OGUI::CheckBox box(c.style);
        EXPECT_EQ(box.getFont(), Fonts::get(c.font));
        box.setText("Music");
        root.addChild(&box);
        step();
        const Font* font = box.getFont();
        // With style 1 and a caption 30 pixels wide this is 10 + 4 + 30 = 44. The height is the
        // larger of picture and text line, not their sum.
        EXPECT_EQ(box.getWidth(), c.box + 4 + font->getTextWidth("Music"));
        EXPECT_EQ(box.getHeight(), std::max(c.box, font->getLineHeight()));
        root.removeChild(&box);
    }
}

TEST_F(CheckBoxTest, MissingPicturesAreNamedAndTheCaptionAloneSizesTheBox)
{
    // The capture starts before the box is constructed, because the missing names are logged
    // during construction.
    LogCapture log;
    useArt("");
    OGUI::CheckBox box(1);
    EXPECT_EQ(log.count("CheckBox: no picture \"gui_checkbox_up\" in the image maps; it is left out"), 1);
    EXPECT_EQ(log.count("CheckBox: no picture \"gui_checkbox_selected\" in the image maps; it is left out"), 1);
    box.setListener(&listener);
    box.setText("Sound");
    place(box, 10, 10, 0, 0);
    step();
    // The missing picture counts as 0 wide, but the gap of 4 stays.
    EXPECT_EQ(box.getWidth(), 4 + box.getFont()->getTextWidth("Sound"));
    EXPECT_EQ(box.getHeight(), box.getFont()->getLineHeight());
    // This lands on the caption, which takes clicks even when there is no picture.
    click(20, 15);
    EXPECT_TRUE(box.isToggledOn());
    box.draw();

    // With this font index the caption adds no width, leaving 0 + 4 + 0. Drawing must still get
    // through without a picture or a measurable caption.
    box.setFontByIndex(0);
    step();
    EXPECT_EQ(box.getWidth(), 4);
    box.draw();
}

TEST_F(CheckBoxDrawTest, TheMarkCoversTheBoxWhileTicked)
{
    OGUI::CheckBox box(1);
    place(box, 20, 20, 0, 0);
    frame();
    // The 10-pixel picture is centred on the widget's height, so it begins 5 above the middle.
    const int top = box.getScreenTop() + box.getHeight() / 2 - 5;
    EXPECT_TRUE(nearColour(pixel(25, top + 5), kRed, 3));
    box.setToggled(true);
    frame();
    EXPECT_TRUE(nearColour(pixel(25, top + 5), kGreen, 3));
}

TEST_F(CheckBoxDrawTest, ABoxIsCentredOnATallerCaptionsLine)
{
    OGUI::CheckBox box(0);
    box.setText("Full screen");
    place(box, 20, 20, 0, 0);
    const int lineHeight = box.getFont()->getLineHeight();
    // With a line of 16 or less the picture would fill the height and its centring could not be
    // seen.
    ASSERT_GT(lineHeight, 16);
    EXPECT_EQ(box.getHeight(), lineHeight);
    clear(kWhite);
    root.draw();
    // The red box alone, looked for left of the caption.
    int firstRed = -1, lastRed = -1;
    // Column 22 crosses the picture, which spans 20 to 35, and stays left of the caption, which
    // starts at 20 + 16 + 4 = 40.
    for (int y = 20; y < 20 + lineHeight; ++y)
        if (channelDifference(pixel(22, y), kRed) <= 3) {
            if (firstRed < 0)
                firstRed = y;
            lastRed = y;
        }
    const int middle = (20 + 20 + lineHeight) / 2;
    // For a line height of 20 the middle is 30, so the 16 red rows run from 22 to 37.
    EXPECT_EQ(firstRed, middle - 8);
    EXPECT_EQ(lastRed, middle + 7);
}

TEST_F(CheckBoxDrawTest, ADisabledBoxHalvesItsMarkAndCaptionButNotItsBox)
{
    OGUI::CheckBox box(1);
    box.setText("MMMM");
    box.setToggled(true);
    place(box, 20, 20, 0, 0);
    const int boxMiddle = box.getScreenTop() + box.getHeight() / 2;
    struct Case {
        bool disabled;
        Rgba mark;
        Rgba darkestCaption;
    } cases[] = {
        {false, kGreen, kBlack},
        {true, {128, 128, 0, 255}, {128, 128, 128, 255}},
    };
    // At half opacity the green mark over the red box gives (128, 128, 0), and black text over
    // white gives 128 in each channel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disabled);
        if (c.disabled)
            box.disable();
        root.updateAll();
        clear(kWhite);
        root.draw();
        EXPECT_TRUE(nearColour(pixel(25, boxMiddle), c.mark, 3));
        Rgba darkest = kWhite;
        const Picture screen = readScreen();
        for (int y = 20; y < 20 + box.getHeight(); ++y)
            for (int x = 34; x < 20 + box.getWidth(); ++x) {
                const Rgba p = screen.at(x, y);
                // The text is a shade of grey, so the red channel alone ranks its darkness.
                if (p.r < darkest.r)
                    darkest = p;
            }
        EXPECT_TRUE(nearColour(darkest, c.darkestCaption, 3));
    }

    // The box itself keeps full opacity: its corner shows through no mark.
    box.setToggled(false);
    root.updateAll();
    // The box is still disabled. Over black, a half-faded box would read about (128, 0, 0) instead
    // of full red.
    clear(kBlack);
    root.draw();
    EXPECT_TRUE(nearColour(pixel(25, boxMiddle), kRed, 3));
}

/*
 * Checks a scrollable window: when its bar appears, how the thumb follows the offset, and how the
 * wheel, arrow keys, scroll buttons, track and thumb each change that offset. Whatever the input,
 * the result is read back through getScrollY(), which setScrollY() limits to the content height
 * less the view height. The bar's size comes from the scroll button art, looked up when a
 * scrollable is constructed, so the art list must be set before that. Timed tests fix the frame
 * delta and count steps, and the last test reads pixels.
 */
#include "framework/ui/widgets/scrollable.h"

#include "framework/gfx/image_maps.h"
#include "framework/ui/event.h"
#include "framework/ui/widgets/graphic_button.h"
#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/framework/ui/widgets/widget_render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Scroll buttons 16 wide and 20 high, as the art registry lists them.
const char* const kScrollArt = R"(<imagemaps>
  <imagemap name="scroll" filename="scroll" width="64" height="20">
    <cell x1="0" y1="0" x2="16" y2="20" name="gui_up_scroll_up"/>
    <cell x1="16" y1="0" x2="32" y2="20" name="gui_up_scroll_down"/>
    <cell x1="32" y1="0" x2="48" y2="20" name="gui_down_scroll_up"/>
    <cell x1="48" y1="0" x2="64" y2="20" name="gui_down_scroll_down"/>
  </imagemap>
</imagemaps>)";

// Takes the list as text so that a test can replace the usual art with an empty list. It affects
// only scrollables constructed afterwards.
void useArtList(const std::string& xml)
{
    const std::string folder = testFolder();
    writeText(folder + "imagemaps.xml", xml);
    ImageMaps::setSource(folder + "imagemaps.xml", folder);
}

// Wheel events carry no key, hence the default of -1.
OGUI::Event eventOf(OGUI::EventType type, int key = -1)
{
    OGUI::Event e(nullptr);
    e.type = type;
    e.key = key;
    return e;
}

// A 200 x 200 scrollable at (100, 100) over content 1000 high: the bar is 16 wide at
// x 284..299 on the screen, the track runs from 20 to 180 (160 long) and the thumb
// is 32 long.
class ScrollableTest : public WidgetTest {
protected:
    static constexpr int kLeft = 100, kTop = 100;
    static constexpr int kBarX = kLeft + 190; // on the bar, in screen pixels

    void SetUp() override
    {
        WidgetTest::SetUp();
        useArtList(kScrollArt);
    }
    void TearDown() override
    {
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        WidgetTest::TearDown();
    }

    // The content height is set first, so the layout done on placing already knows whether a bar
    // is needed.
    void placeOver(OGUI::Scrollable& s, int contentHeight, int height = 200)
    {
        s.setContentHeight(contentHeight);
        place(s, kLeft, kTop, 200, height);
    }
};

} // namespace

TEST_F(ScrollableTest, TheBarAppearsOnlyOverContentTallerThanTheWindow)
{
    struct Case {
        int contentHeight;
        bool barShown;
        int viewWidth;
    };
    // Content exactly as high as the window needs no bar; one pixel more does, and the view then
    // loses the bar's 16 pixels, 200 - 16 = 184.
    const Case cases[] = {{0, false, 200}, {200, false, 200}, {201, true, 184}, {1000, true, 184}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "content " << c.contentHeight);
        OGUI::Scrollable s;
        placeOver(s, c.contentHeight);
        EXPECT_EQ(s.isBarShown(), c.barShown);
        EXPECT_EQ(s.getViewWidth(), c.viewWidth);
        EXPECT_EQ(s.getViewHeight(), 200);
        EXPECT_EQ(s.getUpButton()->isVisible(), c.barShown);
        EXPECT_EQ(s.getDownButton()->isVisible(), c.barShown);
        // Without a bar there is nothing to scroll, so any offset asked for ends as 0.
        if (!c.barShown) {
            s.setScrollY(500);
            EXPECT_EQ(s.getScrollY(), 0);
        }
        root.removeChild(&s);
    }
}

TEST_F(ScrollableTest, TheBarIsLaidOutAlongTheRightEdgeWithTheThumbFollowingTheOffset)
{
    OGUI::Scrollable s;
    placeOver(s, 1000);
    EXPECT_EQ(s.getBarLeft(), 184);
    EXPECT_EQ(s.getBarRight(), 200);
    EXPECT_EQ(s.getTrackTop(), 20);
    EXPECT_EQ(s.getTrackBottom(), 180);
    EXPECT_EQ(s.getThumbTop(), 20);
    EXPECT_EQ(s.getThumbBottom(), 52);
    // The buttons' screen positions are read after an update, while the bar and thumb positions
    // above can be read at once.
    step();
    EXPECT_EQ(s.getUpButton()->getScreenLeft(), kLeft + 184);
    EXPECT_EQ(s.getUpButton()->getScreenTop(), kTop);
    EXPECT_EQ(s.getDownButton()->getScreenTop(), kTop + 180);

    s.setScrollY(400);
    step();
    // The thumb moves 160 / 1000 = 0.16 of a pixel for each pixel of content, so an offset of 400
    // puts it 64 below the track's top.
    EXPECT_EQ(s.getThumbTop(), 20 + 64);
    EXPECT_EQ(s.getThumbBottom(), 20 + 64 + 32);
}

TEST_F(ScrollableTest, TheOffsetStaysWithinTheContent)
{
    OGUI::Scrollable s;
    placeOver(s, 1000);
    const struct {
        // The furthest offset is 1000 - 200 = 800. The two integer limits make sure that clamping
        // does not overflow.
        int asked, kept;
    } cases[] = {{5000, 800}, {-3, 0}, {300, 300}, {800, 800}, {INT32_MAX, 800}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        s.setScrollY(c.asked);
        EXPECT_EQ(s.getScrollY(), c.kept) << c.asked;
    }

    // Shorter content leaves the offset until the next change clamps it.
    s.setScrollY(700);
    s.setContentHeight(500);
    step();
    EXPECT_EQ(s.getScrollY(), 700);
    // Setting the offset to its own value is enough to clamp it, now to 500 - 200 = 300.
    s.setScrollY(s.getScrollY());
    EXPECT_EQ(s.getScrollY(), 300);
}

TEST_F(ScrollableTest, WheelAndArrowKeysMoveByTheirStepsWhileSwitchedOn)
{
    struct Case {
        const char* what;
        OGUI::EventType type;
        int key;
        bool switchedOn;
        int scrollY; // from 400
    };
    // Each case starts again at 400, so the results show a wheel notch of 80 and an arrow step of
    // 5. Only the press of an arrow key counts, not its release.
    const Case cases[] = {
        {"wheel away", OGUI::EventWheelAway, -1, true, 320},
        {"wheel toward", OGUI::EventWheelToward, -1, true, 480},
        {"up arrow", OGUI::EventKeyDown, 1, true, 395},
        {"down arrow", OGUI::EventKeyDown, 2, true, 405},
        {"another key", OGUI::EventKeyDown, 3, true, 400},
        {"up arrow released", OGUI::EventKeyUp, 1, true, 400},
        {"wheel switched off", OGUI::EventWheelToward, -1, false, 400},
        {"keys switched off", OGUI::EventKeyDown, 2, false, 400},
    };
    OGUI::Scrollable s;
    placeOver(s, 1000);
    for (const Case& c : cases) {
        s.setWheelScrolling(c.switchedOn);
        s.setArrowKeyScrolling(c.switchedOn);
        s.setScrollY(400);
        const OGUI::Event e = eventOf(c.type, c.key);
        s.handleEvent(&e);
        EXPECT_EQ(s.getScrollY(), c.scrollY) << c.what;
    }
    // The last case left the wheel switched off.
    s.setWheelScrolling(true);
    s.setScrollY(790);
    const OGUI::Event toward = eventOf(OGUI::EventWheelToward);
    s.handleEvent(&toward);
    EXPECT_EQ(s.getScrollY(), 800) << "a notch past the end stops at the end";
}

TEST_F(ScrollableTest, AHeldScrollButtonStepsOnThePressThenRepeats)
{
    // At 0.04 s a step the first repeat comes at step 13 (0.52 s held), then every
    // second step (0.08 s).
    FrameTimer::instance()->setDelta(0.04);
    struct Case {
        const char* button;
        int y; // on the screen
        int start;
        int sign;
    };
    // The down button starts at the top and the up button at the bottom of the range, so both have
    // room for the 50 pixels the test scrolls.
    const Case cases[] = {{"down", kTop + 190, 0, 1}, {"up", kTop + 10, 800, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OGUI::Scrollable s;
        placeOver(s, 1000);
        s.setScrollY(c.start);
        step();
        press(kBarX, c.y);
        EXPECT_EQ(s.getScrollY(), c.start + c.sign * 10) << "the press itself";
        // Twelve steps are 0.48 s, just short of the half second before repeating starts.
        hold(kBarX, c.y, 12);
        EXPECT_EQ(s.getScrollY(), c.start + c.sign * 10);
        hold(kBarX, c.y, 1);
        EXPECT_EQ(s.getScrollY(), c.start + c.sign * 20);
        hold(kBarX, c.y, 7); // steps 14 to 20: repeats at 15, 17 and 19
        EXPECT_EQ(s.getScrollY(), c.start + c.sign * 50);

        // The mouse button is still held but the pointer has left the scroll button. Six steps
        // would be long enough for three repeats.
        hold(kLeft + 50, c.y, 6);
        EXPECT_EQ(s.getScrollY(), c.start + c.sign * 50) << "off the button nothing repeats";
        // Ends the press before the next case builds its own scrollable.
        release(kLeft + 50, c.y);
        step();
        root.removeChild(&s);
    }
}

TEST_F(ScrollableTest, HoldingOnTheTrackPagesUntilTheThumbReachesThePointer)
{
    // Paging repeats after 0.5 s held, at most every 0.1 s: at 0.04 s a step, at steps
    // 13, 16 and 19.
    FrameTimer::instance()->setDelta(0.04);
    OGUI::Scrollable s;
    placeOver(s, 1000);
    press(kBarX, kTop + 175);
    EXPECT_EQ(s.getScrollY(), 200) << "one page at once";
    // The counts run from the press, not from the row before. The gap between repeats is three
    // steps, as two are only 0.08 s. At 800 the thumb covers 148 to 180, which includes the
    // pointer at 175, so paging has ended.
    const struct {
        int heldSteps;
        int scrollY;
    } checkpoints[] = {{12, 200}, {13, 400}, {15, 400}, {16, 600}, {19, 800}, {30, 800}};
    int held = 0;
    for (const auto& c : checkpoints) {
        hold(kBarX, kTop + 175, c.heldSteps - held);
        held = c.heldSteps;
        EXPECT_EQ(s.getScrollY(), c.scrollY) << "after " << held << " steps";
    }
    release(kBarX, kTop + 175);

    // Nearer the thumb, paging stops as soon as the thumb has passed the pointer.
    s.setScrollY(0);
    step();
    press(kBarX, kTop + 110);
    hold(kBarX, kTop + 110, 30);
    // The press moves the thumb to 52..84 and the next page to 84..116, which covers the pointer
    // at 110.
    EXPECT_EQ(s.getScrollY(), 400);
    release(kBarX, kTop + 110);

    // Above the thumb, it pages up.
    press(kBarX, kTop + 30);
    EXPECT_EQ(s.getScrollY(), 200);
    release(kBarX, kTop + 30);
}

TEST_F(ScrollableTest, DraggingTheThumbFollowsThePointerUntilItStraysTooFarSideways)
{
    OGUI::Scrollable s;
    placeOver(s, 1000);
    s.setScrollY(100);
    step();
    // The thumb lies at 36..68; grab it at 40.
    press(kBarX, kTop + 40);
    // A pixel of thumb travel is 1000 / 160 pixels of content.
    const struct {
        int dx, dy; // from the grab point
        int scrollY;
    } moves[] = {
        {0, 32, 300}, // 32 / 0.16
        {0, -8, 50},
        {-149 - 6, 32, 300}, // 149 pixels left of the bar's left edge: still dragging
        {-150 - 6, 32, 100}, // 150 away: back where the drag began
        {150 - 6 - 1, 32, 300},
        {150 - 6, 32, 100},
        {0, 500, 800},
        {0, -500, 0},
    };
    for (const auto& m : moves) {
        dragTo(kBarX + m.dx, kTop + 40 + m.dy);
        EXPECT_EQ(s.getScrollY(), m.scrollY) << m.dx << "," << m.dy;
    }
    release(kBarX, kTop + 40);
    dragTo(kBarX, kTop + 100);
    EXPECT_EQ(s.getScrollY(), 0) << "released";
}

TEST_F(ScrollableTest, WithoutItsPicturesTheBarHasNoWidthAndNothingDividesByZero)
{
    // Has to precede the scrollable, as does the log capture, because the missing picture is
    // reported during construction.
    useArtList("<imagemaps/>");
    LogCapture log;
    OGUI::Scrollable s;
    EXPECT_TRUE(log.contains("Scrollable: no picture \"gui_up_scroll_up\" for the scroll bar"));
    placeOver(s, 1000);
    EXPECT_TRUE(s.isBarShown());
    EXPECT_EQ(s.getViewWidth(), 200);
    EXPECT_EQ(s.getThumbTop(), 0);
    // With no button height the track is the full 200, so the thumb is 200 x 200 / 1000 = 40 long.
    EXPECT_EQ(s.getThumbBottom(), 40);
    const OGUI::Event toward = eventOf(OGUI::EventWheelToward);
    s.handleEvent(&toward);
    EXPECT_EQ(s.getScrollY(), 80);
    s.draw();
}

TEST_F(ScrollableTest, AWindowShorterThanItsButtonsHasAnEmptyTrack)
{
    OGUI::Scrollable s;
    // Two buttons of 20 need 40 pixels and the window has 30, so nothing is left for the track and
    // the thumb stays at its top whatever the offset.
    placeOver(s, 1000, 30);
    EXPECT_EQ(s.getThumbBottom() - s.getThumbTop(), 0);
    s.setScrollY(500);
    step();
    EXPECT_EQ(s.getThumbTop(), s.getTrackTop());

    // The thumb grabbed in a taller window, which then shrinks under the drag.
    s.setSize(200, 200);
    s.setScrollY(0);
    step();
    press(kBarX, kTop + 30);
    // With the track now empty, pointer travel cannot be turned into an offset, so the drag must
    // leave it at 0.
    s.setSize(200, 30);
    step();
    dragTo(kBarX, kTop + 90);
    EXPECT_EQ(s.getScrollY(), 0);
    release(kBarX, kTop + 90);
}

namespace {

class ScrollableDrawTest : public WidgetRenderTest {
protected:
    void SetUp() override
    {
        WidgetRenderTest::SetUp();
        useArtList(kScrollArt);
    }
};

} // namespace

TEST_F(ScrollableDrawTest, BackgroundTrackAndBevelledThumb)
{
    OGUI::Scrollable s;
    s.setBackgroundColour(0, 0, 1, 1);
    s.setContentHeight(400);
    root.addChild(&s);
    s.setMargin(20, 20);
    // The bar takes the right 16 of 100 pixels. The track is 100 - 2 x 20 = 60 long and the thumb
    // 60 x 100 / 400 = 15.
    s.setSize(100, 100);
    root.updateAll();
    root.draw();
    // The bar spans x 104..119; the track 40..100 on the screen; the thumb 40..55.
    EXPECT_TRUE(nearColour(pixel(50, 50), kBlue, 2));
    EXPECT_TRUE(nearColour(pixel(111, 80), Rgba{204, 204, 204, 255}, 3)) << "track";
    EXPECT_TRUE(nearColour(pixel(111, 47), Rgba{191, 191, 191, 255}, 3)) << "thumb";
    // One pixel in from the left side of the thumb; the dark edge below is sampled one pixel in
    // from the right.
    EXPECT_TRUE(nearColour(pixel(105, 47), Rgba{230, 230, 230, 255}, 3)) << "light edge";
    EXPECT_TRUE(nearColour(pixel(118, 47), Rgba{51, 51, 51, 255}, 3)) << "dark edge";
    // The first column right of the window, where the background must not reach.
    EXPECT_TRUE(nearColour(pixel(20 + 100, 50), kBlack, 2));
}

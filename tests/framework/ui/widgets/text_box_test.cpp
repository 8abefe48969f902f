/*
 * Tests how a text box measures, aligns, scrolls and draws its text. A new text is stored at once
 * but measured at the next update, so the tests step before they look at the content height or the
 * text's top. place() brings the box up to date as well, and a text set before it needs no further
 * step. Expected heights are multiples of the font's line height instead of fixed pixel sizes. The
 * drawing tests tell text from the white background by looking for dark pixels.
 */
#include "framework/ui/widgets/text_box.h"

#include "backend/kgraphic_sdl.h"
#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/event.h"
#include "framework/ui/widgets/graphic_button.h"
#include "platform/ktext_engine.h"
#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/framework/ui/widgets/widget_render_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Scroll buttons 16 wide and 20 high.
std::string scrollMap(bool alwaysNeeded)
{
    return std::string(R"(<imagemap name="scroll" filename="scroll" width="64" height="20")") +
           (alwaysNeeded ? R"( alwaysneeded="true">)" : ">") + R"(
    <cell x1="0" y1="0" x2="16" y2="20" name="gui_up_scroll_up"/>
    <cell x1="16" y1="0" x2="32" y2="20" name="gui_up_scroll_down"/>
    <cell x1="32" y1="0" x2="48" y2="20" name="gui_down_scroll_up"/>
    <cell x1="48" y1="0" x2="64" y2="20" name="gui_down_scroll_down"/>
  </imagemap>)";
}

// n lines, each holding its number.
std::string lines(int n)
{
    // No line break follows the last number, as it could count as one more, empty line: for 3 the
    // text is 0, 1 and 2 with two breaks between them. For 0 it is empty.
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? "\n" : "") + std::to_string(i);
    return text;
}

// Fills in only the type and the key; the other fields keep what the constructor gives them.
OGUI::Event keyDown(int key)
{
    OGUI::Event e(nullptr);
    e.type = OGUI::EventKeyDown;
    e.key = key;
    return e;
}

constexpr int kDown = 2;

class TextBoxTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        const std::string folder = testFolder();
        writeText(folder + "imagemaps.xml", "<imagemaps>" + scrollMap(false) + "</imagemaps>");
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
    }
    void TearDown() override
    {
        // The maps are static state, so they are dropped here and the next test loads them from
        // its own folder.
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        WidgetTest::TearDown();
    }

    // Hands the event straight to the box without going through the root, so the new scroll
    // position can be read with no update in between.
    void pressDown(OGUI::TextBox& box)
    {
        const OGUI::Event e = keyDown(kDown);
        box.handleEvent(&e);
    }
};

} // namespace

TEST_F(TextBoxTest, ANewTextIsMeasuredAtTheNextUpdate)
{
    OGUI::TextBox box(OGUI::Anchor::Left, OGUI::Anchor::Top);
    const int h = box.getLineHeight();
    // Placed while still empty, so that the text set next has to wait for an update of its own.
    place(box, 100, 100, 200, 2 * h);
    box.setText(lines(5));
    EXPECT_EQ(box.getText(), lines(5));
    EXPECT_TRUE(box.isTextChanged());
    EXPECT_EQ(box.getContentHeight(), 0);
    EXPECT_FALSE(box.isBarShown());
    step();
    EXPECT_FALSE(box.isTextChanged());
    // Five lines against room for two, so the bar appears in the same update that measures the
    // text.
    EXPECT_EQ(box.getContentHeight(), 5 * h);
    EXPECT_TRUE(box.isBarShown());
}

TEST_F(TextBoxTest, LineSpacingWidensTheLinesButAScrollStepStaysOneLine)
{
    OGUI::TextBox box(OGUI::Anchor::Left, OGUI::Anchor::Top);
    const int h = box.getLineHeight();
    box.setLineSpacing(5);
    box.setText(lines(10));
    place(box, 100, 100, 200, 3 * h);
    EXPECT_FLOAT_EQ(box.getParagraphLineHeight(), h + 5.0f);
    // Each line takes h + 5, yet the key and the button both scroll by h alone. After two steps
    // the text has moved 2 * h, which is 10 pixels short of two spaced lines.
    EXPECT_EQ(box.getContentHeight(), 10 * (h + 5));
    pressDown(box);
    EXPECT_EQ(box.getScrollY(), h);
    // The point is one pixel inside the button's corner, in the coordinates that getX() and getY()
    // use.
    box.getDownButton()->mouseDown(box.getDownButton()->getX() + 1, box.getDownButton()->getY() + 1, 1);
    EXPECT_EQ(box.getScrollY(), 2 * h) << "the scroll button moves one line too";
}

TEST_F(TextBoxTest, TheAlignmentReachesTheFontAsAParagraphCode)
{
    // Only anchors 1 and 4 have a code of their own; the other values tried, -1 and 99 among them,
    // fall back to 0.
    const struct {
        int anchor;
        int code;
    } cases[] = {{0, 0}, {1, 1}, {4, 2}, {2, 0}, {3, 0}, {-1, 0}, {99, 0}};
    for (const auto& c : cases) {
        OGUI::TextBox box(c.anchor, OGUI::Anchor::Top);
        EXPECT_EQ(box.getParagraphAlignment(), c.code) << "anchor " << c.anchor;
    }
}

TEST_F(TextBoxTest, WhereTheTextStartsDependsOnTheVerticalAlignmentAndTheFit)
{
    struct Case {
        const char* what;
        int vertical;
        int lineCount;
        int boxExtra; // the box's height beyond two lines
        int offset;   // the text's top below the box's top
    };
    // A centred text starts at half of the room left over, rounded down, so 7 spare pixels give 3.
    // Nine lines in a box for two leave -7 * h of room, and the offset is then held at 0.
    const Case cases[] = {
        {"centred, fitting", OGUI::Anchor::Centre, 2, 60, 30},
        {"centred, odd room", OGUI::Anchor::Centre, 2, 7, 3},
        {"at the top", OGUI::Anchor::Top, 2, 60, 0},
        {"any other value is the top", OGUI::Anchor::Bottom, 2, 60, 0},
        // A taller text is not centred above the box, where no scrolling would reach it.
        {"centred, taller than the box", OGUI::Anchor::Centre, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OGUI::TextBox box(OGUI::Anchor::Left, c.vertical);
        const int h = box.getLineHeight();
        box.setText(lines(c.lineCount));
        place(box, 100, 100, 200, 2 * h + c.boxExtra);
        EXPECT_EQ(box.getTextTop(), 100 + c.offset);
        root.removeChild(&box);
    }
}

TEST_F(TextBoxTest, ScrollingMovesTheTextInWholeLines)
{
    OGUI::TextBox box(OGUI::Anchor::Left, OGUI::Anchor::Top);
    const int h = box.getLineHeight();
    box.setText(lines(20));
    place(box, 100, 100, 200, 5 * h);
    ASSERT_TRUE(box.isBarShown());
    // Twenty lines less the five that fit in the box.
    const int most = 15 * h;
    // A position goes to the nearest whole line and is kept between 0 and most. A quarter line
    // past h falls back to h, a quarter line short of 2 * h moves on to it, and 5000 lies beyond
    // the end.
    const struct {
        int asked;
        int scrollY;
    } cases[] = {{h + h / 4, h}, {2 * h - h / 4, 2 * h}, {5000, most}, {-3, 0}, {7 * h, 7 * h}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        box.setScrollY(c.asked);
        // Read before and after the update, because the update brings the text to this position
        // and must not change the position itself.
        EXPECT_EQ(box.getScrollY(), c.scrollY);
        step();
        EXPECT_EQ(box.getTextTop(), 100 - c.scrollY) << "the text follows the bar";
        EXPECT_EQ(box.getScrollY(), c.scrollY) << "and stays where it was put";
    }
}

TEST_F(TextBoxTest, AShorterTextIsNotLeftScrolledPastItsEnd)
{
    OGUI::TextBox box(OGUI::Anchor::Left, OGUI::Anchor::Top);
    const int h = box.getLineHeight();
    box.setText(lines(20));
    place(box, 100, 100, 200, 5 * h);
    // Ends up at 15 * h, the last position for twenty lines. Seven lines leave only 7 - 5 = 2 to
    // scroll, so the next update pulls the position back to 2 * h, and a single line, which fits,
    // takes it to 0.
    box.setScrollY(5000);
    box.setText(lines(7));
    step();
    EXPECT_EQ(box.getScrollY(), 2 * h);
    box.setText("short");
    step();
    EXPECT_EQ(box.getScrollY(), 0);
    EXPECT_EQ(box.getTextTop(), 100);
}

TEST_F(TextBoxTest, AScrollStepFollowsALaterFontChange)
{
    OGUI::TextBox box(OGUI::Anchor::Left, OGUI::Anchor::Top);
    Font* big = Fonts::get(7);
    ASSERT_NE(big, nullptr);
    // The font changes after construction, so a scroll step worked out once in the constructor
    // would not match h below.
    box.setFont(big);
    const int h = big->getLineHeight();
    box.setText(lines(20));
    place(box, 100, 100, 300, 5 * h);
    pressDown(box);
    EXPECT_EQ(box.getScrollY(), h);
    pressDown(box);
    EXPECT_EQ(box.getScrollY(), 2 * h);
}

TEST_F(TextBoxTest, WithoutAFontNothingIsMeasuredOrDrawn)
{
    OGUI::TextBox box(OGUI::Anchor::Centre, OGUI::Anchor::Centre);
    box.setFont(nullptr);
    box.setText(lines(10));
    place(box, 100, 100, 200, 50);
    // One instead of zero, so that a height can still be divided by it.
    EXPECT_EQ(box.getLineHeight(), 1);
    EXPECT_EQ(box.getContentHeight(), 0);
    EXPECT_FALSE(box.isBarShown());
    pressDown(box);
    // Without content there is nothing to scroll, so the key and this call both leave the position
    // at 0.
    box.setScrollY(40);
    EXPECT_EQ(box.getScrollY(), 0);
    box.draw();
}

TEST_F(TextBoxTest, TheMessageBoxOfTheApplicationKeepsItsText)
{
    // As the application makes it: hidden until it has something to say.
    OGUI::TextBox box(0, 2);
    box.setStaysOnTop(true);
    box.setVisible(false);
    EXPECT_EQ(box.getText(), "");
    box.setText("Saved");
    EXPECT_EQ(box.getText(), "Saved");
    EXPECT_TRUE(box.staysOnTop());
}

namespace {

// Given to the text engine as its picture factory for the length of each drawing test.
KGraphic* newEnginePicture()
{
    return KPTK::newGraphic();
}

// A box at (20, 20), 150 wide and three lines high, on its white background.
class TextBoxDrawTest : public WidgetRenderTest {
protected:
    void SetUp() override
    {
        WidgetRenderTest::SetUp();
        KTextEngine::setPictureFactory(&newEnginePicture);
        writePicture(folder + "scroll.png", Picture(64, 20, kBlue));
        useArt(scrollMap(true));
    }
    void TearDown() override
    {
        // Taken back before the render fixture is torn down, so that the engine makes no pictures
        // through it afterwards.
        KTextEngine::setPictureFactory(nullptr);
        WidgetRenderTest::TearDown();
    }

    // On white, so that only the text is dark.
    void whiteFrame()
    {
        // The update comes first, so that a text or scroll position set just before already shows
        // in this frame.
        root.updateAll();
        clear(kWhite);
        root.draw();
    }

    // Whether any pixel of the band is dark, as text is.
    bool darkIn(int x1, int y1, int x2, int y2)
    {
        // The screen is read once for the whole band. The right and lower edges are exclusive and
        // the band is cut to the screen, so an empty band or one wholly outside gives false.
        const Picture screen = readScreen();
        for (int y = std::max(0, y1); y < std::min(kSize, y2); ++y)
            for (int x = std::max(0, x1); x < std::min(kSize, x2); ++x)
                if (screen.at(x, y).brightness() < 3 * 100)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(TextBoxDrawTest, AScrolledTextMovesWithTheBarAndStaysInsideTheBox)
{
    OGUI::TextBox box(OGUI::Anchor::Left, OGUI::Anchor::Top);
    const int h = box.getLineHeight();
    // Text on lines 0, 2 and 4 to 9.
    box.setText("Glom\n\nGlom\n\nGlom\nGlom\nGlom\nGlom\nGlom\nGlom");
    place(box, 20, 20, 150, 3 * h);
    whiteFrame();
    ASSERT_TRUE(box.isBarShown());
    // The bands end at the view's width, so that the bar's own pixels are not taken for text.
    const int right = 20 + box.getViewWidth();
    EXPECT_TRUE(darkIn(20, 20, right, 20 + h));
    EXPECT_FALSE(darkIn(20, 20 + h, right, 20 + 2 * h)) << "line 1 is empty";
    EXPECT_FALSE(darkIn(0, 20 + 3 * h, kSize, kSize)) << "nothing below the box";

    box.setScrollY(h);
    whiteFrame();
    EXPECT_FALSE(darkIn(20, 20, right, 20 + h)) << "the empty line 1 at the top now";
    EXPECT_TRUE(darkIn(20, 20 + h, right, 20 + 2 * h)) << "line 2 moved up";
    EXPECT_FALSE(darkIn(0, 0, kSize, 20)) << "line 0 is cut off above the box";
    EXPECT_FALSE(darkIn(0, 20 + 3 * h, kSize, kSize));
}

/*
 * Tests the text button's styles, clicks, picture and caption. The style fixes the height and the
 * font and chooses the cells, while the state chooses the tint and, in the small style, other
 * cells. Drawing tests either load kButtonArt to look at the picture or load no art, so that the
 * caption is the only thing painted. They set a state directly, draw a frame and read the pixels
 * back.
 */
#include "framework/ui/widgets/text_button.h"

#include "framework/gfx/fonts.h"
#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/framework/ui/widgets/widget_render_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TextButtonTest = WidgetTest;

// Caps 4 pixels wide, a 6-pixel middle, all 8 high: red, green, blue for the up
// cells, and for the small style's pressed and hovered cells white, and yellow.
const char* const kButtonArt = R"(<imagemap name="buttons" filename="buttons" alwaysneeded="true">
  <cell x1="0" y1="0" x2="4" y2="8" name="gui_button_left"/>
  <cell x1="4" y1="0" x2="10" y2="8" name="gui_button_fill"/>
  <cell x1="10" y1="0" x2="14" y2="8" name="gui_button_right"/>
  <cell x1="0" y1="0" x2="4" y2="8" name="gui_small_button_up_left"/>
  <cell x1="4" y1="0" x2="10" y2="8" name="gui_small_button_up_fill"/>
  <cell x1="10" y1="0" x2="14" y2="8" name="gui_small_button_up_right"/>
  <cell x1="0" y1="8" x2="4" y2="16" name="gui_small_button_down_left"/>
  <cell x1="4" y1="8" x2="10" y2="16" name="gui_small_button_down_fill"/>
  <cell x1="10" y1="8" x2="14" y2="16" name="gui_small_button_down_right"/>
  <cell x1="14" y1="0" x2="18" y2="8" name="gui_small_button_over_left"/>
  <cell x1="14" y1="0" x2="18" y2="8" name="gui_small_button_over_fill"/>
  <cell x1="14" y1="0" x2="18" y2="8" name="gui_small_button_over_right"/>
</imagemap>)";

class TextButtonDrawTest : public WidgetRenderTest {
protected:
    void SetUp() override
    {
        WidgetRenderTest::SetUp();
        // The cells have flat colours, so a single pixel tells which of them was drawn there.
        Picture art(32, 16, kBlack);
        art.fill(0, 0, 4, 8, kRed);
        art.fill(4, 0, 10, 8, kGreen);
        art.fill(10, 0, 14, 8, kBlue);
        art.fill(0, 8, 14, 16, kWhite);
        art.fill(14, 0, 18, 8, kYellow);
        // Only written here; each test calls useArt() itself, because some of them need the button
        // without its art.
        writePicture(folder + "buttons.png", art);
    }

    // Finds the caption's full colour, which the softer edge pixels of its letters would hide. On
    // a black screen it returns black. The loop's reference keeps the temporary picture alive, as
    // pixels is a member of it.
    Rgba brightest()
    {
        Rgba best = kBlack;
        for (const Rgba& p : readScreen().pixels)
            if (p.brightness() > best.brightness())
                best = p;
        return best;
    }
};

} // namespace

TEST_F(TextButtonTest, TheStyleFixesTheHeightAndTheFont)
{
    // Style 7 stands for an unknown style and gets the height and the font of style 0.
    struct Case {
        int style;
        int height;
        int font;
    } cases[] = {{0, 100, 10}, {1, 36, 9}, {7, 100, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        OGUI::TextButton button(c.style);
        EXPECT_EQ(button.getHeight(), c.height);
        EXPECT_EQ(button.getFont(), Fonts::get(c.font));
        // Only the width is taken over; the height stays with the style, here and in setHeight()
        // below.
        button.setSize(200, 50);
        EXPECT_EQ(button.getWidth(), 200);
        EXPECT_EQ(button.getHeight(), c.height);
        button.setHeight(3);
        EXPECT_EQ(button.getHeight(), c.height);
        button.setText("A rather long caption for a button");
        EXPECT_EQ(button.getWidth(), 200) << "the caption leaves the size alone";
        EXPECT_EQ(button.getText(), "A rather long caption for a button");
    }
}

TEST_F(TextButtonTest, WithoutItsArtItStillClicksAndDraws)
{
    OGUI::TextButton button(1);
    button.setListener(&listener);
    button.setText("Play");
    // The height of 0 has no effect: style 1 keeps its 36, so the button reaches from y 10 to 46
    // and the click lands on it.
    place(button, 10, 10, 120, 0);
    click(20, 20);
    EXPECT_EQ(listener.kinds(), (std::vector<std::string>{"pressed", "clicked"}));
    button.draw();
}

TEST_F(TextButtonDrawTest, ThePictureIsTheCapsWithTheMiddleTiledAndClippedBetween)
{
    useArt(kButtonArt);
    OGUI::TextButton button(0);
    // 39 wide at x 10: the sixth middle tile starts at 44 and would reach 49.
    place(button, 10, 10, 39, 0);
    frame();
    // The left cap covers x 10 to 13, middle tiles start at 14, 20, 26, 32, 38 and 44, and the
    // right cap covers 45 to 48. The sixth tile therefore keeps a single column, at 44, and the
    // next pixel is already blue.
    EXPECT_TRUE(nearColour(pixel(10, 10), kRed, 3));
    EXPECT_TRUE(nearColour(pixel(13, 17), kRed, 3));
    EXPECT_TRUE(nearColour(pixel(14, 10), kGreen, 3));
    EXPECT_TRUE(nearColour(pixel(44, 12), kGreen, 3));
    EXPECT_TRUE(nearColour(pixel(45, 12), kBlue, 3));
    EXPECT_TRUE(nearColour(pixel(48, 12), kBlue, 3));
    const Box box = paintedBox();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.right, 49) << "the middle is clipped where the right cap begins";
    EXPECT_EQ(box.bottom, 18) << "the cells' own height from the top";
}

TEST_F(TextButtonDrawTest, EachStateDrawsItsCellsInItsTint)
{
    useArt(kButtonArt);
    // Style 0 has one set of cells and shows its states by tint alone: 204 is 0.8 of 255 and 179
    // about 0.7. Style 1 has its own cells for states 1 and 2, white and yellow, and goes back to
    // the red up cells for state 3.
    struct Case {
        int style, state;
        Rgba left; // the left cap's pixel
    } cases[] = {
        {0, 0, kRed},
        {0, 1, {204, 0, 0, 255}},
        {0, 2, kRed},
        {0, 3, {179, 0, 0, 255}},
        {1, 0, kRed},
        {1, 1, kWhite},
        {1, 2, {255, 255, 0, 255}},
        {1, 3, {179, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " state " << c.state);
        OGUI::TextButton button(c.style);
        place(button, 10, 10, 60, 0);
        button.setState(c.state);
        frame();
        EXPECT_TRUE(nearColour(pixel(11, 11), c.left, 3));
        root.removeChild(&button);
    }
}

TEST_F(TextButtonDrawTest, APressedSmallCaptionMovesOneRightAndOneDown)
{
    // With no art loaded, the painted box is the caption's alone, and its edges show how far the
    // caption moves.
    useArt("");
    OGUI::TextButton button(1);
    button.setText("Play");
    place(button, 40, 40, 120, 0);
    frame();
    const Box up = paintedBox();
    ASSERT_FALSE(up.empty());
    button.setState(1);
    frame();
    const Box down = paintedBox();
    EXPECT_EQ(down.left, up.left + 1);
    EXPECT_EQ(down.top, up.top + 1);
    EXPECT_EQ(down.right, up.right + 1);
}

TEST_F(TextButtonDrawTest, APressedNormalCaptionDimsInPlaceAndADisabledOneFadesToHalf)
{
    useArt("");
    OGUI::TextButton button(0);
    button.setText("Play");
    place(button, 20, 20, 200, 0);
    frame();
    const Box up = paintedBox();
    ASSERT_FALSE(up.empty());
    EXPECT_TRUE(nearColour(brightest(), kWhite, 3));
    // Centred, then 5 left of centre.
    EXPECT_NEAR((up.left + up.right) / 2, 20 + 100 - 5, 2);

    button.setState(1);
    frame();
    const Box down = paintedBox();
    EXPECT_EQ(down.left, up.left);
    EXPECT_EQ(down.top, up.top);
    // The same 0.8 as the tint of the cells in this state: 204 of 255.
    EXPECT_TRUE(nearColour(brightest(), {204, 204, 204, 255}, 3));

    button.setState(3);
    frame();
    // White at half strength on black, which is less than the 0.7 that the cells keep in this
    // state.
    EXPECT_TRUE(nearColour(brightest(), {128, 128, 128, 255}, 3));
}

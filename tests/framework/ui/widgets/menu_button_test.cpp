/*
 * Checks how a menu button sizes itself to its caption, how it reports a click, and what it paints
 * in each of its numbered states. The size and click tests use the plain widget fixture, while the
 * drawing tests set a state, render a frame and compare screen pixels. Auto size is switched off
 * wherever a test needs a fixed size, because setting the text would otherwise change it.
 */
#include "framework/ui/widgets/menu_button.h"

#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"
#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/framework/ui/widgets/widget_render_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MenuButtonTest = WidgetTest;

class MenuButtonDrawTest : public WidgetRenderTest {
protected:
    // The brightest, or the darkest, pixel in a screen rectangle, right and bottom
    // exclusive.
    Rgba extremeIn(int x1, int y1, int x2, int y2, bool brightest)
    {
        const Picture screen = readScreen();
        // Starts from the top left pixel, so the rectangle must hold at least that one. Among
        // equally bright pixels the first one found is kept.
        Rgba best = screen.at(x1, y1);
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                const Rgba p = screen.at(x, y);
                if (brightest ? p.brightness() > best.brightness() : p.brightness() < best.brightness())
                    best = p;
            }
        return best;
    }
};

} // namespace

TEST_F(MenuButtonTest, AutoSizeFitsTheCaptionAndADashPlusTwentyAndOneLine)
{
    OGUI::MenuButton button;
    Font* font = button.getFont();
    ASSERT_NE(font, nullptr);
    button.setText("Player One");
    EXPECT_EQ(button.getText(), "Player One");
    // The dash is measured together with the caption as one string, not added as a separate width.
    EXPECT_EQ(button.getWidth(), font->getTextWidth("Player One-") + 20);
    EXPECT_EQ(button.getHeight(), font->getLineHeight());

    // Has to come before the size is set, or the longer caption below would resize the button
    // again.
    button.setAutoSize(false);
    button.setSize(300, 50);
    button.setText("Someone with a much longer name");
    EXPECT_EQ(button.getWidth(), 300);
    EXPECT_EQ(button.getHeight(), 50);
}

TEST_F(MenuButtonTest, WithoutAFontTheSizeStays)
{
    OGUI::MenuButton button;
    button.setFontByIndex(0);
    // Index 0 must really give no font, or the rest of the test would prove nothing.
    ASSERT_EQ(button.getFont(), nullptr);
    button.setSize(70, 30);
    button.setText("Player");
    EXPECT_EQ(button.getWidth(), 70);
    EXPECT_EQ(button.getHeight(), 30);
    place(button, 0, 0, 70, 30);
    // Nothing is asserted after the click: handling it without a font only has to finish.
    click(10, 10);
}

TEST_F(MenuButtonTest, ItClicksAsEveryButtonDoes)
{
    OGUI::MenuButton button;
    button.setListener(&listener);
    button.setAutoSize(false);
    place(button, 10, 10, 100, 20);
    click(20, 15);
    EXPECT_EQ(listener.kinds(), (std::vector<std::string>{"pressed", "clicked"}));
}

TEST_F(MenuButtonDrawTest, EachStateHasItsFillAndTwoPixelBorder)
{
    OGUI::MenuButton button;
    button.setAutoSize(false);
    // Each fill and border gets a colour of its own, so a mix-up between states or between the two
    // parts would show. State 3 is given none and must come out plain white.
    button.setUpFillColour(1, 0, 0, 1);
    button.setUpBorderColour(0, 1, 0, 1);
    button.setDownFillColour(0, 0, 1, 1);
    button.setDownBorderColour(1, 1, 0, 1);
    button.setOverFillColour(0, 1, 1, 1);
    button.setOverBorderColour(1, 0, 1, 1);
    place(button, 20, 20, 100, 40);

    struct Case {
        int state;
        Rgba fill, border;
    } cases[] = {
        {0, kRed, kGreen},
        {1, kBlue, {255, 255, 0, 255}},
        {2, {0, 255, 255, 255}, {255, 0, 255, 255}},
        {3, kWhite, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        button.setState(c.state);
        frame();
        // The button covers 20 to 119 across and 20 to 59 down. The first two diagonal pixels are
        // border and the third is fill; (115, 55) is still inside the far border, which begins at
        // 118 and 58.
        EXPECT_TRUE(nearColour(pixel(20, 20), c.border, 3));
        EXPECT_TRUE(nearColour(pixel(21, 21), c.border, 3));
        EXPECT_TRUE(nearColour(pixel(22, 22), c.fill, 3));
        EXPECT_TRUE(nearColour(pixel(115, 55), c.fill, 3));
    }
}

TEST_F(MenuButtonDrawTest, AHighlightedButtonLooksPressedAndAnUnknownStateDrawsNothing)
{
    OGUI::MenuButton button;
    button.setAutoSize(false);
    place(button, 20, 20, 100, 40);
    button.setState(1);
    frame();
    const Picture pressed = readScreen();
    button.setState(2);
    frame();
    // Whole screens are compared, so a difference anywhere would fail, not just one at a sampled
    // point. Both states keep their default colours here.
    EXPECT_TRUE(readScreen().pixels == pressed.pixels);
    EXPECT_TRUE(nearColour(pixel(22, 22), {0, 0, 77, 255}, 3));

    button.setState(9);
    frame();
    EXPECT_TRUE(paintedBox().empty());
}

TEST_F(MenuButtonDrawTest, TheCaptionSitsTenPixelsInOrCentred)
{
    OGUI::MenuButton button;
    button.setAutoSize(false);
    // Fill and border are black like the screen behind them, so the painted box encloses the
    // caption alone.
    button.setUpFillColour(0, 0, 0, 1);
    button.setUpBorderColour(0, 0, 0, 1);
    button.setUpTextColour(1, 1, 1, 1);
    button.setText("MMMM");
    place(button, 20, 20, 200, 40);
    frame();
    Box box = paintedBox();
    ASSERT_FALSE(box.empty());
    // The button's left edge at 20 plus 10 gives 30; the two spare pixels allow for blank space
    // before the first letter.
    EXPECT_GE(box.left, 30);
    EXPECT_LE(box.left, 32);
    EXPECT_GT(box.top, 20);
    EXPECT_LE(box.bottom, 60);

    button.setLeftAligned(false);
    frame();
    box = paintedBox();
    const int centre = (box.left + box.right) / 2;
    // The middle of the button is 20 + 200 / 2 = 120.
    EXPECT_NEAR(centre, 120, 2);
}

TEST_F(MenuButtonDrawTest, TheCaptionTakesTheStatesColourAndTheWindowsAlpha)
{
    OGUI::MenuButton button;
    button.setAutoSize(false);
    button.setText("MMMM");
    place(button, 20, 20, 200, 40);
    // The caption is found as the extreme pixel on its fill, so each case says which extreme to
    // look for. In the last case half of the dark blue 77 leaves about 38, and white at half over
    // that gives 127.5 + 19 = 147.
    struct Case {
        int state;
        double alpha;
        bool brightest; // the caption is brighter than the fill
        Rgba caption;
    } cases[] = {
        {0, 1, false, kBlack},
        {3, 1, false, {128, 128, 128, 255}},
        {1, 1, true, kWhite},
        // White at half over dark blue at half over black.
        {1, 0.5, true, {128, 128, 147, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " alpha " << c.alpha);
        button.setState(c.state);
        button.setAlpha(c.alpha);
        frame();
        // The rectangle leaves out the two pixel border on each side, so a border pixel cannot be
        // taken for the caption.
        const Rgba got = extremeIn(22, 22, 218, 58, c.brightest);
        EXPECT_TRUE(nearColour(got, c.caption, 3));
    }
}

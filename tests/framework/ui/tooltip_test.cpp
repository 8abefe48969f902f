// The shared tooltip: where it goes for a pointer position, how long it stays up, and
// what it draws on the OpenGL renderer.
#include "framework/ui/tooltip.h"

#include "framework/data/paths.h"
#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"
#include "platform/ktext_engine.h"
#include "tests/framework/gfx/render_fixture.h"
#include "tests/framework/ui/window_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hands the windows' tooltips to a real one, as the application's host does.
class TooltipHost : public TestHost {
public:
    void showTooltip(int x, int y, const std::string& text) override { tooltip->show(x, y, text); }
    // Not owned. It is null until the fixture's SetUp points it at a tooltip, and showTooltip
    // dereferences it without a check, so that must happen before a window can show one.
    OGUI::Tooltip* tooltip = nullptr;
};

class TooltipTest : public testing::Test {
protected:
    // The host is a global setting of Window and this one is a member of the fixture, so TearDown
    // takes it away again before the fixture is destroyed.
    void SetUp() override
    {
        OGUI::Window::setHost(&host);
        FrameTimer::instance()->setDelta(0.016);
        host.tooltip = &tooltip;
    }
    void TearDown() override { OGUI::Window::setHost(nullptr); }

    Font* font() const { return Fonts::get(3); }
    // The expected size is worked out from the font itself: the text's width plus 6 and the line
    // height plus 2. A change of the tooltip's font or padding has to be repeated in these
    // helpers.
    int widthOf(const std::string& text) const { return font()->getTextWidth(text) + 6; }
    int height() const { return font()->getLineHeight() + 2; }

    TooltipHost host; // 800 x 600
    OGUI::Tooltip tooltip;
};

} // namespace

TEST_F(TooltipTest, ItStartsHiddenAndShowsWhatItIsGiven)
{
    EXPECT_FALSE(tooltip.isShown());
    // The text before the first show is the word "None", not an empty string.
    EXPECT_EQ(tooltip.getText(), "None");
    tooltip.show(100, 100, "Go back");
    EXPECT_TRUE(tooltip.isShown());
    EXPECT_EQ(tooltip.getText(), "Go back");
    EXPECT_EQ(tooltip.getWidth(), widthOf("Go back"));
    EXPECT_EQ(tooltip.getHeight(), height());
    tooltip.hide();
    EXPECT_FALSE(tooltip.isShown());
}

TEST_F(TooltipTest, TheBoxStaysInsideTheScreenBelowOrAboveThePointer)
{
    const std::string text = "Play the level";
    const int w = widthOf(text), h = height();
    // A box below the pointer starts 35 pixels under it. From this height its bottom is at 600 -
    // (h + 40) + 35 + h = 595, the last place that leaves 5 pixels free.
    const int lowestBelow = 600 - (h + 40);
    const struct {
        // px and py are the pointer, x and y the expected top left corner of the box. One pixel
        // below lowestBelow the box flips above the pointer, its bottom 6 pixels over it.
        int px, py, x, y;
    } cases[] = {
        {0, 100, 5, 135},
        {-50, 100, 5, 135},
        {300, 100, 300, 135},
        {800 - 5 - w, 100, 800 - 5 - w, 135},      // just fits on the right
        {790, 100, 800 - 5 - w, 135},              // ends 5 pixels from the right edge
        {300, lowestBelow, 300, lowestBelow + 35}, // its bottom just reaches 5 pixels above the edge
        {300, lowestBelow + 1, 300, lowestBelow + 1 - h - 6},
        {300, 599, 300, 599 - h - 6},
    };
    for (const auto& c : cases) {
        // The tooltip is not hidden between the cases, so each show has to work out the place
        // afresh.
        tooltip.show(c.px, c.py, text);
        EXPECT_EQ(tooltip.getX(), c.x) << c.px << "," << c.py;
        EXPECT_EQ(tooltip.getY(), c.y) << c.px << "," << c.py;
    }
}

TEST_F(TooltipTest, ItStaysUpOnlyWhileAWindowKeepsShowingIt)
{
    OGUI::Window root;
    root.setParentSize(800, 600);
    root.setParentOrigin(0, 0);
    root.setRelativeSize(1, 1);
    root.setTooltip(true, "Go back");
    // With steps of 16 ms, three steps make 0.048 s and stay under the delay, and the fourth makes
    // 0.064 s and passes it.
    root.setTooltipDelay(0.05);
    root.startHover();
    // The application's step: hide, then let the tree show it again.
    auto step = [&] {
        // Hiding has to come first: the update shows the tooltip again through the host if the
        // window is still hovered, and a hide after it would undo that.
        tooltip.hide();
        root.updateAll();
    };
    for (int i = 0; i < 3; ++i) {
        step();
        EXPECT_FALSE(tooltip.isShown()) << i;
    }
    step();
    EXPECT_TRUE(tooltip.isShown());
    EXPECT_EQ(tooltip.getText(), "Go back");
    step();
    EXPECT_TRUE(tooltip.isShown());
    // Nothing asks for the tooltip after this, so the hide at the start of the next step stands.
    root.stopHover();
    step();
    EXPECT_FALSE(tooltip.isShown());
}

namespace {

class TooltipDrawTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        // The host's screen gets the size of the test picture, so that the tooltip is placed
        // within the pixels that are read back.
        host.width = host.height = kSize;
        OGUI::Window::setHost(&host);
        tooltip = std::make_unique<OGUI::Tooltip>();
    }
    void TearDown() override
    {
        // The tooltip goes before the host is cleared and the base fixture is torn down, in the
        // reverse order of SetUp.
        tooltip.reset();
        OGUI::Window::setHost(nullptr);
        DrawTest::TearDown();
    }

    TestHost host;
    std::unique_ptr<OGUI::Tooltip> tooltip;
};

} // namespace

TEST_F(TooltipDrawTest, ACreamBoxWithADarkOutlineAndBlackTextBelowThePointer)
{
    tooltip->show(60, 40, "Glom");
    tooltip->draw();
    const int x = tooltip->getX(), y = tooltip->getY();
    const int w = tooltip->getWidth(), h = tooltip->getHeight();
    // The pixel checks below depend on this place: x is the pointer's own, and y is 40 + 35 = 75.
    ASSERT_EQ(x, 60);
    ASSERT_EQ(y, 75);
    const Box box = paintedBox();
    // The outline lies outside the box that getX and getWidth describe, so the painted area is a
    // little larger than w by h.
    EXPECT_NEAR(box.left, x - 1, 1);
    EXPECT_NEAR(box.top, y - 1, 1);
    EXPECT_NEAR(box.right, x + w + 2, 1);
    EXPECT_NEAR(box.bottom, y + h + 2, 1);

    const Rgba cream{255, 245, 230, 255};
    const Rgba darkBlue{0, 0, 51, 255};
    EXPECT_TRUE(nearColour(pixel(x + 1, y + h - 1), cream, 2));
    EXPECT_TRUE(nearColour(pixel(x - 1, y + h / 2), darkBlue, 2));

    // The text is black and centred in the box.
    const Picture screen = readScreen();
    // These start values are the wrong way round on purpose: if no dark pixel is found they stay
    // so, and the assertion after the loop reports the missing text.
    int darkLeft = kSize, darkRight = -1;
    for (int py = y + 1; py < y + h; ++py)
        for (int px = x + 1; px < x + w; ++px)
            if (channelDifference(screen.at(px, py), kBlack) <= 30) {
                darkLeft = std::min(darkLeft, px);
                darkRight = std::max(darkRight, px);
            }
    ASSERT_LE(darkLeft, darkRight) << "no text drawn";
    // darkRight is the last dark column itself, hence the + 1: columns 70 to 79 cover 70 to 80,
    // with their centre at 75.
    EXPECT_NEAR((darkLeft + darkRight + 1) / 2.0, x + w / 2.0, 2);
}

TEST_F(TooltipDrawTest, AHiddenTooltipDrawsNothing)
{
    // Showing it first gives it a text and a place, so that the hide alone has to stop the
    // drawing.
    tooltip->show(60, 40, "Glom");
    tooltip->hide();
    tooltip->draw();
    EXPECT_TRUE(paintedBox().empty());
}

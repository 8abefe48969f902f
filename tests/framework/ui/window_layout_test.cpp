/*
 * These tests set up small trees of probe windows, run updateAll on the topmost one and compare
 * the resulting geometry, alpha and hook calls with worked numbers. Setters record pixels,
 * fractions, anchors and flags; the update then reconciles them against the parent's size and
 * passes origins, sizes and alpha down to the children. A value set by hand on an anchored axis
 * therefore holds only until the next update. Tests that need one parent and one child call place
 * first, while the others build their own windows.
 */
#include "framework/ui/window.h"

#include "tests/framework/ui/window_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using OGUI::Anchor;

namespace {

class WindowLayoutTest : public WindowTest {
protected:
    // A parent of the given size at the screen origin, with one child.
    void place(int parentWidth, int parentHeight)
    {
        // This parent is not inside another window, so the size it is laid out against has to be
        // given by hand, here equal to its own.
        parent.setParentSize(parentWidth, parentHeight);
        parent.setSize(parentWidth, parentHeight);
        parent.addChild(&child);
    }

    Probe parent{"parent"};
    Probe child{"child"};
};

// One row of the anchor table: the parent's size, the child's anchors, margins and size, and the
// pixel position expected after one update.
struct AnchorCase {
    const char* what;
    int parentWidth, parentHeight;
    int horizontal, vertical;
    int marginX, marginY;
    int width, height;
    int wantX, wantY;
};

// Far edges give 800 - 10 - 200 = 590 and 600 - 20 - 100 = 480. Centring gives (800 - 200) / 2 =
// 300, and (801 - 200) / 2 = 300.5 goes up to 301. Up also holds below zero: (100 - 201) / 2 =
// -50.5 becomes -50, not -51.
const AnchorCase anchorCases[] = {
    {"left and top take the margins", 800, 600, Anchor::Left, Anchor::Top, 10, 20, 200, 100, 10, 20},
    {"right and bottom count from the far edges", 800, 600, Anchor::Right, Anchor::Bottom, 10, 20, 200, 100, 590, 480},
    {"centre ignores the margins", 800, 600, Anchor::Centre, Anchor::Centre, 10, 20, 200, 100, 300, 250},
    {"centre rounds an odd half up", 801, 601, Anchor::Centre, Anchor::Centre, 0, 0, 200, 100, 301, 251},
    {"a child larger than its parent centres at a negative offset", 100, 100, Anchor::Centre, Anchor::Centre, 0, 0, 201,
     300, -50, -100},
};

} // namespace

TEST_F(WindowLayoutTest, AnchorsPlaceTheWindowInItsParent)
{
    for (const AnchorCase& c : anchorCases) {
        SCOPED_TRACE(c.what);
        // A fresh pair for each row keeps anchors, margins and sizes of one case out of the next.
        Probe p, w;
        p.setParentSize(c.parentWidth, c.parentHeight);
        p.setSize(c.parentWidth, c.parentHeight);
        p.addChild(&w);
        w.setAnchors(c.horizontal, c.vertical);
        w.setMargin(c.marginX, c.marginY);
        w.setSize(c.width, c.height);
        p.updateAll();
        EXPECT_EQ(w.getX(), c.wantX);
        EXPECT_EQ(w.getY(), c.wantY);
        // The fraction is expected from the rounded pixel position, for example 301 / 801, and not
        // from the exact centre.
        EXPECT_DOUBLE_EQ(w.getRelativeX(), double(c.wantX) / c.parentWidth);
        EXPECT_DOUBLE_EQ(w.getRelativeY(), double(c.wantY) / c.parentHeight);
    }
}

TEST_F(WindowLayoutTest, AnchorValuesOfTheOtherAxisLeaveThePositionAlone)
{
    place(800, 600);
    // Each value belongs to the other axis, so neither matches and the position set by hand stays.
    // A margin that was applied after all would show as 10.
    child.setAnchors(Anchor::Top, Anchor::Left);
    child.setMargin(10, 10);
    child.setX(50);
    child.setY(70);
    parent.updateAll();
    EXPECT_EQ(child.getX(), 50);
    EXPECT_EQ(child.getY(), 70);

    // Values that are no anchor at all behave the same way, and the position may then come from a
    // fraction: 0.25 x 800 = 200 and 0.5 x 600 = 300.
    child.setAnchors(99, -1);
    child.setRelativePosition(0.25, 0.5);
    parent.updateAll();
    EXPECT_EQ(child.getX(), 200);
    EXPECT_EQ(child.getY(), 300);
}

TEST_F(WindowLayoutTest, AnAnchoredPositionSetByHandLastsUntilTheNextUpdate)
{
    place(800, 600);
    parent.updateAll();
    child.setX(50);
    EXPECT_EQ(child.getX(), 50);
    parent.updateAll();
    // The child's untouched anchors and margins put it back at 0.
    EXPECT_EQ(child.getX(), 0);
}

TEST_F(WindowLayoutTest, RelativeSizesFollowTheParent)
{
    place(800, 600);
    child.setRelativeSizeFlags(true, true);
    child.setRelativeSize(0.5, 0.25);
    parent.updateAll();
    EXPECT_EQ(child.getWidth(), 400);
    EXPECT_EQ(child.getHeight(), 150);

    // The fractions are kept while the pixels are worked out anew: 0.5 x 1280 = 640 and 0.25 x
    // 1000 = 250.
    parent.setSize(1280, 1000);
    parent.updateAll();
    EXPECT_EQ(child.getWidth(), 640);
    EXPECT_EQ(child.getHeight(), 250);
}

TEST_F(WindowLayoutTest, PixelSizesKeepTheirPixelsAndTheFractionFollows)
{
    place(800, 600);
    child.setSize(200, 300);
    parent.updateAll();
    // 200 / 800 = 0.25; once the parent is 400 wide, the same 200 pixels make 0.5.
    EXPECT_DOUBLE_EQ(child.getRelativeWidth(), 0.25);
    parent.setSize(400, 600);
    parent.updateAll();
    EXPECT_EQ(child.getWidth(), 200);
    EXPECT_DOUBLE_EQ(child.getRelativeWidth(), 0.5);
}

TEST_F(WindowLayoutTest, RelativeMarginsFollowTheParent)
{
    place(800, 600);
    child.setRelativePositionFlags(true, true);
    child.setRelativeMargin(0.1, 0.05);
    parent.updateAll();
    // 0.1 x 800 = 80 and 0.05 x 600 = 30. With the anchors left as they were, the position equals
    // the margin.
    EXPECT_EQ(child.marginX(), 80);
    EXPECT_EQ(child.marginY(), 30);
    EXPECT_EQ(child.getX(), 80);
    EXPECT_EQ(child.getY(), 30);
}

TEST_F(WindowLayoutTest, ARelativeRightAnchorRoundsFromTheFraction)
{
    // 801 x (1 - 0.25 - 0.013) = 590.3, where the pixels give 801 - 10 - 200 = 591.
    place(801, 600);
    child.setRelativePositionFlags(true, false);
    child.setRelativeSizeFlags(true, false);
    child.setAnchors(Anchor::Right, Anchor::Top);
    child.setRelativeMarginX(0.013);
    child.setRelativeWidth(0.25);
    parent.updateAll();
    // Margin and width round on their own, 10.4 to 10 and 200.25 to 200, so a position built from
    // these pixels would be one off.
    EXPECT_EQ(child.marginX(), 10);
    EXPECT_EQ(child.getWidth(), 200);
    EXPECT_EQ(child.getX(), 590);
}

TEST_F(WindowLayoutTest, SizesSetBeforeJoiningATreeAreReconciledByTheFirstLayout)
{
    Probe pixels, fraction;
    pixels.setWidth(200);
    // Without a parent the conversion still needs a divisor: 200 / 100 = 2.0 here, and 0.5 x 100 =
    // 50 below. Both results are provisional until the first layout in a real tree.
    EXPECT_DOUBLE_EQ(pixels.getRelativeWidth(), 2.0) << "converted with the default parent of 100";
    fraction.setRelativeSizeFlags(true, false);
    fraction.setRelativeWidth(0.5);
    EXPECT_EQ(fraction.getWidth(), 50);

    place(800, 600);
    parent.addChild(&pixels);
    parent.addChild(&fraction);
    parent.updateAll();
    EXPECT_EQ(pixels.getWidth(), 200) << "flag clear: the pixels win";
    EXPECT_DOUBLE_EQ(pixels.getRelativeWidth(), 0.25);
    EXPECT_EQ(fraction.getWidth(), 400) << "flag set: the fraction wins";
}

TEST_F(WindowLayoutTest, SettingTheSizeClearsTheNaturalSize)
{
    // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
    // a type of its own and the list has no common element type.
    for (auto set : {+[](Probe& w) { w.setWidth(5); }, +[](Probe& w) { w.setHeight(5); },
                     +[](Probe& w) { w.setRelativeWidth(0.5); }, +[](Probe& w) { w.setRelativeHeight(0.5); }}) {
        Probe w;
        EXPECT_TRUE(w.naturalSize());
        set(w);
        EXPECT_FALSE(w.naturalSize());
    }
}

TEST_F(WindowLayoutTest, PairSettersGoThroughTheSingleSetters)
{
    // The override adds 7, so a height of 17 shows that setSize reaches the virtual setHeight
    // instead of storing the value itself.
    struct TallerWindow : Probe {
        void setHeight(int v) override { Probe::setHeight(v + 7); }
    } w;
    w.setSize(10, 10);
    EXPECT_EQ(w.getHeight(), 17);
}

TEST_F(WindowLayoutTest, ChildrenLayOutAgainstTheirParentOfTheSameFrame)
{
    Probe root("root");
    makeRoot(root);
    Probe screen("screen"), widget("widget");
    root.addChild(&screen);
    screen.addChild(&widget);
    screen.setAnchors(Anchor::Right, Anchor::Bottom);
    screen.setSize(300, 200);
    widget.setMargin(5, 6);
    widget.setSize(10, 10);
    // A single update has to be enough: the screen must be placed before its widget, or the widget
    // would use a stale origin. The screen lands at 800 - 300 = 500 and 600 - 200 = 400, and the
    // widget's edges follow as 500 + 5 + 10 = 515 and 400 + 6 + 10 = 416.
    root.updateAll();
    EXPECT_EQ(screen.getScreenLeft(), 500);
    EXPECT_EQ(screen.getScreenTop(), 400);
    EXPECT_EQ(widget.getParentOriginX(), 500);
    EXPECT_EQ(widget.getParentOriginY(), 400);
    EXPECT_EQ(widget.getParentWidth(), 300);
    EXPECT_EQ(widget.getParentHeight(), 200);
    EXPECT_EQ(widget.getScreenLeft(), 505);
    EXPECT_EQ(widget.getScreenBottom(), 416);
    EXPECT_EQ(widget.getScreenRight(), 515);
}

TEST_F(WindowLayoutTest, HiddenWindowsKeepTheLayoutOfTheirLastVisibleFrame)
{
    place(800, 600);
    child.setRelativeSizeFlags(true, false);
    child.setRelativeWidth(0.5);
    parent.updateAll();
    child.setVisible(false);
    parent.setSize(1000, 600);
    parent.updateAll();
    // Half of the old 800 remains although the parent is now 1000 wide; the 500 appears only with
    // the first update after showing.
    EXPECT_EQ(child.getWidth(), 400);
    child.setVisible(true);
    parent.updateAll();
    EXPECT_EQ(child.getWidth(), 500);
}

TEST_F(WindowLayoutTest, CentringOnTheScreenSetsTheMarginFromTheHostScreen)
{
    // Here the half is dropped toward zero: (801 - 200) / 2 = 300.5 gives 300, where the centre
    // anchor would give 301. A window larger than the screen gets a negative margin, (800 - 901) /
    // 2 = -50.5 to -50.
    struct Case {
        int screen, size, margin;
    } cases[] = {{800, 200, 300}, {801, 200, 300}, {800, 901, -50}};
    for (const Case& c : cases) {
        host.width = host.height = c.screen;
        Probe w;
        w.setSize(c.size, c.size);
        w.centreOnScreenX();
        w.centreOnScreenY();
        EXPECT_EQ(w.marginX(), c.margin) << c.screen << " " << c.size;
        EXPECT_EQ(w.marginY(), c.margin) << c.screen << " " << c.size;
    }
}

TEST_F(WindowLayoutTest, AlphaIsClampedAndInheritedThroughTheTree)
{
    Probe grandchild;
    place(800, 600);
    child.addChild(&grandchild);
    child.setAlpha(1.5);
    EXPECT_DOUBLE_EQ(child.getAlpha(), 1.0);
    child.setAlpha(-2);
    EXPECT_DOUBLE_EQ(child.getAlpha(), 0.0);

    parent.setAlpha(0.5);
    child.setAlpha(0.5);
    grandchild.setAlpha(0.5);
    parent.updateAll();
    // Each level multiplies its own alpha by its parent's effective one: 0.5, then 0.25, then
    // 0.125.
    EXPECT_DOUBLE_EQ(parent.getEffectiveAlpha(), 0.5);
    EXPECT_DOUBLE_EQ(child.getEffectiveAlpha(), 0.25);
    EXPECT_DOUBLE_EQ(grandchild.getEffectiveAlpha(), 0.125);

    child.setEffectiveAlpha(3);
    EXPECT_DOUBLE_EQ(child.getEffectiveAlpha(), 1.0) << "an override is clamped too";
    parent.updateAll();
    EXPECT_DOUBLE_EQ(child.getEffectiveAlpha(), 0.25) << "and lasts until the next update";
}

TEST_F(WindowLayoutTest, ShowingAndHidingCallTheHooksOnlyOnAChange)
{
    std::vector<std::string> log;
    Probe w("w", &log);
    w.setVisible(true);
    EXPECT_TRUE(log.empty());
    w.setVisible(false);
    w.setVisible(false);
    w.setVisible(true);
    // The hooks run before the flag changes, so onHide still sees the window visible and onShow
    // still sees it hidden. The repeated hide leaves no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"w:onHide visible=1", "w:onShow visible=0"}));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WindowLayoutTest, ZeroSizesGiveZeroFractionsNotInfinities)
{
    Probe w;
    // A parent of no size would make 50 / 0 infinite; the conversions answer 0 instead. The same
    // holds below for fractions of the window's own zero width.
    w.setParentSize(0, 0);
    w.setWidth(50);
    EXPECT_EQ(w.getRelativeWidth(), 0.0);
    EXPECT_EQ(w.absToRelY(7), 0.0);
    w.setSize(0, 0);
    EXPECT_EQ(w.localAbsToRelX(3), 0.0);
    w.updateAll();
    EXPECT_TRUE(std::isfinite(w.getRelativeX()));
    EXPECT_EQ(w.getX(), 0);
}

/*
 * Checks conversions between a window's local pixels, its parent's pixels, the screen and its
 * virtual space. A window starts with a virtual space taken from the host's configured size, while
 * a root gets one that matches the screen. The nested case runs an update from the root before it
 * reads positions; the lone windows are read straight after their setters.
 */
#include "framework/ui/window.h"

#include "tests/framework/ui/window_fixture.h"

#include <gtest/gtest.h>

namespace {

using WindowCoordinatesTest = WindowTest;

} // namespace

// Half the configured size is cut to a whole number: 1365 gives 682, so the space runs from -682
// to 682, one unit less than the configured width.
TEST_F(WindowCoordinatesTest, TheVirtualSpaceStartsAsTheConfiguredScreenAroundTheCentre)
{
    struct Case {
        int width, height;
        double left, right, top, bottom;
    } cases[] = {{1366, 768, -683, 683, -384, 384}, {1365, 767, -682, 682, -383, 383}};
    for (const Case& c : cases) {
        host.configuredWidth = c.width;
        host.configuredHeight = c.height;
        Probe w;
        EXPECT_EQ(w.getVirtualLeft(), c.left);
        EXPECT_EQ(w.getVirtualRight(), c.right);
        EXPECT_EQ(w.getVirtualTop(), c.top);
        EXPECT_EQ(w.getVirtualBottom(), c.bottom);
        EXPECT_EQ(w.virtualOriginX(), -c.left);
    }
}

TEST_F(WindowCoordinatesTest, VirtualToScreenScalesWhileScreenToVirtualOnlyTranslates)
{
    Probe w; // 100 x 100 at the origin, virtual -683..683 across
    EXPECT_EQ(w.virtualToScreenX(0.0), 50);
    EXPECT_EQ(w.virtualToScreenXInt(683), 100);
    // This direction adds the virtual left edge and ignores the scale: 50 - 683 = -633, although
    // virtual 0 landed on pixel 50. The two are not inverses here.
    EXPECT_EQ(w.screenToVirtualX(50), -633);
    EXPECT_EQ(w.screenToVirtualY(0), -384);
    EXPECT_EQ(w.localToVirtualX(10), -673);
    EXPECT_DOUBLE_EQ(w.virtualToScreenWidth(1366), 100.0);
    EXPECT_DOUBLE_EQ(w.virtualToScreenHeight(384), 50.0);
    EXPECT_DOUBLE_EQ(w.virtualToScreenYExact(-192), 25.0);
    EXPECT_EQ(w.virtualToScreenY(-192.0), 25);
    EXPECT_EQ(w.virtualToScreenYInt(0), 50);
}

TEST_F(WindowCoordinatesTest, TheRootsVirtualSpaceIsTheScreenInPixels)
{
    Probe root;
    makeRoot(root);
    root.updateAll();
    // Vertically, 799 lies past the 600-pixel bottom and still converts, so nothing is clamped.
    for (int v : {0, 1, 399, 799}) {
        EXPECT_EQ(root.screenToVirtualX(v), v);
        EXPECT_EQ(root.screenToVirtualY(v), v);
        EXPECT_EQ(root.virtualToScreenX(double(v)), v);
    }
    host.pointerX = 123;
    host.pointerY = 456;
    const Vector2 mouse = root.getMouseVirtualPosition();
    EXPECT_EQ(mouse.x, 123);
    EXPECT_EQ(mouse.y, 456);
}

TEST_F(WindowCoordinatesTest, ConversionsBetweenParentLocalAndScreenPixelsRoundTrip)
{
    Probe root, screen, widget;
    makeRoot(root);
    root.addChild(&screen);
    screen.addChild(&widget);
    screen.setMargin(100, 200);
    screen.setSize(400, 300);
    widget.setMargin(30, 40);
    widget.setSize(50, 20);
    widget.setVirtualLeft(1000);
    widget.setVirtualTop(2000);
    root.updateAll();

    EXPECT_EQ(widget.getScreenX(), 130);
    EXPECT_EQ(widget.getScreenY(), 240);
    EXPECT_EQ(widget.parentToLocalX(35), 5);
    EXPECT_EQ(widget.localToParentX(widget.parentToLocalX(35)), 35);
    EXPECT_EQ(widget.localToParentY(widget.parentToLocalY(-8)), -8);
    EXPECT_EQ(widget.parentToScreenX(widget.localToParentX(5)), 135);
    EXPECT_EQ(widget.screenToVirtualX(widget.getScreenLeft()), 1000);

    int vx = 0, vy = 0;
    // In local pixels the point is 35 - 30 = 5 and 44 - 40 = 4; the virtual corner 1000, 2000 is
    // then added.
    widget.parentToVirtual(35, 44, vx, vy);
    EXPECT_EQ(vx, 1005);
    EXPECT_EQ(vy, 2004);
    host.pointerX = 131;
    host.pointerY = 250;
    EXPECT_EQ(widget.getMouseVirtualPosition().x, 1001);
    EXPECT_EQ(widget.getMouseVirtualPosition().y, 2010);
}

TEST_F(WindowCoordinatesTest, FractionsOfTheParentAndOfTheWindowItself)
{
    Probe w;
    w.setParentSize(800, 600);
    w.setSize(200, 50);
    EXPECT_EQ(w.relToAbsX(0.5), 400);
    EXPECT_EQ(w.relToAbsHeight(0.5), 300);
    EXPECT_EQ(w.relToAbsX(0.000625), 1) << "0.5 rounds up";
    EXPECT_DOUBLE_EQ(w.absToRelWidth(200), 0.25);
    EXPECT_DOUBLE_EQ(w.absToRelY(150), 0.25);
    EXPECT_EQ(w.localRelToAbsX(0.5), 100);
    EXPECT_EQ(w.localRelToAbsHeight(0.5), 25);
    EXPECT_DOUBLE_EQ(w.localAbsToRelWidth(50), 0.25);
    EXPECT_DOUBLE_EQ(w.localAbsToRelY(10), 0.2);
}

TEST_F(WindowCoordinatesTest, OverridesOfOneConversionChangeEveryPathThatUsesIt)
{
    struct Shifted : Probe {
        int parentToScreenX(int v) const override { return v + 1000; }
    } w;
    // The right edge is the overridden left plus the default width of 100. screenToVirtualX
    // measures from that same left, so 1005 falls on the virtual left edge.
    w.setX(5);
    EXPECT_EQ(w.getScreenX(), 1005);
    EXPECT_EQ(w.getScreenLeft(), 1005);
    EXPECT_EQ(w.getScreenRight(), 1105);
    EXPECT_EQ(w.screenToVirtualX(1005), -683);
}

// With left and right both 5 there is no extent to divide by: a position falls on the window's
// left pixel, 20, and a width becomes 0.
TEST_F(WindowCoordinatesTest, AnEmptyVirtualExtentMapsOntoTheWindowsEdge)
{
    Probe w;
    w.setX(20);
    w.setVirtualLeft(5);
    w.setVirtualRight(5);
    EXPECT_EQ(w.virtualToScreenX(123.0), 20);
    EXPECT_EQ(w.virtualToScreenWidth(10), 0.0);
}

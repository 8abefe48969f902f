/*
 * Checks the mapping between world units and screen pixels in both directions. A transform is set
 * up from a camera point with its zoom and a screen rectangle; this fixes the visible world
 * rectangle, and the conversions of points and lengths follow from the two rectangles. The tables
 * give the expected numbers, then check that the two directions cancel out and that empty
 * rectangles still give finite results.
 */
#include "framework/gfx/view_transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ScreenRect {
    int x, y, w, h;
};

struct Point {
    double x, y;
};

ViewPoint cameraAt(double x, double y, double zoom)
{
    return {Vector2(x, y), zoom};
}

} // namespace

TEST(ViewTransform, FreshTransformHasEmptyRectanglesAndUnitScales)
{
    // No setup has run: the rectangles are empty, yet the scales are 1, so world and screen
    // numbers are the same.
    const ViewTransform view;
    EXPECT_EQ(view.getLeft(), 0.0);
    EXPECT_EQ(view.getRight(), 0.0);
    EXPECT_EQ(view.getTop(), 0.0);
    EXPECT_EQ(view.getBottom(), 0.0);
    EXPECT_EQ(view.lengthX(7), 7.0);
    EXPECT_EQ(view.lengthY(7), 7.0);
    EXPECT_EQ(view.worldToScreenX(3), 3.0);
}

// The visible rectangle is centred on the camera and measures the screen size times the zoom. In
// "moved camera", 1000 x 800 at zoom 0.5 shows 500 x 400 units around (300, -200): 50 to 550
// across and -400 to 0 down. Its top left corner lands on pixel (0, 0), and a length of 10 is
// drawn 10 / 0.5 = 20 pixels long.
TEST(ViewTransform, SetupMapsTheVisibleRectangleOntoTheScreenRectangle)
{
    struct Case {
        const char* what;
        Point camera;
        double zoom;
        // Scales the camera position, not the size of the view: (400, 200) at 0.5 puts the centre
        // at (200, 100), and 100 pixels still show 100 units.
        double factor;
        ScreenRect screen;
        WorldRect visible;
        Point world, screenPoint;   // one world point and where it lands
        double length, drawnLength; // a world length along x and its pixels
    };
    const Case cases[] = {
        {"centred, one unit a pixel",
         {0, 0},
         1.0,
         1.0,
         {0, 0, 1000, 800},
         {-500, 500, -400, 400},
         {0, 0},
         {500, 400},
         10,
         10},
        {"zoomed out twice", {0, 0}, 2.0, 1.0, {0, 0, 1000, 800}, {-1000, 1000, -800, 800}, {0, 0}, {500, 400}, 10, 5},
        {"moved camera", {300, -200}, 0.5, 1.0, {0, 0, 1000, 800}, {50, 550, -400, 0}, {50, -400}, {0, 0}, 10, 20},
        {"screen rectangle off the origin",
         {0, 0},
         1.0,
         1.0,
         {100, 50, 200, 100},
         {-100, 100, -50, 50},
         {100, 50},
         {300, 150},
         4,
         4},
        {"camera position halved by the factors",
         {400, 200},
         1.0,
         0.5,
         {0, 0, 100, 100},
         {150, 250, 50, 150},
         {200, 100},
         {50, 50},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewTransform view;
        view.setup(cameraAt(c.camera.x, c.camera.y, c.zoom), c.factor, c.factor, c.screen.x, c.screen.y, c.screen.w,
                   c.screen.h);
        EXPECT_DOUBLE_EQ(view.getLeft(), c.visible.left);
        EXPECT_DOUBLE_EQ(view.getRight(), c.visible.right);
        EXPECT_DOUBLE_EQ(view.getTop(), c.visible.top);
        EXPECT_DOUBLE_EQ(view.getBottom(), c.visible.bottom);
        EXPECT_DOUBLE_EQ(view.worldToScreenX(c.world.x), c.screenPoint.x);
        EXPECT_DOUBLE_EQ(view.worldToScreenY(c.world.y), c.screenPoint.y);
        EXPECT_DOUBLE_EQ(view.lengthX(c.length), c.drawnLength);
        EXPECT_DOUBLE_EQ(view.lengthY(c.length), c.drawnLength);
        EXPECT_DOUBLE_EQ(view.screenToWorldLengthX(c.drawnLength), c.length);
    }
}

TEST(ViewTransform, ScreenToWorldUndoesWorldToScreen)
{
    struct Case {
        Point camera;
        double zoom;
        ScreenRect screen;
    };
    const Case cases[] = {
        {{0, 0}, 1.0, {0, 0, 1000, 800}},
        {{-1234.5, 987.25}, 0.536, {0, 0, 1920, 1080}},
        {{10, 20}, 3.0, {40, 30, 320, 200}},
    };
    // Some points lie far outside the visible rectangles, so the conversions must not clamp to
    // them.
    const Point points[] = {{0, 0}, {-750.5, 33.25}, {1e5, -1e5}, {0.001, 12345.678}};
    for (const Case& c : cases) {
        ViewTransform view;
        view.setupUnscaled(cameraAt(c.camera.x, c.camera.y, c.zoom), c.screen.x, c.screen.y, c.screen.w, c.screen.h);
        for (const Point& p : points) {
            SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << ", point " << p.x << ", " << p.y);
            const double sx = view.worldToScreenX(p.x), sy = view.worldToScreenY(p.y);
            // The tolerance grows with the value, as rounding errors do: about 0.000001 near 0 and
            // about 0.1 at 1e5.
            EXPECT_NEAR(view.screenToWorldX(sx), p.x, 1e-6 * (1 + std::fabs(p.x)));
            EXPECT_NEAR(view.screenToWorldY(sy), p.y, 1e-6 * (1 + std::fabs(p.y)));
            // The same number now serves as a screen position, to check the round trip from the
            // other side.
            EXPECT_NEAR(view.worldToScreenX(view.screenToWorldX(p.x)), p.x, 1e-6 * (1 + std::fabs(p.x)));
        }
        // The screen rectangle's corners are the visible rectangle's corners.
        EXPECT_DOUBLE_EQ(view.screenToWorldX(c.screen.x), view.getLeft());
        EXPECT_DOUBLE_EQ(view.screenToWorldY(c.screen.y + c.screen.h), view.getBottom());
    }
}

// A zoom of 0 or a screen of 0 x 0 leaves a rectangle without extent, and dividing by that would
// give infinity or NaN. The test fixes no particular result, only that each one is finite.
TEST(ViewTransform, EmptyViewOrScreenKeepsEveryConversionFinite)
{
    struct Case {
        const char* what;
        double zoom;
        int w, h;
    };
    const Case cases[] = {
        {"zoom 0", 0.0, 800, 600},
        {"screen 0 x 0", 1.0, 0, 0},
        {"negative screen", 1.0, -10, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewTransform view;
        view.setupUnscaled(cameraAt(5, 5, c.zoom), 0, 0, c.w, c.h);
        for (double value : {view.worldToScreenX(3), view.worldToScreenY(3), view.lengthX(3), view.lengthY(3),
                             view.screenToWorldX(3), view.screenToWorldY(3), view.screenToWorldLengthX(3)})
            EXPECT_TRUE(std::isfinite(value)) << value;
    }
}

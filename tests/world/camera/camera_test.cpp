/*
 * Steps a Camera through frames of a set length and checks its position, velocity and zoom
 * afterwards. Most tests run a table of cases, each on a fresh camera, so no motion leaks from one
 * row into the next. Expected values follow from a 1000 x 800 screen, where zoom 1 shows 1000 x
 * 800 world units and a larger zoom shows more.
 */
#include "world/camera/camera.h"

#include "framework/core/frame_timer.h"
#include "framework/gfx/view_transform.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kScreenW = 1000;
constexpr int kScreenH = 800;
constexpr double kStep = 0.01;
// Bounds far enough away not to matter.
const WorldRect kOpenBounds{-100000, 100000, -100000, 100000};

class CameraTest : public testing::Test {
protected:
    // The frame length is static and outlives a test, and one test below changes it, so it is set
    // again before each.
    void SetUp() override { FrameTimer::currentDelta = kStep; }

    void update(const WorldRect& bounds = kOpenBounds, const std::optional<WorldRect>& box = std::nullopt)
    {
        camera.update(kScreenW, kScreenH, bounds, box);
    }

    WorldRect view() const
    {
        ViewTransform transform;
        transform.setupUnscaled(camera, 0, 0, kScreenW, kScreenH);
        return transform.getVisibleRect();
    }

    Camera camera;
};

} // namespace

TEST_F(CameraTest, ZoomModesChooseTheirRatesAndOthersKeepThem)
{
    EXPECT_EQ(camera.getZoomMode(), Camera::kGentleZoom);
    EXPECT_EQ(camera.getZoomAcceleration(), 0.1);
    EXPECT_EQ(camera.getZoomBraking(), 0.1);
    struct Step {
        int mode;
        double rate; // acceleration and braking afterwards
    };
    // The order of the rows matters. Modes 7 and -1 are unknown: they are stored, but the rates
    // stay those of the row before, 0.3 after brisk and 0.1 after gentle.
    const Step steps[] = {{Camera::kBriskZoom, 0.3}, {7, 0.3}, {Camera::kGentleZoom, 0.1}, {-1, 0.1}};
    for (const Step& s : steps) {
        camera.setZoomMode(s.mode);
        EXPECT_EQ(camera.getZoomMode(), s.mode);
        EXPECT_EQ(camera.getZoomAcceleration(), s.rate) << "mode " << s.mode;
        EXPECT_EQ(camera.getZoomBraking(), s.rate) << "mode " << s.mode;
        // Restoring must bring back the rate in force, also under an unknown mode, and not a fixed
        // default.
        camera.restoreZoomAcceleration();
        EXPECT_EQ(camera.getZoomAcceleration(), s.rate) << "restored in mode " << s.mode;
    }
}

TEST_F(CameraTest, PanSlowsDownNearEachBoundOnly)
{
    // Zoom 1 on 1000 x 800: the view reaches 500 to either side and 400 up and down.
    const WorldRect bounds{-2000, 2000, -1500, 1500};
    struct Case {
        const char* what;
        Vector2 position, velocity, limited;
    };
    // The expected limit is six times the distance from the view's edge to the bound it moves
    // toward, and at most 1200. At x = -1400 the left edge is at -1900, 100 from the bound, so
    // -1000 becomes -600; distances of 50 and 150 give 300 and 900. On or past the bound the limit
    // is 0, while speed away from it is kept. The axes are limited separately, as the corner row
    // shows.
    const Case cases[] = {
        {"100 inside the left bound", {-1400, 0}, {-1000, 0}, {-600, 0}},
        {"on the left bound", {-1500, 0}, {-1000, 0}, {0, 0}},
        {"on the left bound, moving right", {-1500, 0}, {1000, 0}, {1000, 0}},
        {"slow enough near the left bound", {-1400, 0}, {-500, 0}, {-500, 0}},
        {"far from every bound", {0, 0}, {-1500, 1500}, {-1200, 1200}},
        {"50 inside the right bound", {1450, 0}, {900, -30}, {300, -30}},
        {"150 inside the top bound", {0, -950}, {20, -1200}, {20, -900}},
        {"past the bottom bound", {0, 1130}, {0, 500}, {0, 0}},
        {"in a corner", {-1450, 1050}, {-2000, 2000}, {-300, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera = Camera();
        camera.setPosition(c.position);
        camera.setVelocity(c.velocity);
        update(bounds);
        EXPECT_DOUBLE_EQ(camera.getVelocity().x, c.limited.x);
        EXPECT_DOUBLE_EQ(camera.getVelocity().y, c.limited.y);
    }
}

// Starts 100 from the left bound, where -1000 is limited to -600. The camera must therefore move 6
// to the left in this same frame, not 10, while the unlimited y speed of 250 moves it 2.5.
TEST_F(CameraTest, MovesByTheLimitedVelocityOverTheFrame)
{
    camera.setPosition(Vector2(-1400, 0));
    camera.setVelocity(Vector2(-1000, 250));
    update({-2000, 2000, -1500, 1500});
    EXPECT_DOUBLE_EQ(camera.getPosition().x, -1400 - 600 * kStep);
    EXPECT_DOUBLE_EQ(camera.getPosition().y, 250 * kStep);
}

TEST_F(CameraTest, ZoomNeverShowsMoreThanTheBounds)
{
    struct Case {
        const char* what;
        WorldRect bounds;
        double zoom, after;
    };
    // The largest zoom allowed is the smaller of bounds width / 1000 and bounds height / 800. For
    // 2000 x 1200 that is min(2, 1.5) = 1.5, for 1200 x 4000 it is min(1.2, 5) = 1.2. Bounds
    // turned inside out leave no room, and the zoom ends at 0 rather than below.
    const Case cases[] = {
        {"height limits", {-1000, 1000, -600, 600}, 3.0, 1.5},
        {"width limits", {-600, 600, -2000, 2000}, 3.0, 1.2},
        {"within the limit", {-1000, 1000, -600, 600}, 1.25, 1.25},
        {"bounds inside out", {100, -100, 100, -100}, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera = Camera();
        camera.setZoom(c.zoom);
        // With the target equal to the zoom, steering has nothing to do, so a change can only come
        // from the bounds.
        camera.setTargetZoom(c.zoom);
        update(c.bounds);
        EXPECT_DOUBLE_EQ(camera.getZoom(), c.after);
    }
}

TEST_F(CameraTest, ViewIsShiftedBackInsideTheBounds)
{
    const WorldRect bounds{-2000, 2000, -1500, 1500};
    struct Case {
        const char* what;
        Vector2 position, after;
    };
    // Half the view is 500 x 400, so the centre may lie within x -1500 .. 1500 and y -1100 ..
    // 1100; anything outside is moved to the nearest edge of that range.
    const Case cases[] = {
        {"30 past the left bound", {-1530, 0}, {-1500, 0}},
        {"10 past the right bound", {1510, 0}, {1500, 0}},
        {"100 past the top bound", {0, -1200}, {0, -1100}},
        {"25 past the bottom bound", {0, 1125}, {0, 1100}},
        {"inside", {100, -100}, {100, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera = Camera();
        camera.setPosition(c.position);
        update(bounds);
        EXPECT_DOUBLE_EQ(camera.getPosition().x, c.after.x);
        EXPECT_DOUBLE_EQ(camera.getPosition().y, c.after.y);
        EXPECT_EQ(camera.getVelocity().x, 0.0) << "the shift is no motion";
    }
}

TEST_F(CameraTest, KeepsTheBoxInViewUnlessTheBoundsForbid)
{
    const WorldRect bounds{-2000, 2000, -1500, 1500};
    struct Case {
        const char* what;
        Vector2 position;
        WorldRect box;
        Vector2 after;
    };
    // From the origin the view spans x -500 .. 500 and y -400 .. 400. A box reaching x = 520
    // sticks out by 20 and shifts the camera by 20. The box taller than the view sticks out 5
    // above and 10 below, and the two shifts add up to 5. In the last row the box asks for 40
    // more, but the view already touches the bound, and the bound wins.
    const Case cases[] = {
        {"20 past the right edge", {0, 0}, {480, 520, -10, 10}, {20, 0}},
        {"15 past the left edge", {0, 0}, {-515, -470, -10, 10}, {-15, 0}},
        {"past the top and the bottom", {0, 0}, {-10, 10, -405, 410}, {0, 5}},
        {"inside", {0, 0}, {-100, 100, -100, 100}, {0, 0}},
        {"beyond the right bound", {1500, 0}, {1990, 2040, -10, 10}, {1500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera = Camera();
        camera.setPosition(c.position);
        update(bounds, c.box);
        EXPECT_DOUBLE_EQ(camera.getPosition().x, c.after.x);
        EXPECT_DOUBLE_EQ(camera.getPosition().y, c.after.y);
    }
}

TEST_F(CameraTest, ZoomSteeringStep)
{
    struct Case {
        const char* what;
        double zoom, target, velocity;
        double velocityAfter;
        bool braked;
    };
    const double a = 0.1 * kStep; // the gentle mode's change of speed in one frame
    // Speed changes by a = 0.001 a frame and is capped at 2 either way. In the stopping row,
    // braking from 0.2 at rate 0.1 takes 0.2 * 0.2 / (2 * 0.1) = 0.2 of zoom, far more than the
    // 0.01 left, so the speed already drops. The braked flag does not follow that drop: it is true
    // in the rows whose target is not above the zoom.
    const Case cases[] = {
        {"at rest on the target", 1.0, 1.0, 0.0, 0.0, true},
        {"target above, zooming in", 1.0, 1.5, -0.5, -0.5 + a, false},
        {"target below, zooming out", 1.5, 1.0, 0.5, 0.5 - a, true},
        {"from rest toward a target above", 1.0, 1.5, 0.0, a, false},
        {"from rest toward a target below", 1.5, 1.0, 0.0, -a, true},
        {"stopping in time for the target", 1.0, 1.01, 0.2, 0.2 - a, false},
        {"capped speed out", 1.0, 10000.0, 3.0, 2.0, false},
        {"capped speed in", 1.0, -10000.0, -3.0, -2.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera = Camera();
        camera.setZoom(c.zoom);
        camera.setTargetZoom(c.target);
        camera.setZoomVelocity(c.velocity);
        update();
        EXPECT_NEAR(camera.getZoomVelocity(), c.velocityAfter, 1e-12);
        // The zoom moves by the speed after the change, not by the one set above.
        EXPECT_NEAR(camera.getZoom(), c.zoom + c.velocityAfter * kStep, 1e-12);
        EXPECT_EQ(camera.hasBraked(), c.braked);
    }
}

TEST_F(CameraTest, ZoomSettlesExactlyOnItsTarget)
{
    struct Case {
        double zoom, target;
        int mode;
    };
    const Case cases[] = {{1.0, 1.5, Camera::kGentleZoom},
                          {1.5, 0.6, Camera::kGentleZoom},
                          {0.6, 0.65, Camera::kBriskZoom},
                          {2.0, 1.0, Camera::kBriskZoom}};
    FrameTimer::currentDelta = 0.016;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " -> " << c.target << " in mode " << c.mode);
        camera = Camera();
        camera.setZoomMode(c.mode);
        camera.setZoom(c.zoom);
        camera.setTargetZoom(c.target);
        // Two percent of the way: from 1.0 to 1.5 the zoom may pass its target by 0.01.
        const double overshootAllowed = 0.02 * std::fabs(c.target - c.zoom);
        double furthest = 0.0;
        // 6000 frames of 0.016 are 96 units of time, ample for these distances.
        for (int frame = 0; frame < 6000; ++frame) {
            update();
            if (camera.hasBraked())
                camera.restoreZoomAcceleration();
            // Positive once the zoom is beyond its target in the direction of travel: going from
            // 1.5 to 0.6, a zoom of 0.59 counts as 0.01. The approach is negative and never raises
            // furthest.
            const double past = (camera.getZoom() - c.target) * (c.target > c.zoom ? 1 : -1);
            furthest = std::max(furthest, past);
        }
        // Compared exactly on purpose: the camera has to land on the target and stop, not hover
        // around it.
        EXPECT_EQ(camera.getZoom(), c.target);
        EXPECT_EQ(camera.getZoomVelocity(), 0.0);
        EXPECT_LE(furthest, overshootAllowed);
    }
}

// Velocity and target zoom are set so that an ordinary update would move both position and zoom.
TEST_F(CameraTest, NoScreenLeavesTheCameraWhereItIs)
{
    LogCapture log;
    camera.setPosition(Vector2(5, 6));
    camera.setVelocity(Vector2(100, 100));
    camera.setTargetZoom(2.0);
    for (int i = 0; i < 3; ++i)
        camera.update(0, 0, kOpenBounds, std::nullopt);
    EXPECT_EQ(camera.getPosition().x, 5.0);
    EXPECT_EQ(camera.getPosition().y, 6.0);
    EXPECT_EQ(camera.getZoom(), 1.0);
    // Three updates, one message: the bad screen size is not logged again every frame.
    EXPECT_EQ(log.count("Camera: screen of 0 x 0 pixels"), 1);
}

#include "world/camera/camera.h"

#include "backend/kptk.h"
#include "framework/core/frame_timer.h"
#include "framework/core/math_helpers.h"
#include "framework/gfx/view_transform.h"

namespace {

// Near a bound the pan slows down, in proportion to the gap over the last stretch.
constexpr double kPanLimitSpeed = 1200.0;
constexpr double kPanSlowingGap = 200.0;

} // namespace

// Mode 0 eases the zoom in and out; mode 1 reacts three times as fast.
const Camera::ZoomRates Camera::kZoomPresets[2] = {{0.1, 0.1}, {0.3, 0.3}};

Camera::Camera()
    : zoomAcceleration_(kZoomPresets[kGentleZoom].acceleration), zoomBraking_(kZoomPresets[kGentleZoom].braking)
{
}

void Camera::setZoomMode(int mode)
{
    zoomMode_ = mode;
    if (!knownZoomMode(mode))
        return;
    zoomBraking_ = kZoomPresets[mode].braking;
    zoomAcceleration_ = kZoomPresets[mode].acceleration;
}

void Camera::restoreZoomAcceleration()
{
    if (knownZoomMode(zoomMode_))
        zoomAcceleration_ = kZoomPresets[zoomMode_].acceleration;
}

WorldRect Camera::visibleRect(int screenWidth, int screenHeight) const
{
    ViewTransform view;
    view.setupUnscaled(*this, 0, 0, screenWidth, screenHeight);
    return view.getVisibleRect();
}

void Camera::update(int screenWidth, int screenHeight, const WorldRect& bounds, const std::optional<WorldRect>& keepBox)
{
    braked_ = false;
    if (screenWidth <= 0 || screenHeight <= 0) {
        // Every step of the update divides by the screen; without one the view stays put.
        if (!reportedBadScreen_)
            KPTK::logText("Camera: screen of %d x %d pixels; the view does not move", screenWidth, screenHeight);
        reportedBadScreen_ = true;
        return;
    }
    const double dt = FrameTimer::currentDelta;
    limitPanNearBounds(visibleRect(screenWidth, screenHeight), bounds);
    position_ += velocity_ * dt;
    steerZoom(dt);
    clampZoomToBounds(screenWidth, screenHeight, bounds);
    if (keepBox)
        keepInView(visibleRect(screenWidth, screenHeight), *keepBox);
    // Last, so the bounds win over the box.
    keepInsideBounds(visibleRect(screenWidth, screenHeight), bounds);
}

void Camera::limitPanNearBounds(const WorldRect& view, const WorldRect& bounds)
{
    auto limit = [](double gap) {
        double k = gap / kPanSlowingGap;
        return kPanLimitSpeed * clampDouble(k, 0.0, 1.0);
    };
    const double left = limit(view.left - bounds.left);
    const double right = limit(bounds.right - view.right);
    const double up = limit(view.top - bounds.top);
    const double down = limit(bounds.bottom - view.bottom);
    if (velocity_.x < -left)
        velocity_.x = -left;
    if (velocity_.x > right)
        velocity_.x = right;
    if (velocity_.y < -up)
        velocity_.y = -up;
    if (velocity_.y > down)
        velocity_.y = down;
}

// The view is never larger than the bounds.
void Camera::clampZoomToBounds(int screenWidth, int screenHeight, const WorldRect& bounds)
{
    const double fitting = minDouble(bounds.width() / screenWidth, bounds.height() / screenHeight);
    // Bounds turned inside out fit no view at all; the zoom stops at 0 rather than going negative.
    clampDouble(zoom_, 0.0, maxDouble(fitting, 0.0));
}

void Camera::keepInView(const WorldRect& view, const WorldRect& box)
{
    Vector2 shift;
    if (view.left > box.left)
        shift.x = box.left - view.left;
    if (box.right > view.right)
        shift.x += box.right - view.right;
    if (view.top > box.top)
        shift.y = box.top - view.top;
    if (box.bottom > view.bottom)
        shift.y += box.bottom - view.bottom;
    position_ += shift;
}

void Camera::keepInsideBounds(const WorldRect& view, const WorldRect& bounds)
{
    Vector2 shift;
    if (bounds.left > view.left)
        shift.x = bounds.left - view.left;
    if (view.right > bounds.right)
        shift.x += bounds.right - view.right;
    if (bounds.top > view.top)
        shift.y = bounds.top - view.top;
    if (view.bottom > bounds.bottom)
        shift.y += bounds.bottom - view.bottom;
    position_ += shift;
}

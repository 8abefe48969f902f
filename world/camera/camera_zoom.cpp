// The camera's zoom steering: the zoom velocity gathers speed toward the target and
// brakes in time to stop on it.
#include "world/camera/camera.h"

#include "framework/core/math_helpers.h"

#include <cmath>

namespace {

// Below this the zoom velocity counts as standing still.
constexpr double kStillZoomSpeed = 0.0001;
// What "never" comes to when the zoom is standing still: no time left to the target.
constexpr double kNoArrivalTime = 1000000.0;
// How close to the target counts as on it, or past it.
constexpr double kOnTarget = 0.0000001;
// Lets the arrival test allow a step that equals the last rate change.
constexpr double kArrivalSlack = 1.0001;

} // namespace

void Camera::steerZoom(double dt)
{
    const double gap = targetZoom_ - zoom_;
    double v = zoomVelocity_;
    if (gap > 0 && v < 0) {
        v += zoomAcceleration_ * dt;
    } else if (gap < 0 && v > 0) {
        v -= zoomBraking_ * dt;
        braked_ = true;
    } else {
        const double timeToTarget = std::fabs(v) < kStillZoomSpeed ? kNoArrivalTime : gap / v;
        double rate = zoomAcceleration_;
        if (gap < kOnTarget) {
            rate = -zoomBraking_;
            braked_ = true;
        }
        // v / rate is the time it takes to stop: once it exceeds the time left, slow down.
        if (v / rate > timeToTarget)
            v -= rate * dt;
        else
            v += rate * dt;
        const double step = v * dt;
        const bool overshoots =
            (step > 0 && gap > -kOnTarget && step > gap) || (step < 0 && gap < kOnTarget && step < gap);
        if (overshoots && std::fabs(rate * dt) * kArrivalSlack >= std::fabs(v)) {
            v = 0;
            zoom_ = targetZoom_;
        }
    }
    clampDouble(v, -maxZoomSpeed_, maxZoomSpeed_);
    zoomVelocity_ = v;
    zoom_ += v * dt;
}

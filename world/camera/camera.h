#pragma once
// The player's view of the level: it pans with the velocity its owner sets each
// frame, steers its zoom smoothly toward a target, keeps a box (the goo) in view and
// never shows anything beyond the level's bounds. The owner hands it the screen size
// and the bounds every update, so the camera needs nothing of the play screen.
#include "framework/core/vector2.h"
#include "framework/gfx/view_transform.h"
#include "framework/gfx/world_rect.h"

#include <optional>

class Camera {
public:
    // Zoom modes: how briskly the zoom gathers speed and brakes.
    static constexpr int kGentleZoom = 0;
    static constexpr int kBriskZoom = 1;

    Camera();

    // A view is set up from the camera (ViewTransform::setup).
    operator ViewPoint() const { return {position_, zoom_}; }

    Vector2 getPosition() const { return position_; }
    void setPosition(Vector2 position) { position_ = position; }
    Vector2 getVelocity() const { return velocity_; }
    void setVelocity(Vector2 velocity) { velocity_ = velocity; }

    // World units per screen pixel.
    double getZoom() const { return zoom_; }
    void setZoom(double zoom) { zoom_ = zoom; }
    double getZoomVelocity() const { return zoomVelocity_; }
    void setZoomVelocity(double velocity) { zoomVelocity_ = velocity; }
    double getTargetZoom() const { return targetZoom_; }
    void setTargetZoom(double zoom) { targetZoom_ = zoom; }
    double getZoomAcceleration() const { return zoomAcceleration_; }
    double getZoomBraking() const { return zoomBraking_; }

    // An unknown mode is stored but leaves the rates as they are.
    void setZoomMode(int mode);
    int getZoomMode() const { return zoomMode_; }
    void restoreZoomAcceleration();
    // The last update slowed the zoom with the braking rate.
    bool hasBraked() const { return braked_; }

    // One frame of movement over dt = FrameTimer::currentDelta. screenWidth and
    // screenHeight are the pixels the view fills; the view stays inside bounds, and
    // inside that, around keepBox when one is given.
    void update(int screenWidth, int screenHeight, const WorldRect& bounds, const std::optional<WorldRect>& keepBox);

private:
    struct ZoomRates {
        double braking;
        double acceleration;
    };
    static const ZoomRates kZoomPresets[2];

    static bool knownZoomMode(int mode) { return mode == kGentleZoom || mode == kBriskZoom; }
    WorldRect visibleRect(int screenWidth, int screenHeight) const;
    void limitPanNearBounds(const WorldRect& view, const WorldRect& bounds);
    void steerZoom(double dt);
    void clampZoomToBounds(int screenWidth, int screenHeight, const WorldRect& bounds);
    void keepInView(const WorldRect& view, const WorldRect& box);
    void keepInsideBounds(const WorldRect& view, const WorldRect& bounds);

    Vector2 position_;
    Vector2 velocity_;
    double zoom_ = 1.0;
    double zoomVelocity_ = 0.0;
    double targetZoom_ = 1.0;
    double maxZoomSpeed_ = 2.0;
    double zoomAcceleration_;
    double zoomBraking_;
    bool braked_ = false;
    int zoomMode_ = kGentleZoom;
    bool reportedBadScreen_ = false;
};

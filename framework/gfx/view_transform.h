#pragma once
// A snapshot of a camera for one screen rectangle: the visible world rectangle and the
// scale and offset that take world units to screen pixels. Made on the stack wherever
// the world is drawn or the pointer is mapped into it.
#include "framework/core/vector2.h"
#include "framework/gfx/world_rect.h"

// What a view is made from: the world point at its centre and its zoom in world units
// per screen pixel. The world's camera converts to it, so views are set up from a
// camera as they always were while the framework's drawing needs no camera.
struct ViewPoint {
    Vector2 centre;
    double zoom = 1.0;
};

class ViewTransform {
public:
    // factorX and factorY multiply the camera's position (1 for the world itself);
    // x, y, w, h is the screen rectangle in pixels.
    void setup(const ViewPoint& camera, double factorX, double factorY, int x, int y, int w, int h);
    void setupUnscaled(const ViewPoint& camera, int x, int y, int w, int h);

    double worldToScreenX(double x) const { return x * scaleX_ - offsetX_; }
    double worldToScreenY(double y) const { return y * scaleY_ - offsetY_; }
    double lengthX(double length) const { return length * scaleX_; }
    double lengthY(double length) const { return length * scaleY_; }
    double screenToWorldX(double sx) const;
    double screenToWorldY(double sy) const;
    double screenToWorldLengthX(double length) const;

    double getLeft() const { return visible_.left; }
    double getRight() const { return visible_.right; }
    double getTop() const { return visible_.top; }
    double getBottom() const { return visible_.bottom; }
    const WorldRect& getVisibleRect() const { return visible_; }
    double getScaleX() const { return scaleX_; }
    double getScaleY() const { return scaleY_; }

private:
    WorldRect visible_;
    int screenX_ = 0;
    int screenY_ = 0;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    double scaleX_ = 1.0;
    double offsetX_ = 0.0;
    double scaleY_ = 1.0;
    double offsetY_ = 0.0;
};

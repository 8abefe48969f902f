#include "framework/gfx/view_transform.h"

namespace {

// An empty world side (zoom 0) or an empty screen side has no scale between them; the
// unit scale keeps every conversion finite instead of dividing by nothing.
double scaleOf(int pixels, double worldLength)
{
    return pixels > 0 && worldLength > 0.0 ? pixels / worldLength : 1.0;
}

// Where a screen pixel falls along one side of the visible rectangle.
double screenToWorld(double s, int screenStart, int screenLength, double worldStart, double worldLength)
{
    if (screenLength <= 0)
        return worldStart;
    return (s - screenStart) / screenLength * worldLength + worldStart;
}

} // namespace

void ViewTransform::setup(const ViewPoint& camera, double factorX, double factorY, int x, int y, int w, int h)
{
    const double halfWidth = camera.zoom * w * 0.5;
    const double halfHeight = camera.zoom * h * 0.5;
    const double centreX = camera.centre.x * factorX;
    const double centreY = camera.centre.y * factorY;
    visible_ = {centreX - halfWidth, centreX + halfWidth, centreY - halfHeight, centreY + halfHeight};
    screenX_ = x;
    screenY_ = y;
    screenWidth_ = w;
    screenHeight_ = h;
    // The left and top edges land on the screen rectangle's corner, so the conversions
    // each way undo each other.
    scaleX_ = scaleOf(w, visible_.width());
    offsetX_ = visible_.left * scaleX_ - x;
    scaleY_ = scaleOf(h, visible_.height());
    offsetY_ = visible_.top * scaleY_ - y;
}

void ViewTransform::setupUnscaled(const ViewPoint& camera, int x, int y, int w, int h)
{
    setup(camera, 1.0, 1.0, x, y, w, h);
}

double ViewTransform::screenToWorldX(double sx) const
{
    return screenToWorld(sx, screenX_, screenWidth_, visible_.left, visible_.width());
}

double ViewTransform::screenToWorldY(double sy) const
{
    return screenToWorld(sy, screenY_, screenHeight_, visible_.top, visible_.height());
}

double ViewTransform::screenToWorldLengthX(double length) const
{
    if (screenWidth_ <= 0)
        return 0.0;
    return length / screenWidth_ * visible_.width();
}

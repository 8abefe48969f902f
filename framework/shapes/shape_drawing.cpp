// How each kind of shape shows itself, for debug views of the collision shapes.
#include "framework/core/math_helpers.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/gfx/view_transform.h"
#include "framework/shapes/aa_rect.h"
#include "framework/shapes/circle.h"
#include "framework/shapes/rot_rect.h"
#include "framework/ui/window.h"

#include <array>

namespace OGUI {

namespace {

// Takes screen pixels, already converted by the caller, so views and windows can share it.
void drawDisc(int cx, int cy, int radius, bool filled, double r, double g, double b, double a)
{
    if (filled)
        ShapeDrawer::instance()->fillCircle(cx, cy, radius, r, g, b, a);
    else
        ShapeDrawer::instance()->drawCircle(cx, cy, radius, r, g, b, a);
}

} // namespace

void Circle::drawInView(const ViewTransform& view, bool filled, double r, double g, double b, double a) const
{
    // The radius follows the view's horizontal scale alone, since a disc takes a single radius.
    drawDisc(roundToInt(view.worldToScreenX(worldPosition_.x)), roundToInt(view.worldToScreenY(worldPosition_.y)),
             roundToInt(view.lengthX(worldRadius_)), filled, r, g, b, a);
}

void Circle::drawInWindow(const Window& window, bool filled, double r, double g, double b, double a) const
{
    // As in a view, the horizontal conversion sets the radius.
    drawDisc(window.virtualToScreenX(worldPosition_.x), window.virtualToScreenY(worldPosition_.y),
             roundToInt(window.virtualToScreenWidth(worldRadius_)), filled, r, g, b, a);
}

void AARect::drawInWindow(const Window& window, bool filled, double r, double g, double b, double a) const
{
    // Each edge is converted by itself instead of as a position plus a size, so two boxes that
    // share a world edge also share it on screen.
    const int x1 = window.virtualToScreenX(world_.x1);
    const int y1 = window.virtualToScreenY(world_.y1);
    const int x2 = window.virtualToScreenX(world_.x2);
    const int y2 = window.virtualToScreenY(world_.y2);
    if (filled)
        ShapeDrawer::instance()->fillRect(x1, y1, x2, y2, r, g, b, a);
    else
        ShapeDrawer::instance()->drawRect(x1, y1, x2, y2, r, g, b, a);
}

// Always an outline, whatever the filled flag says.
void RotRect::drawInWindow(const Window& window, bool, double r, double g, double b, double a) const
{
    const double w = scaledHalfSize_.x;
    const double h = scaledHalfSize_.y;
    // Listed in order around the rectangle, so that neighbours in the array are joined by a side;
    // another order would draw diagonals.
    std::array<Vector2, 4> corners{Vector2(-w, -h), Vector2(w, -h), Vector2(w, h), Vector2(-w, h)};
    for (Vector2& corner : corners) {
        // Turned while still relative to the centre, then moved; moving first would swing the
        // corner around the world's origin. With half size (10, 5), angle 0 and centre (100, 100),
        // the first corner lands at (90, 95).
        corner.setAngle(corner.angle() + worldAngle_);
        corner += worldPosition_;
    }
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2& from = corners[i];
        // The remainder wraps the last corner back to the first, which closes the outline.
        const Vector2& to = corners[(i + 1) % corners.size()];
        ShapeDrawer::instance()->drawLine(window.virtualToScreenX(from.x), window.virtualToScreenY(from.y),
                                          window.virtualToScreenX(to.x), window.virtualToScreenY(to.y), r, g, b, a);
    }
}

} // namespace OGUI

#include "framework/shapes/overlap.h"

#include "framework/core/angles.h"

#include <cmath>
#include <utility>

namespace OGUI {

namespace {

// In the second box's frame (y up, the first box's centre at the origin) the first
// box has the corners p (a highest one), leftmost (a left-most one) and -p, -leftmost
// opposite them. This is how high (or, from -p, how low) the first box reaches within
// the second box's columns [left, right]: p's own height when p lies among them, else
// the height of the side running from p at the nearer column.
double reachWithin(Vector2 p, Vector2 leftmost, double left, double right)
{
    double x = left - p.x;
    const double u = right - p.x;
    double reach = p.y;
    if (u * x > 0.0) {
        double k = p.x;
        if (x < 0.0) {
            k -= leftmost.x;
            reach -= leftmost.y;
            x = u;
        } else {
            k += leftmost.x;
            reach += leftmost.y;
        }
        // k is never 0 here: that needs a column beyond the first box's own, and the
        // caller has already answered for boxes apart across.
        reach = reach * x / k + p.y;
    }
    return reach;
}

} // namespace

bool circlesOverlap(Vector2 centreA, double radiusA, Vector2 centreB, double radiusB)
{
    return radiusA + radiusB > (centreB - centreA).length();
}

bool boxesOverlap(const AxisBox& a, const AxisBox& b)
{
    return !(b.top > a.bottom || a.top > b.bottom || b.left > a.right || a.left > b.right);
}

bool circleOverlapsBox(Vector2 centre, double radius, const AxisBox& box)
{
    const double cx = centre.x;
    const double cy = centre.y;
    if (box.top < cy && cy < box.bottom)
        return !(box.left > cx + radius || cx - radius > box.right);
    if (box.left < cx && cx < box.right)
        return !(box.top > cy + radius || cy - radius > box.bottom);
    // Level with an edge's line, the centre is already past the box on that side, so
    // the corner on that side is the near one.
    const double cornerX = cx >= box.right ? box.right : box.left;
    const double cornerY = cy <= box.top ? box.top : box.bottom;
    const double dx = cornerX - cx;
    const double dy = cornerY - cy;
    return radius * radius > dx * dx + dy * dy;
}

bool circleOverlapsTurnedBox(Vector2 centre, double radius, const TurnedBox& box)
{
    // Turn the centre back about the box's centre, so the box stands unturned.
    Vector2 p = centre - box.centre;
    p.setAngle(p.angle() - box.angle);
    p += box.centre;
    const AxisBox unturned{box.centre.x - box.half.x, box.centre.y - box.half.y, box.centre.x + box.half.x,
                           box.centre.y + box.half.y};
    return circleOverlapsBox(p, radius, unturned);
}

bool turnedBoxesOverlap(const TurnedBox& first, const TurnedBox& second)
{
    const double turn = first.angle - second.angle;
    const double c = cosDegrees(turn);
    const double s = sinDeg(turn);

    // The second box's centre seen from the first, in the second box's frame and with
    // y pointing up: setting the angle to a2 - angle undoes the turn and flips y at once.
    Vector2 centre = second.centre - first.centre;
    centre.setAngle(second.angle - centre.angle());
    const Vector2 bottomLeft = centre - second.half;
    const Vector2 topRight = centre + second.half;

    // Two adjacent corners of the first box, turned: sorted so that top is a top-most
    // corner and leftmost a left-most one.
    const double w = first.half.x;
    const double h = first.half.y;
    Vector2 top(w * c - h * s, h * c + w * s);
    Vector2 leftmost(-w * c - h * s, h * c - w * s);
    if (s * c < 0.0)
        std::swap(top, leftmost);
    if (s < 0.0)
        leftmost = Vector2(-leftmost.x, -leftmost.y);

    // Across, the first box spans [leftmost.x, -leftmost.x].
    if (leftmost.x > topRight.x || leftmost.x > -bottomLeft.x)
        return false;

    // Square to each other, the first box's top and bottom are flat.
    double high = top.y;
    double low = -top.y;
    if (s * c != 0.0) {
        high = reachWithin(top, leftmost, bottomLeft.x, topRight.x);
        low = reachWithin(Vector2(-top.x, -top.y), leftmost, bottomLeft.x, topRight.x);
    }
    const bool below = high < bottomLeft.y && low < bottomLeft.y;
    const bool above = high > topRight.y && low > topRight.y;
    return !(below || above);
}

TurnedBox asTurnedBox(const AxisBox& box)
{
    TurnedBox turned;
    turned.centre = Vector2((box.left + box.right) * 0.5, (box.top + box.bottom) * 0.5);
    turned.half = Vector2(std::fabs(box.right - box.left) * 0.5, std::fabs(box.bottom - box.top) * 0.5);
    return turned;
}

} // namespace OGUI

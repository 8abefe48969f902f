#pragma once
// Shapes placed as their owner places them each frame: origin, scale, angle, update.
#include "framework/shapes/aa_rect.h"
#include "framework/shapes/circle.h"
#include "framework/shapes/rot_rect.h"

#include <memory>

struct Pose {
    Vector2 origin;
    double angle = 0.0;
    double scale = 1.0;
};

template <class S> S placed(S shape, const Pose& pose = {})
{
    shape.setOrigin(pose.origin);
    shape.setScale(pose.scale);
    shape.setAngle(pose.angle);
    shape.updateWorld();
    return shape;
}

// A circle of the given world radius centred at (x, y).
inline OGUI::Circle circleAt(double x, double y, double radius)
{
    return placed(OGUI::Circle(Vector2(), radius), {Vector2(x, y)});
}

// A box with the given world edges.
inline OGUI::AARect boxAt(double left, double top, double right, double bottom)
{
    return placed(OGUI::AARect(Vector2(), left, top, right, bottom));
}

// A rectangle of the given world size centred at (x, y), turned by angle.
inline OGUI::RotRect rectAt(double x, double y, double width, double height, double angle)
{
    return placed(OGUI::RotRect(Vector2(), width, height, 0.0), {Vector2(x, y), angle});
}

#pragma once
// A box that stays upright: as its owner turns it only takes the nearest quarter turn,
// so it can be tested edge against edge.
#include "framework/shapes/overlap.h"
#include "framework/shapes/shape.h"
#include "framework/shapes/shape_placement.h"

namespace OGUI {

class AARect : public Shape {
public:
    // Left, top, right and bottom relative to the shape's position; edges given the
    // wrong way round are put in order.
    AARect(Vector2 offset, double x1, double y1, double x2, double y2);
    ~AARect() override;

    void updateWorld() override;

    // Against a rotated rectangle the box counts as one at angle 0.
    bool intersectsRotRect(const RotRect& other) const override;
    bool intersectsAARect(const AARect& other) const override;
    bool intersectsCircle(const Circle& other) const override;

    void drawInWindow(const Window& window, bool filled, double r, double g, double b, double a) const override;

    double getX1() const { return local_.x1; }
    double getY1() const { return local_.y1; }
    double getX2() const { return local_.x2; }
    double getY2() const { return local_.y2; }
    double getWorldX1() const { return world_.x1; }
    double getWorldY1() const { return world_.y1; }
    double getWorldX2() const { return world_.x2; }
    double getWorldY2() const { return world_.y2; }
    AxisBox worldBox() const { return {world_.x1, world_.y1, world_.x2, world_.y2}; }

private:
    BoxEdges local_;
    BoxEdges world_;
};

} // namespace OGUI

#pragma once
// A rectangle that turns freely with its owner, on top of a turn of its own.
#include "framework/shapes/overlap.h"
#include "framework/shapes/shape.h"

namespace OGUI {

class RotRect : public Shape {
public:
    RotRect(Vector2 offset, double width, double height, double angleOffset);
    ~RotRect() override;

    void updateWorld() override;

    bool intersectsRotRect(const RotRect& other) const override;
    // The box counts as a rotated rectangle at angle 0.
    bool intersectsAARect(const AARect& other) const override;
    bool intersectsCircle(const Circle& other) const override;

    void drawInWindow(const Window& window, bool filled, double r, double g, double b, double a) const override;

    // The unscaled size.
    double getWidth() const { return halfSize_.x * 2.0; }
    double getHeight() const { return halfSize_.y * 2.0; }
    double getAngleOffset() const { return angleOffset_; }
    // (0, 0) and 0 until the first update.
    double getScaledHalfWidth() const { return scaledHalfSize_.x; }
    double getScaledHalfHeight() const { return scaledHalfSize_.y; }
    // The angle offset plus the owner's angle, not wrapped into one turn.
    double getWorldAngle() const { return worldAngle_; }
    TurnedBox worldBox() const { return {worldPosition_, scaledHalfSize_, worldAngle_}; }

private:
    Vector2 halfSize_;
    Vector2 scaledHalfSize_;
    double angleOffset_;
    double worldAngle_ = 0.0;
};

} // namespace OGUI

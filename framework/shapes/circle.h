#pragma once
// A round collision shape; its radius grows with the owner's scale.
#include "framework/shapes/shape.h"

namespace OGUI {

class Circle : public Shape {
public:
    Circle(Vector2 offset, double radius);
    ~Circle() override;

    void updateWorld() override;

    bool intersectsRotRect(const RotRect& other) const override;
    bool intersectsAARect(const AARect& other) const override;
    bool intersectsCircle(const Circle& other) const override;

    void drawInView(const ViewTransform& view, bool filled, double r, double g, double b, double a) const override;
    void drawInWindow(const Window& window, bool filled, double r, double g, double b, double a) const override;

    double getRadius() const { return radius_; }
    // radius x scale after an update.
    double getWorldRadius() const { return worldRadius_; }

private:
    double radius_;
    double worldRadius_;
};

} // namespace OGUI

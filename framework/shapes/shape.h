#pragma once
// A collision shape that follows its owner. Each frame the owner hands it its position,
// larger dimension (the scale) and angle, and the shape works out where it lies in the
// world; two owners collide when any shape of one intersects any shape of the other.
// The pair test is chosen by double dispatch on the other shape's kind.
#include "framework/core/vector2.h"

class ViewTransform;

namespace OGUI {

class AARect;
class Circle;
class RotRect;
class Window;

// Wrapped so the short names stay out of OGUI, where the classes have them.
struct ShapeKind {
    enum Code : int {
        None = 0,
        Circle = 1,
        AARect = 2,
        RotRect = 3,
    };
};

class Shape {
public:
    virtual ~Shape();

    // Relative to the owner, before mirroring, scaling and turning.
    // One that is not a finite number counts as (0, 0).
    virtual void setOffset(Vector2 offset);
    virtual Vector2 getOffset() const;
    // The owner's position; set before each update.
    virtual void setOrigin(Vector2 origin);
    // Kept in [0, 360); a value that is not a finite number counts as 0.
    virtual void setAngle(double degrees);
    // Scales the offset and the shape's own extents.
    virtual void setScale(double scale);
    virtual void setMirror(bool x, bool y);
    virtual void updateWorld();
    virtual Vector2 getWorldPosition() const;

    virtual bool intersectsRotRect(const RotRect& other) const = 0;
    virtual bool intersectsAARect(const AARect& other) const = 0;
    virtual bool intersectsCircle(const Circle& other) const = 0;
    // False against a shape of no known kind.
    virtual bool intersects(const Shape& other) const;

    // Only a circle shows in a view; the rest draw nothing there.
    virtual void drawInView(const ViewTransform& view, bool filled, double r, double g, double b, double a) const;
    // In the window's virtual coordinates.
    virtual void drawInWindow(const Window& window, bool filled, double r, double g, double b, double a) const = 0;

    int getKind() const { return kind_; }
    Vector2 getOrigin() const { return origin_; }
    double getAngle() const { return angle_; }
    double getScale() const { return scale_; }
    bool isMirroredX() const { return mirrorX_; }
    bool isMirroredY() const { return mirrorY_; }

protected:
    // A shape of no kind, which nothing intersects.
    explicit Shape(Vector2 offset);
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;

    // Values from data: a negative size counts by its magnitude, and a size, angle or
    // offset that is not a finite number as 0, each with a log line naming what it was.
    static double soundLength(double value, const char* what);
    static double soundAngle(double degrees, const char* what);
    static Vector2 soundOffset(Vector2 offset);

    Vector2 offset_;
    Vector2 origin_;
    double angle_ = 0.0;
    double scale_ = 1.0;
    bool mirrorX_ = false;
    bool mirrorY_ = false;
    Vector2 worldPosition_;

private:
    // Only the three kinds of shape name a kind, so a kind always tells the class.
    friend class Circle;
    friend class AARect;
    friend class RotRect;
    Shape(Vector2 offset, ShapeKind::Code kind);

    int kind_ = ShapeKind::None;
};

} // namespace OGUI

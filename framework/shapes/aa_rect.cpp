#include "framework/shapes/aa_rect.h"

#include "backend/kptk.h"
#include "framework/shapes/circle.h"
#include "framework/shapes/rot_rect.h"

#include <utility>

namespace OGUI {

namespace {

// Edges from data given the wrong way round would make a box that nothing can touch.
BoxEdges inOrder(BoxEdges e)
{
    if (e.x1 > e.x2 || e.y1 > e.y2)
        KPTK::logText("Shape: box edges %g, %g, %g, %g out of order; put in order", e.x1, e.y1, e.x2, e.y2);
    if (e.x1 > e.x2)
        std::swap(e.x1, e.x2);
    if (e.y1 > e.y2)
        std::swap(e.y1, e.y2);
    return e;
}

} // namespace

AARect::AARect(Vector2 offset, double x1, double y1, double x2, double y2)
    : Shape(offset, ShapeKind::AARect), local_(inOrder({x1, y1, x2, y2})), world_(local_)
{
}

AARect::~AARect() = default;

void AARect::updateWorld()
{
    // Mirrored in the owner's frame before turning, as the offset is, so the box stays
    // where its mirrored offset puts it.
    BoxEdges e = turnToNearestQuarter(mirrorEdges(local_, mirrorX_, mirrorY_), angle_);
    Shape::updateWorld();
    world_.x1 = e.x1 * scale_ + worldPosition_.x;
    world_.y1 = e.y1 * scale_ + worldPosition_.y;
    world_.x2 = e.x2 * scale_ + worldPosition_.x;
    world_.y2 = e.y2 * scale_ + worldPosition_.y;
}

bool AARect::intersectsRotRect(const RotRect& other) const
{
    return turnedBoxesOverlap(asTurnedBox(worldBox()), other.worldBox());
}

bool AARect::intersectsAARect(const AARect& other) const
{
    return boxesOverlap(worldBox(), other.worldBox());
}

bool AARect::intersectsCircle(const Circle& other) const
{
    return other.intersectsAARect(*this);
}

} // namespace OGUI

#include "world/entities/entity.h"

#include "framework/core/angles.h"
#include "framework/shapes/shape.h"

#include <cmath>

namespace {

// Pushing out doubles its step each time and gives up after this many.
constexpr int kMostPushes = 10;
// The push back toward the contact stops refining below this length, or after this many halvings.
constexpr double kRefineLength = 0.4;
constexpr int kMostRefinements = 20;
constexpr double kCornerTurn = 45.0;
// Moving away within this angle of the normal needs no bounce.
constexpr double kMovingAway = 90.0;
// A bounce keeps this share of the speed.
constexpr double kBounceKeep = 0.8;

Vector2 turned(Vector2 v, double degrees)
{
    v.setAngle(v.angle() + degrees);
    return v;
}

// The outward normal of the face of a turned rectangle (w by h at angle, centred on
// the origin) nearest to the point p, which is given relative to the rectangle's centre.
// Turning everything by 45 degrees makes the diagonals axis-parallel, so the
// quarter that p lies in is found by comparing coordinates with the corners'.
double nearestFaceNormal(Vector2 p, double w, double h, double angle)
{
    p = turned(p, -angle);
    const Vector2 a = turned(Vector2(-w / 2, -h / 2), kCornerTurn);
    const Vector2 b = turned(Vector2(w / 2, -h / 2), kCornerTurn);
    const Vector2 c = turned(Vector2(-w / 2, h / 2), kCornerTurn);
    const Vector2 d = turned(Vector2(w / 2, h / 2), kCornerTurn);
    const Vector2 q = turned(p, kCornerTurn);
    if (h > w) {
        if (a.y > q.y && b.x > q.x)
            return angle + 270.0;
        if (q.x > c.x && q.y > d.y)
            return angle + 90.0;
        return turned(q, -kCornerTurn).x < 0.0 ? angle : angle + 180.0;
    }
    if (q.y > a.y && c.x > q.x)
        return angle;
    if (q.x > b.x && d.y > q.y)
        return angle + 180.0;
    return turned(q, -kCornerTurn).y < 0.0 ? angle + 270.0 : angle + 90.0;
}

} // namespace

bool Entity::radiiOverlap(const Entity* other) const
{
    return (other->position_ - position_).length() <= radius_ + other->radius_;
}

bool Entity::collidesWith(const Entity* other) const
{
    if (beingEaten_ || dead_ || other->beingEaten_ || other->dead_)
        return false;
    if ((other->position_ - position_).length() > radius_ + other->radius_)
        return false;
    for (const auto& mine : shapes_) {
        for (const auto& theirs : other->shapes_) {
            if (mine->intersects(*theirs))
                return true;
        }
    }
    return false;
}

bool Entity::resolveOverlap(Entity* other, double& normalAngle)
{
    const double dt = frameDelta();
    Vector2 out = other->position_ - position_;
    if (other->reactShape_ == EntityDef::kReactRect)
        out.setAngle(
            nearestFaceNormal(position_ - other->position_, other->getWidth(), other->getHeight(), other->angle_));
    double step = (other->velocity_.length() + velocity_.length()) * dt;
    out.setLength(step);
    const Vector2 saved = position_;
    if (!collidesWith(other))
        return false;
    int pushes = 0;
    bool touching = true;
    while (touching && pushes < kMostPushes) {
        position_ -= out;
        updateShapes();
        step *= 2.0;
        out.setLength(step);
        ++pushes;
        touching = collidesWith(other);
    }
    if (pushes == kMostPushes)
        return false;
    Vector2 pushed = position_ - saved;
    position_ -= pushed * 0.5;
    for (int i = 0; pushed.length() > kRefineLength && i < kMostRefinements; ++i) {
        updateShapes();
        const bool stillTouching = collidesWith(other);
        pushed = pushed * 0.5;
        if (stillTouching)
            position_ += pushed * 0.5;
        else
            position_ -= pushed * 0.5;
    }
    updateShapes();
    normalAngle = (position_ - saved).angle();
    return true;
}

void Entity::bounce(Entity* other)
{
    double normal = 0.0;
    if (!collisionResponse_ || !resolveOverlap(other, normal))
        return;
    if (std::abs(angleDifference(normal, velocity_.angle())) < kMovingAway)
        return;
    velocity_.setAngle(velocity_.angle() - normal);
    velocity_.x = -velocity_.x;
    velocity_.setAngle(velocity_.angle() + normal);
    velocity_ *= kBounceKeep;
}

void Entity::slide(Entity* other)
{
    double normal = 0.0;
    if (!collisionResponse_ || !resolveOverlap(other, normal))
        return;
    Vector2 theirs = other->getVelocity();
    velocity_.setAngle(velocity_.angle() - normal);
    theirs.setAngle(theirs.angle() - normal);
    if (theirs.x > velocity_.x)
        velocity_.x = theirs.x;
    velocity_.setAngle(velocity_.angle() + normal);
}

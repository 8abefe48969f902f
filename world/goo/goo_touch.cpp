// The touch method: a press picks a point to travel to or a thing to chase, and the
// goo steers there.
#include "world/goo/controller_grey_goo.h"

#include "framework/core/frame_timer.h"
#include "framework/gfx/view_transform.h"
#include "world/camera/camera.h"
#include "world/entities/entity.h"
#include "world/entity_list/entity_list.h"
#include "world/goo/player_input.h"
#include "world/host/world_host.h"
#include "world/host/world_settings.h"

#include <algorithm>
#include <cmath>

namespace {

// How far from the pressed point a thing may be and still be picked.
constexpr double kPickRadius = 59.4;
// Closer than this the goo counts as arrived.
constexpr double kArrived = 2.0;
constexpr double kOutsideMargin = 1.5;
// The pull reaches full strength this far from the point (1 / 0.05).
constexpr double kPullGain = 0.05;
constexpr double kBaseSpeed = 600.0;
constexpr double kExtraSpeed = 150.0;
constexpr double kSlowDiagonal = 40.0;
constexpr double kFastDiagonalSpan = 260.0;
constexpr double kFullPushDiagonalSpan = 110.0;
constexpr double kMaxAccel = 10000.0;
constexpr double kSmallPushShare = 0.3;
constexpr double kMouseDamping = 2.0;
constexpr double kKeyDamping = 6.0;

} // namespace

// Builds the view from the camera and the screen size to turn the mouse position into a world
// point. Without a camera it returns false and leaves point as it was.
bool ControllerGreyGoo::pointerInWorld(PlayerInput& input, Vector2& point) const
{
    Camera* camera = game_->getCamera();
    if (!camera)
        return false;
    WorldSettings* settings = WorldSettings::current();
    ViewTransform view;
    view.setup(*camera, 1.0, 1.0, 0, 0, settings->getScreenWidth(), settings->getScreenHeight());
    point = Vector2(view.screenToWorldX(input.getMouseX()), view.screenToWorldY(input.getMouseY()));
    return true;
}

// Prey near the point wins over the point itself. While the button is held this runs each frame,
// so startPoint_ moves along with the goo and the route is measured from the latest frame of the
// press.
void ControllerGreyGoo::pickTouchGoal(Vector2 point)
{
    destination_ = point;
    EntityList* list = game_->getEntityList();
    Entity* prey = list ? list->findPreyNearPoint(this, destination_, kPickRadius) : nullptr;
    if (prey) {
        touchMode_ = kChaseTarget;
        hasTarget_ = true;
        holdTarget(prey);
        return;
    }
    touchMode_ = kGoToPoint;
    movingToPoint_ = true;
    startPoint_ = entity_->getPosition();
}

// Holding the button re-aims every frame.
void ControllerGreyGoo::actTouch()
{
    if (!entity_)
        return;
    PlayerInput& input = *PlayerInput::current();
    Vector2 point;
    // With no button down the last goal stays in force, so a short press is enough to send the goo
    // all the way.
    if ((input.isLeftButtonDown() || input.isRightButtonDown()) && pointerInWorld(input, point))
        pickTouchGoal(point);
    if (touchMode_ == kChaseTarget)
        chaseTarget();
    else
        goToPoint();
}

// A target that is being eaten or has drifted out of the level ends the chase; the goo
// then only slows down.
void ControllerGreyGoo::chaseTarget()
{
    if (hasTarget_ && target_) {
        if (!target_->isBeingEaten() && !isOutsideLevel(target_)) {
            steerTo(target_->getPosition(), true);
            EntityController::act();
            return;
        }
        dropTarget();
    }
    // An inactive steer ignores the point and only damps, so the zero vector is not a destination.
    steerTo(Vector2(), false);
    EntityController::act();
}

bool ControllerGreyGoo::isOutsideLevel(Entity* e)
{
    // The margin follows the larger of the two: a goo of radius 100 chasing prey of radius 20
    // gives up only when the prey's centre is more than 150 beyond an edge.
    const double m = kOutsideMargin * std::max(entity_->getRadius(), e->getRadius());
    const Vector2 p = e->getPosition();
    return game_->getWorldMinX() > p.x + m || p.x - m > game_->getWorldMaxX() || game_->getWorldMinY() > p.y + m ||
           p.y - m > game_->getWorldMaxY();
}

void ControllerGreyGoo::goToPoint()
{
    const Vector2 position = entity_->getPosition();
    const Vector2 route = destination_ - startPoint_;
    // A route shorter than 2 ends here too, so the direction of a route of no length is never used
    // below.
    if (movingToPoint_ && (route.length() < kArrived || (destination_ - position).length() < kArrived))
        movingToPoint_ = false;
    if (movingToPoint_) {
        Vector2 progress = position - startPoint_;
        // Turned into the route's frame, progress.x is the distance covered along it. For a route
        // of (30, 40), 50 long, a goo at (33, 44) from the start has covered 55 and stops. Without
        // this a fast goo could leap over the small arrival circle between two frames and turn
        // back.
        progress.rotate(-route.angle());
        if (progress.x > route.length())
            movingToPoint_ = false;
    }
    // Selects the firmer damping in steerTo, also after arrival, when damping alone brings the goo
    // to rest.
    keyboardSteering_ = true;
    steerTo(destination_, movingToPoint_);
    EntityController::act();
}

void ControllerGreyGoo::steerTo(Vector2 point, bool active)
{
    if (!entity_)
        return;
    const double dt = FrameTimer::instance()->delta();
    if (active) {
        // The pull weakens near the point: 10 units away it is 0.5, and from 20 on it is cut to 1.
        Vector2 f = (point - entity_->getPosition()) * kPullGain;
        if (f.length() > 1.0)
            f.normalise();
        const double diagonal = entity_->getDiagonal();
        // A larger goo may travel faster here: a diagonal of 170 gives u = 0.5 and a top speed of
        // 675.
        const double u = std::clamp((diagonal - kSlowDiagonal) / kFastDiagonalSpan, 0.0, 1.0);
        const double maxSpeed = kBaseSpeed + kExtraSpeed * u;
        const double t = std::clamp((diagonal - kSlowDiagonal) / kFullPushDiagonalSpan, 0.0, 1.0);
        // With a diagonal of 95, t is 0.5 and the share 0.65, so the full pull accelerates at
        // 6500.
        Vector2 a = f * kMaxAccel * (kSmallPushShare + (1.0 - kSmallPushShare) * t);
        a.clampLength(0.0, kMaxAccel);
        push(a, maxSpeed, dt);
    }
    damp(keyboardSteering_ ? kKeyDamping : kMouseDamping, dt);
}

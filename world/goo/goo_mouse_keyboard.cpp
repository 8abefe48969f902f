// The mouse and keyboard method: relative mouse motion, the steering keys and the pads
// push the goo directly.
#include "world/goo/controller_grey_goo.h"

#include "framework/core/frame_timer.h"
#include "world/entities/entity.h"
#include "world/goo/goo_keys.h"
#include "world/goo/player_input.h"
#include "world/host/world_cheats.h"
#include "world/host/world_settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kKeyAccel = 18000.0;
constexpr double kMouseAccel = 10000.0;
constexpr double kMaxSpeed = 600.0;
constexpr double kAccelFloor = 5000.0;
constexpr double kSuperFastSpeed = 1200.0;
constexpr double kSuperFastFloor = 10000.0;
constexpr double kSuperFastAccelFactor = 2.0;
// From this diagonal on, a goo gets only the floor of the acceleration.
constexpr double kFloorDiagonal = 300.0;
// Small goos get this share of the key push, growing to all of it from kFullPushDiagonal.
constexpr double kSmallPushShare = 0.3;
constexpr double kSmallPushDiagonal = 40.0;
constexpr double kFullPushDiagonal = 150.0;
constexpr double kMouseGain = 200.0;
constexpr double kSensitivityGain = 1.5;
constexpr double kLeastSensitivity = 0.5;
constexpr double kPadDeadLength = 0.01;
constexpr double kStickDeadZone = 0.1;
// After the last key or pad push, the keys' firmer damping lasts this long.
constexpr double kKeyHold = 1.5;
constexpr double kMouseDamping = 2.0;
constexpr double kKeyDamping = 6.0;

} // namespace

// A larger goo gets less acceleration, down to the floor at kFloorDiagonal, and a
// smaller one less of the keys' push.
ControllerGreyGoo::Limits ControllerGreyGoo::mouseKeyboardLimits() const
{
    // keyboardSteering_ still holds the previous frame's answer, because actMouseKeyboard asks for
    // the limits before it reads the keys. The first key press after mouse steering therefore gets
    // the mouse's acceleration for one frame.
    Limits limits{keyboardSteering_ ? kKeyAccel : kMouseAccel, kMaxSpeed, 0.0, 0.0};
    double floor = kAccelFloor;
    if (WorldCheats::current()->isSuperFast()) {
        limits.maxSpeed = kSuperFastSpeed;
        floor = kSuperFastFloor;
        limits.maxAccel *= kSuperFastAccelFactor;
    }
    const double diagonal = entity_->getDiagonal();
    const double s = std::clamp(diagonal / kFloorDiagonal, -1.0, 1.0);
    // Slides from the full acceleration to the floor. With keyboard steering and a diagonal of
    // 150, s is 0.5 and 18000 drops to 11500; the super-fast cheat must have changed both ends
    // before this.
    limits.maxAccel -= s * (limits.maxAccel - floor);
    const double t = std::clamp((diagonal - kSmallPushDiagonal) / (kFullPushDiagonal - kSmallPushDiagonal), 0.0, 1.0);
    // A diagonal of 95 lies halfway between 40 and 150, so the keys get 0.3 + 0.7 * 0.5 = 0.65 of
    // the acceleration.
    limits.keyAccel = limits.maxAccel * (kSmallPushShare + (1.0 - kSmallPushShare) * t);
    // Each axis gets the push divided by the root of 2, so a diagonal pair pushes as hard as a
    // single key.
    limits.diagonalAccel = std::sqrt(limits.keyAccel * limits.keyAccel * 0.5);
    return limits;
}

void ControllerGreyGoo::actMouseKeyboard()
{
    if (!entity_)
        return;
    const double dt = FrameTimer::instance()->delta();
    PlayerInput& input = *PlayerInput::current();
    Limits limits = mouseKeyboardLimits();
    // The added floor keeps the mouse working at sensitivity 0, where k is 0.5; a sensitivity of 1
    // gives 2.
    const double k = WorldSettings::current()->getMouseSensitivity() * kSensitivityGain + kLeastSensitivity;
    Vector2 a = Vector2(input.getMouseMotionX(), input.getMouseMotionY()) * kMouseGain * k;
    bool padUsed = false;
    if (WorldSettings::current()->isJoystickOn()) {
        Vector2 p = getPadDirection();
        const double tilt = p.length();
        if (tilt > kPadDeadLength) {
            padUsed = true;
            p.normalise();
            a += p * limits.keyAccel;
            // The direction was normalised, so a slight tilt accelerates as hard as a full one,
            // but its top speed shrinks: half tilt allows half the speed. Tilt is at most 1, as
            // getPadVector caps it.
            limits.maxSpeed *= tilt;
        }
    }
    if (const std::optional<Vector2> keys = keyVector(input, limits.keyAccel, limits.diagonalAccel)) {
        a += *keys;
        keyboardSteering_ = true;
        timeSinceKeys_ = 0.0;
    } else {
        timeSinceKeys_ += dt;
        if (padUsed) {
            keyboardSteering_ = true;
            timeSinceKeys_ = 0.0;
        }
    }
    double factor = kMouseDamping;
    // Once the hold has run out, damping returns to the mouse's at once, and the next frame's
    // limits start from the mouse's acceleration.
    if (timeSinceKeys_ > kKeyHold)
        keyboardSteering_ = false;
    else if (keyboardSteering_)
        factor = kKeyDamping;
    // Mouse, pad and keys add up in a, so the cap comes after all of them; using two devices
    // together cannot exceed maxAccel.
    a.clampLength(0.0, limits.maxAccel);
    push(a, limits.maxSpeed, dt);
    damp(factor, dt);
    EntityController::act();
}

Vector2 ControllerGreyGoo::getPadVector(int pad)
{
    PlayerInput& input = *PlayerInput::current();
    Vector2 stick(input.getStickX(pad), input.getStickY(pad));
    Vector2 dpad;
    if (input.isPadButtonDown(pad, input.padLeftButton(pad)))
        dpad.x -= 1.0;
    if (input.isPadButtonDown(pad, input.padRightButton(pad)))
        dpad.x += 1.0;
    if (input.isPadButtonDown(pad, input.padUpButton(pad)))
        dpad.y -= 1.0;
    if (input.isPadButtonDown(pad, input.padDownButton(pad)))
        dpad.y += 1.0;
    // The longer of the two wins and they are not added. A diagonal on the buttons has length 1.41
    // and is cut to 1, and opposite buttons cancel to zero.
    if (dpad.lengthSquared() > stick.lengthSquared()) {
        dpad.clampLength(0.0, 1.0);
        return dpad;
    }
    // Beyond the dead zone the stick is not rescaled, so the smallest tilt returned is 0.1 rather
    // than a value growing from 0.
    if (stick.length() < kStickDeadZone)
        return Vector2();
    stick.clampLength(0.0, 1.0);
    return stick;
}

Vector2 ControllerGreyGoo::getPadDirection()
{
    const Vector2 first = getPadVector(0);
    const Vector2 second = getPadVector(1);
    // The pads are not summed: the stronger one steers alone, and a tie goes to the second.
    return first.length() > second.length() ? first : second;
}

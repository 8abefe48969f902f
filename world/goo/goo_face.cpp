// The new art's face following the goo: the body turns slowly, the head swings toward
// where the goo travels, the pupils look at what the goo looks at, the lids blink.
#include "world/goo/visual_rep_goo.h"

#include "framework/core/angles.h"
#include "framework/core/frame_timer.h"
#include "framework/core/random.h"
#include "framework/gfx/animation.h"
#include "framework/gfx/sprite.h"
#include "world/goo/goo_eyes.h"
#include "world/goo/grey_goo.h"
#include "world/host/world_cheats.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFullTurn = 360.0;
constexpr double kBodySpin = 5.0;
constexpr double kHeadOffset = 60.0;
constexpr double kLidOffset = 90.0;
constexpr double kPupilAngle = 45.0;
// Slower than this the goo is not going anywhere the head should turn to.
constexpr double kLeastTravel = 5.0;
// Headings that nearly cancel out leave an average too short to give a direction.
constexpr double kLeastAverage = 0.01;
constexpr int kHeadSubSteps = 10;
constexpr double kHeadAccel = 2000.0;
constexpr double kHeadFastest = 500.0;
// Speeding up in the turn's direction is gentler than braking or turning back.
constexpr double kHeadGather = 0.8;
constexpr double kHeadBrake = 1.25;
constexpr double kPupilReach = 0.06;
constexpr double kPupilSpeed = 600.0;
constexpr double kBlinkSoonest = 0.5;
constexpr double kBlinkLatest = 3.0;

double wrap360(double degrees)
{
    // floor rounds down rather than toward zero, so negative angles wrap as well: -30 becomes 330.
    return degrees - std::floor(degrees / kFullTurn) * kFullTurn;
}

Vector2 turned(Vector2 v, double degrees)
{
    v.rotate(degrees);
    return v;
}

double approach(double from, double to, double step)
{
    if (from < to)
        return std::min(from + step, to);
    return std::max(from - step, to);
}

} // namespace

// The order matters: the head's new angle places the eyes, and the lids copy the eyes' positions.
// Without animate the body's turn, the sprite animations and the blink timer stand still, but the
// head and pupils keep moving.
void VisualRepGoo::updateFace(GreyGoo* goo, bool animate)
{
    if (!goo)
        return;
    const double dt = FrameTimer::instance()->delta();
    body_->setPosition(position_);
    head_->setPosition(position_);
    turnBody(animate, dt);
    aimHead(goo->getVelocity());
    turnHead(animate, dt);
    placeEyes(*goo, dt);
    blink(animate, dt);
}

void VisualRepGoo::turnBody(bool animate, double dt)
{
    if (animate)
        bodyAngle_ = wrap360(bodyAngle_ + kBodySpin * dt);
    body_->setAngle(bodyAngle_);
    if (animate)
        body_->updateAnimation();
}

void VisualRepGoo::aimHead(Vector2 velocity)
{
    if (velocity.length() <= kLeastTravel)
        return;
    recentHeadings_.push_back(velocity.angle());
    while (recentHeadings_.size() > kHeadings)
        recentHeadings_.pop_front();
    // Averages unit vectors because plain angles fail at the wrap: 350 and 10 would average to
    // 180, while their vectors point to 0.
    Vector2 sum;
    for (double heading : recentHeadings_) {
        Vector2 unit;
        unit.setPolar(1.0, heading);
        sum += unit;
    }
    const Vector2 average = sum / static_cast<double>(recentHeadings_.size());
    if (average.length() > kLeastAverage)
        headTargetAngle_ = average.angle();
}

// Each sub-step brakes in time to stop on the target: it looks where the head would
// come to rest braking from now, and pushes toward the target from there.
void VisualRepGoo::turnHead(bool animate, double dt)
{
    const double h = dt / kHeadSubSteps;
    for (int i = 0; i < kHeadSubSteps; ++i) {
        double w = headAngularVelocity_;
        // t is the time to brake to a standstill. At 400 degrees per second that is 0.2 seconds,
        // and stop lies 400 * 0.2 - 2000 * 0.04 / 2 = 40 degrees ahead.
        const double t = std::fabs(w) / kHeadAccel;
        const double braking = w < 0.0 ? kHeadAccel : -kHeadAccel;
        const double stop = wrap360(headAngle_ + w * t + braking * t * t / 2.0);
        const double d = angleDifference(headTargetAngle_, stop);
        // Speeding up runs at 1600 degrees per second squared and braking at 2500, more than the
        // 2000 the forecast assumes, so the head can stop within the forecast distance. From rest
        // the stronger rate applies, as w is then neither below nor above 0.
        if (d < 0.0)
            w = std::max(w - h * kHeadAccel * (w < 0.0 ? kHeadGather : kHeadBrake), -kHeadFastest);
        else
            w = std::min(w + h * kHeadAccel * (w > 0.0 ? kHeadGather : kHeadBrake), kHeadFastest);
        headAngularVelocity_ = w;
        headAngle_ = wrap360(headAngle_ + w * h);
    }
    head_->setAngle(headAngle_ + kHeadOffset);
    if (animate)
        head_->updateAnimation();
}

void VisualRepGoo::placeEyes(GreyGoo& goo, double dt)
{
    WorldCheats& cheats = *WorldCheats::current();
    const double unit = goo.getWidth() * goo.getBodyScale();
    const Vector2 eye = faceEyeOffset(cheats) * unit;
    eyeOffsets_[kLeft] = eye;
    eyeOffsets_[kRight] = Vector2(eye.x, -eye.y);
    double wanted[2];
    for (int side : {kLeft, kRight}) {
        const Vector2 at = position_ + turned(eyeOffsets_[side], headAngle_);
        eyes_[side]->setPosition(at);
        wanted[side] = (goo.getLookTarget() - at).angle() - headAngle_;
        // limitPupilAngles needs angles within -180 .. 180, and the difference of two headings can
        // lie outside that.
        normaliseAngle180(wanted[side]);
    }
    limitPupilAngles(wanted[kLeft], wanted[kRight]);
    const double reach = unit * kPupilReach * faceEyeScale(cheats, bigEyeScale_, smallEyeScale_);
    for (int side : {kLeft, kRight}) {
        // Plain steps without wrapping suffice because wanted stays within -90 .. 90: the pupils
        // swing across the front, from one limit to the other in 0.3 seconds.
        pupilAngles_[side] = approach(pupilAngles_[side], wanted[side], kPupilSpeed * dt);
        // Built in the head's frame, with x ahead, and turned by the head's angle once, so the
        // pupil stays with its eye while the head swings.
        const Vector2 local = eyeOffsets_[side] + turned(Vector2(reach, 0.0), pupilAngles_[side]);
        pupils_[side]->setPosition(position_ + turned(local, headAngle_));
        pupils_[side]->setAngle(kPupilAngle);
    }
}

void VisualRepGoo::blink(bool animate, double dt)
{
    if (animate) {
        blinkTimer_ += dt;
        if (blinkTimer_ > blinkInterval_) {
            // Both lids start in the same frame and share one timer, so the eyes blink together.
            for (auto& lid : lids_)
                lid->setAnimation(lidAnimation_, nullptr);
            blinkTimer_ = 0.0;
            blinkInterval_ = randomRange(kBlinkSoonest, kBlinkLatest);
        }
    }
    for (int side : {kLeft, kRight}) {
        Sprite& lid = *lids_[side];
        const Animation* playing = lid.getAnimation();
        if (playing && playing->isFinished())
            lid.clearAnimation();
        // The lids follow the eyes even while their animation stands still.
        lid.setPosition(eyes_[side]->getPosition());
        lid.setAngle(headAngle_ + kLidOffset);
        if (animate)
            lid.updateAnimation();
    }
}

// The goo's frame: the entity's own, then staying inside the level, the eyes, the
// blinks, the meal sound, the tint and the new art's face.
#include "world/goo/grey_goo.h"

#include "framework/core/colour_conversion.h"
#include "framework/core/random.h"
#include "framework/gfx/animation.h"
#include "framework/gfx/sprite.h"
#include "world/goo/visual_rep_goo.h"
#include "world/host/world_cheats.h"
#include "world/host/world_host.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWanderReach = 200.0;
constexpr double kWanderSoonest = 0.5;
constexpr double kWanderLatest = 2.5;
// The look point closes a quarter of a second's worth of its gap each second, between
// these speeds.
constexpr double kLookLag = 0.25;
constexpr double kLookSlowest = 1000.0;
constexpr double kLookFastest = 50000.0;
// The level's edge lets the goo in by a tenth of its size.
constexpr double kInsideShare = 0.9;
constexpr double kEdgeBrake = 3.0;
constexpr double kEdgePull = 100.0;
// The new art is drawn for a goo this wide.
constexpr double kArtWidth = 240.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kFullTurn = 360.0;

// Where one axis of the goo must go to stay inside lo .. hi with half-size half; the
// velocity toward the edge it sticks out of is braked.
double insideTarget(double x, double half, double lo, double hi, double& velocity, double dt)
{
    double target = x;
    if (x - half < lo) {
        target = lo + half;
        if (velocity < 0.0)
            velocity *= kEdgeBrake * dt;
    }
    if (target + half > hi) {
        target = hi - half;
        if (velocity > 0.0)
            velocity *= kEdgeBrake * dt;
    }
    return target;
}

// The share of the overshoot pulled back this step. A narrow goo would be pulled past
// the edge and then further each step, so the share never exceeds all of it; a goo
// without size is put at the edge at once.
double pullShare(double dt, double size)
{
    if (size <= 0.0)
        return 1.0;
    return std::min(dt * kEdgePull / size, 1.0);
}

} // namespace

void GreyGoo::update()
{
    Entity::update();
    keepInsideLevel();
    game_->setPlayerPosition(position_);
    const double dt = frameDelta();
    updateSprites();
    updateWander(dt);
    updateLookPoint(dt);
    updateBlink(dt);
    updateMealSound();
    updateTint(dt);
    updateLook();
}

void GreyGoo::keepInsideLevel()
{
    const double dt = frameDelta();
    const double minX = game_->getWorldMinX(), maxX = game_->getWorldMaxX();
    const double minY = game_->getWorldMinY(), maxY = game_->getWorldMaxY();
    const double w = width_ * kInsideShare;
    const double h = height_ * kInsideShare;
    const double tx = insideTarget(position_.x, w / 2, minX, maxX, velocity_.x, dt);
    const double ty = insideTarget(position_.y, h / 2, minY, maxY, velocity_.y, dt);
    if (tx == position_.x && ty == position_.y)
        return;
    const double x = position_.x - pullShare(dt, w) * (position_.x - tx);
    const double y = position_.y - pullShare(dt, h) * (position_.y - ty);
    // The soft pull alone loses to a key held toward the edge: the goo would drift out
    // of the level and, outside for a second, be removed. Its centre stays inside.
    setPosition(Vector2(std::min(std::max(x, minX), maxX), std::min(std::max(y, minY), maxY)));
}

void GreyGoo::updateSprites()
{
    for (SpritePair* pair : {&eyeSprites_, &pupilSprites_, &blinkSprites_})
        for (auto& sprite : *pair)
            sprite->updateAnimation();
}

void GreyGoo::updateWander(double dt)
{
    wanderTimer_ += dt;
    if (wanderTimer_ <= wanderInterval_)
        return;
    const double y = randomRange(-kWanderReach, kWanderReach);
    const double x = randomRange(-kWanderReach, kWanderReach);
    wanderPoint_ = position_ + Vector2(x, y);
    wanderTimer_ = 0.0;
    wanderInterval_ = randomRange(kWanderSoonest, kWanderLatest);
}

// The look point chases the look target and never overshoots it on either axis.
void GreyGoo::updateLookPoint(double dt)
{
    Vector2 v = (lookTarget_ - lookPoint_) / kLookLag;
    v.clampLength(kLookSlowest, kLookFastest);
    lookPoint_ += v * dt;
    const Vector2 left = lookTarget_ - lookPoint_;
    if ((v.x > 0.0 && left.x < 0.0) || (v.x < 0.0 && left.x > 0.0))
        lookPoint_.x = lookTarget_.x;
    if ((v.y > 0.0 && left.y < 0.0) || (v.y < 0.0 && left.y > 0.0))
        lookPoint_.y = lookTarget_.y;
}

void GreyGoo::updateBlink(double dt)
{
    blinkTimer_ += dt;
    if (blinkTimer_ > blinkInterval_) {
        for (auto& lid : blinkSprites_)
            lid->setAnimation(blinkAnimation_, nullptr);
        blinkTimer_ = 0.0;
        blinkInterval_ = nextBlinkInterval();
    }
    for (auto& lid : blinkSprites_) {
        const Animation* blink = lid->getAnimation();
        if (blink && blink->isFinished())
            lid->clearAnimation();
    }
}

void GreyGoo::updateTint(double dt)
{
    gooColour_ = tintByMeals(meals_, dt, gooColour_);
    if (!WorldCheats::current()->isRainbowGoo())
        return;
    rainbowHue_ += dt;
    if (rainbowHue_ > 1.0)
        rainbowHue_ -= 1.0;
    hsvToRgb(rainbowHue_, 1.0, 1.0, gooColour_.r, gooColour_.g, gooColour_.b);
}

// Under both arts, so the face is where the goo is whenever the player switches.
void GreyGoo::updateLook()
{
    if (width_ > 0.0) {
        const double spin = std::fabs(angularVelocity_ / kFullTurn * width_ * kPi);
        look_->setSpeed(std::max(velocity_.length(), spin) / width_);
    }
    look_->setPosition(position_);
    look_->setAngle(angle_);
    look_->ignoreFiveValues(0, 0, 0, 0, 0);
    look_->setScale(width_ / kArtWidth);
    look_->updateFaceAnimated(this);
}

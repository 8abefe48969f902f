// The best prey near the goo, which its eyes follow, marked with an arrow at the goo's
// rim and four corner marks around the prey, fading in and out as the best prey changes.
#include "world/goo/goo_target.h"

#include "framework/gfx/image_map.h"
#include "framework/gfx/sprite.h"
#include "framework/gfx/view_transform.h"
#include "world/entities/polar.h"
#include "world/entity_list/entity_list.h"
#include "world/goo/grey_goo.h"
#include "world/host/world_host.h"
#include "world/host/world_settings.h"

#include <algorithm>
#include <cmath>

namespace {

// A fade takes a sixth of a second.
constexpr double kFadeRate = 6.0;
constexpr double kPreyRange = 300.0;
constexpr int kArrowCell = 0;
// The arrow is 13 long for prey of at most 0.16 of the goo's area, 32 for prey as
// large as the goo.
constexpr double kShortestArrow = 13.0;
constexpr double kArrowGrowth = 19.0;
constexpr double kSmallPreyRoot = 0.4;
constexpr double kLargePreyRoot = 1.0;
// The rim: a share of the goo's radius, inside its soft edge.
constexpr double kRimShare = 0.75 * 0.9;
// The corner marks grow from 15 to 21 screen pixels with the prey.
constexpr double kSmallestMark = 15.0;
constexpr double kLargestMark = 21.0;
constexpr double kMarkGrowth = 6.0;
constexpr double kMarkSmallPrey = 30.0;
constexpr double kMarkPreySpan = 70.0;

} // namespace

// Takes a full copy, so the marks can still be drawn and moved after the prey stops being the
// best, without reading the entity again.
void TargetTrack::refresh(Entity& best)
{
    position = best.getPosition();
    area = best.getArea();
    radius = best.getRadius();
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    best.getEffectColour(r, g, b, a);
    colour = {r, g, b, a};
    width = best.getWidth();
    height = best.getHeight();
    angle = best.getAngle();
    velocity = best.getVelocity();
    angularVelocity = best.getAngularVelocity();
}

void TargetTrack::coast(double dt)
{
    position += velocity * dt;
    angle += dt * angularVelocity;
}

// A change of prey goes through the old one: it fades out while coasting, and only at zero alpha
// does fade hand over to the new one. The track thus shows one prey at a time.
void TargetTrack::advance(Entity* best, double dt)
{
    const bool same = best && best == target;
    if (!target) {
        if (best) {
            target = best;
            fadeIn = true;
            refresh(*best);
        } else {
            coast(dt);
        }
    } else if (same) {
        // If the old prey becomes the best again during its fade-out, the fade turns round from
        // the alpha it has reached instead of starting over.
        fadeOut = false;
        fadeIn = true;
        refresh(*best);
    } else {
        fadeIn = false;
        fadeOut = true;
        coast(dt);
    }
    // isBest must be worked out after the fade, which may just have replaced the target.
    fade(best, dt);
    isBest = best && best == target;
}

void TargetTrack::fade(Entity* best, double dt)
{
    if (fadeIn) {
        // At 60 frames a second each frame adds 0.1, so a full fade takes ten frames.
        indicatorAlpha += kFadeRate * dt;
        if (indicatorAlpha >= 1.0) {
            indicatorAlpha = 1.0;
            fadeIn = false;
        }
    }
    if (fadeOut) {
        indicatorAlpha -= kFadeRate * dt;
        if (indicatorAlpha <= 0.0) {
            indicatorAlpha = 0.0;
            fadeOut = false;
            // The copied data still belong to the old prey in this frame, which does not show
            // because the alpha is 0; the next advance refreshes them if the new prey is still the
            // best. With no best prey the old target stays, invisible, until one appears.
            if (best) {
                target = best;
                fadeIn = true;
            }
        }
    }
}

void TargetTrack::forget()
{
    target = nullptr;
    fadeOut = fadeIn = false;
    indicatorAlpha = 0.0;
}

void GreyGoo::updateTarget()
{
    EntityController* controller = getActiveController();
    if (!controller)
        return;
    EntityList* list = game_->getEntityList();
    // The goo's radius is added so that the search reaches 300 beyond its rim at any size. Without
    // a list the track is told there is no prey and fades out.
    Entity* best = list ? list->findBestPrey(controller, radius_ + kPreyRange, area_) : nullptr;
    track_.advance(best, frameDelta());
    lookTarget_ = best ? best->getPosition() : wanderPoint_;
}

void GreyGoo::drawTargetIndicator(const ViewTransform& view)
{
    if (!getActiveController())
        return;
    // Must come before the test of the target, since it may set the first one. The track therefore
    // advances once per call of this drawing method.
    updateTarget();
    if (!track_.target)
        return;
    const Vector2 d = track_.position - position_;
    const double a = d.angle();
    const double distance = d.length();
    // Square roots turn the areas into a ratio of lengths. Prey of 0.49 of the goo's area has root
    // 0.7, so q is 0.3 / 0.6 = 0.5 and the arrow is 0.5 * 19 + 13 = 22.5 long.
    double q = area_ > 0.0 ? std::sqrt(std::max(track_.area, 0.0)) / std::sqrt(area_) - kSmallPreyRoot : 1.0;
    q = std::clamp(q, 0.0, 1.0) / (kLargePreyRoot - kSmallPreyRoot);
    const double length = q * kArrowGrowth + kShortestArrow;
    double rim = radius_ * kRimShare;
    if (WorldSettings::current()->isUsingNewGraphics())
        rim *= kBodyScale;
    // The arrow is drawn by its centre, so half its length is added to put its near end on the
    // rim.
    const Vector2 centre = position_ + polar(length / 2 + rim, a);
    // Nothing shows while the prey's centre is within the rim, and the full strength comes two
    // arrow lengths outside it: 45 units for an arrow of 22.5. The corner marks share this fade
    // through alpha.
    track_.indicatorFade = std::clamp((distance - rim) / (2 * length), 0.0, 1.0);
    const double alpha = track_.indicatorAlpha * track_.indicatorFade;
    if (ImageMap* arrow = arrow_) {
        arrow->setCell(kArrowCell);
        const int cellWidth = arrow->getCellWidth();
        // Guards the division by the cell width below.
        if (cellWidth > 0) {
            arrow->setAlphaBlend();
            arrow->setColour(static_cast<float>(track_.colour.r), static_cast<float>(track_.colour.g),
                             static_cast<float>(track_.colour.b), static_cast<float>(track_.colour.a));
            arrow->drawCentred(static_cast<float>(view.worldToScreenX(centre.x)),
                               static_cast<float>(view.worldToScreenY(centre.y)), static_cast<float>(a),
                               static_cast<float>(length / cellWidth), static_cast<float>(alpha), false, false);
        }
    }
    drawReticle(view, alpha);
}

void GreyGoo::drawReticle(const ViewTransform& view, double alpha)
{
    Sprite& mark = *reticleSprite_;
    const EntityColour& c = track_.colour;
    mark.setColour(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                   static_cast<float>(c.a * alpha));
    mark.setShadow(false, 0, 0);
    // Prey 65 across gets 35 / 70 * 6 + 15 = 18 pixels; below 30 and above 100 the size stays at
    // its limits.
    const double pixels = std::clamp((track_.radius * 2 - kMarkSmallPrey) / kMarkPreySpan * kMarkGrowth + kSmallestMark,
                                     kSmallestMark, kLargestMark);
    // The pixels are converted to world units, so the marks keep their size on the screen however
    // far the camera is zoomed.
    mark.setSize(view.screenToWorldLengthX(pixels));
    mark.setSubPixel(true);
    const double w = track_.width / 2;
    const double h = track_.height / 2;
    const Vector2 corners[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    // One picture serves all four corners, turned by a quarter from each to the next. Corners and
    // turns are paired by index, so both arrays must keep the same order.
    const double turns[4] = {0.0, 270.0, 180.0, 90.0};
    for (int i = 0; i < 4; ++i) {
        Vector2 corner = corners[i];
        corner.rotate(track_.angle);
        mark.setPosition(corner + track_.position);
        mark.setAngle(track_.angle + turns[i]);
        mark.draw(view);
    }
}

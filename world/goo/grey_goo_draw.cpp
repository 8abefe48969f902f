// The goo's picture: the classic art's sprite with separate eyes, or the new art's
// shadow and face; under both, the target indicator.
#include "world/goo/grey_goo.h"

#include "framework/gfx/image_map.h"
#include "framework/gfx/sprite.h"
#include "framework/gfx/view_transform.h"
#include "framework/ui/key_index.h"
#include "world/goo/goo_eyes.h"
#include "world/goo/player_input.h"
#include "world/goo/visual_rep_goo.h"
#include "world/host/world_cheats.h"
#include "world/host/world_settings.h"

namespace {

// Held, it hides the new art's shadow.
constexpr int kHideShadowKey = keyIndex(engineLetterKey('R'));
// The classic eyes sit a little left of the centre and a little below it.
constexpr double kEyeNudgeX = -0.002;
constexpr double kEyeDrop = 0.02;

} // namespace

// The new art does not go through Entity::draw, so eaten things, shadow and face are drawn one by
// one, in that order from back to front.
void GreyGoo::draw(const ViewTransform* view)
{
    if (!view)
        return;
    if (WorldSettings::current()->isUsingNewGraphics()) {
        drawEaten(view);
        if (shadowOn_)
            drawShadow(*view);
        // The colour is handed over before each draw, since the tint of the meals changes it over
        // time.
        look_->setColour(static_cast<float>(gooColour_.r), static_cast<float>(gooColour_.g),
                         static_cast<float>(gooColour_.b), static_cast<float>(gooColour_.a));
        look_->draw(*view);
    } else {
        Entity::draw(view);
        drawClassicEyes(*view);
    }
    // Drawn last, and more than a picture: it also advances the target track and renews the point
    // the eyes aim at, so skipping it would affect the gaze too.
    drawTargetIndicator(*view);
}

void GreyGoo::drawClassicEyes(const ViewTransform& view)
{
    const ClassicEyeLayout layout = classicEyeLayout(*WorldCheats::current());
    // Offsets are shares of the goo's width: a spacing of 0.3 puts the eyes at -0.152 and 0.148.
    const double xOffsets[2] = {kEyeNudgeX - layout.spacing / 2, layout.spacing / 2 + kEyeNudgeX};
    Vector2 centres[2];
    for (int side : {kLeft, kRight}) {
        centres[side] = position_ + Vector2(width_ * xOffsets[side], height_ * kEyeDrop);
        Sprite& eye = *eyeSprites_[side];
        eye.setSize(width_ * layout.drawnEyeSize);
        eye.setPosition(centres[side]);
        eye.draw(view);
    }
    // The pupil moves within half its size of the eye's centre, toward the look point.
    const double h = layout.pupilSize / 2;
    // Separate loops keep the layers apart: both eyes, then both pupils, then both lids, so that
    // no eye covers the other's pupil. The centres from the first loop serve all three.
    for (int side : {kLeft, kRight}) {
        const Vector2 o = getLookOffset(centres[side]);
        const Vector2 share((o.x + 1) / 2, (o.y + 1) / 2);
        Sprite& pupil = *pupilSprites_[side];
        pupil.setSize(width_ * layout.pupilSize);
        // The terms reduce to the look offset times h. With a pupil size of 0.1 and o.x = 0.5,
        // share.x is 0.75 and the pupil moves 0.75 * 0.1 - 0.05 = 0.025 of the width.
        pupil.setPosition(position_ +
                          Vector2(share.x * 2 * h + xOffsets[side] - h, share.y * 2 * h + kEyeDrop - h) * width_);
        pupil.draw(view);
    }
    for (int side : {kLeft, kRight}) {
        Sprite& lid = *blinkSprites_[side];
        // The lids take the goo's own colour, so a closed eye matches the tinted body.
        lid.setColour(static_cast<float>(gooColour_.r), static_cast<float>(gooColour_.g),
                      static_cast<float>(gooColour_.b), static_cast<float>(gooColour_.a));
        lid.setSize(width_ * layout.drawnEyeSize);
        lid.setPosition(centres[side]);
        lid.draw(view);
    }
}

void GreyGoo::drawShadow(const ViewTransform& view)
{
    if (!shadowCell_ || PlayerInput::current()->isKeyDown(kHideShadowKey))
        return;
    ImageMap* map = shadowCell_->getMap();
    if (!map)
        return;
    Vector2 offset = shadowOffset_;
    offset.rotate(angle_);
    // shadowOffset_ turns with the goo, but the shift is added after the rotation, so the shadow
    // falls to the same side whatever the angle. At width 120 the body is 100 wide and the shift
    // is 6 units on each axis.
    offset = (offset + shadowShift_) * (width_ * kBodyScale);
    shadowCell_->select();
    const int cellWidth = map->getCellWidth();
    const int cellHeight = map->getCellHeight();
    // Both sizes are divisors below.
    if (cellWidth <= 0 || cellHeight <= 0)
        return;
    const double zoomX = view.lengthX(width_ * kBodyScale * shadowScale_.x) / cellWidth;
    const double zoomY = view.lengthY(height_ * kBodyScale * shadowScale_.y) / cellHeight;
    const Vector2 at = position_ + offset;
    map->setAlphaBlend();
    // Clears any colour an earlier draw left on the map, which would otherwise tint the shadow.
    map->resetColour();
    map->drawCentredXY(static_cast<float>(view.worldToScreenX(at.x)), static_cast<float>(view.worldToScreenY(at.y)),
                       static_cast<float>(angle_), static_cast<float>(zoomX), static_cast<float>(zoomY),
                       static_cast<float>(shadowAlpha_), false, false);
}

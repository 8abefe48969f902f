/*
 * Draws one picture cell, centred on a screen point, with an optional shadow. drawAt asks lookAt
 * which picture, cell and flips apply, works out the zoom and placement, then hands both to
 * drawShadow and drawBody. Image maps are held as plain pointers that must outlive their use here,
 * while the animation player belongs to the sprite. Since a map carries its own clip, cell, blend
 * and colour, each draw sets these again before using it.
 */
#include "framework/gfx/sprite.h"

#include "backend/kptk.h"
#include "framework/core/math_helpers.h"
#include "framework/gfx/animation.h"
#include "framework/gfx/image_map.h"

namespace {

constexpr float kShadowAlpha = 0.35f;
// Frames are marked at a size no screen reaches, so their pictures load at full size.
constexpr double kFullSizeMark = 10000.0;
// The sprite's alpha goes in through setColour, so the draw calls pass this instead.
constexpr float kOpaque = 1.0f;

} // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

void Sprite::setScale(double scale)
{
    scale_ = scale;
    scaleSet_ = true;
}

void Sprite::setImageCount(int count)
{
    if (count < 0) {
        KPTK::logText("Sprite: %d size images asked for; none are kept", count);
        count = 0;
    }
    sizeImagesOn_ = true;
    // Growing keeps the entries already set and shrinking drops those at the end. With a count of
    // 0 lookAt falls back to the plain picture.
    sizeImages_.resize(static_cast<size_t>(count), nullptr);
}

void Sprite::setImageAt(ImageMap* image, int index)
{
    if (index < 0 || index >= static_cast<int>(sizeImages_.size())) {
        KPTK::logText("Sprite: size image %d ignored; the sprite has %d", index, static_cast<int>(sizeImages_.size()));
        return;
    }
    sizeImages_[static_cast<size_t>(index)] = image;
}

Animation* Sprite::setAnimation(AnimationDef* def, OGUI::Listener* listener)
{
    if (!def) {
        clearAnimation();
        return nullptr;
    }
    auto player = std::make_unique<Animation>();
    player->init(listener, def);
    // The new player is initialised before it replaces the old one. The pointer returned is good
    // until the next setAnimation or clearAnimation.
    animation_ = std::move(player);
    return animation_.get();
}

void Sprite::clearAnimation()
{
    animation_.reset();
}

void Sprite::updateAnimation()
{
    if (animation_)
        animation_->update();
}

void Sprite::setColour(float r, float g, float b, float a)
{
    red_ = r;
    green_ = g;
    blue_ = b;
    alpha_ = a;
}

void Sprite::setShadow(bool on, int dx, int dy)
{
    shadow_ = on;
    shadowDx_ = dx;
    shadowDy_ = dy;
}

void Sprite::getCurrentFrame(ImageMap*& image, int& cell, bool& flipX, bool& flipY) const
{
    if (animation_) {
        image = animation_->getImageMap();
        cell = animation_->getCell();
        flipX = animation_->getFlipX();
        flipY = animation_->getFlipY();
        return;
    }
    image = image_;
    cell = cell_;
    flipX = false;
    flipY = false;
}

// Size images are not marked here.
void Sprite::markImagesNeeded()
{
    if (image_)
        image_->markNeeded(1);
    if (animation_)
        animation_->markNeeded(kFullSizeMark);
}

// The smallest picture still as wide as the sprite is drawn (the list runs from the
// largest down), or the largest when none is. Empty entries are passed over.
ImageMap* Sprite::sizeImageFor(double width) const
{
    // With widths 256, 128 and 64, a drawn width of 100 passes over 64 and takes 128; a width of
    // 300 finds none and gets 256 from the second loop. Nothing sorts the list, so the caller's
    // order decides.
    for (auto it = sizeImages_.rbegin(); it != sizeImages_.rend(); ++it) {
        if (*it && (*it)->getWidth() >= width)
            return *it;
    }
    for (ImageMap* image : sizeImages_) {
        if (image)
            return image;
    }
    return nullptr;
}

Sprite::Look Sprite::lookAt(double width) const
{
    Look look{image_, cell_, false, false};
    // A size image overrides the plain picture, and an animation overrides both. If size images
    // are on but all entries are null, the picture is null and drawAt draws nothing, even with a
    // plain picture set.
    if (sizeImagesOn_ && !sizeImages_.empty())
        look.picture = sizeImageFor(width);
    // The check matters: without an animation getCurrentFrame returns the plain picture and would
    // undo the size choice.
    if (animation_)
        getCurrentFrame(look.picture, look.cell, look.flipX, look.flipY);
    return look;
}

void Sprite::drawAt(double x, double y, double width, double scaleLength)
{
    const Look look = lookAt(width);
    if (!look.picture)
        return;
    ImageMap& picture = *look.picture;
    picture.setClipRect(false, 0, 0, 0, 0);
    // The cell is chosen before its width and height are read.
    picture.setCell(look.cell);
    const int cellWidth = picture.getCellWidth();
    const int cellHeight = picture.getCellHeight();
    // A cell without width (or one that does not exist) would need an endless zoom.
    if (cellWidth <= 0)
        return;
    // A width of 50 gives zoom 0.5 for a cell 100 wide and 0.25 for one 200 wide, so changing size
    // images keeps the drawn width. An explicit scale replaces this zoom, though width still picks
    // the size image.
    const double zoom = scaleSet_ ? scaleLength : width / cellWidth;
    const Placement at{x, y, x - cellWidth / 2, y - cellHeight / 2, static_cast<float>(zoom)};
    if (additive_)
        picture.setAdditiveBlend();
    else
        picture.setAlphaBlend();
    // Drawn first so that the body covers it.
    if (shadow_)
        drawShadow(picture, look, at);
    drawBody(picture, look, at);
}

void Sprite::drawShadow(ImageMap& picture, const Look& look, const Placement& at) const
{
    const float degrees = static_cast<float>(angle_);
    // A sprite alpha of 0.5 gives a shadow alpha of 0.175. The map's colour stays black afterwards
    // until drawBody sets its own.
    picture.setColour(0.0f, 0.0f, 0.0f, alpha_ * kShadowAlpha);
    // The offset is added after placement, so neither zoom nor angle changes it.
    const double left = at.left + shadowDx_;
    const double top = at.top + shadowDy_;
    if (subPixel_)
        picture.drawCellF(static_cast<float>(left), static_cast<float>(top), degrees, at.zoom, kOpaque, look.flipX,
                          look.flipY);
    else
        picture.drawCellAnchored(roundToInt(left), roundToInt(top), degrees, at.zoom, kOpaque, look.flipX, look.flipY);
}

void Sprite::drawBody(ImageMap& picture, const Look& look, const Placement& at) const
{
    const float degrees = static_cast<float>(angle_);
    picture.setColour(red_, green_, blue_, alpha_);
    // The sub-pixel path passes the centre itself; the other rounds the unzoomed top-left corner
    // to whole pixels.
    if (subPixel_)
        picture.drawCentred(static_cast<float>(at.x), static_cast<float>(at.y), degrees, at.zoom, kOpaque, look.flipX,
                            look.flipY);
    else
        picture.drawCellAnchored(roundToInt(at.left), roundToInt(at.top), degrees, at.zoom, kOpaque, look.flipX,
                                 look.flipY);
}

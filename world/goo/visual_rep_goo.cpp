/*
 * Assembles the goo's face from separate sprites and passes scale, colour and drawing on to them.
 * Construction ends in reset(), which builds the parts and randomises the angles, so the other
 * methods can use the sprites without null checks. Position and angles are kept as plain state
 * beside the sprites; the setters that have no meaning for this look do nothing.
 */
#include "world/goo/visual_rep_goo.h"

#include "framework/core/random.h"
#include "framework/gfx/animation_def.h"
#include "framework/gfx/colour.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/sprite.h"
#include "world/goo/goo_art.h"
#include "world/goo/goo_eyes.h"
#include "world/host/world_cheats.h"

namespace {

constexpr double kFullTurn = 360.0;
constexpr double kBlinkSoonest = 0.5;
constexpr double kBlinkLatest = 3.0;
// The lid's frames are marked at a size no screen reaches, so they load at full size.
constexpr double kFullSizeMark = 10000.0;

std::unique_ptr<Sprite> cellSprite(const char* name)
{
    auto sprite = std::make_unique<Sprite>();
    // An unknown name still yields a sprite, only without an image, so a missing cell never leaves
    // a null part.
    if (ImageCell* cell = GooArt::findCell(name)) {
        sprite->setImage(cell->getMap());
        sprite->setCell(cell->getIndex());
    }
    return sprite;
}

} // namespace

VisualRepGoo::VisualRepGoo()
{
    reset();
}

// Copies only the base values; the sprites and the face state are made anew. Inside a constructor
// the virtual reset() resolves to this class's version.
VisualRepGoo::VisualRepGoo(const VisualRep& base) : VisualRep(base)
{
    reset();
}

VisualRepGoo::~VisualRepGoo() = default;

// The base values are left alone, so a clone keeps those of its original.
void VisualRepGoo::reset()
{
    bigEyeScale_ = 1.5;
    smallEyeScale_ = 0.6;
    // Replaces every sprite, so references taken earlier through getBody(), getEye() and the like
    // are dead after a reset. Size, scale and colour given to the old parts are lost too and must
    // be set again.
    build();
    position_ = Vector2();
    bodyAngle_ = randomRange(0.0, kFullTurn);
    recentHeadings_.clear();
    // Angle and target start equal and the angular velocity at zero, so the head begins at rest
    // instead of swinging toward a random target.
    headAngle_ = headTargetAngle_ = randomRange(0.0, kFullTurn);
    headAngularVelocity_ = 0.0;
    pupilAngles_ = {0.0, 0.0};
    blinkTimer_ = 0.0;
    blinkInterval_ = randomRange(kBlinkSoonest, kBlinkLatest);
}

void VisualRepGoo::build()
{
    body_ = std::make_unique<Sprite>();
    body_->setAnimation(GooArt::findAnimation("newgoo"), nullptr);
    head_ = cellSprite("goohead");
    for (auto& eye : eyes_)
        eye = cellSprite("gooeyes");
    for (auto& pupil : pupils_)
        pupil = cellSprite("goopupils");
    // Lids start with no animation. The eyelid definition is only looked up here and kept for when
    // a blink needs it.
    for (auto& lid : lids_)
        lid = std::make_unique<Sprite>();
    lidAnimation_ = GooArt::findAnimation("eyelid");
}

template <class Each> void VisualRepGoo::forEachPart(Each each)
{
    each(*body_);
    each(*head_);
    for (const SpritePair* pair : {&eyes_, &pupils_, &lids_})
        for (const auto& sprite : *pair)
            each(*sprite);
}

// Ignores the rate, so the speed mapping inherited from the base has no visible effect on this
// look.
void VisualRepGoo::setRate(double)
{
}

std::string VisualRepGoo::getName()
{
    return std::string();
}

void VisualRepGoo::preloadImages()
{
    forEachPart([](Sprite& part) { part.markImagesNeeded(); });
    // The lid sprites hold no animation at first, so going through the parts would not reach the
    // eyelid frames; they are marked through the definition, which may be null.
    if (lidAnimation_)
        lidAnimation_->markNeeded(kFullSizeMark);
}

bool VisualRepGoo::isGooLook()
{
    return true;
}

// Only remembers the position; no sprite moves here.
void VisualRepGoo::setPosition(Vector2 position)
{
    position_ = position;
}

void VisualRepGoo::setAngle(double)
{
}

void VisualRepGoo::ignoreFiveValues(double, double, double, double, double)
{
}

void VisualRepGoo::ignoreDouble(double)
{
}

void VisualRepGoo::setDrawSize(double size)
{
    forEachPart([size](Sprite& part) { part.setSize(size); });
}

void VisualRepGoo::setScale(double scale)
{
    body_->setScale(scale);
    head_->setScale(scale);
    // Eyes, pupils and lids share one factor on top of the goo's scale, so they keep fitting each
    // other when a cheat changes the eye size.
    const double eyeScale = scale * faceEyeScale(*WorldCheats::current(), bigEyeScale_, smallEyeScale_);
    for (const SpritePair* pair : {&eyes_, &pupils_, &lids_})
        for (const auto& sprite : *pair)
            sprite->setScale(eyeScale);
}

void VisualRepGoo::setColour(float r, float g, float b, float a)
{
    body_->setColour(r, g, b, a);
    head_->setColour(r, g, b, a);
    for (const auto& lid : lids_)
        lid->setColour(r, g, b, a);
}

double VisualRepGoo::constantOneA()
{
    return 1.0;
}

double VisualRepGoo::constantOneB()
{
    return 1.0;
}

double VisualRepGoo::constantZeroA()
{
    return 0.0;
}

double VisualRepGoo::constantZeroB()
{
    return 0.0;
}

double VisualRepGoo::constantZeroC()
{
    return 0.0;
}

double VisualRepGoo::constantZeroD()
{
    return 0.0;
}

void VisualRepGoo::ignoreValue(double)
{
}

int VisualRepGoo::getKind()
{
    return kKind;
}

std::unique_ptr<VisualRep> VisualRepGoo::clone()
{
    // The cast to the base selects the private constructor. That constructor is also why plain new
    // is used: std::make_unique could not reach it.
    return std::unique_ptr<VisualRep>(new VisualRepGoo(static_cast<const VisualRep&>(*this)));
}

bool VisualRepGoo::constantFalse()
{
    return false;
}

void VisualRepGoo::noActionA()
{
}

void VisualRepGoo::noActionB()
{
}

void VisualRepGoo::updateFaceStill(GreyGoo* owner)
{
    updateFace(owner, false);
}

void VisualRepGoo::updateFaceAnimated(GreyGoo* owner)
{
    updateFace(owner, true);
}

void VisualRepGoo::ignoreThreeValues(double, double, double)
{
}

// A clone starts with random angles; this brings them in line with another face. The heading
// history and the position are not copied, so the head's later targets still come from this
// object's own travel.
void VisualRepGoo::copyFaceState(const VisualRepGoo& other)
{
    bodyAngle_ = other.bodyAngle_;
    headTargetAngle_ = other.headTargetAngle_;
    headAngle_ = other.headAngle_;
    headAngularVelocity_ = other.headAngularVelocity_;
    pupilAngles_ = other.pupilAngles_;
}

void VisualRepGoo::draw(const ViewTransform& view)
{
    const bool cyclops = WorldCheats::current()->isCyclops();
    body_->draw(view);
    head_->draw(view);
    for (const SpritePair* pair : {&eyes_, &pupils_, &lids_}) {
        (*pair)[kLeft]->draw(view);
        if (!cyclops)
            (*pair)[kRight]->draw(view);
    }
}

// Draws a shifted copy in one colour, leaving out eyes and pupils. Each part is moved only for its
// own draw: one at (10, 20) with offset (3, 4) is drawn at (13, 24) and then put back, so the next
// ordinary draw is unaffected.
void VisualRepGoo::drawTinted(const ViewTransform& view, const Colour& colour, Vector2 offset)
{
    for (Sprite* part : {body_.get(), head_.get(), lids_[kLeft].get(), lids_[kRight].get()}) {
        // Must be a copy, since the part's position changes before it is restored.
        const Vector2 at = part->getPosition();
        part->setPosition(at + offset);
        part->drawWithColour(view, colour);
        part->setPosition(at);
    }
}

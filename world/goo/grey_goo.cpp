/*
 * Sets up the player's creature and replaces some of the ordinary entity's answers with its own.
 * The constructor fetches pictures and sounds by name through GooArt and attaches the controller;
 * the destructor withdraws the goo from its host. Reactions and damage pass through a cheat test
 * first and reach the base class only if it lets them. The goo's colour is shared state: the
 * burst, the effect colour and the entity's sprite take theirs from it.
 */
#include "world/goo/grey_goo.h"

#include "framework/core/random.h"
#include "framework/gfx/sprite.h"
#include "world/entities/entity_particles.h"
#include "world/goo/controller_grey_goo.h"
#include "world/goo/goo_art.h"
#include "world/goo/visual_rep_goo.h"
#include "world/host/world_cheats.h"
#include "world/host/world_host.h"

#include <algorithm>
#include <cmath>

namespace {

// The classic eyes: the largest picture first, each smaller one half the one before.
const char* const kEyeSizes[] = {"eyeball", "eyeballm1", "eyeballm2", "eyeballm3"};
constexpr int kReticleCell = 0;
constexpr double kFirstBlinkSoonest = 0.5;
constexpr double kFirstBlinkLatest = 3.0;
constexpr double kPlainGrey = 0.5;
constexpr double kLongAgoYumYum = 1000.0;
const Vector2 kShadowShift(0.06, 0.06);
const Vector2 kShadowScale(1.25, 1.25);
constexpr double kShadowAlpha = 0.22;

constexpr int kBurstParticles = 20;
constexpr double kBurstSpeed = 5.0;
constexpr double kBurstSlowestShare = 0.3;
constexpr double kBurstSize = 2.5;
constexpr float kBurstLife = 1.0f;

// Gives each eye its own sprite holding all the sizes, with the index following kEyeSizes, so 0 is
// the largest.
std::unique_ptr<Sprite> eyeSprite()
{
    auto sprite = std::make_unique<Sprite>();
    sprite->setImageCount(static_cast<int>(std::size(kEyeSizes)));
    for (int i = 0; i < static_cast<int>(std::size(kEyeSizes)); ++i)
        sprite->setImageAt(GooArt::findMap(kEyeSizes[i]), i);
    return sprite;
}

std::unique_ptr<Sprite> spriteOf(ImageMap* map)
{
    auto sprite = std::make_unique<Sprite>();
    sprite->setImage(map);
    return sprite;
}

} // namespace

GreyGoo::GreyGoo(EntityDef* definition, WorldHost* world) : Entity(definition, world)
{
    angularVelocity_ = 0.0;
    look_ = std::make_unique<VisualRepGoo>();
    for (auto& eye : eyeSprites_)
        eye = eyeSprite();
    ImageMap* pupil = GooArt::findMap("pupil");
    for (auto& sprite : pupilSprites_)
        sprite = spriteOf(pupil);
    // The lids start without a picture, unlike the eyes and pupils.
    for (auto& lid : blinkSprites_)
        lid = std::make_unique<Sprite>();
    blinkAnimation_ = GooArt::findAnimation("eyeblink");
    reticleSprite_ = spriteOf(GooArt::findMap("reticle"));
    reticleSprite_->setCell(kReticleCell);
    arrow_ = GooArt::findMap("arrow");
    blinkInterval_ = randomRange(kFirstBlinkSoonest, kFirstBlinkLatest);
    puffSound_ = GooArt::findSound("puff");
    gooColour_ = {kPlainGrey, kPlainGrey, kPlainGrey, 1.0};
    // Passes game_ rather than world, because world may be null.
    addController(std::make_unique<ControllerGreyGoo>(game_, nullptr));
    shadowCell_ = GooArt::findCell("shadowcircle1");
    shadowShift_ = kShadowShift;
    shadowScale_ = kShadowScale;
    shadowAlpha_ = kShadowAlpha;
    yumYumSound_ = GooArt::findSound("yumyum");
    // Starts high, as if the last sound were long past; zero would mean it had just played.
    timeSinceYumYum_ = kLongAgoYumYum;
    recentMeals_ = 0.0;
}

GreyGoo::~GreyGoo()
{
    // Another goo may already have taken the player's place, so the pointer is cleared only if it
    // is this one. Left alone, it would point to a destroyed object.
    if (game_->getPlayer() == this)
        game_->setPlayer(nullptr);
}

void GreyGoo::react(Entity* other)
{
    // With the cheat on, every reaction but eating is dropped, whatever the other entity is, so
    // the goo can still feed while it passes through things.
    if (WorldCheats::current()->isGoThroughWalls() && getReactionEffect(other) != kEffectEat)
        return;
    Entity::react(other);
}

void GreyGoo::takeDamage(Entity* attacker)
{
    // Returns before the base class runs, so none of its handling of damage takes place.
    if (WorldCheats::current()->isInvincible())
        return;
    Entity::takeDamage(attacker);
}

void GreyGoo::burst()
{
    // The root of the area is a length, so speed and size grow in step with the goo: an area of
    // 400 gives s = 20, speeds between 30 and 100 and particles of size 50. The number of
    // particles and their life do not change. A negative area counts as zero.
    const double s = std::sqrt(std::max(area_, 0.0));
    for (int i = 0; i < kBurstParticles; ++i) {
        emitParticle(game_->getParticles(), [&](Particle& particle) {
            particle.cell = ParticleCells::kSmoke;
            particle.position = position_;
            launchParticle(particle, kBurstSlowestShare * kBurstSpeed * s, kBurstSpeed * s);
            particle.colour = toParticleColour(gooColour_);
            particle.size = static_cast<float>(kBurstSize * s);
            particle.life = kBurstLife;
        });
    }
}

void GreyGoo::getEffectColour(float& r, float& g, float& b, float& a)
{
    r = static_cast<float>(gooColour_.r);
    g = static_cast<float>(gooColour_.g);
    b = static_cast<float>(gooColour_.b);
    a = static_cast<float>(gooColour_.a);
}

// The player is always heard at full loudness, whatever its size.
float GreyGoo::getSizeLoudness()
{
    return 1.0f;
}

void GreyGoo::resetColour()
{
    if (sprite_)
        sprite_->setColour(static_cast<float>(gooColour_.r), static_cast<float>(gooColour_.g),
                           static_cast<float>(gooColour_.b), static_cast<float>(gooColour_.a));
}

Vector2 GreyGoo::getLookOffset(Vector2 point)
{
    constexpr double kLookReach = 50.0;
    // Dividing by the width plus 50 makes a larger goo's eyes turn more gently. At width 50, a
    // look point 50 away gives an offset of 0.5, and from 100 on it stays at 1.
    Vector2 offset = (lookPoint_ - point) / (width_ + kLookReach);
    offset.clampLength(0.0, 1.0);
    return offset;
}

double GreyGoo::nextBlinkInterval()
{
    return randomRange(kFirstBlinkSoonest, kFirstBlinkLatest);
}

/*
 * Handles an entity being hit or destroying itself, and the particles thrown off by both. A hit
 * runs from the attacker's damage to the target's takeDamage, which lowers the target's area and
 * sprays chunks through damageBurst. destroySelf chooses between explode and puffAway and then
 * takes the entity out of the world, while burst serves digestion. Speeds and sizes scale with the
 * entity or with the hit. The particles come from the game's shared pool, so an exhausted pool
 * only thins an effect.
 */
#include "world/entities/entity.h"

#include "framework/core/angles.h"
#include "framework/core/random.h"
#include "world/entities/entity_particles.h"
#include "world/host/world_host.h"

#include <algorithm>
#include <cmath>

namespace {

// One hit per this long; a new entity has gone unhit for long enough already.
constexpr double kDamageGuard = 1.5;

constexpr int kBurstParticles = 10;
constexpr double kBurstSlowest = 0.4;
constexpr double kBurstFastest = 2.0;
constexpr double kBurstSize = 0.1667;
constexpr double kChunkLife = 0.5;

constexpr int kDamageParticles = 10;
// The spray starts at the side facing the attacker and fans out toward it.
constexpr double kDamageOffset = 0.4;
constexpr double kDamageSpread = 45.0;
constexpr double kDamageSlowest = 1.4;
constexpr double kDamageFastest = 7.0;
constexpr double kDamageSize = 1.4;

constexpr int kSmokeParticles = 5;
constexpr double kSmokeSlowest = 0.1;
constexpr double kSmokeFastest = 0.5;
constexpr float kSmokeGrey = 0.25f;
constexpr double kSmokeShortestLife = 1.0;
constexpr double kSmokeLongestLife = 2.0;
constexpr int kFireParticles = 40;
constexpr double kFireSlowest = 0.2;
constexpr double kFireFastest = 2.0;
constexpr double kFireSmallest = 0.08;
constexpr double kFireLargest = 0.2;
constexpr double kFireShortestLife = 0.3;
constexpr double kFireLongestLife = 0.7;

constexpr int kPuffParticles = 5;
constexpr double kPuffSlowest = 0.2;
constexpr double kPuffSize = 0.2;

} // namespace

void Entity::damage(Entity* other)
{
    // The roles swap here: the target runs the hit and reads the damage figures of this entity.
    other->takeDamage(this);
}

void Entity::takeDamage(Entity* attacker)
{
    // The timer belongs to the target, so one hit shields it from other attackers too, until more
    // than 1.5 has passed; exactly 1.5 still blocks.
    if (damageTime_ <= kDamageGuard)
        return;
    playDamageSound();
    damageTime_ = 0.0;
    // With area 100, a fraction of 0.2 and an absolute 5, the hit costs 25 and leaves 75; a start
    // area of 80 would hold the result at 80. The burst gets the full 25 either way.
    const double amount = area_ * attacker->fracDamage_ + attacker->absDamage_;
    setArea(std::max(area_ - amount, startArea_));
    damageBurst(attacker, amount);
}

void Entity::damageBurst(Entity* attacker, double amount)
{
    const double toward = (attacker->position_ - position_).angle();
    const Vector2 origin = position_ + polar(kDamageOffset * width_, toward);
    // A hit of 50 gives c = 10, so chunks fly at 14 to 70 with size 14. The clamp at 0 keeps a
    // negative amount from turning the root, and with it every speed and size, into NaN.
    const double c = std::sqrt(2.0 * std::max(amount, 0.0));
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    getEffectColour(r, g, b, a);
    for (int i = 0; i < kDamageParticles; ++i) {
        emitParticle(game_->getParticles(), [&](Particle& particle) {
            particle.cell = ParticleCells::kChunk;
            // A recycled particle still has its old position and velocity, so both must be set for
            // each one.
            particle.position = origin;
            const double speed = randomRange(kDamageSlowest * c, kDamageFastest * c);
            const double heading = randomAngle(toward, kDamageSpread);
            particle.velocity = polar(speed, heading);
            particle.rotation = static_cast<float>(randomRange(0.0, 360.0));
            particle.colour = {r, g, b, a};
            particle.size = static_cast<float>(kDamageSize * c);
            particle.life = static_cast<float>(kChunkLife);
        });
    }
}

void Entity::burst()
{
    // An area of 900 gives s = 30: chunks of size 5 or so, flying at 12 to 60. The root makes the
    // burst follow the entity's linear size, not its area.
    const double s = std::sqrt(std::max(area_, 0.0));
    for (int i = 0; i < kBurstParticles; ++i) {
        emitParticle(game_->getParticles(), [&](Particle& particle) {
            particle.cell = ParticleCells::kChunk;
            particle.position = position_;
            launchParticle(particle, kBurstSlowest * s, kBurstFastest * s);
            particle.colour = toParticleColour(effectColour_);
            particle.size = static_cast<float>(kBurstSize * s);
            particle.life = static_cast<float>(kChunkLife);
        });
    }
}

void Entity::destroySelf()
{
    // A victim being eaten is left to digest, which removes it at the end; going on here would add
    // a second effect and a second removal.
    if (beingEaten_ || dead_)
        return;
    if (def_)
        playSound(def_->deathSound);
    // An entity without a definition makes no death sound and takes the small puff.
    if (def_ && def_->normalDeathExplosion)
        explode();
    else
        puffAway();
    // Removal comes last because the effects above still use the entity's position, size and game.
    removeFromWorld();
}

void Entity::explode()
{
    const double d = diagonal_;
    ParticlePool* pool = game_->getParticles();
    // Smoke goes first: the pool draws in activation order, so the fire lands on top, and when few
    // particles are free the smoke gets them before the fire. With a diagonal of 100, smoke has
    // size 100 and flies at 10 to 50, fire has size 8 to 20 and flies at 20 to 200.
    for (int i = 0; i < kSmokeParticles; ++i) {
        emitParticle(pool, [&](Particle& particle) {
            particle.cell = ParticleCells::kSmoke;
            particle.position = position_;
            launchParticle(particle, kSmokeSlowest * d, kSmokeFastest * d);
            particle.colour = {kSmokeGrey, kSmokeGrey, kSmokeGrey, 1.0f};
            particle.size = static_cast<float>(d);
            particle.life = static_cast<float>(randomRange(kSmokeShortestLife, kSmokeLongestLife));
        });
    }
    for (int i = 0; i < kFireParticles; ++i) {
        emitParticle(pool, [&](Particle& particle) {
            particle.cell = ParticleCells::kFire;
            particle.position = position_;
            launchParticle(particle, kFireSlowest * d, kFireFastest * d);
            const float red = static_cast<float>(randomRange(0.75, 1.0));
            const float green = static_cast<float>(randomRange(0.0, 0.5));
            const float blue = static_cast<float>(randomRange(0.0, 0.25));
            particle.colour = {red, green, blue, 1.0f};
            particle.size = static_cast<float>(randomRange(kFireSmallest * d, kFireLargest * d));
            particle.life = static_cast<float>(randomRange(kFireShortestLife, kFireLongestLife));
            // Overlapping flames add up and brighten instead of covering one another.
            particle.additive = true;
        });
    }
}

void Entity::puffAway()
{
    // A diagonal of 50 gives chunks of size 10 flying at 10 to 50.
    const double d = diagonal_;
    for (int i = 0; i < kPuffParticles; ++i) {
        emitParticle(game_->getParticles(), [&](Particle& particle) {
            particle.cell = ParticleCells::kChunk;
            particle.position = position_;
            launchParticle(particle, kPuffSlowest * d, d);
            particle.colour = toParticleColour(effectColour_);
            particle.size = static_cast<float>(kPuffSize * d);
            particle.life = static_cast<float>(kChunkLife);
        });
    }
}

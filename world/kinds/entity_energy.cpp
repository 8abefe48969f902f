/*
 * Adds short-lived sparkles around the entity after its ordinary update. A jittered rate counter
 * says how many are due, and each one's size, place and drift scale with the orb's area or width.
 */
#include "world/kinds/entity_energy.h"

#include "framework/core/random.h"
#include "world/entities/entity_particles.h"
#include "world/host/world_host.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSparklesPerSecond = 5.0;
constexpr double kSmallestSize = 0.5;
constexpr double kLargestSize = 2.0;
constexpr double kSizeShare = 0.2;
constexpr double kNearest = 0.1;
constexpr double kFarthestShare = 0.35;
constexpr double kSlowestShare = 0.2;
constexpr double kSpeedFactor = 2.0;
constexpr double kLife = 0.25;

} // namespace

EntityEnergy::EntityEnergy(EntityDef* def, WorldHost* game) : Entity(def, game), sparkleRate_(kSparklesPerSecond)
{
    sparkleRate_.setJitter(true);
}

EntityEnergy::~EntityEnergy() = default;

void EntityEnergy::update()
{
    Entity::update();
    // Tested after the base update, so a state that update has just set already stops the
    // sparkles.
    if (beingEaten_ || dead_)
        return;
    // The root turns area into a length, and max keeps a negative area from giving NaN. With area
    // 10000, s is 100: sizes run from 10 to 40 and drift speeds from 40 to 200.
    const double s = std::sqrt(std::max(area_, 0.0));
    const float size = static_cast<float>(randomRange(kSmallestSize, kLargestSize) * kSizeShare * s);
    const int count = sparkleRate_.count();
    for (int i = 0; i < count; ++i) {
        emitParticle(game_->getParticles(), [&](Particle& particle) {
            particle.cell = ParticleCells::kSparkle;
            const double distance = randomRange(kNearest, kFarthestShare * width_);
            const double direction = randomRange(kNearest, 360.0);
            particle.position = position_ + polar(distance, direction);
            const double speed = randomRange(kSlowestShare * kSpeedFactor * s, kSpeedFactor * s);
            const double heading = randomRange(0.0, 360.0);
            // The orb's velocity is added once, at birth; a later turn does not bend sparkles
            // already out.
            particle.velocity = polar(speed, heading) + velocity_;
            particle.rotation = static_cast<float>(randomRange(0.0, 360.0));
            particle.colour = ParticleColour();
            particle.size = size;
            particle.life = static_cast<float>(kLife);
        });
    }
}

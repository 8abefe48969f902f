/*
 * Scatters motionless, tinted glows around the entity after its ordinary update, as many as a
 * jittered rate counter says are due. Their size follows the square root of the area, their
 * distance the width.
 */
#include "world/kinds/entity_galaxy_group.h"

#include "framework/core/random.h"
#include "world/entities/entity_particles.h"
#include "world/host/world_host.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGlowsPerSecond = 3.0;
constexpr double kSmallestSize = 0.5;
constexpr double kLargestSize = 2.0;
constexpr double kSizeShare = 0.4;
constexpr double kNearest = 0.1;
constexpr double kFarthestShare = 0.4;
constexpr double kLife = 1.0;

} // namespace

EntityGalaxyGroup::EntityGalaxyGroup(EntityDef* def, WorldHost* game) : Entity(def, game), glowRate_(kGlowsPerSecond)
{
    glowRate_.setJitter(true);
}

EntityGalaxyGroup::~EntityGalaxyGroup() = default;

void EntityGalaxyGroup::update()
{
    Entity::update();
    if (beingEaten_ || dead_)
        return;
    const double s = std::sqrt(std::max(area_, 0.0));
    // Drawn once per update, so glows born in the same frame share a size; area 10000 gives 20 to
    // 80.
    const float size = static_cast<float>(randomRange(kSmallestSize, kLargestSize) * kSizeShare * s);
    const int count = glowRate_.count();
    for (int i = 0; i < count; ++i) {
        emitParticle(game_->getParticles(), [&](Particle& particle) {
            particle.cell = ParticleCells::kSmoke;
            const double distance = randomRange(kNearest, kFarthestShare * width_);
            const double direction = randomRange(kNearest, 360.0);
            particle.position = position_ + polar(distance, direction);
            // Needed even for a glow that stays put: the pool's reset keeps a reused particle's
            // old velocity, which would otherwise make it drift.
            particle.velocity = Vector2();
            particle.rotation = static_cast<float>(randomRange(0.0, 360.0));
            particle.colour = toParticleColour(effectColour_);
            particle.size = size;
            particle.life = static_cast<float>(kLife);
        });
    }
}

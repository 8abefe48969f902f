/*
 * Sheds crumbs in pairs, one from each flank, after the entity's ordinary update. The rate counter
 * sets the number of pairs, and the direction of travel sets where the crumbs start and which way
 * they fly.
 */
#include "world/kinds/entity_soil.h"

#include "framework/core/random.h"
#include "world/entities/entity_particles.h"
#include "world/host/world_host.h"

namespace {

constexpr double kTrailsPerSecond = 10.0;
// The crumbs' size does not depend on the clod's.
constexpr double kSmallestSize = 0.8;
constexpr double kLargestSize = 1.2;
constexpr double kCrumbSize = 12.0;
constexpr double kFlankShare = 0.6;
constexpr double kCrumbSpeed = 60.0;
constexpr double kSpread = 15.0;
constexpr float kCrumbAlpha = 0.5f;
constexpr double kLife = 0.25;
constexpr int kSides = 2;

} // namespace

EntitySoil::EntitySoil(EntityDef* def, WorldHost* game) : Entity(def, game), trailRate_(kTrailsPerSecond)
{
    trailRate_.setJitter(true);
}

EntitySoil::~EntitySoil() = default;

void EntitySoil::update()
{
    Entity::update();
    if (beingEaten_ || dead_)
        return;
    // Both crumbs of a pair, and any further pairs this frame, share this size of 9.6 to 14.4.
    const float size = static_cast<float>(randomRange(kSmallestSize, kLargestSize) * kCrumbSize);
    const int count = trailRate_.count();
    for (int i = 0; i < count; ++i) {
        for (int side = 0; side < kSides; ++side)
            emitCrumb(side, size);
    }
}

// Side 0 is the clod's right flank as it travels, side 1 its left.
void EntitySoil::emitCrumb(int side, float size)
{
    const double heading = velocity_.angle();
    // With heading 0 the flanks lie at -90 and 90 degrees and the crumbs leave at 195 and 165, so
    // each stream leans 15 degrees towards its own side and the two never cross.
    const double flank = side == 0 ? heading - 90.0 : heading + 90.0;
    const double backward = side == 0 ? heading + 180.0 + kSpread : heading + 180.0 - kSpread;
    emitParticle(game_->getParticles(), [&](Particle& particle) {
        particle.cell = ParticleCells::kChunk;
        particle.position = position_ + polar(kFlankShare * width_, flank);
        particle.velocity = polar(kCrumbSpeed, backward);
        particle.rotation = static_cast<float>(randomRange(0.0, 360.0));
        particle.colour = toParticleColour(effectColour_);
        // Must follow the colour assignment, which overwrites alpha too.
        particle.colour.a = kCrumbAlpha;
        particle.size = size;
        particle.life = static_cast<float>(kLife);
    });
}

#pragma once
// Particles of the entities' effects, from the play screen's pool. Each effect fills
// in what it needs between acquiring a particle and activating it; when the pool is
// missing or full the particle is skipped, and so are its random draws.
#include "world/entities/entity_def.h"
#include "world/entities/polar.h"
#include "world/particles/particle_pool.h"

// The cells of the "particles" image map that the effects use.
namespace ParticleCells {
constexpr int kSparkle = 0;
constexpr int kFire = 1;
constexpr int kSmoke = 3;
constexpr int kChunk = 5;
} // namespace ParticleCells

// A random speed in [slowest, fastest] at a random heading, then a random rotation,
// drawn in that order as every effect draws them.
void launchParticle(Particle& particle, double slowest, double fastest);
ParticleColour toParticleColour(const EntityColour& colour);

template <class Fill> void emitParticle(ParticlePool* pool, Fill fill)
{
    if (!pool)
        return;
    Particle* particle = pool->acquire();
    if (!particle)
        return;
    fill(*particle);
    pool->activate(particle);
}

/*
 * Gives particles a random start and converts entity colours from double to float.
 */
#include "world/entities/entity_particles.h"

#include "framework/core/random.h"

void launchParticle(Particle& particle, double slowest, double fastest)
{
    // Drawn in its own statement because C++ leaves the evaluation order of call arguments open.
    const double speed = randomRange(slowest, fastest);
    const double heading = randomRange(0.0, 360.0);
    particle.velocity = polar(speed, heading);
    particle.rotation = static_cast<float>(randomRange(0.0, 360.0));
}

ParticleColour toParticleColour(const EntityColour& colour)
{
    return {static_cast<float>(colour.r), static_cast<float>(colour.g), static_cast<float>(colour.b),
            static_cast<float>(colour.a)};
}

#include "world/particles/particle_pool.h"

#include "backend/kptk.h"
#include "framework/core/frame_timer.h"
#include "framework/gfx/image_maps.h"

#include <algorithm>
#include <functional>

namespace {

// Far beyond any effect's needs; a larger request is a mistake, not a bigger show.
constexpr int kMostParticles = 10000;

} // namespace

ParticlePool::ParticlePool(OGUI::Window* owner, int count)
    : owner_(owner), imageMap_(ImageMaps::findMap("particles")), particles_(checkedCount(count))
{
    if (!imageMap_)
        KPTK::logText("Particles: no image map \"particles\"; particles are drawn as nothing");
    // Each list can hold every particle, so moving between them never allocates.
    active_.reserve(particles_.size());
    free_.reserve(particles_.size());
    acquired_.reserve(particles_.size());
    for (Particle& particle : particles_) {
        reset(particle);
        free_.push_back(&particle);
    }
}

int ParticlePool::checkedCount(int count)
{
    if (count > kMostParticles) {
        KPTK::logText("Particles: a pool of %d particles is too many; made with %d", count, kMostParticles);
        return kMostParticles;
    }
    return std::max(count, 0);
}

void ParticlePool::reset(Particle& particle)
{
    const Vector2 position = particle.position;
    const Vector2 velocity = particle.velocity;
    particle = Particle();
    particle.pool = this;
    particle.imageMap = imageMap_;
    particle.position = position;
    particle.velocity = velocity;
}

bool ParticlePool::owns(const Particle* particle) const
{
    // std::less orders any two pointers, even ones into different arrays.
    const std::less<const Particle*> before;
    const Particle* first = particles_.data();
    return particle && !before(particle, first) && before(particle, first + particles_.size());
}

Particle* ParticlePool::acquire()
{
    if (free_.empty())
        return nullptr;
    Particle* particle = free_.back();
    free_.pop_back();
    reset(*particle);
    particle->stage = Particle::Stage::Acquired;
    acquired_.push_back(particle);
    return particle;
}

void ParticlePool::activate(Particle* particle)
{
    if (!owns(particle) || particle->stage != Particle::Stage::Acquired) {
        KPTK::logText("Particles: a particle that was not just acquired from this pool is not activated");
        return;
    }
    // Emitters activate what they acquired straight away, so it is near the end.
    acquired_.erase(std::find(acquired_.rbegin(), acquired_.rend(), particle).base() - 1);
    particle->stage = Particle::Stage::Active;
    active_.push_back(particle);
}

void ParticlePool::release(Particle* particle)
{
    particle->stage = Particle::Stage::Free;
    free_.push_back(particle);
}

// An emitter that acquires a particle and then changes its mind must not cost the
// pool that particle for good.
void ParticlePool::reclaimAbandoned()
{
    for (Particle* particle : acquired_)
        release(particle);
    acquired_.clear();
}

void ParticlePool::updateAll()
{
    reclaimAbandoned();
    const float dt = static_cast<float>(FrameTimer::currentDelta);
    size_t kept = 0;
    for (Particle* particle : active_) {
        particle->age += dt;
        // A life of 0 or less, or one that is not a number, ends at the first step.
        const bool over = !(particle->age <= particle->life) || particle->life <= 0.0f;
        if (over) {
            particle->finished = true;
            release(particle);
            continue;
        }
        particle->position += particle->velocity * dt;
        particle->fade = 1.0f - particle->age / particle->life;
        active_[kept++] = particle;
    }
    active_.resize(kept);
}

void ParticlePool::clear()
{
    reclaimAbandoned();
    while (!active_.empty()) {
        release(active_.back());
        active_.pop_back();
    }
}

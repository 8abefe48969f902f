#pragma once
// A fixed set of particles made once and recycled between a free list and an active
// list, so emitting never allocates. Emitters acquire a particle, fill it in and
// activate it; when the pool is exhausted acquire gives null and the emitter skips that
// particle. Every particle draws a cell of the image map "particles"; looking the map
// up here is the first image lookup of the game, which loads the image maps.
#include "world/particles/particle.h"

#include <vector>

namespace OGUI {
class Window;
}
class ImageMap;
class ViewTransform;

class ParticlePool {
public:
    // owner: the window the particles are drawn over. A count below 1 makes none.
    ParticlePool(OGUI::Window* owner, int count);
    ParticlePool(const ParticlePool&) = delete;
    ParticlePool& operator=(const ParticlePool&) = delete;

    // The free particle freed last, reset but for its position and velocity; null when
    // every particle is in use. A particle acquired but never activated goes back to
    // the free list at the next update or clear.
    Particle* acquire();
    // Starts an acquired particle; anything else is ignored.
    void activate(Particle* particle);
    // One step of FrameTimer::currentDelta: particles age, move and fade, and those
    // whose life is over go back to the free list.
    void updateAll();
    // The active particles in activation order; with a null view, in screen pixels.
    void drawAll(const ViewTransform* view);
    // Every particle back to the free list; the first active one comes out first.
    void clear();

    OGUI::Window* getOwner() const { return owner_; }
    ImageMap* getImageMap() const { return imageMap_; }
    int getCapacity() const { return static_cast<int>(particles_.size()); }
    int getFreeCount() const { return static_cast<int>(free_.size()); }
    int getActiveCount() const { return static_cast<int>(active_.size()); }
    // In activation order.
    const std::vector<Particle*>& getActive() const { return active_; }

private:
    static int checkedCount(int count);
    void reclaimAbandoned();
    void release(Particle* particle);
    void reset(Particle& particle);
    bool owns(const Particle* particle) const;

    OGUI::Window* owner_;
    ImageMap* imageMap_;
    // Made once; the lists below point into it and never outgrow it.
    std::vector<Particle> particles_;
    std::vector<Particle*> active_;
    std::vector<Particle*> free_;
    std::vector<Particle*> acquired_;
};

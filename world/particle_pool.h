#pragma once
// Temporary stand-in for a pool of particles drawn over a window; replaced by the
// particle system.
namespace OGUI {
class Window;
}

class ParticlePool {
public:
    ParticlePool(OGUI::Window* layer, int capacity) : layer_(layer), capacity_(capacity) {}
    void updateAll() {}
    void drawAll() {}
    void clear() {}
    int getCapacity() const { return capacity_; }

private:
    OGUI::Window* layer_;
    int capacity_;
};

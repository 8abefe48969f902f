#pragma once
// Temporary stand-in for a pool of particles drawn over a window; replaced by the
// particle system. Like the real pool it looks up its art when it is made, which is
// the first image lookup of the game and so loads the image maps.
namespace OGUI {
class Window;
}
class ImageMap;

class ParticlePool {
public:
    ParticlePool(OGUI::Window* layer, int capacity);
    void updateAll() {}
    void drawAll() {}
    void clear() {}
    int getCapacity() const { return capacity_; }

private:
    OGUI::Window* layer_;
    int capacity_;
    ImageMap* art_ = nullptr;
};

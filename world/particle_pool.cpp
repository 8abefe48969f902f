/*
 * Stores its arguments and looks up the "particles" image map.
 */
#include "world/particle_pool.h"

#include "framework/gfx/image_maps.h"

ParticlePool::ParticlePool(OGUI::Window* layer, int capacity)
    : layer_(layer), capacity_(capacity), art_(ImageMaps::findMap("particles"))
{
}

// Drawing a pool's active particles, each a cell centred on its position and
// stretched to its size.
#include "world/particles/particle_pool.h"

#include "framework/gfx/image_map.h"
#include "framework/gfx/view_transform.h"

namespace {

struct Placement {
    double x, y; // centre
    double width;
};

Placement placementOf(const Particle& particle, const ViewTransform* view)
{
    if (!view)
        return {particle.position.x, particle.position.y, particle.size};
    return {view->worldToScreenX(particle.position.x), view->worldToScreenY(particle.position.y),
            view->lengthX(particle.size)};
}

void drawParticle(const Particle& particle, const ViewTransform* view)
{
    ImageMap* map = particle.imageMap;
    if (!map)
        return;
    map->setCell(particle.cell);
    const int w = map->getCellWidth();
    const int h = map->getCellHeight();
    // No such cell, or an empty one: nothing to stretch to the particle's size.
    if (w <= 0 || h <= 0)
        return;
    if (particle.additive)
        map->setAdditiveBlend();
    else
        map->setAlphaBlend();
    const ParticleColour& c = particle.colour;
    map->setColour(c.r, c.g, c.b, c.a);
    const Placement at = placementOf(particle, view);
    const float zoom = static_cast<float>(at.width / w);
    map->drawCellF(static_cast<float>(at.x - w / 2), static_cast<float>(at.y - h / 2), particle.rotation, zoom,
                   particle.fade, false, false);
}

} // namespace

void ParticlePool::drawAll(const ViewTransform* view)
{
    for (const Particle* particle : active_)
        drawParticle(*particle, view);
}

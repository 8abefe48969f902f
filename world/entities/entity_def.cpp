/*
 * Turns a definition's name into the class of entity it stands for, builds entities of that class
 * and requests pictures in time for drawing. The name picks the kind once, through a small table,
 * and createEntity later switches on that kind. So setKindFromName has to run after name is set
 * and before the first entity is made.
 */
#include "world/entities/entity_def.h"

#include "framework/core/math_helpers.h"
#include "framework/gfx/animation_def.h"
#include "framework/gfx/image_map.h"
#include "framework/shapes/shape.h"
#include "world/entities/entity.h"
#include "world/kinds/entity_energy.h"
#include "world/kinds/entity_galaxy_group.h"
#include "world/kinds/entity_police_car.h"
#include "world/kinds/entity_soil.h"

namespace {

struct KindName {
    const char* name;
    EntityKind kind;
};

const KindName kSpecialKinds[] = {
    {"energy1", EntityKind::energy},
    {"energy2", EntityKind::energy},
    {"galaxygroup", EntityKind::galaxyGroup},
    {"galaxycluster", EntityKind::galaxyGroup},
    {"supercluster", EntityKind::galaxyGroup},
    {"policecar", EntityKind::policeCar},
    {"clay", EntityKind::soil},
};

} // namespace

EntityDef::EntityDef() = default;

// Defined here, where Shape is complete; the header only forward-declares it, and destroying the
// shapes vector needs the full type.
EntityDef::~EntityDef() = default;

void EntityDef::setKindFromName()
{
    // The match is exact and case-sensitive. A name outside the table leaves kind untouched, which
    // is plain for a fresh definition.
    for (const KindName& special : kSpecialKinds) {
        if (name == special.name) {
            kind = special.kind;
            return;
        }
    }
}

std::unique_ptr<Entity> EntityDef::createEntity(WorldHost* world)
{
    switch (kind) {
    case EntityKind::plain:
        return std::make_unique<Entity>(this, world);
    case EntityKind::energy:
        return std::make_unique<EntityEnergy>(this, world);
    case EntityKind::galaxyGroup:
        return std::make_unique<EntityGalaxyGroup>(this, world);
    case EntityKind::policeCar:
        return std::make_unique<EntityPoliceCar>(this, world);
    case EntityKind::soil:
        return std::make_unique<EntitySoil>(this, world);
    }
    return nullptr;
}

void EntityDef::preloadGraphics(int size)
{
    if (imageMap) {
        imageMap->setCell(imageCell);
        // A cell that does not exist has no width to scale by; the reader has said so.
        const int cellWidth = imageMap->getCellWidth();
        // The whole map is scaled so that one cell comes out size wide: size 64 with 32-pixel
        // cells in a 256-pixel map asks for 512. The cast keeps the division from truncating; 50 /
        // 100 would otherwise give 0.
        if (cellWidth > 0)
            imageMap->markNeeded(roundToInt(static_cast<double>(size) / cellWidth * imageMap->getWidth()));
    }
    for (AnimationDef* animation : {animationDef, moveSlowAnimation, moveFastAnimation, attackAnimation}) {
        if (animation)
            animation->markNeeded(size);
    }
}

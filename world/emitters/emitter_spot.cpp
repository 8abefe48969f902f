/*
 * Spawns an entity at a fixed point read from the XML, then moves it onto its path if it follows
 * one. The recipes supply the path position, and the matching controllers supply the path.
 */
#include "world/emitters/emitter_spot.h"

#include "framework/data/xml_element.h"
#include "world/controllers/controller_path_follow.h"
#include "world/controllers/controller_recipe.h"
#include "world/entities/entity.h"
#include "world/paths/curve_path.h"

EmitterSpot::EmitterSpot(WorldHost* game, EntityList* list, EntityDefs* defs, const ControllerTypeParser* parser)
    : EntityEmitter(game, list, defs, parser)
{
}

void EmitterSpot::readEmitterXml(bool timed, const XmlElement& element)
{
    EntityEmitter::readEmitterXml(timed, element);
    element.getDouble("posx", spot_.x);
    element.getDouble("posy", spot_.y);
}

void EmitterSpot::emit()
{
    Entity* entity = spawnEntity();
    if (!entity)
        return;
    // Set first as the fallback, since placeOnPaths leaves the position alone when no path is
    // found.
    entity->setPosition(spot_);
    placeOnPaths(entity);
    entity->updateShapes();
}

void EmitterSpot::placeOnPaths(Entity* entity) const
{
    const auto& recipes = getSpecs();
    // Recipe i is paired with controller i, so both lists must keep the same order. With several
    // paths the last one decides.
    for (size_t i = 0; i < recipes.size(); ++i) {
        if (recipes[i]->type != EntityController::kTypePathFollow)
            continue;
        auto* follower = dynamic_cast<ControllerPathFollow*>(controllerFor(entity, i));
        const CurvePath* path = follower ? follower->getPath() : nullptr;
        if (path)
            entity->setPosition(path->pointAt(recipes[i]->initialPathPosition));
    }
}

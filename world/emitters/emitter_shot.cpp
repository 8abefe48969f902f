/*
 * Adds a shot number to the common emitter settings and spawns one entity per fire call, first
 * placed, then aimed.
 */
#include "world/emitters/emitter_shot.h"

#include "framework/data/xml_element.h"

EmitterShot::EmitterShot(WorldHost* game, EntityList* list, EntityDefs* defs, const ControllerTypeParser* parser)
    : EntityEmitter(game, list, defs, parser)
{
}

void EmitterShot::readEmitterXml(bool timed, const XmlElement& element)
{
    EntityEmitter::readEmitterXml(timed, element);
    int number = kNoShotNumber;
    element.getInt("shotemitnum", number);
    setShotEmitNum(number);
}

void EmitterShot::fire(Vector2 origin, double angle)
{
    Entity* entity = spawnEntity();
    // Without a definition, an entity list or a created entity, the shot is dropped.
    if (!entity)
        return;
    place(entity, origin);
    aimMoveDirections(entity, angle);
}

#pragma once
// The shots of attackers: spawns only when fired, at the attacker's muzzle and heading.
// Random and scheduled emission make nothing here. Every shot emitter whose
// "shotemitnum" matches the attacker's shot number fires.
#include "world/emitters/entity_emitter.h"

class EmitterShot : public EntityEmitter {
public:
    EmitterShot(WorldHost* game, EntityList* list, EntityDefs* defs, const ControllerTypeParser* parser);

    void readEmitterXml(bool timed, const XmlElement& element) override;
    // The shot's movedirection controllers head at angle; they set its speed.
    void fire(Vector2 origin, double angle) override;
};

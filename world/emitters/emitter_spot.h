#pragma once
// Spawns at one point of the level, or, for an entity that follows a path, where its
// path starts (or at the path position a scheduled emission chose).
#include "world/emitters/entity_emitter.h"

class EmitterSpot : public EntityEmitter {
public:
    EmitterSpot(WorldHost* game, EntityList* list, EntityDefs* defs, const ControllerTypeParser* parser);

    void emit() override;
    void readEmitterXml(bool timed, const XmlElement& element) override;

    Vector2 getSpot() const { return spot_; }

private:
    // Onto the start of each path it follows; the spot when it follows none.
    void placeOnPaths(Entity* entity) const;

    Vector2 spot_;
};

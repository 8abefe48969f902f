#pragma once
// The emitter of a level file's "emitter" element, by its "type".
#include <memory>
#include <string>

class ControllerTypeParser;
class EntityDefs;
class EntityEmitter;
class EntityList;
class WorldHost;

// "side", "spot" or "shot"; any other type makes none (null, with a log line).
std::unique_ptr<EntityEmitter> makeEmitter(const std::string& type, WorldHost* game, EntityList* list, EntityDefs* defs,
                                           const ControllerTypeParser* parser);

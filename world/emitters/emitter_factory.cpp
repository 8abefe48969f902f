/*
 * Maps an emitter type name to a new emitter owned by the caller, passing the four pointers on
 * unchanged. Names compare exactly, so "Side" is logged as unknown and gives null, which the
 * caller must be ready for.
 */
#include "world/emitters/emitter_factory.h"

#include "backend/kptk.h"
#include "world/emitters/emitter_shot.h"
#include "world/emitters/emitter_side.h"
#include "world/emitters/emitter_spot.h"

std::unique_ptr<EntityEmitter> makeEmitter(const std::string& type, WorldHost* game, EntityList* list, EntityDefs* defs,
                                           const ControllerTypeParser* parser)
{
    if (type == "side")
        return std::make_unique<EmitterSide>(game, list, defs, parser);
    if (type == "spot")
        return std::make_unique<EmitterSpot>(game, list, defs, parser);
    if (type == "shot")
        return std::make_unique<EmitterShot>(game, list, defs, parser);
    KPTK::logText("Emitters: the emitter type \"%s\" is none of \"side\", \"spot\" and \"shot\"; it is skipped",
                  type.c_str());
    return nullptr;
}

// The level's emitters: one per "emitter" element of a kind the world knows, appended
// to the play screen's list, and the least area they emit for the nothing-smaller test.
#include "gameplay/play/level.h"

#include "framework/data/xml_element.h"
#include "world/emitters/emitter_factory.h"
#include "world/emitters/entity_emitter.h"

#include <algorithm>

void Level::readEmitter(XmlElement& element)
{
    // The kind is the same in every mode, so only the plain name counts.
    std::string type;
    element.getString("type", type);
    if (!world_.emitters)
        return;
    std::unique_ptr<EntityEmitter> emitter =
        makeEmitter(type, world_.game, world_.entityList, world_.entityDefs, world_.parser);
    if (!emitter)
        return;
    emitter->readEmitterXml(timed_, element);
    world_.emitters->push_back(std::move(emitter));
    ++emittersMade_;
}

void Level::findSmallestEmittedArea()
{
    smallestEmittedArea_ = kNoEmittedArea;
    if (!world_.emitters)
        return;
    for (const std::unique_ptr<EntityEmitter>& emitter : *world_.emitters) {
        if (emitter->hasRandomEmit())
            smallestEmittedArea_ = std::min(smallestEmittedArea_, emitter->getMinArea());
    }
}

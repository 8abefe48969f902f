#pragma once
// Emitters as the play screen runs them: made by type, reading an element given as
// text, spawning into the fixture's own entity list.
#include "framework/data/xml_document.h"
#include "tests/world/world_fixture.h"
#include "world/controllers/controller_type_parser.h"
#include "world/emitters/emitter_factory.h"
#include "world/emitters/entity_emitter.h"
#include "world/entity_list/entity_list.h"

#include <memory>
#include <string>
#include <vector>

class EmitterTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        list = std::make_unique<EntityList>(&game);
        game.entityList = list.get();
    }

    // The entities go before the emitters they point back at.
    void TearDown() override
    {
        game.entityList = nullptr;
        game.player = nullptr;
        list.reset();
        emitters.clear();
        WorldTest::TearDown();
    }

    // An emitter of that type (the fixture keeps it) after reading element.
    template <typename Kind = EntityEmitter>
    Kind* load(const std::string& type, const std::string& element, bool timed = false)
    {
        XmlDocument document;
        document.parse(element);
        std::unique_ptr<EntityEmitter> emitter = makeEmitter(type, &game, list.get(), defs.get(), &parser);
        EXPECT_NE(emitter, nullptr) << type;
        if (!emitter)
            return nullptr;
        emitter->readEmitterXml(timed, document.rootElement());
        emitters.push_back(std::move(emitter));
        auto* kind = dynamic_cast<Kind*>(emitters.back().get());
        EXPECT_NE(kind, nullptr) << type;
        return kind;
    }

    // Frames of emission only: nothing moves, and what left the world stays listed.
    void emitFrames(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            for (const auto& emitter : emitters)
                emitter->update();
        }
    }

    // Frames of one emitter's emission only.
    static void emitFrames(EntityEmitter* emitter, int frames)
    {
        for (int i = 0; i < frames; ++i)
            emitter->update();
    }

    // Frames as the play screen runs them: the emitters, then the entities.
    void playFrames(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            emitFrames();
            list->updateAll();
        }
    }

    // The entities of the list that emitter spawned and that are still in the world.
    std::vector<Entity*> spawnedBy(const EntityEmitter* emitter) const
    {
        std::vector<Entity*> found;
        for (const auto& entity : list->getEntities()) {
            if (entity->getEmitter() == emitter && !entity->isDead())
                found.push_back(entity.get());
        }
        return found;
    }

    Entity* listed(int index) const { return list->getEntities().at(static_cast<size_t>(index)).get(); }

    ControllerTypeParser parser;
    std::unique_ptr<EntityList> list;
    std::vector<std::unique_ptr<EntityEmitter>> emitters;
};

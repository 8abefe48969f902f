#pragma once
// Computer controllers made as a level makes them: each from a controller element's
// text, read into a recipe and built, then attached. Target searches use a real entity
// list over the fake play screen's level (1000 x 600), once useList is called.
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "tests/world/world_fixture.h"
#include "world/controllers/controller_factory.h"
#include "world/controllers/controller_recipe.h"
#include "world/controllers/controller_type_parser.h"
#include "world/entity_list/entity_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ComputerControllerTest : public WorldTest {
protected:
    // "hunter" shoots with a sound and an animation; "car" steers by turning; the rest
    // are plain. All have a collision circle, none reacts to anything.
    static constexpr const char* kDefs = R"(
        <entitydef name="hunter" animationdef="idle" attackanimation="attack" attacksound="zap">
          <intersectionshapes><circle/></intersectionshapes></entitydef>
        <entitydef name="car" directedtravel="true"><intersectionshapes><circle/></intersectionshapes></entitydef>
        <entitydef name="prey"><intersectionshapes><circle/></intersectionshapes></entitydef>
        <entitydef name="rock"><intersectionshapes><circle/></intersectionshapes></entitydef>)";

    void SetUp() override
    {
        WorldTest::SetUp();
        zap = sounds.addSound("zap");
        useDefs(kDefs);
    }

    // The listed entities go while their definitions are still there.
    void TearDown() override
    {
        list.reset();
        game.entityList = nullptr;
        recipes.clear();
        WorldTest::TearDown();
    }

    void useList()
    {
        list = std::make_unique<EntityList>(&game);
        game.entityList = list.get();
        list->buildGrid(game.levelWidth, game.levelHeight);
    }

    // An entity in the list; the searches see it from the next updateAll on.
    Entity* put(const std::string& name, Vector2 position, double area)
    {
        EntityDef* definition = def(name);
        EXPECT_NE(definition, nullptr) << "no definition " << name;
        std::unique_ptr<Entity> entity = definition->createEntity(&game);
        entity->setArea(area);
        entity->setDrawArea(area);
        entity->setPosition(position);
        entity->updateShapes();
        return list->addEntity(std::move(entity));
    }

    // The recipe lives as long as the test, as an emitter's lives as long as its level.
    ControllerSpec& readSpec(const std::string& text, bool timed = false)
    {
        XmlDocument doc;
        doc.parse(text);
        recipes.push_back(std::make_unique<ControllerSpec>());
        recipes.back()->read(timed, doc.rootElement(), *defs, parser);
        return *recipes.back();
    }

    // Built from text and attached; null (and a failure) when it is not a T.
    template <typename T> T* attachSpec(Entity* entity, const std::string& text)
    {
        std::unique_ptr<EntityController> built = buildController(readSpec(text), &game, list.get());
        T* controller = dynamic_cast<T*>(built.get());
        EXPECT_NE(controller, nullptr) << text;
        entity->addController(std::move(built));
        return controller;
    }

    // One frame of the list, or of the test's own entities without a list.
    void frame(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            if (list)
                list->updateAll();
            else
                step();
        }
    }

    ControllerTypeParser parser;
    std::vector<std::unique_ptr<ControllerSpec>> recipes;
    std::unique_ptr<EntityList> list;
    RecordingSound* zap = nullptr;
};

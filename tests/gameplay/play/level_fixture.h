#pragma once
// Level files written into the test's folder and read as the play screen reads them:
// the world of the headless world tests, with a fresh entity list, tile layers and
// emitter list for every load, two entity definitions and a few level texts.
#include "framework/data/string_table.h"
#include "gameplay/play/level.h"
#include "tests/support/test_folder.h"
#include "tests/world/world_fixture.h"
#include "world/controllers/controller_type_parser.h"
#include "world/emitters/entity_emitter.h"
#include "world/entity_list/entity_list.h"
#include "world/tiles/tile_defs.h"
#include "world/tiles/tile_layers.h"

#include <memory>
#include <string>
#include <vector>

class LevelTest : public WorldTest {
protected:
    static constexpr const char* kFile = "test.xml";

    void SetUp() override
    {
        WorldTest::SetUp();
        writeText(testFolder() + "levelstrings.xml",
                  "<Workbook><Worksheet><Table>" + row("levelnamelab", "Laboratory %1%") + row("tipgrow", "Grow up") +
                      row("tipeat", "Eat the small ones") + "</Table></Worksheet></Workbook>");
        StringTable::instance()->load(testFolder() + "levelstrings.xml");
        writeText(testFolder() + "tiledefs.xml", "<tiledefs/>");
        TileDefs::setSource(testFolder() + "tiledefs.xml");
        useDefs(R"(<entitydef name="greygoo"/><entitydef name="blob"/>)");
        levelsFolder = testFolder();
    }

    void TearDown() override
    {
        level.reset();
        entityList.reset();
        emitters.clear();
        tileLayers.reset();
        game.entityList = nullptr;
        TileDefs::setSource("");
        WorldTest::TearDown();
    }

    // The text as the level file, read in that mode; the level stays in `level`.
    Level& load(const std::string& text, GameMode mode = GameMode::Casual)
    {
        writeText(testFolder() + kFile, text);
        return loadFile(kFile, mode);
    }

    Level& loadFile(const std::string& fileName, GameMode mode = GameMode::Casual)
    {
        level.reset();
        entityList.reset();
        emitters.clear();
        entityList = std::make_unique<EntityList>(&game);
        game.entityList = entityList.get();
        tileLayers = std::make_unique<TileLayers>();
        LevelWorld world;
        world.game = &game;
        world.tileLayers = tileLayers.get();
        world.entityList = entityList.get();
        world.entityDefs = defs.get();
        world.parser = &parser;
        world.emitters = &emitters;
        level = std::make_unique<Level>(world, mode);
        level->setLevelsFolder(levelsFolder);
        loaded = level->load(fileName);
        return *level;
    }

    // A level of 1000 x 600 with these root attributes and children.
    static std::string levelText(const std::string& attributes, const std::string& children = "")
    {
        return "<level width=\"1000\" height=\"600\" " + attributes + ">" + children + "</level>";
    }

    static std::string row(const std::string& key, const std::string& text)
    {
        return "<Row><Cell><Data>" + key + "</Data></Cell><Cell><Data>" + text + "</Data></Cell></Row>";
    }

    // Where loadFile reads; empty means the game's own levels folder.
    std::string levelsFolder;
    ControllerTypeParser parser;
    std::vector<std::unique_ptr<EntityEmitter>> emitters;
    std::unique_ptr<EntityList> entityList;
    std::unique_ptr<TileLayers> tileLayers;
    std::unique_ptr<Level> level;
    bool loaded = false;
};

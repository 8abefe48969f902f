/*
 * Checks how "tilelayer" elements become layers: their sizes, the look and place of each tile,
 * when a layer counts as uniform, and how bad or oversized input is handled. The fixture wraps the
 * text of a test in a "tilelayers" element, loads it into one TileLayers object and hands back the
 * first layer, which the tests then read cell by cell. Several tests load into that same object in
 * a loop; each load replaces the earlier layers, so a layer pointer must not be used after the
 * next load.
 */
#include "world/tiles/tile_layer.h"

#include "framework/data/xml_element.h"
#include "tests/support/log_capture.h"
#include "tests/world/tiles/tile_art.h"
#include "world/tiles/tile.h"
#include "world/tiles/tile_def.h"
#include "world/tiles/tile_layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands for a cell without a tile in the lists of names; no definition used here has this name.
const char* const kEmpty = "(empty)";

class TileLayerLoadTest : public testing::Test {
protected:
    // The first layer of text, the inside of a "tilelayers" element.
    const TileLayer* load(const std::string& text)
    {
        loadTileLayers(layers, "<tilelayers>" + text + "</tilelayers>");
        return layers.getLayer(0);
    }

    static std::string nameAt(const TileLayer& layer, int column, int row)
    {
        const Tile* tile = layer.tileAt(column, row);
        // An empty cell is a null tile. A tile that exists has a definition, since unknown names
        // leave their cells empty, so getDef needs no check.
        return tile ? tile->getDef()->name : kEmpty;
    }

    // Row by row, each row left to right.
    static std::vector<std::string> names(const TileLayer& layer)
    {
        // The list has the order of the tiles in the file: cell (column, row) is at row *
        // tilesWide + column, so in a layer 3 wide, cell (1, 1) is entry 4.
        std::vector<std::string> all;
        for (int row = 0; row < layer.getSize().tilesHigh; ++row)
            for (int column = 0; column < layer.getSize().tilesWide; ++column)
                all.push_back(nameAt(layer, column, row));
        return all;
    }

    // art must be declared before layers: members are built in this order, so the files and
    // sources are ready when layers is made, and layers is gone before art clears the registries.
    TileArt art;
    TileLayers layers;
};

} // namespace

TEST_F(TileLayerLoadTest, ReadsTheSizesEachTilesLookAndWhetherTheLayerIsOnTop)
{
    // The two tile sizes differ, as do the four colour values, so that a mix-up between attributes
    // shows. The colours are exact binary fractions.
    const TileLayer* layer = load(R"(<tilelayer tileswide="2" tileshigh="1" tilewidth="64" tileheight="32" ontop="true">
        <tile name="red" flipx="true" flipy="true" angle="90" r="0.25" g="0.5" b="0.75" a="0.125"/>
        <tile name="green"/></tilelayer>)");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSize().tilesWide, 2);
    EXPECT_EQ(layer->getSize().tilesHigh, 1);
    EXPECT_EQ(layer->getSize().tileWidth, 64);
    EXPECT_EQ(layer->getSize().tileHeight, 32);
    EXPECT_TRUE(layer->isOnTop());

    ASSERT_NE(layer->tileAt(0, 0), nullptr);
    const TileLook& set = layer->tileAt(0, 0)->getLook();
    EXPECT_TRUE(set.flipX);
    EXPECT_TRUE(set.flipY);
    EXPECT_FLOAT_EQ(set.angle, 90);
    EXPECT_FLOAT_EQ(set.r, 0.25f);
    EXPECT_FLOAT_EQ(set.g, 0.5f);
    EXPECT_FLOAT_EQ(set.b, 0.75f);
    EXPECT_FLOAT_EQ(set.a, 0.125f);

    ASSERT_NE(layer->tileAt(1, 0), nullptr);
    // A tile without attributes is plain: not flipped, turned, tinted or transparent.
    EXPECT_TRUE(layer->tileAt(1, 0)->getLook().isPlain());
    EXPECT_EQ(layer->tileAt(1, 0)->getDef()->name, "green");
}

TEST_F(TileLayerLoadTest, TilesFillTheCellsRowByRowAndCellsWithoutOneStayEmpty)
{
    struct Case {
        const char* what;
        std::string layer;
        std::vector<std::string> names;
    };
    // A tile named "null" or without a name still uses up a cell, which is why "blue" lands in the
    // third. An element that is not a tile uses none, so "green" follows "red" directly. Tiles
    // beyond the last cell are dropped.
    const Case cases[] = {
        {"row by row",
         tileLayer(2, 2, tiles("red", 1) + tiles("green", 1) + tiles("blue", 1) + tiles("yellow", 1)),
         {"red", "green", "blue", "yellow"}},
        {"fewer tiles than cells",
         tileLayer(3, 2, tiles("red", 1) + tiles("green", 1)),
         {"red", "green", kEmpty, kEmpty, kEmpty, kEmpty}},
        {"more tiles than cells",
         tileLayer(2, 1, tiles("red", 1) + tiles("green", 1) + tiles("blue", 1)),
         {"red", "green"}},
        {"\"null\" and no name",
         tileLayer(3, 1, tiles("null", 1) + "<tile/>" + tiles("blue", 1)),
         {kEmpty, kEmpty, "blue"}},
        {"other elements are skipped",
         tileLayer(2, 1, tiles("red", 1) + "<decal name=\"blue\"/>" + tiles("green", 1)),
         {"red", "green"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TileLayer* layer = load(c.layer);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(names(*layer), c.names);
    }
}

TEST_F(TileLayerLoadTest, UniformOnlyWhenEveryCellHoldsTheSamePlainTile)
{
    const int cells = 80; // a 10 x 8 layer
    struct Case {
        const char* what;
        std::string body;
        bool uniform;
    };
    // The odd tile stands at the start, in the middle or at the end, so checking only some cells
    // would not pass. With 40 red tiles before it, it is entry 40, cell (0, 4) of a layer 10 wide.
    // An alpha of 0.99999 still counts as opaque, and 79 tiles leave cell (9, 7) empty.
    const Case cases[] = {
        {"all the same", tiles("red", cells), true},
        {"extra tiles are not cells", tiles("red", cells) + tiles("green", 1), true},
        {"within rounding of opaque", tiles("red", cells - 1) + tiles("red", 1, "a=\"0.99999\""), true},
        {"one half transparent", tiles("red", cells - 1) + tiles("red", 1, "a=\"0.5\""), false},
        {"one tinted", tiles("red", 1, "g=\"0.5\"") + tiles("red", cells - 1), false},
        {"one turned", tiles("red", cells - 1) + tiles("red", 1, "angle=\"10\""), false},
        {"one mirrored in x", tiles("red", cells - 1) + tiles("red", 1, "flipx=\"true\""), false},
        {"one mirrored in y", tiles("red", cells - 1) + tiles("red", 1, "flipy=\"true\""), false},
        {"one other name", tiles("red", 40) + tiles("green", 1) + tiles("red", cells - 41), false},
        {"one \"null\"", tiles("red", 40) + tiles("null", 1) + tiles("red", cells - 41), false},
        {"one unknown name", tiles("red", 40) + tiles("nosuch", 1) + tiles("red", cells - 41), false},
        {"one without a name", tiles("red", 40) + "<tile/>" + tiles("red", cells - 41), false},
        {"one tile short", tiles("red", cells - 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TileLayer* layer = load(tileLayer(10, 8, c.body));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->isUniform(), c.uniform);
    }
    // With no columns there is no cell that could differ, yet the layer must not count as uniform.
    const TileLayer* noCells = load(tileLayer(0, 8, tiles("red", 1)));
    ASSERT_NE(noCells, nullptr);
    EXPECT_FALSE(noCells->isUniform());
}

TEST_F(TileLayerLoadTest, AnUnknownTileNameLeavesItsCellsEmptyAndIsLoggedOnce)
{
    LogCapture log;
    // Two uses in each of two layers make four lookups of the unknown name but one log line, so
    // the memory of names already logged has to outlast a single layer.
    const std::string layer = tileLayer(3, 1, tiles("nosuch", 2) + tiles("red", 1));
    load(layer + layer);
    ASSERT_EQ(layers.getLayerCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(names(*layers.getLayer(i)), (std::vector<std::string>{kEmpty, kEmpty, "red"}));
    EXPECT_EQ(log.count("\"nosuch\""), 1);
}

TEST_F(TileLayerLoadTest, AbsurdSizesAreRefusedWithALogLineAndTheNextLayerLoads)
{
    struct Case {
        const char* what;
        const char* sizes;
    };
    // 2001 * 2000 is 4,002,000, just over the limit. 65536 * 65536 is 2 to the power 32, which
    // would wrap to 0 in 32 bits and pass a check on the product, so the count has to be tested
    // without overflow.
    const Case cases[] = {
        {"negative columns", R"(tileswide="-1" tileshigh="8" tilewidth="64" tileheight="64")"},
        {"negative rows", R"(tileswide="10" tileshigh="-8" tilewidth="64" tileheight="64")"},
        {"over four million cells", R"(tileswide="2001" tileshigh="2000" tilewidth="64" tileheight="64")"},
        {"cells beyond an int", R"(tileswide="65536" tileshigh="65536" tilewidth="64" tileheight="64")"},
        {"negative tile width", R"(tileswide="10" tileshigh="8" tilewidth="-64" tileheight="64")"},
        {"negative tile height", R"(tileswide="10" tileshigh="8" tilewidth="64" tileheight="-1")"},
        {"absurd tile width", R"(tileswide="10" tileshigh="8" tilewidth="100000" tileheight="64")"},
        {"absurd tile height", R"(tileswide="10" tileshigh="8" tilewidth="64" tileheight="2000000000")"},
    };
    const std::string good = tileLayer(1, 1, tiles("green", 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so that a line logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        load(std::string("<tilelayer ") + c.sizes + ">" + tiles("red", 80) + "</tilelayer>" + good);
        ASSERT_EQ(layers.getLayerCount(), 2);
        // The refused layer keeps its place in the list, so the good one stays at index 1. All
        // four sizes become 0, including those that were valid, and its 80 tiles are not stored.
        const TileLayer& refused = *layers.getLayer(0);
        EXPECT_EQ(refused.getSize().tilesWide, 0);
        EXPECT_EQ(refused.getSize().tilesHigh, 0);
        EXPECT_EQ(refused.getSize().tileWidth, 0);
        EXPECT_EQ(refused.getSize().tileHeight, 0);
        EXPECT_EQ(refused.tileAt(0, 0), nullptr);
        EXPECT_FALSE(refused.isUniform());
        EXPECT_TRUE(log.contains("the layer stays empty"));
        EXPECT_EQ(nameAt(*layers.getLayer(1), 0, 0), "green");
    }
}

TEST_F(TileLayerLoadTest, TheLargestLayerAllowedLoads)
{
    // 2000 * 2000 is exactly four million, so the limit itself is allowed. The single tile fills
    // the first cell and the rest stay empty.
    const TileLayer* layer = load(tileLayer(2000, 2000, tiles("red", 1)));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSize().tilesWide, 2000);
    EXPECT_EQ(nameAt(*layer, 0, 0), "red");
    EXPECT_EQ(nameAt(*layer, 1999, 1999), kEmpty);
}

TEST_F(TileLayerLoadTest, MalformedValuesKeepTheirDefaults)
{
    load(R"(<tilelayer tileswide="wide" tileshigh="1" tilewidth="64" tileheight="64" ontop="maybe">
              <tile name="red"/></tilelayer>
            <tilelayer tileswide="1" tileshigh="1" tilewidth="64" tileheight="64">
              <tile name="red" r="bright" angle="right" flipx="yes"/></tilelayer>)");
    // A column count that is not a number becomes 0, which leaves the first layer without cells
    // but still in the list. In the second, the unreadable colour and angle change nothing, and
    // "yes" does not count as true for a flip.
    ASSERT_EQ(layers.getLayerCount(), 2);
    EXPECT_EQ(layers.getLayer(0)->getSize().tilesWide, 0);
    EXPECT_FALSE(layers.getLayer(0)->isOnTop());
    const Tile* tile = layers.getLayer(1)->tileAt(0, 0);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->getLook().isPlain());
}

TEST_F(TileLayerLoadTest, LoadingAgainReplacesTheLayers)
{
    load(tileLayer(1, 1, tiles("red", 1)) + "<note/>" + tileLayer(1, 1, tiles("green", 1)));
    // The "note" element makes no layer and takes no index.
    EXPECT_EQ(layers.getLayerCount(), 2);
    load(tileLayer(1, 1, tiles("blue", 1)));
    ASSERT_EQ(layers.getLayerCount(), 1);
    EXPECT_EQ(nameAt(*layers.getLayer(0), 0, 0), "blue");
    // A level file without a "tilelayers" element.
    layers.load(XmlElement());
    // A missing element empties the list rather than leaving the layers of the previous load in
    // place.
    EXPECT_EQ(layers.getLayerCount(), 0);
}

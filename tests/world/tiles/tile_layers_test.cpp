/*
 * Checks a set of tile layers from loading to drawing state: which pictures preloading marks, how
 * one update reaches the animations in each layer, and what fill does to a layer made in code. The
 * first two tests load the layers from XML text; the third hands fill a function that makes the
 * tile for each cell.
 */
#include "world/tiles/tile_layers.h"

#include "framework/core/frame_timer.h"
#include "framework/gfx/animation.h"
#include "framework/gfx/image_maps.h"
#include "tests/world/tiles/tile_art.h"
#include "world/tiles/tile.h"
#include "world/tiles/tile_layer.h"

#include <gtest/gtest.h>

namespace {

int neededOf(const char* map)
{
    return ImageMaps::findMap(map)->getNeeded();
}

} // namespace

// A level marks only the pictures its tiles use; an animated tile marks its frames'
// picture at the size that shows a 128-pixel cell of a 512-pixel picture at full size.
TEST(TileLayersTest, PreloadingMarksThePicturesOfThePlacedTiles)
{
    TileArt art;
    TileLayers layers;
    loadTileLayers(layers, "<tilelayers>" + tileLayer(2, 1, tiles("arrow", 1) + tiles("null", 1)) +
                               tileLayer(1, 1, tiles("blink", 1), "ontop=\"true\"") + "</tilelayers>");
    // Clears the marks first, so the values below come from preloadGraphics alone and an unused
    // picture reads 0.
    ImageMaps::markAllNeeded(0);
    layers.preloadGraphics();
    EXPECT_EQ(neededOf("arrow"), 10000);
    // 512 / 128 = 4, so the whole picture is needed at four times the 10000 of a plain tile.
    EXPECT_EQ(neededOf("colours"), 40000);
    EXPECT_EQ(neededOf("halves"), 0);
}

TEST(TileLayersTest, EachUpdateAdvancesEveryAnimatedTile)
{
    TileArt art;
    TileLayers layers;
    loadTileLayers(layers, "<tilelayers>" + tileLayer(2, 1, tiles("blink", 1) + tiles("red", 1)) +
                               tileLayer(1, 1, tiles("blink", 1), "ontop=\"true\"") + "</tilelayers>");
    const Animation* back = layers.getLayer(0)->tileAt(0, 0)->getAnimation();
    const Animation* front = layers.getLayer(1)->tileAt(0, 0)->getAnimation();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(layers.getLayer(0)->tileAt(1, 0)->getAnimation(), nullptr);

    // Three updates of 0.04 add up to 0.12, shared by both layers.
    FrameTimer::instance()->setDelta(0.04);
    for (int step = 0; step < 3; ++step)
        layers.updateAnimations();
    EXPECT_EQ(back->getFrame(), 1);
    EXPECT_EQ(front->getFrame(), 1);
}

TEST(TileLayersTest, LayersCanBeBuiltInCode)
{
    TileArt art;
    TileLayers layers;
    TileLayer& layer = layers.addLayer();
    const TileDef* red = layers.findTileDef("red");
    const TileDef* green = layers.findTileDef("green");
    ASSERT_TRUE(red && green);
    EXPECT_TRUE(layer.fill({4, 3, 32, 32}, [&](int column, int row) {
        return std::make_unique<Tile>((column + row) % 2 ? *green : *red, TileLook());
    }));
    EXPECT_FALSE(layer.isUniform());
    // 3 + 2 is odd, so this cell got the green tile.
    EXPECT_EQ(layer.tileAt(3, 2)->getDef(), green);
    EXPECT_TRUE(layer.fill({4, 3, 32, 32}, [&](int, int) { return std::make_unique<Tile>(*red, TileLook()); }));
    EXPECT_TRUE(layer.isUniform());
    // A negative column count is refused, and the tiles of the earlier fill are gone afterwards.
    EXPECT_FALSE(layer.fill({-4, 3, 32, 32}, [&](int, int) { return std::make_unique<Tile>(*red, TileLook()); }));
    EXPECT_EQ(layer.tileAt(0, 0), nullptr);
}

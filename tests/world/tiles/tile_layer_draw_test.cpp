#include "world/tiles/tile_layers.h"

#include "framework/core/frame_timer.h"
#include "framework/gfx/image_maps.h"
#include "framework/gfx/view_transform.h"
#include "tests/support/render_fixture.h"
#include "tests/world/tiles/tile_art.h"
#include "world/camera/camera.h"
#include "world/tiles/tile_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The level is the screen: 256 x 256 world units centred on the origin, so at zoom 1
// world x is screen x - 128 and a 64-unit tile is 64 pixels wide.
constexpr int kHalf = 128;
constexpr int kTile = 64;

// A pixel this far inside a tile's edge shows that tile's colour whatever the filter does at the edge.
constexpr int kInset = 3;

class TileLayerDrawTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        art = std::make_unique<TileArt>();
    }

    void TearDown() override
    {
        layers.reset();
        art.reset();
        RenderTest::TearDown();
    }

    // Loads the inside of a "tilelayers" element and loads its pictures, as the play
    // screen does at a level load.
    void loadLevel(const std::string& text)
    {
        layers = std::make_unique<TileLayers>();
        layers->setBounds(-kHalf, -kHalf, kHalf, kHalf);
        loadTileLayers(*layers, "<tilelayers>" + text + "</tilelayers>");
        ImageMaps::markAllNeeded(0);
        layers->preloadGraphics();
        ImageMaps::loadNeeded();
    }

    ViewTransform view(Vector2 position = {0, 0}, double zoom = 1.0) const
    {
        Camera camera;
        camera.setPosition(position);
        camera.setZoom(zoom);
        ViewTransform transform;
        transform.setupUnscaled(camera, 0, 0, kSize, kSize);
        return transform;
    }

    // The centre of cell (column, row) of a layer drawn at zoom 1.
    Rgba cellCentre(int column, int row) { return pixel(column * kTile + kTile / 2, row * kTile + kTile / 2); }

    std::unique_ptr<TileArt> art;
    std::unique_ptr<TileLayers> layers;
};

} // namespace

// Each 128-pixel cell is drawn at zoom 0.5 into its 64-pixel place, with no gap and
// no overlap between neighbours.
TEST_F(TileLayerDrawTest, AThreeByThreeLayerDrawsEachCellInItsPlace)
{
    loadLevel(tileLayer(3, 3,
                        tiles("red", 1) + tiles("green", 1) + tiles("blue", 1) + tiles("green", 1) + tiles("blue", 1) +
                            tiles("yellow", 1) + tiles("blue", 1) + tiles("yellow", 1) + tiles("red", 1)));
    ASSERT_FALSE(layers->getLayer(0)->isUniform());
    layers->drawBack(view());
    const Rgba expected[3][3] = {{kRed, kGreen, kBlue}, {kGreen, kBlue, kYellow}, {kBlue, kYellow, kRed}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(testing::Message() << "cell " << column << ", " << row);
            const Rgba want = expected[row][column];
            const int left = column * kTile, top = row * kTile;
            EXPECT_TRUE(nearColour(pixel(left + kInset, top + kInset), want, kLossyTolerance));
            EXPECT_TRUE(nearColour(pixel(left + kTile - 1 - kInset, top + kTile - 1 - kInset), want, kLossyTolerance));
        }
    }
    const Box painted = paintedBox();
    EXPECT_EQ(painted, (Box{0, 0, 3 * kTile, 3 * kTile}));
}

TEST_F(TileLayerDrawTest, TheLayerMovesAndScalesWithTheView)
{
    struct Case {
        const char* what;
        Vector2 position;
        double zoom;
        Box painted;
    };
    const Case cases[] = {
        {"at scale 1", {0, 0}, 1.0, {0, 0, 192, 192}},
        {"the view moved right and down", {64, 32}, 1.0, {0, 0, 128, 160}},
        {"zoomed out to twice the world", {0, 0}, 2.0, {64, 64, 160, 160}},
        {"zoomed in to half", {-64, -64}, 0.5, {0, 0, 256, 256}},
    };
    loadLevel(tileLayer(3, 3, tiles("red", 8) + tiles("green", 1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(kBlack);
        layers->drawBack(view(c.position, c.zoom));
        const Box painted = paintedBox();
        EXPECT_EQ(painted, c.painted);
    }
}

TEST_F(TileLayerDrawTest, NothingIsDrawnForEmptyOrUnseenLayers)
{
    struct Case {
        const char* what;
        std::string level;
        Vector2 position;
    };
    const Case cases[] = {
        {"tiles without width",
         R"(<tilelayer tileswide="3" tileshigh="3" tilewidth="0" tileheight="64">)" + tiles("red", 8) +
             tiles("green", 1) + "</tilelayer>",
         {0, 0}},
        {"tiles without height",
         R"(<tilelayer tileswide="3" tileshigh="3" tilewidth="64" tileheight="0">)" + tiles("red", 9) + "</tilelayer>",
         {0, 0}},
        {"a view left of the level", tileLayer(3, 3, tiles("red", 8) + tiles("green", 1)), {-1000, 0}},
        {"tiles of no definition", tileLayer(3, 3, tiles("nosuch", 9)), {0, 0}},
        {"tiles of a definition without picture", tileLayer(3, 3, tiles("blank", 9)), {0, 0}},
        {"no layers", "", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(kBlack);
        loadLevel(c.level);
        layers->drawBack(view(c.position));
        layers->drawFront(view(c.position));
        EXPECT_TRUE(paintedBox().empty());
    }
}

// A uniform layer is one repeated draw of the whole picture; here the picture holds
// the red tile's cell and a green one beside it, so each tile shows both halves. Drawn
// cell by cell, each tile shows its red cell only.
TEST_F(TileLayerDrawTest, AUniformLayerIsDrawnAsTheWholePictureRepeated)
{
    struct Case {
        const char* what;
        std::string body;
        bool uniform;
    };
    const Case cases[] = {
        {"every cell the same", tiles("halfred", 9), true},
        {"the last cell half transparent", tiles("halfred", 8) + tiles("halfred", 1, "a=\"0.5\""), false},
        {"the last cell another tile", tiles("halfred", 8) + tiles("red", 1), false},
        {"the last cell empty", tiles("halfred", 8) + tiles("null", 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(kBlack);
        loadLevel(tileLayer(3, 3, c.body));
        layers->drawBack(view());
        // The top row, away from the cell that changes.
        for (int column = 0; column < 3; ++column) {
            const int left = column * kTile;
            EXPECT_TRUE(nearColour(pixel(left + kInset, kTile / 2), kRed, kLossyTolerance));
            const Rgba rightHalf = c.uniform ? kGreen : kRed;
            EXPECT_TRUE(nearColour(pixel(left + kTile - kInset, kTile / 2), rightHalf, kLossyTolerance));
        }
        EXPECT_EQ(paintedBox(), (Box{0, 0, 3 * kTile, 3 * kTile}));
    }
}

// The arrow picture is yellow on its left half; the second cell of each layer is empty
// so that the layer is drawn cell by cell, which is where flips apply.
TEST_F(TileLayerDrawTest, ATileIsMirroredByItsFlipExclusiveOrItsFramesFlip)
{
    struct Case {
        const char* what;
        const char* tile;
        bool flipX;
        bool mirrored;
    };
    const Case cases[] = {
        {"a still tile", "arrow", false, false},
        {"a still tile flipped", "arrow", true, true},
        {"a plain frame", "arrowframe", false, false},
        {"a plain frame on a flipped tile", "arrowframe", true, true},
        {"a flipped frame", "arrowframeflipped", false, true},
        {"a flipped frame on a flipped tile", "arrowframeflipped", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(kBlack);
        loadLevel(tileLayer(2, 1, tiles(c.tile, 1, c.flipX ? "flipx=\"true\"" : "") + tiles("null", 1)));
        layers->drawBack(view());
        const Rgba left = c.mirrored ? kWhite : kYellow;
        const Rgba right = c.mirrored ? kYellow : kWhite;
        EXPECT_TRUE(nearColour(pixel(kTile / 4, kTile / 2), left, kLossyTolerance));
        EXPECT_TRUE(nearColour(pixel(kTile * 3 / 4, kTile / 2), right, kLossyTolerance));
    }
}

// Back layers go under the entities and front layers over the particles, so each call
// draws only its own group, and within a group a later layer covers an earlier one.
// Each layer holds two different cells, so none is drawn as one repeated picture.
TEST_F(TileLayerDrawTest, BackAndFrontLayersEachDrawInFileOrder)
{
    const std::string onTop = "ontop=\"true\"";
    loadLevel(tileLayer(2, 1, tiles("red", 1) + tiles("null", 1)) +
              tileLayer(2, 1, tiles("yellow", 1) + tiles("blue", 1), onTop) +
              tileLayer(2, 1, tiles("green", 1) + tiles("null", 1)) +
              tileLayer(2, 1, tiles("null", 1) + tiles("red", 1), onTop));
    layers->drawBack(view());
    EXPECT_TRUE(nearColour(cellCentre(0, 0), kGreen, kLossyTolerance));
    EXPECT_TRUE(nearColour(cellCentre(1, 0), kBlack, kLossyTolerance));

    clear(kBlack);
    layers->drawFront(view());
    EXPECT_TRUE(nearColour(cellCentre(0, 0), kYellow, kLossyTolerance));
    EXPECT_TRUE(nearColour(cellCentre(1, 0), kRed, kLossyTolerance));
}

TEST_F(TileLayerDrawTest, AnAnimatedTileShowsItsCurrentFrame)
{
    loadLevel(tileLayer(2, 1, tiles("blink", 1) + tiles("null", 1)));
    layers->drawBack(view());
    EXPECT_TRUE(nearColour(cellCentre(0, 0), kRed, kLossyTolerance));

    FrameTimer::instance()->setDelta(0.04);
    for (int step = 0; step < 3; ++step)
        layers->updateAnimations();
    clear(kBlack);
    layers->drawBack(view());
    EXPECT_TRUE(nearColour(cellCentre(0, 0), kGreen, kLossyTolerance));
}

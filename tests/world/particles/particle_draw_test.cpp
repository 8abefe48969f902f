/*
 * Checks what drawing a particle pool puts on the screen. The fixture writes a small white picture
 * and an image map that cuts it into cells, then each test emits particles into a pool of its own,
 * draws it and reads the pixels back. Where and how large the cell appears is judged by the box of
 * painted pixels, tint and fade by single pixels.
 */
#include "world/particles/particle_pool.h"

#include "framework/gfx/image_maps.h"
#include "framework/gfx/view_transform.h"
#include "tests/support/picture_files.h"
#include "tests/support/render_fixture.h"
#include "world/camera/camera.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Cells: 0 a white square of 32, 1 empty, 2 a white 32 x 16 strip.
constexpr int kSquareCell = 0;
// Its left and right edges are both 32 in the image map, so it has no width.
constexpr int kEmptyCell = 1;
constexpr int kStripCell = 2;

class ParticleDrawTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // All white, so a drawn pixel shows the particle's own tint and fade.
        writePicture(folder + "parts.png", Picture(64, 32, kWhite));
        writeText(folder + "imagemaps.xml", R"(<imagemaps>
            <imagemap name="particles" filename="parts" alwaysneeded="true" width="64" height="32">
              <cell x1="0" y1="0" x2="32" y2="32"/><cell x1="32" y1="0" x2="32" y2="32"/>
              <cell x1="32" y1="0" x2="64" y2="16"/>
            </imagemap></imagemaps>)");
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
    }

    void TearDown() override
    {
        // The image maps are shared by the whole program, so they are dropped while the renderer
        // is still up, and the next test does not find this folder's cells.
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        RenderTest::TearDown();
    }

    // The pool keeps the particle; the pointer lets a test change colour or fade before drawing.
    // Each pool is made large enough for what its test emits.
    static Particle* emit(ParticlePool& pool, int cell, Vector2 position, float size)
    {
        Particle* particle = pool.acquire();
        particle->cell = cell;
        particle->position = position;
        particle->size = size;
        particle->rotation = 0;
        particle->life = 1;
        pool.activate(particle);
        return particle;
    }
};

bool nearBox(const Box& got, const Box& want)
{
    // One pixel per edge, for rounding when the cell is rasterised.
    const int tolerance = 1;
    return std::abs(got.left - want.left) <= tolerance && std::abs(got.top - want.top) <= tolerance &&
           std::abs(got.right - want.right) <= tolerance && std::abs(got.bottom - want.bottom) <= tolerance;
}

} // namespace

TEST_F(ParticleDrawTest, CellIsCentredOnThePositionAndStretchedToTheSize)
{
    Camera camera;
    camera.setZoom(0.5); // the 256-pixel screen shows 128 world units
    ViewTransform view;
    view.setupUnscaled(camera, 0, 0, kSize, kSize);
    struct Case {
        const char* what;
        int cell;
        Vector2 position;
        float size;
        const ViewTransform* view;
        Box painted;
    };
    // The size sets the width: the 32 x 16 strip becomes 64 x 32. The view shows two pixels per
    // unit around the centre (128, 128), so (10, -20) lands on (148, 88) and a size of 16 covers
    // 32 pixels.
    const Case cases[] = {
        {"screen pixels", kSquareCell, {128, 128}, 64, nullptr, {96, 96, 160, 160}},
        {"a strip keeps its proportions", kStripCell, {128, 128}, 64, nullptr, {96, 112, 160, 144}},
        {"through the view", kSquareCell, {10, -20}, 16, &view, {132, 72, 164, 104}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(kBlack);
        // A fresh pool for each case, so the painted box belongs to one particle.
        ParticlePool pool(nullptr, 1);
        emit(pool, c.cell, c.position, c.size);
        pool.drawAll(c.view);
        const Box painted = paintedBox();
        EXPECT_TRUE(nearBox(painted, c.painted)) << painted << " instead of " << c.painted;
    }
}

TEST_F(ParticleDrawTest, TintAndFadeColourTheCell)
{
    ParticlePool pool(nullptr, 2);
    Particle* red = emit(pool, kSquareCell, {64, 64}, 32);
    red->colour = {1, 0, 0, 1};
    Particle* faded = emit(pool, kSquareCell, {192, 192}, 32);
    // Half of white over the black screen gives the grey of 128.
    faded->fade = 0.5f;
    pool.drawAll(nullptr);
    EXPECT_TRUE(nearColour(pixel(64, 64), kRed, kRoundingTolerance));
    EXPECT_TRUE(nearColour(pixel(192, 192), Rgba{128, 128, 128, 255}, kRoundingTolerance));
}

TEST_F(ParticleDrawTest, NoCellOrAnEmptyOneDrawsNothing)
{
    ParticlePool pool(nullptr, 3);
    // An empty cell, the value for no cell, and an index past the three that exist.
    for (int cell : {kEmptyCell, -1, 99})
        emit(pool, cell, {128, 128}, 64);
    pool.drawAll(nullptr);
    EXPECT_TRUE(paintedBox().empty());
}

// Source corners beyond the picture: repeated tiles or stretched edges.
#include "backend/kgraphic_sdl.h"
#include "backend/textured_quads.h"
#include "tests/backend/render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

class PictureWrapTest : public PictureTest {
protected:
    // 2 x 2 texels: red, green over blue, yellow.
    KGraphicSDL* texels() { return pictureOf(quadrants(2, 2)); }
};

TEST_F(PictureWrapTest, RepeatShowsEveryTileWhole)
{
    KGraphicSDL* picture = texels();
    picture->setTextureWrap(1);
    // Three across and two down, each tile 20 x 20 pixels.
    EXPECT_EQ(picture->blitArbitraryQuad(0, 0, 6, 0, 6, 4, 0, 4, 20, 30, 80, 30, 80, 70, 20, 70), 0);
    EXPECT_EQ(paintedBox(), (Box{20, 30, 80, 70}));
    const Picture screen = readScreen();
    for (int tileY = 0; tileY < 2; ++tileY)
        for (int tileX = 0; tileX < 3; ++tileX) {
            SCOPED_TRACE(testing::Message() << "tile " << tileX << ", " << tileY);
            const int x = 20 + tileX * 20, y = 30 + tileY * 20;
            auto at = [&](int dx, int dy) { return screen.at(x + dx, y + dy); };
            EXPECT_EQ(at(0, 0), kRed);
            EXPECT_EQ(at(9, 9), kRed);
            EXPECT_EQ(at(10, 0), kGreen);
            EXPECT_EQ(at(19, 9), kGreen);
            EXPECT_EQ(at(0, 10), kBlue);
            EXPECT_EQ(at(19, 19), kYellow);
        }
}

TEST_F(PictureWrapTest, RepeatStartsAnywhereInTheTexture)
{
    KGraphicSDL* picture = texels();
    picture->setTextureWrap(1);
    // From the middle of the first tile to the middle of the second: green, red, green.
    picture->blitArbitraryQuad(1, 0, 4, 0, 4, 1, 1, 1, 0, 0, 30, 0, 30, 10, 0, 10);
    EXPECT_EQ(paintedBox(), (Box{0, 0, 30, 10}));
    EXPECT_EQ(pixel(5, 5), kGreen);
    EXPECT_EQ(pixel(15, 5), kRed);
    EXPECT_EQ(pixel(25, 5), kGreen);
    // Negative coordinates repeat as well.
    clear(kBlack);
    picture->blitArbitraryQuad(-2, 0, 0, 0, 0, 2, -2, 2, 0, 0, 20, 0, 20, 20, 0, 20);
    EXPECT_EQ(pixel(5, 5), kRed);
    EXPECT_EQ(pixel(15, 15), kYellow);
}

TEST_F(PictureWrapTest, ClampStretchesTheEdgesBeyondThePicture)
{
    KGraphicSDL* picture = texels();
    picture->setTextureWrap(0);
    // Twice the picture's width: the picture on the left, its right column stretched on the right.
    EXPECT_EQ(picture->blitArbitraryQuad(0, 0, 4, 0, 4, 2, 0, 2, 20, 30, 100, 30, 100, 50, 20, 50), 0);
    EXPECT_EQ(paintedBox(), (Box{20, 30, 100, 50}));
    EXPECT_EQ(pixel(25, 35), kRed);
    EXPECT_EQ(pixel(45, 35), kGreen);
    EXPECT_EQ(pixel(65, 35), kGreen);
    EXPECT_EQ(pixel(95, 45), kYellow);
    // Before the picture's start the first column stretches.
    clear(kBlack);
    picture->blitArbitraryQuad(-2, 0, 2, 0, 2, 2, -2, 2, 0, 0, 40, 0, 40, 20, 0, 20);
    EXPECT_EQ(pixel(5, 5), kRed);
    EXPECT_EQ(pixel(15, 15), kBlue);
    EXPECT_EQ(pixel(35, 5), kGreen);
}

// A cell widened by a pad pixel reaches past the picture's edge; it must still draw.
TEST_F(PictureWrapTest, BlitsWithSourceBeyondThePictureStillDraw)
{
    KGraphicSDL* picture = pictureOf(Picture(8, 8, kWhite));
    picture->blitAlphaRectFxXYF(-1, -1, 9, 9, 50, 50, 0, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(paintedBox(), (Box{50, 50, 60, 60}));
}

TEST_F(PictureWrapTest, WrapChosenBeforeTheLoadActsOnTheDraws)
{
    KGraphicSDL* picture = newPicture();
    picture->setTextureWrap(1);
    picture->setLinearFiltering(false);
    const std::vector<uint32_t> words = quadrants(2, 2).words();
    ASSERT_TRUE(picture->makePictureFromArray(words.data(), 2, 2, false, false));
    picture->blitArbitraryQuad(0, 0, 4, 0, 4, 2, 0, 2, 0, 0, 40, 0, 40, 20, 0, 20);
    EXPECT_EQ(pixel(25, 5), kRed);
}

// Too many copies to show fall back to the clamped picture: the area stays covered.
TEST_F(PictureWrapTest, AbsurdRepeatCountsStillCoverTheirArea)
{
    KGraphicSDL* picture = texels();
    picture->setTextureWrap(1);
    LogCapture log;
    EXPECT_EQ(picture->blitArbitraryQuad(0, 0, 1e6f, 0, 1e6f, 1e6f, 0, 1e6f, 0, 0, 99, 0, 99, 99, 0, 99), 0);
    EXPECT_EQ(paintedBox(), (Box{0, 0, 99, 99}));
    EXPECT_EQ(log.count("repeat"), 1);
}

TEST_F(PictureWrapTest, MeshesRepeatToo)
{
    KGraphicSDL* picture = texels();
    picture->setTextureWrap(1);
    const float source[8] = {0, 0, 40, 0, 0, 20, 40, 20};
    float output[8];
    const uint8_t colours[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    const float uv[8] = {0, 0, 2, 0, 0, 1, 2, 1};
    const int32_t indices[6] = {0, 1, 2, 1, 3, 2};
    KMesh mesh{source, output, colours, uv, indices, 4, 6};
    EXPECT_EQ(picture->drawMeshMatrix(&mesh, 1, 0, 0, 0, 1, 0), 0);
    EXPECT_EQ(pixel(5, 5), kRed);
    EXPECT_EQ(pixel(15, 5), kGreen);
    EXPECT_EQ(pixel(25, 5), kRed);
    EXPECT_EQ(pixel(35, 15), kYellow);
}

// The pieces of one draw meet without gaps or overlaps, also when the quad is turned.
TEST_F(PictureWrapTest, PiecesMeetWithoutSeams)
{
    KGraphicSDL* picture = pictureOf(Picture(2, 2, Rgba{255, 255, 255, 128}));
    picture->setTextureWrap(1);
    picture->blitArbitraryQuad(0, 0, 7, 0, 7, 5, 0, 5, 60, 10, 200, 60, 150, 200, 10, 150);
    int halfGrey = 0, other = 0;
    for (const Rgba& c : readScreen().pixels) {
        if (c == kBlack)
            continue;
        (channelDifference(c, Rgba{128, 128, 128, 255}) <= 1 ? halfGrey : other)++;
    }
    EXPECT_NEAR(halfGrey, 22100, 100); // the quad's area: no pixel left out either
    EXPECT_EQ(other, 0);               // a pixel drawn twice would be lighter
}

// Textured blits as they land on the screen: place, flips, turns, zoom, stretch,
// blending, colour, alpha and clip.
#include "backend/kgraphic_sdl.h"
#include "tests/backend/render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>

class PictureBlitTest : public PictureTest {};

TEST_F(PictureBlitTest, UprightBlitsLandAtTheirPlaceMirroredByTheFlips)
{
    struct Case {
        bool flipX, flipY;
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {false, false, kRed, kGreen, kBlue, kYellow},
        {true, false, kGreen, kRed, kYellow, kBlue},
        {false, true, kBlue, kYellow, kRed, kGreen},
        {true, true, kYellow, kBlue, kGreen, kRed},
    };
    KGraphicSDL* picture = pictureOf(quadrants(8, 8));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flipX << c.flipY);
        clear(kBlack);
        // Destinations count only their low 16 bits.
        picture->blitAlphaRect(0, 0, 8, 8, 65536 + 10, 20, c.flipX, c.flipY);
        // 65536 + 10 is 65546, whose low 16 bits are 10. The right and bottom of a Box are
        // exclusive: 8 pixels from 10 end at 18, and the last painted column is 17.
        EXPECT_EQ(paintedBox(), (Box{10, 20, 18, 28}));
        EXPECT_EQ(pixel(10, 20), c.topLeft);
        EXPECT_EQ(pixel(17, 20), c.topRight);
        EXPECT_EQ(pixel(10, 27), c.bottomLeft);
        EXPECT_EQ(pixel(17, 27), c.bottomRight);
    }
}

TEST_F(PictureBlitTest, SourceRectanglePicksPartOfThePicture)
{
    KGraphicSDL* picture = pictureOf(quadrants(8, 8));
    // The four numbers are corners, not a place and a size: 4,4 to 8,8 is the yellow quarter, 4
    // pixels wide and high, and it lands unscaled from 30,40 to 34,44.
    picture->blitAlphaRect(4, 4, 8, 8, 30, 40);
    EXPECT_EQ(paintedBox(), (Box{30, 40, 34, 44}));
    EXPECT_EQ(pixel(30, 40), kYellow);
    EXPECT_EQ(pixel(33, 43), kYellow);
}

TEST_F(PictureBlitTest, WorldTransformMovesWorldDrawsButNotWindowPixelDraws)
{
    KGraphicSDL* picture = pictureOf(Picture(8, 8, kWhite));
    // Shifts the world by 100, 50. The upright blit follows it, while the stretch and the free
    // quad take window pixels and stay at 0, 0.
    window->setView(100, 50, 0, 1, false);
    picture->blitAlphaRect(0, 0, 8, 8, 0, 0);
    EXPECT_EQ(paintedBox(), (Box{100, 50, 108, 58}));
    clear(kBlack);
    picture->blitStretchRect(0, 0, 8, 8, 0, 0, 8, 8, 1.0f);
    EXPECT_EQ(paintedBox(), (Box{0, 0, 8, 8}));
    clear(kBlack);
    picture->blitArbitraryQuad(0, 0, 8, 0, 8, 8, 0, 8, 0, 0, 8, 0, 8, 8, 0, 8);
    EXPECT_EQ(paintedBox(), (Box{0, 0, 8, 8}));
    window->resetView();
}

TEST_F(PictureBlitTest, ZoomTurnsAboutTheCentre)
{
    KGraphicSDL* picture = pictureOf(Picture(10, 20, kWhite));
    // The 10 by 20 picture at 100, 50 has its centre at 105, 60. Doubled to 20 by 40 around that
    // point it covers 95 to 115 and 40 to 80.
    picture->blitAlphaRectFx(0, 0, 10, 20, 100, 50, 0, 2.0f, 1.0f);
    EXPECT_EQ(paintedBox(), (Box{95, 40, 115, 80}));
    clear(kBlack);
    // Separate zooms for each direction: 20 wide and 10 high around the same centre, 105, 60.
    picture->blitAlphaRectFxXYF(0, 0, 10, 20, 100, 50, 0, 2.0f, 0.5f, 1.0f);
    EXPECT_EQ(paintedBox(), (Box{95, 55, 115, 65}));
}

// Positive degrees turn counter-clockwise on the screen: the right end goes up.
TEST_F(PictureBlitTest, NinetyDegreesTurnAboutTheCentreOrTheShiftedPivot)
{
    Picture pixels(20, 10, kRed);
    pixels.fill(10, 0, 20, 10, kGreen);
    KGraphicSDL* picture = pictureOf(pixels);
    struct Case {
        // How far the pivot is moved sideways from the picture's centre; 0 turns about the centre
        // itself.
        float cx;
        Box box;
        int x, greenY, redY;
    } cases[] = {
        {0, {105, 95, 115, 115}, 110, 98, 112},
        {-10, {95, 85, 105, 105}, 100, 88, 102}, // pivot at the left edge's middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cx);
        clear(kBlack);
        // Unturned, the picture covers 100 to 120 by 100 to 110, with its centre at 110, 105. A
        // quarter turn makes it 10 wide and 20 high around that point, which is 105 to 115 by 95
        // to 115. With the pivot 10 to the left, at 100, 105, the whole length rises above it: 95
        // to 105 by 85 to 105.
        picture->blitAlphaRectFxF(0, 0, 20, 10, 100, 100, 90, 1.0f, 1.0f, false, false, c.cx, 0);
        EXPECT_EQ(paintedBox(), c.box);
        EXPECT_EQ(pixel(c.x, c.greenY), kGreen);
        EXPECT_EQ(pixel(c.x, c.redY), kRed);
    }
}

TEST_F(PictureBlitTest, StretchFillsTheRectangleAndFlipYSwapsTopAndBottom)
{
    KGraphicSDL* picture = pictureOf(quadrants(8, 8));
    // Here the last corners are the destination's: 8 by 8 is stretched to 40 by 20. With flipY
    // below, the box stays the same and only the rows change places.
    picture->blitStretchRect(0, 0, 8, 8, 50, 60, 90, 80, 1.0f);
    EXPECT_EQ(paintedBox(), (Box{50, 60, 90, 80}));
    EXPECT_EQ(pixel(50, 60), kRed);
    EXPECT_EQ(pixel(89, 79), kYellow);
    clear(kBlack);
    picture->blitStretchRect(0, 0, 8, 8, 50, 60, 90, 80, 1.0f, 0, false, true);
    EXPECT_EQ(paintedBox(), (Box{50, 60, 90, 80}));
    EXPECT_EQ(pixel(50, 60), kBlue);
    EXPECT_EQ(pixel(89, 79), kGreen);
}

TEST_F(PictureBlitTest, BlendingTintAndAlpha)
{
    struct Case {
        const char* name;
        Rgba picture;
        std::function<void(KGraphicSDL*)> draw;
        Rgba expected;
    } cases[] = {
        {"alpha blending at half", kRed, [](KGraphicSDL* p) { p->blitAlphaRectFx(0, 0, 8, 8, 10, 10, 0, 1.0f, 0.5f); },
         Rgba{127, 0, 128, 255}},
        {"additive", kRed,
         [](KGraphicSDL* p) {
             // Mode 0 adds the picture to what is there, so the blue background keeps its full
             // 255; mode 1 is ordinary alpha blending.
             p->setAlphaMode(0);
             p->blitAlphaRect(0, 0, 8, 8, 10, 10);
         },
         Rgba{255, 0, 255, 255}},
        {"additive at half", kRed,
         [](KGraphicSDL* p) {
             p->setAlphaMode(0);
             p->blitAlphaRectFx(0, 0, 8, 8, 10, 10, 0, 1.0f, 0.5f);
         },
         Rgba{127, 0, 255, 255}},
        {"back to alpha blending", kRed,
         [](KGraphicSDL* p) {
             p->setAlphaMode(0);
             p->setAlphaMode(1);
             p->blitAlphaRect(0, 0, 8, 8, 10, 10);
         },
         kRed},
        {"tint", kWhite,
         [](KGraphicSDL* p) {
             // The blit colour multiplies the picture: half of white's 255 is 127.5, stored as
             // 127.
             p->setBlitColor(1, 0.5f, 0, 1);
             p->blitAlphaRect(0, 0, 8, 8, 10, 10);
         },
         Rgba{255, 127, 0, 255}},
        {"blit colour alpha", kWhite,
         [](KGraphicSDL* p) {
             p->setBlitColor(1, 1, 1, 0.5f);
             p->blitAlphaRect(0, 0, 8, 8, 10, 10);
         },
         Rgba{127, 127, 255, 255}},
        {"blit alpha times draw alpha", kWhite,
         [](KGraphicSDL* p) {
             p->setBlitColor(1, 1, 1, 0.5f);
             // The two alphas multiply: 0.5 * 0.5 = 0.25, and a quarter of 255 is 63 after
             // rounding down. Blue stays at 255 because picture and background both have it full.
             p->blitAlphaRectFx(0, 0, 8, 8, 10, 10, 0, 1.0f, 0.5f);
         },
         Rgba{63, 63, 255, 255}},
        {"picture's own alpha", Rgba{255, 0, 0, 128}, [](KGraphicSDL* p) { p->blitAlphaRect(0, 0, 8, 8, 10, 10); },
         Rgba{128, 0, 127, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Blue behind each case lets the result tell blending, adding and replacing apart.
        clear(kBlue);
        // A new picture for each case, since the alpha mode and blit colour set by one draw would
        // stay on the picture for the next.
        KGraphicSDL* picture = pictureOf(Picture(8, 8, c.picture));
        c.draw(picture);
        // The point lies inside the 8 by 8 square drawn at 10, 10. A difference of 1 is allowed
        // for rounding in the renderer.
        EXPECT_TRUE(nearColour(pixel(13, 13), c.expected, 1));
    }
}

TEST_F(PictureBlitTest, AlphaOfADrawStaysForTheNextUprightBlit)
{
    KGraphicSDL* picture = pictureOf(Picture(8, 8, kWhite));
    picture->blitAlphaRectFx(0, 0, 8, 8, 10, 10, 0, 0.0f, 0.5f);
    picture->blitAlphaRectFx(0, 0, 8, 8, 10, 10, 0, 1.0f, 0.0f);
    // Draws skipped for zero zoom or zero alpha return before they store their alpha: the byte is
    // still 255, neither the 127 of the first call nor the 0 of the second.
    EXPECT_EQ(picture->alphaByte(), 255);
    EXPECT_EQ(paintedBox(), Box{}); // no zoom or no alpha: nothing at all

    picture->blitAlphaRectFx(0, 0, 8, 8, 100, 100, 0, 1.0f, 0.5f);
    EXPECT_EQ(picture->alphaByte(), 127);
    clear(kBlack);
    // This blit has no alpha argument and uses the 127 left by the draw before, so white over
    // black comes out as 127. A caller that wants it opaque must not rely on the default after a
    // draw with alpha.
    picture->blitAlphaRect(0, 0, 8, 8, 10, 10);
    EXPECT_TRUE(nearColour(pixel(13, 13), Rgba{127, 127, 127, 255}, 1));
}

TEST_F(PictureBlitTest, ClipRectangleLimitsEveryDraw)
{
    KGraphicSDL* picture = pictureOf(Picture(64, 64, kWhite));
    // The clip is given as corners, 10,20 to 30,60. Each draw below covers more than this, so the
    // painted box must equal the clip itself.
    window->setClip(true, 10, 20, 30, 60);
    const std::function<void()> draws[] = {
        [&] { picture->blitAlphaRect(0, 0, 64, 64, 0, 0); },
        [&] { picture->blitStretchRect(0, 0, 64, 64, 0, 0, 100, 100, 1.0f); },
        [&] { picture->fillRect(0, 0, 100, 100, 1, 1, 1, 1); },
        [&] { picture->fillQuad(0, 0, 100, 0, 100, 100, 0, 100, 1, 1, 1, 1); },
    };
    for (const auto& draw : draws) {
        clear(kBlack);
        draw();
        EXPECT_EQ(paintedBox(), (Box{10, 20, 30, 60}));
    }
    // The clip belongs to the window, not the picture, and stays until switched off; the full 64
    // by 64 blit shows that nothing of it remains.
    window->setClip(false, 0, 0, 0, 0);
    clear(kBlack);
    picture->blitAlphaRect(0, 0, 64, 64, 0, 0);
    EXPECT_EQ(paintedBox(), (Box{0, 0, 64, 64}));
}

TEST_F(PictureBlitTest, MatrixBlitsGoThroughTheirMatrixThenTheWorld)
{
    KGraphicSDL* picture = pictureOf(Picture(8, 8, kWhite));
    window->setView(10, 0, 0, 1, false);
    // The matrix doubles and moves by 100, 50, so corner 8, 8 goes to 116, 66. The view then adds
    // 10 to x, giving 126, 66. In the other order the 10 would be doubled as well.
    picture->blitAlphaRectMatrix(0, 0, 8, 8, 2, 0, 100, 0, 2, 50, 1.0f);
    EXPECT_EQ(paintedBox(), (Box{110, 50, 126, 66}));
    clear(kBlack);
    // With an identity matrix the target corners 20,30 to 60,50 are only moved by the view's 10.
    picture->blitQuadMatrix(0, 0, 8, 8, 1, 0, 0, 0, 1, 0, 20, 30, 60, 30, 60, 50, 20, 50, 0, 0, 0, 1.0f);
    EXPECT_EQ(paintedBox(), (Box{30, 30, 70, 50}));
    window->resetView();

    // Each corner its own colour; the blit colour is not used.
    clear(kBlack);
    // A blit colour of all zeros would make the picture vanish if it were used, so the corner
    // colours seen below can only come from the four arrays.
    picture->setBlitColor(0, 0, 0, 0);
    const float red[4] = {1, 0, 0, 1}, green[4] = {0, 1, 0, 1}, blue[4] = {0, 0, 1, 1}, black[4] = {0, 0, 0, 1};
    picture->blitRectMatrixCorners(0, 0, 8, 8, 10, 0, 0, 0, 10, 0, 1.0f, red, green, blue, black);
    // The 8 by 8 picture is drawn 80 by 80 and the colours run smoothly between its corners. One
    // pixel in from a corner they have already shifted by a few steps in each direction, hence the
    // tolerance of 16.
    EXPECT_TRUE(nearColour(pixel(1, 1), kRed, 16));
    EXPECT_TRUE(nearColour(pixel(78, 1), kGreen, 16));
    EXPECT_TRUE(nearColour(pixel(1, 78), kBlue, 16));
    EXPECT_TRUE(nearColour(pixel(78, 78), kBlack, 16));
}

TEST_F(PictureBlitTest, MeshGoesThroughItsMatrixAndReportsWhereItLanded)
{
    KGraphicSDL* picture = pictureOf(quadrants(8, 8));
    // x, y pairs in the order top left, top right, bottom left, bottom right; the texture
    // coordinates follow the same order.
    const float source[8] = {0, 0, 10, 0, 0, 10, 10, 10};
    float output[8] = {};
    const uint8_t colours[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    // Two triangles that share the edge between vertices 1 and 2 and together fill the square.
    const int32_t indices[6] = {0, 1, 2, 1, 3, 2};
    KMesh mesh{source, output, colours, uv, indices, 4, 6};
    EXPECT_EQ(picture->drawMeshMatrix(&mesh, 2, 0, 40, 0, 2, 60), 0);
    // The last vertex, 10, 10, after the matrix: 2 * 10 + 40 = 60 and 2 * 10 + 60 = 80. Positions
    // are written back to the caller's output array, two floats for each vertex.
    EXPECT_EQ(output[6], 60.0f);
    EXPECT_EQ(output[7], 80.0f);
    EXPECT_EQ(paintedBox(), (Box{40, 60, 60, 80}));
    EXPECT_EQ(pixel(40, 60), kRed);
    EXPECT_EQ(pixel(59, 79), kYellow);
}

TEST_F(PictureBlitTest, SplicedAlphaBlitDrawsLikeTheFloatBlit)
{
    KGraphicSDL* picture = pictureOf(quadrants(8, 8));
    LogCapture log;
    picture->blitSplicedAlphaRectFx(0, 0, 8, 8, 20, 30, 0, 1.0f, 1.0f);
    // The call logs this line and still draws, so callers get an ordinary picture and not an empty
    // place.
    EXPECT_TRUE(log.contains("!!!KGraphicSDL::blitSplicedAlphaRectFxF stub."));
    EXPECT_EQ(paintedBox(), (Box{20, 30, 28, 38}));
    EXPECT_EQ(pixel(20, 30), kRed);
}

// A picture whose file did not decode, or that never had one, shows nothing at all:
// no white box, no division by its zero size.
TEST_F(PictureBlitTest, PicturesWithoutTextureDrawNothing)
{
    KGraphicSDL* failed = newPicture();
    {
        // Holds the expected load failure's log lines for this block only.
        LogCapture quiet;
        ASSERT_FALSE(failed->loadPicture((folder + "missing.png").c_str()));
    }
    KGraphicSDL* neverLoaded = newPicture();
    const float white[4] = {1, 1, 1, 1};
    const float source[6] = {0, 0, 50, 0, 0, 50};
    float output[6];
    const uint8_t colours[12] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    const float uv[6] = {0, 0, 1, 0, 0, 1};
    // A null index list with a count of 0: the three vertices are taken in order as one triangle.
    KMesh mesh{source, output, colours, uv, nullptr, 3, 0};
    const std::function<void(KGraphicSDL*)> draws[] = {
        [](KGraphicSDL* p) { p->blitAlphaRect(0, 0, 50, 50, 10, 10); },
        [](KGraphicSDL* p) { p->blitAlphaRectFx(0, 0, 50, 50, 10, 10, 30, 2.0f, 1.0f); },
        [](KGraphicSDL* p) { p->blitAlphaRectFxF(0, 0, 50, 50, 10, 10, 0, 2.0f, 1.0f); },
        [](KGraphicSDL* p) { p->blitAlphaRectFxXYF(0, 0, 50, 50, 10, 10, 0, 2.0f, 3.0f, 1.0f); },
        [](KGraphicSDL* p) {
            // This call and drawMeshMatrix report the refusal with a negative result, besides
            // painting nothing.
            EXPECT_LT(p->blitArbitraryQuad(0, 0, 50, 0, 50, 50, 0, 50, 0, 0, 99, 0, 99, 99, 0, 99), 0);
        },
        [](KGraphicSDL* p) { p->blitStretchRect(0, 0, 50, 50, 0, 0, 100, 100, 1.0f); },
        [](KGraphicSDL* p) { p->blitAlphaRectMatrix(0, 0, 50, 50, 1, 0, 0, 0, 1, 0, 1.0f); },
        [&](KGraphicSDL* p) {
            p->blitRectMatrixCorners(0, 0, 50, 50, 1, 0, 0, 0, 1, 0, 1.0f, white, white, white, white);
        },
        [](KGraphicSDL* p) {
            p->blitQuadMatrix(0, 0, 50, 50, 1, 0, 0, 0, 1, 0, 0, 0, 50, 0, 50, 50, 0, 50, 0, 0, 0, 1);
        },
        [&](KGraphicSDL* p) { EXPECT_LT(p->drawMeshMatrix(&mesh, 1, 0, 0, 0, 1, 0), 0); },
        [](KGraphicSDL* p) { p->blitSplicedAlphaRectFxF(0, 0, 50, 50, 10, 10, 0, 1.0f, 1.0f); },
        [](KGraphicSDL* p) { p->blitRectF(0, 0, 50, 50, 10, 10); },
    };
    // Catches what the spliced blit logs while the draws run.
    LogCapture stubs;
    // Both ways of having no texture go through the same draws: a load that failed and a load that
    // was never tried.
    for (KGraphicSDL* picture : {failed, neverLoaded}) {
        for (size_t i = 0; i < std::size(draws); ++i) {
            SCOPED_TRACE(i);
            draws[i](picture);
            // The screen is not cleared between draws, so the first one that paints fails here and
            // its index in the trace tells which it was; failures after it may only be the same
            // pixels still showing.
            EXPECT_EQ(paintedBox(), Box{});
        }
    }
}

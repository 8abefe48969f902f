// A picture's render state, its stubs and its use as a render target.
#include "backend/kgraphic_sdl.h"
#include "tests/backend/render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>

class PictureStateTest : public PictureTest {};

TEST(PictureColourByte, FollowsTheEngineRule)
{
    // Neither plain way of scaling by 255 passes this table: cutting 0.9999 * 255 = 254.97 would
    // give 254, and rounding 0.25 * 255 = 63.75 would give 64. Values outside 0 to 1 are clamped,
    // and NaN must come out as 0.
    struct Case {
        float value;
        int byte;
    } cases[] = {{2, 255},    {1, 255}, {0.9999f, 255}, {0.5f, 127},       {0.25f, 63},
                 {0.001f, 0}, {0, 0},   {-1, 0},        {std::nanf(""), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(KGraphicSDL::colourByte(c.value), c.byte) << c.value;
}

TEST(PictureBlitColour, ClampsAndConvertsEachComponent)
{
    // Built directly, without the window fixture: the blit colour is plain state and needs no
    // renderer.
    KGraphicSDL picture;
    // Alpha is kept twice, as a clamped float and as a byte, so 1.5 must read back as 1.0 and 255.
    // The colour components are checked as bytes.
    picture.setBlitColor(2, -1, 0.5f, 1.5f);
    EXPECT_EQ(picture.red(), 255);
    EXPECT_EQ(picture.green(), 0);
    EXPECT_EQ(picture.blue(), 127);
    EXPECT_EQ(picture.blitAlpha(), 1.0f);
    EXPECT_EQ(picture.alphaByte(), 255);

    picture.setBlitColor(1, 1, 1, 0.5f);
    EXPECT_EQ(picture.blitAlpha(), 0.5f);
    EXPECT_EQ(picture.alphaByte(), 127);
    picture.setBlitColor(1, 1, 1, -3);
    EXPECT_EQ(picture.blitAlpha(), 0.0f);
    EXPECT_EQ(picture.alphaByte(), 0);

    // Alpha is 0 at this point, so the reset has something to undo.
    picture.resetBlitColor();
    EXPECT_EQ(picture.red(), 255);
    EXPECT_EQ(picture.green(), 255);
    EXPECT_EQ(picture.blue(), 255);
    EXPECT_EQ(picture.alphaByte(), 255);
    EXPECT_EQ(picture.blitAlpha(), 1.0f);
}

TEST(PictureFlags, AreRecorded)
{
    KGraphicSDL picture;
    EXPECT_TRUE(picture.linearFiltering());
    EXPECT_EQ(picture.alphaMode(), 1);
    EXPECT_EQ(picture.blendMode(), SDL_BLENDMODE_BLEND);
    picture.setColorKey(true, 1, 2, 3);
    EXPECT_TRUE(picture.colourKeyOn());
    // Red sits in the highest of the three bytes, then green, then blue: 1, 2, 3 packs to 66051.
    EXPECT_EQ(picture.colourKey(), 65536 + 2 * 256 + 3);
    picture.setColorKey(false, 1, 2, 3);
    // Switching the key off stores 0, whatever colour is passed along with it.
    EXPECT_EQ(picture.colourKey(), 0);
    picture.setAlphaMode(7); // unknown modes keep the blend mode
    EXPECT_EQ(picture.alphaMode(), 7);
    EXPECT_EQ(picture.blendMode(), SDL_BLENDMODE_BLEND);
    // Mode 0 selects additive blending; mode 1, the default checked above, is normal alpha
    // blending.
    picture.setAlphaMode(0);
    EXPECT_EQ(picture.blendMode(), SDL_BLENDMODE_ADD);
    // The wrap value is recorded as given, without a range check.
    picture.setTextureWrap(5);
    EXPECT_EQ(picture.wrapMode(), 5);
    EXPECT_FALSE(picture.queryFlag());
}

TEST_F(PictureStateTest, StubsLogTheirLineAndAnswerTheirValue)
{
    // The picture has a real white texture, so a stub that did draw would show up in the final
    // check of the window.
    KGraphicSDL* picture = pictureOf(Picture(4, 4, kWhite));
    // Calls that return nothing use the comma operator to yield true, so one table can hold both
    // kinds. Both spliced blits are expected to log the FxF name.
    struct Case {
        std::function<bool()> call; // true when the answer is the one expected
        const char* line;
    } cases[] = {
        {[&] { return !picture->loadPictureFromPtr(nullptr, 0, true, true, false, 0, 0, 0); },
         "!!!KGraphicSDL::loadPictureFromPtr stub."},
        {[&] { return !picture->loadPictureWithMaskFromPtr(nullptr, 0, nullptr, 0, true, false, false, 0, 0, 0); },
         "!!!KGraphicSDL::loadPictureWithMaskFromPtr stub."},
        {[&] { return picture->pollArray(), true; }, "!!!KGraphicSDL::pollArray stub."},
        {[&] { return !picture->isRenderTargetLost(); }, "!!!KGraphicSDL::isRenderTargetLost stub."},
        {[&] { return !picture->grabBackBuffer(0, 0, 0); }, "!!!KGraphicSDL::grabBackBuffer stub."},
        {[&] { return picture->getSurfaceWidth() == 0.0f; }, "!!!KGraphicSDL::getSurfaceWidth stub."},
        {[&] { return picture->getSurfaceHeight() == 0.0f; }, "!!!KGraphicSDL::getSurfaceHeight stub."},
        {[&] { return picture->setAlphaOp(1, 2), true; }, "!!!KGraphicSDL::setAlphaOp stub."},
        {[&] { return picture->get3dUDivider() == 1.0f; }, "!!!KGraphicSDL::get3dUDivider stub."},
        {[&] { return picture->get3dVDivider() == 1.0f; }, "!!!KGraphicSDL::get3dVDivider stub."},
        {[&] { return picture->plotPixel(10, 10, 1, 1, 1, 1), true; }, "!!!KGraphicSDL::plotPixel stub."},
        {[&] { return picture->blitRect(0, 0, 4, 4, 10, 10), true; }, "!!!KGraphicSDL::blitRect stub."},
        {[&] {
             picture->blitAlphaRectMaskedF(0, 0, 4, 4, 10, 10, 0, 1, 1, false, false, 0, 0, picture, 0);
             return true;
         },
         "!!!KGraphicSDL::blitAlphaRectMaskedF stub."},
        {[&] { return picture->blitSplicedRectFxF(0, 0, 4, 4, 10, 10, 0, 1), true; },
         "!!!KGraphicSDL::blitSplicedRectFxF stub."},
        {[&] { return picture->blitSplicedRectFx(0, 0, 4, 4, 10, 10, 0, 1), true; },
         "!!!KGraphicSDL::blitSplicedRectFxF stub."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh capture for each case keeps the counts below to a single call.
        LogCapture log;
        EXPECT_TRUE(c.call());
        EXPECT_EQ(log.count(c.line), 1);
        // Together with the count above, this demands the stub's line exactly once and no other
        // output.
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_EQ(paintedBox(), Box{}); // none of them draws
}

TEST_F(PictureStateTest, BlitVariantsWithoutAlphaLogAndDrawOpaque)
{
    KGraphicSDL* picture = pictureOf(Picture(4, 4, kWhite));
    // These variants take no alpha argument and use 1 instead, but the blit colour's alpha must
    // still apply. Half alpha tells the two apart: white over black gives 127 instead of 255.
    picture->setBlitColor(1, 1, 1, 0.5f);
    struct Case {
        std::function<void()> draw;
        const char* line;
    } cases[] = {
        {[&] { picture->blitRectFx(0, 0, 4, 4, 10, 10, 0, 1.0f); }, "!!!KGraphicSDL::blitRectFx stub."},
        {[&] { picture->blitRectF(0, 0, 4, 4, 10, 10); }, "!!!KGraphicSDL::blitRectF stub."},
        {[&] { picture->blitRectFxF(0, 0, 4, 4, 10, 10, 0, 1.0f); }, "!!!KGraphicSDL::blitRectFxF stub."},
        {[&] { picture->blitAlphaRectF(0, 0, 4, 4, 10, 10); }, "!!!KGraphicSDL::blitAlphaRectF stub."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this, each half-transparent draw would land on the one before it, and the second
        // case would already read about 191 instead of 127.
        clear(kBlack);
        LogCapture log;
        c.draw();
        EXPECT_EQ(log.count(c.line), 1);
        EXPECT_EQ(paintedBox(), (Box{10, 10, 14, 14}));
        // Alpha 1 times the blit colour's half.
        EXPECT_TRUE(nearColour(pixel(11, 11), Rgba{127, 127, 127, 255}, 1));
    }
    // Without zoom they neither draw nor log.
    LogCapture log;
    // Zero and negative zoom are both refused before the stub line is written. The pixel below
    // gets the same treatment for its alpha of 0, although with full alpha it logs.
    picture->blitRectFx(0, 0, 4, 4, 10, 10, 0, 0.0f);
    picture->blitRectFxF(0, 0, 4, 4, 10, 10, 0, -1.0f);
    picture->plotPixel(10, 10, 1, 1, 1, 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PictureStateTest, LinearFilteringSetsTheTexturesScaleMode)
{
    KGraphicSDL* picture = pictureOf(Picture(4, 4, kWhite));
    SDL_ScaleMode mode;
    // A new picture asks for linear filtering by default, but the one from this helper is expected
    // at nearest, so the switch below makes a visible difference.
    ASSERT_EQ(SDL_GetTextureScaleMode(picture->texture(), &mode), 0);
    EXPECT_EQ(mode, SDL_ScaleModeNearest);
    // The change must reach a texture that already exists, not just the next one loaded.
    picture->setLinearFiltering(true);
    ASSERT_EQ(SDL_GetTextureScaleMode(picture->texture(), &mode), 0);
    EXPECT_EQ(mode, SDL_ScaleModeLinear);
}

TEST_F(PictureStateTest, NestedRenderTargetsUnwindInOrder)
{
    SDL_Renderer* renderer = window->getRenderer();
    KGraphicSDL* outer = newPicture();
    KGraphicSDL* inner = newPicture();
    // Each target gets a texture of its own and takes over the given size as the picture's size.
    ASSERT_TRUE(outer->makeRenderTarget(16, 16));
    ASSERT_TRUE(inner->makeRenderTarget(8, 8));
    EXPECT_TRUE(outer->isRenderTarget());
    EXPECT_EQ(outer->getWidth(), 16);

    outer->beginRenderToTarget();
    EXPECT_EQ(SDL_GetRenderTarget(renderer), outer->texture());
    inner->beginRenderToTarget();
    EXPECT_EQ(SDL_GetRenderTarget(renderer), inner->texture());
    // Ending a target must bring back the one that was bound before it, not the window; otherwise
    // the rest of the outer drawing would end up on screen.
    inner->endRenderToTarget();
    EXPECT_EQ(SDL_GetRenderTarget(renderer), outer->texture());
    outer->endRenderToTarget();
    // A null render target is SDL's way of saying that drawing goes to the window.
    EXPECT_EQ(SDL_GetRenderTarget(renderer), nullptr);

    // A picture that is not a target changes nothing.
    KGraphicSDL* plain = pictureOf(Picture(4, 4, kWhite));
    // An active outer target is needed here: if the plain picture's end call undid a level it
    // never added, the outer target would be lost.
    outer->beginRenderToTarget();
    plain->beginRenderToTarget();
    plain->endRenderToTarget();
    EXPECT_EQ(SDL_GetRenderTarget(renderer), outer->texture());
    outer->endRenderToTarget();
}

TEST_F(PictureStateTest, DrawsIntoATargetStayThereAndTheWindowIsUntouched)
{
    KGraphicSDL* target = newPicture();
    ASSERT_TRUE(target->makeRenderTarget(8, 8));
    KGraphicSDL* brush = pictureOf(Picture(4, 4, kGreen));
    target->beginRenderToTarget();
    // The clear acts on whatever target is bound, so all 64 pixels of the 8 by 8 target turn blue
    // and the window keeps its black.
    SDL_SetRenderDrawColor(window->getRenderer(), 0, 0, 255, 255);
    SDL_RenderClear(window->getRenderer());
    // The 4 by 4 brush at 4, 4 fills the lower right quarter, columns and rows 4 to 7.
    brush->blitAlphaRect(0, 0, 4, 4, 4, 4);
    target->endRenderToTarget();
    EXPECT_EQ(paintedBox(), Box{});

    // Pixels are stored row by row as words with alpha in the top byte, then red, green and blue.
    // Index 4 * 8 + 4 = 36 is the brush's first pixel and 7 * 8 + 7 = 63 its last, while 0 still
    // shows the blue clear.
    const KPixels pixels = target->readPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels[0], 0xFF0000FFu);
    EXPECT_EQ(pixels[4 * 8 + 4], 0xFF00FF00u);
    EXPECT_EQ(pixels[7 * 8 + 7], 0xFF00FF00u);
}

// A target deleted while drawn into hands the renderer back to the one below it.
TEST_F(PictureStateTest, DeletingTheActiveTargetFallsBackToTheOneBelow)
{
    SDL_Renderer* renderer = window->getRenderer();
    KGraphicSDL* outer = newPicture();
    // The test owns this picture itself so that it can destroy it in the middle of drawing.
    auto inner = std::make_unique<KGraphicSDL>();
    ASSERT_TRUE(outer->makeRenderTarget(16, 16));
    ASSERT_TRUE(inner->makeRenderTarget(8, 8));
    outer->beginRenderToTarget();
    inner->beginRenderToTarget();
    // There is no end call before this, so the destructor has to take the picture off the chain of
    // active targets.
    inner.reset();
    EXPECT_EQ(SDL_GetRenderTarget(renderer), outer->texture());
    // A leftover entry for the deleted picture would surface here, because ending the outer target
    // must lead straight back to the window.
    outer->endRenderToTarget();
    EXPECT_EQ(SDL_GetRenderTarget(renderer), nullptr);
}

/*
 * Stands in for the renderer's picture class during text drawing. install() hands make() to
 * KTextEngine, the engine's pages are then CanvasPicture objects, makePictureFromArray gives each
 * its pixels, and every blitAlphaRectFxF is first recorded on the page and then painted onto the
 * canvas. Two things are shared by all pages and outlast a test: the canvas and the list of live
 * pages. Tests therefore install the factory before drawing and clear the canvas before they
 * measure ink; clearing it does not touch the recorded blits.
 */
#pragma once
// A picture class for the text tests that paints into memory instead of a renderer:
// it keeps each page's pixels, records every glyph blit and composites it onto one
// shared canvas picture, so placement and colour can be checked without the engine
// back-end.
#include "platform/kgraphic.h"
#include "platform/ktext_engine.h"
#include "tests/support/pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// The arguments of one blitAlphaRectFxF call, plus the page state it was made under, since the
// page's colour and mode can change before the next one. It is filled by position in
// CanvasPicture, so the order of the fields must match the list there.
struct CanvasBlit {
    float sx1, sy1, sx2, sy2, dx, dy, degrees, zoom, alpha;
    bool flipX, flipY;
    float cx, cy;
    std::array<float, 4> colour; // the blit colour at the time
    int alphaMode;
};

// Every operation the text class does not use does nothing.
class NullPicture : public KGraphic {
public:
    // The stubs answer false, null or zero, except the two dividers, which give 1. When KGraphic
    // gains a pure virtual function it needs a stub here, or CanvasPicture stays abstract and
    // make() no longer compiles.
    void setColorKey(bool, uint8_t, uint8_t, uint8_t) override {}
    void setOptionFlag(bool) override {}
    void setMipmapping(bool) override {}
    void setDoubleSize(bool) override {}
    bool loadPicture(const char*, bool, bool, bool, int, int) override { return false; }
    bool loadPictureFromPtr(const unsigned char*, long, bool, bool, bool, int, int, int) override { return false; }
    bool loadPictureWithMask(const char*, const char*, bool, bool, int, int) override { return false; }
    bool loadPictureWithMaskFromPtr(const unsigned char*, long, const unsigned char*, long, bool, bool, bool, int, int,
                                    int) override
    {
        return false;
    }
    bool makePictureFromArray(const uint32_t*, int, int, bool, bool, int, int) override { return false; }
    void pollArray() override {}
    void freePicture() override {}
    bool makeRenderTarget(int, int, bool, bool, bool) override { return false; }
    void setRetainFlag() override {}
    void beginRenderToTarget() override {}
    void endRenderToTarget() override {}
    bool isRenderTargetLost() override { return false; }
    bool grabBackBuffer(int, int, int) override { return false; }
    float getWidth() override { return 0; }
    float getHeight() override { return 0; }
    float getSurfaceWidth() override { return 0; }
    float getSurfaceHeight() override { return 0; }
    void setLinearFiltering(bool) override {}
    void setAlphaMode(int) override {}
    void setAlphaOp(int, int) override {}
    void setTextureWrap(int) override {}
    void setBlitColor(float, float, float, float) override {}
    void resetBlitColor() override {}
    void plotPixel(float, float, float, float, float, float) override {}
    void drawLine(float, float, float, float, float, float, float, float) override {}
    void fillRect(float, float, float, float, float, float, float, float) override {}
    void fillQuadGradient(float, float, float, float, float, float, float, float, float, float, float, float, float,
                          float, float, float, float, float, float, float, float, float, float, float) override
    {
    }
    void fillQuad(float, float, float, float, float, float, float, float, float, float, float, float) override {}
    void blitRect(float, float, float, float, int, int, bool, bool) override {}
    void blitRectFx(float, float, float, float, int, int, float, float, bool, bool, float, float) override {}
    void blitAlphaRect(float, float, float, float, int, int, bool, bool) override {}
    void blitAlphaRectFx(float, float, float, float, int, int, float, float, float, bool, bool, float, float) override
    {
    }
    int blitArbitraryQuad(float, float, float, float, float, float, float, float, float, float, float, float, float,
                          float, float, float) override
    {
        return 0;
    }
    void blitStretchRect(float, float, float, float, float, float, float, float, float, float, bool, bool, float,
                         float) override
    {
    }
    void blitRectF(float, float, float, float, float, float, bool, bool) override {}
    void blitRectFxF(float, float, float, float, float, float, float, float, bool, bool, float, float) override {}
    void blitAlphaRectF(float, float, float, float, float, float, bool, bool) override {}
    void blitAlphaRectFxF(float, float, float, float, float, float, float, float, float, bool, bool, float,
                          float) override
    {
    }
    void blitAlphaRectFxXYF(float, float, float, float, float, float, float, float, float, float, bool, bool, float,
                            float) override
    {
    }
    void blitRectMatrixCorners(float, float, float, float, float, float, float, float, float, float, float,
                               const float*, const float*, const float*, const float*) override
    {
    }
    void blitAlphaRectMatrix(float, float, float, float, float, float, float, float, float, float, float) override {}
    void blitQuadMatrix(float, float, float, float, float, float, float, float, float, float, float, float, float,
                        float, float, float, float, float, float, float, float, float) override
    {
    }
    int drawMeshMatrix(KMesh*, float, float, float, float, float, float) override { return 0; }
    void blitAlphaRectMaskedF(float, float, float, float, float, float, float, float, float, bool, bool, float, float,
                              KGraphic*, int) override
    {
    }
    bool saveImageFile(const char*, int) override { return false; }
    KPixels getPixels() override { return nullptr; }
    float get3dUDivider() override { return 1; }
    float get3dVDivider() override { return 1; }
    bool queryFlag() override { return false; }
    void blitSplicedRectFx(float, float, float, float, int, int, float, float, bool, bool, float, float) override {}
    void blitSplicedAlphaRectFx(float, float, float, float, int, int, float, float, float, bool, bool, float,
                                float) override
    {
    }
    void blitSplicedRectFxF(float, float, float, float, float, float, float, float, bool, bool, float, float) override
    {
    }
    void blitSplicedAlphaRectFxF(float, float, float, float, float, float, float, float, float, bool, bool, float,
                                 float) override
    {
    }
    KPixels readPixels() override { return nullptr; }
    void setIgnored(int) override {}
};

// The shared canvas: 400 x 200 pixels on black.
struct Canvas {
    static constexpr int kWidth = 400, kHeight = 200;
    // Ink counts as drawn once its channels add up to a tenth of one full channel.
    static constexpr int kLitBrightness = 26;

    // Only the ink goes. Live pages, their pixels and their blits stay, so blitCount() carries on
    // across a clear.
    void clear() { picture = Picture(kWidth, kHeight); }
    Rgba at(int x, int y) const { return picture.at(x, y); }
    // This overload judges a colour and the one below a position. Being static, it can be called
    // from the lambda in litBox without capturing the canvas.
    static bool lit(const Rgba& c) { return c.brightness() >= kLitBrightness; }
    bool lit(int x, int y) const { return lit(at(x, y)); }
    Box litBox() const
    {
        return picture.boxWhere([](const Rgba& c) { return lit(c); });
    }

    Picture picture{kWidth, kHeight};
};

class CanvasPicture : public NullPicture {
public:
    // Created on first use and then kept until the process ends, so ink from one test is still
    // there in the next unless it is cleared.
    static Canvas& canvas()
    {
        static Canvas shared;
        return shared;
    }
    // The pages that exist now, in the order they were made. The pointers only observe: make()
    // adds one and the destructor takes it out, so an empty list means all pages have been
    // deleted.
    static std::vector<CanvasPicture*>& live()
    {
        static std::vector<CanvasPicture*> pictures;
        return pictures;
    }
    // Returns a raw pointer that whoever asked for the picture must delete; the list does not own
    // it.
    static KGraphic* make()
    {
        auto* picture = new CanvasPicture;
        live().push_back(picture);
        return picture;
    }
    static void install() { KTextEngine::setPictureFactory(&CanvasPicture::make); }
    // Counts only blits on pages that still exist. When a page is deleted its blits leave the
    // total with it, so take the count before the pages are rebuilt.
    static int blitCount()
    {
        int count = 0;
        for (const CanvasPicture* picture : live())
            count += static_cast<int>(picture->blits.size());
        return count;
    }

    // Relies on the picture being in the list, because erasing at end() is undefined. Pictures
    // must therefore come from make() and not be constructed directly.
    ~CanvasPicture() override { live().erase(std::find(live().begin(), live().end(), this)); }

    bool makePictureFromArray(const uint32_t* source, int w, int h, bool, bool, int, int) override
    {
        width = w;
        height = h;
        // Takes a copy, so the source need not outlive the call. It must hold w * h pixels with no
        // padding between rows; the width is made size_t before multiplying so the product cannot
        // overflow an int.
        pixels.assign(source, source + static_cast<size_t>(w) * h);
        return true;
    }
    void setLinearFiltering(bool on) override { linearFiltering = on; }
    void setAlphaMode(int mode) override { alphaMode = mode; }
    void setBlitColor(float r, float g, float b, float a) override { colour = {r, g, b, a}; }

    void blitAlphaRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees, float zoom,
                          float alpha, bool flipX, bool flipY, float cx, float cy) override
    {
        blits.push_back({sx1, sy1, sx2, sy2, dx, dy, degrees, zoom, alpha, flipX, flipY, cx, cy, colour, alphaMode});
        // Rotation, zoom, flips and centre are recorded but not painted, so the canvas is right
        // only for plain upright blits. Coordinates are cut toward zero, 10.7 to 10. The blit's
        // alpha and the colour's alpha multiply: 0.6 given in both places would paint at 0.36.
        paint(static_cast<int>(sx1), static_cast<int>(sy1), static_cast<int>(sx2), static_cast<int>(sy2),
              static_cast<int>(dx), static_cast<int>(dy), alpha * colour[3]);
    }

    // Zero until makePictureFromArray runs, which makes a blit from an unfilled page paint
    // nothing.
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    // Starts true, so a page seen with false must have had setLinearFiltering called on it.
    bool linearFiltering = true;
    int alphaMode = 1;
    std::array<float, 4> colour{1, 1, 1, 1};
    std::vector<CanvasBlit> blits;

private:
    // Alpha blending of the coverage, tinted by the blit colour.
    void paint(int sx1, int sy1, int sx2, int sy2, int dx, int dy, float alpha)
    {
        Picture& out = canvas().picture;
        // The far edges are exclusive and clipped to the page. The near edges are not clipped, so
        // sx1 and sy1 must not be negative.
        for (int y = sy1; y < sy2 && y < height; ++y)
            for (int x = sx1; x < sx2 && x < width; ++x) {
                // Source pixels map one to one, with (sx1, sy1) landing on (dx, dy). With sx1 = 4
                // and dx = 20, column 6 goes to 22.
                const int tx = dx + x - sx1, ty = dy + y - sy1;
                // Ink outside the canvas is dropped, so a text that runs off an edge looks cut
                // there.
                if (tx < 0 || ty < 0 || tx >= Canvas::kWidth || ty >= Canvas::kHeight)
                    continue;
                // Coverage is the top byte alone: 128 gives about 0.5 before the blit's alpha is
                // applied. The page's own red, green and blue do not affect the canvas.
                const float a = static_cast<float>(pixels[static_cast<size_t>(y) * width + x] >> 24) / 255.0f * alpha;
                Rgba pixel = out.at(tx, ty);
                pixel.r = blend(colour[0], pixel.r, a);
                pixel.g = blend(colour[1], pixel.g, a);
                pixel.b = blend(colour[2], pixel.b, a);
                out.set(tx, ty, pixel);
            }
    }

    static uint8_t blend(float ink, uint8_t under, float coverage)
    {
        // Ink 0.5 at full coverage gives 127.5, stored as 128; at half coverage over 255 it gives
        // 63.75 + 127.5 = 191.25, stored as 191. The clamp keeps an ink above 1 from wrapping
        // round in the byte.
        const float mixed = ink * 255.0f * coverage + static_cast<float>(under) * (1 - coverage);
        return static_cast<uint8_t>(std::lround(std::clamp(mixed, 0.0f, 255.0f)));
    }
};

/*
 * Turns source rectangles, quads and meshes into textured vertices for SDL2. A load frees the old
 * picture, gets pixels from a file or the caller, makes a texture and hands it to adoptTexture.
 * The rotating and zooming blits pass through drawRotated into drawLocalQuad, which applies the
 * local matrix, then the window's world transform, and ends in drawQuad. The draws share width_
 * and height_ as the unit of source coordinates, and red_, green_, blue_ and alphaByte_ as the
 * vertex colour. A blit with its own alpha must call storeEffectiveAlpha before it builds its
 * vertices, because alphaByte_ is read at that point.
 */
#pragma once
// The engine picture on SDL2's renderer: one texture of the open window's renderer,
// its size, its blit colour and the render state its draws use. Every draw goes to the
// renderer at once. Made by KPTK::newGraphic, owned by whoever made it.
#include "backend/kobject_base.h"
#include "backend/ksound_base.h"
#include "platform/kgraphic.h"

#include <SDL.h>

#include <cstdint>

namespace kgraphic {
// Declared without its body because drawLocalQuad takes it by reference; the header that defines
// it includes this one, so including it here would make a circle.
struct Transform; // a 2 x 3 matrix of the draws
}

class KGraphicSDL : public KGraphic, public KObjectListable, public KObjectBase {
public:
    // A new object has no texture and a zero size, so drawQuad refuses to draw until a picture has
    // been made.
    KGraphicSDL() = default;
    ~KGraphicSDL() override;
    // texture_ is a plain pointer, so a copy would leave two objects holding one texture.
    KGraphicSDL(const KGraphicSDL&) = delete;
    KGraphicSDL& operator=(const KGraphicSDL&) = delete;

    void setColorKey(bool on, uint8_t r, uint8_t g, uint8_t b) override;
    void setOptionFlag(bool flag) override;
    void setMipmapping(bool on) override;
    void setDoubleSize(bool on) override;
    // Frees the present picture before it reads the file, so a failed load does not leave the old
    // one in place. flagA and flagB change nothing here, like the ignored parameters, and a null
    // name is handled as an empty one.
    bool loadPicture(const char* fileName, bool flagA = true, bool flagB = true, bool ignoredA = false,
                     int ignoredB = 0, int ignoredC = 0) override;
    bool loadPictureFromPtr(const unsigned char* data, long size, bool flagA, bool flagB, bool ignoredA, int ignoredB,
                            int ignoredC, int ignoredD) override;
    // The mask replaces the image's alpha and must have the same pixel size. When the image came
    // from its high-resolution file, the mask is read from the high-resolution name too.
    bool loadPictureWithMask(const char* imageFile, const char* maskFile, bool flag = true, bool ignoredA = false,
                             int ignoredB = 0, int ignoredC = 0) override;
    bool loadPictureWithMaskFromPtr(const unsigned char* imageData, long imageSize, const unsigned char* maskData,
                                    long maskSize, bool flag, bool ignoredA, bool ignoredB, int ignoredC, int ignoredD,
                                    int ignoredE) override;
    // The caller keeps the pixels (bytes R, G, B, A, rows top down) and may free them after the call.
    bool makePictureFromArray(const uint32_t* pixels, int width, int height, bool flag1, bool flag2, int ignoredA = 0,
                              int ignoredB = 0) override;
    void pollArray() override;
    void freePicture() override;
    bool makeRenderTarget(int width, int height, bool ignoredA = false, bool ignoredB = false,
                          bool ignoredC = false) override;
    void setRetainFlag() override;
    void beginRenderToTarget() override;
    void endRenderToTarget() override;
    bool isRenderTargetLost() override;
    bool grabBackBuffer(int x, int y, int flags) override;
    // The unit of source rectangles: a blit from 0 to getWidth() spans the texture coordinates 0
    // to 1, whatever the texture's size in pixels.
    float getWidth() override { return width_; }
    float getHeight() override { return height_; }
    float getSurfaceWidth() override;
    float getSurfaceHeight() override;
    void setLinearFiltering(bool on) override;
    void setAlphaMode(int mode) override;
    void setAlphaOp(int source, int destination) override;
    void setTextureWrap(int mode) override;
    void setBlitColor(float r, float g, float b, float a) override;
    void resetBlitColor() override;

    void plotPixel(float x, float y, float r, float g, float b, float a) override;
    void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override;
    void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override;
    void fillQuadGradient(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float r1,
                          float g1, float b1, float a1, float r2, float g2, float b2, float a2, float r3, float g3,
                          float b3, float a3, float r4, float g4, float b4, float a4) override;
    void fillQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float r, float g,
                  float b, float a) override;
    void blitRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX = false,
                  bool flipY = false) override;
    // Draws at alpha 1 through blitAlphaRectFx. A zoom of zero or less draws nothing.
    void blitRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees, float zoom,
                    bool flipX = false, bool flipY = false, float cx = 0, float cy = 0) override;
    // Takes no alpha and stores none: it draws with the alphaByte_ that is current at the call.
    void blitAlphaRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX = false,
                       bool flipY = false) override;
    // The pivot is the rectangle's centre moved by (cx, cy), measured in source units before the
    // zoom. An alpha or zoom of zero or less draws nothing.
    void blitAlphaRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees, float zoom,
                         float alpha, bool flipX = false, bool flipY = false, float cx = 0, float cy = 0) override;
    int blitArbitraryQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4, float sy4,
                          float dx1, float dy1, float dx2, float dy2, float dx3, float dy3, float dx4,
                          float dy4) override;
    void blitStretchRect(float sx1, float sy1, float sx2, float sy2, float dx1, float dy1, float dx2, float dy2,
                         float alpha, float ignoredA = 0, bool flipX = false, bool flipY = false, float ignoredB = 0,
                         float ignoredC = 0) override;
    void blitRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX = false,
                   bool flipY = false) override;
    void blitRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees, float zoom,
                     bool flipX = false, bool flipY = false, float cx = 0, float cy = 0) override;
    // Has no alpha parameter either, but unlike blitAlphaRect it passes alpha 1 down to
    // drawRotated, so storeEffectiveAlpha runs before the draw.
    void blitAlphaRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX = false,
                        bool flipY = false) override;
    void blitAlphaRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees, float zoom,
                          float alpha, bool flipX = false, bool flipY = false, float cx = 0, float cy = 0) override;
    void blitAlphaRectFxXYF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees, float zoomX,
                            float zoomY, float alpha, bool flipX = false, bool flipY = false, float cx = 0,
                            float cy = 0) override;
    // The colours belong to the top left, top right, bottom left and bottom right corners, in this
    // order. Each points at four floats R, G, B, A, or is null for opaque white.
    void blitRectMatrixCorners(float sx1, float sy1, float sx2, float sy2, float m0, float m1, float m2, float m3,
                               float m4, float m5, float alpha, const float* colour1, const float* colour2,
                               const float* colour3, const float* colour4) override;
    // The matrix is given row by row: x becomes m0*x + m1*y + m2 and y becomes m3*x + m4*y + m5.
    // The rectangle starts at (0, 0) with the source's size, so m2 and m5 place its top left
    // corner.
    void blitAlphaRectMatrix(float sx1, float sy1, float sx2, float sy2, float m0, float m1, float m2, float m3,
                             float m4, float m5, float alpha) override;
    // The four points run round the quad: top left, top right, bottom right, bottom left of the
    // source rectangle. The matrix is applied to them before the world transform.
    void blitQuadMatrix(float sx1, float sy1, float sx2, float sy2, float m0, float m1, float m2, float m3, float m4,
                        float m5, float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                        float ignoredA, float ignoredB, float ignoredC, float alpha) override;
    // Overwrites the mesh's outputPositions with the transformed points, so the mesh must provide
    // room for two floats per vertex there. Returns a negative value with SDL's error set when the
    // picture or the mesh cannot be used.
    int drawMeshMatrix(KMesh* mesh, float m0, float m1, float m2, float m3, float m4, float m5) override;
    void blitAlphaRectMaskedF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees, float zoom,
                              float alpha, bool flipX, bool flipY, float cx, float cy, KGraphic* mask,
                              int maskMode) override;
    // Type 0 BMP, 1 JPEG, 3 PNG; any other type writes nothing.
    bool saveImageFile(const char* fileName, int type) override;
    KPixels getPixels() override;
    float get3dUDivider() override;
    float get3dVDivider() override;
    bool queryFlag() override { return false; }
    void blitSplicedRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees, float zoom,
                           bool flipX = false, bool flipY = false, float cx = 0, float cy = 0) override;
    void blitSplicedAlphaRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees, float zoom,
                                float alpha, bool flipX = false, bool flipY = false, float cx = 0,
                                float cy = 0) override;
    void blitSplicedRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees, float zoom,
                            bool flipX = false, bool flipY = false, float cx = 0, float cy = 0) override;
    void blitSplicedAlphaRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees,
                                 float zoom, float alpha, bool flipX = false, bool flipY = false, float cx = 0,
                                 float cy = 0) override;
    // Pixels 0xAARRGGBB, rows top down; empty when the picture cannot be read.
    KPixels readPixels() override;
    void setIgnored(int) override {}

    // A colour component as a byte: 255 at 1 or more, 0 at 0 or less, otherwise
    // value x 255.999 truncated.
    static uint8_t colourByte(float value);

    // Render state as the draws see it; for tools and tests.
    SDL_Texture* texture() const { return usableTexture(); }
    float pixelWidth() const { return pixelWidth_; }
    float pixelHeight() const { return pixelHeight_; }
    float scale() const { return scale_; }
    bool isRenderTarget() const { return isRenderTarget_; }
    uint8_t red() const { return red_; }
    uint8_t green() const { return green_; }
    uint8_t blue() const { return blue_; }
    uint8_t alphaByte() const { return alphaByte_; }
    float blitAlpha() const { return blitAlpha_; }
    int alphaMode() const { return alphaMode_; }
    int blendMode() const { return blendMode_; }
    bool mipmapping() const { return mipmapping_; }
    bool linearFiltering() const { return linearFiltering_; }
    int wrapMode() const { return wrapMode_; }
    bool colourKeyOn() const { return colourKeyOn_; }
    int colourKey() const { return colourKey_; }
    bool doubleSize() const { return doubleSize_; }

private:
    // Texture lifetime: a texture made under an earlier window died with its renderer.
    SDL_Texture* usableTexture() const;
    // The loads call this only after SDL has returned a texture; their failure paths leave
    // earlier. Both file loads have set scale_ by then.
    void adoptTexture(SDL_Texture* texture, int pixelWidth, int pixelHeight);
    void applyScaleMode();

    // Drawing steps shared by the blits.
    void storeEffectiveAlpha(float alpha);
    // (lx, ly) is the quad's top left corner before `local` is applied. Null cornerColours means
    // the blit colour at all four corners; otherwise it must point at four colours in the order of
    // drawQuad's corners.
    void drawLocalQuad(float sx1, float sy1, float sx2, float sy2, const kgraphic::Transform& local, float lx, float ly,
                       bool flipX, bool flipY, const SDL_Color* cornerColours);
    // Stores the alpha itself, so its callers need not. It returns before that when zoomX or alpha
    // is zero or less.
    void drawRotated(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees, float zoomX,
                     float zoomY, float alpha, bool flipX, bool flipY, float cx, float cy);
    // Expects the corners as top left, top right, bottom left, bottom right, so the last two are
    // not in the order of a walk round the edge.
    int drawQuad(const SDL_Vertex (&corners)[4]);
    void fillWhiteQuad(const float (&points)[8], const SDL_Color (&colours)[4], float alpha);

    // May still point at a texture that went away with an earlier window, which is why the draws
    // ask usableTexture() instead of reading this.
    SDL_Texture* texture_ = nullptr;
    unsigned long textureEpoch_ = 0;
    float pixelWidth_ = 0, pixelHeight_ = 0;
    // Divisors of the source coordinates. The quad draws stop when either is zero or less, before
    // they divide.
    float width_ = 0, height_ = 0;
    bool isRenderTarget_ = false;
    // Multiplied with the texture's colours through the vertices, so 255 in all three leaves the
    // picture's colours unchanged.
    uint8_t red_ = 255, green_ = 255, blue_ = 255;
    // The alpha of the next vertices that use the blit colour. It outlives a draw, so a blit that
    // stores no alpha of its own sees the value left here.
    uint8_t alphaByte_ = 255;
    float blitAlpha_ = 1.0f;
    int alphaMode_ = 1;
    // loadPicture sets this on each texture it makes, in place of the mode SDL chose from the
    // pixel format.
    int blendMode_ = SDL_BLENDMODE_BLEND;
    // Read by the two file loads while they make the texture; makePictureFromArray does not look
    // at it.
    bool mipmapping_ = false;
    bool linearFiltering_ = true;
    // Translated at each draw rather than at the load, so a change shows from the next draw on.
    int wrapMode_ = 0;
    bool colourKeyOn_ = false;
    int colourKey_ = 0;
    bool optionFlag_ = false;
    // Read by the file loads, where it outranks the high-resolution factor when scale_ is chosen.
    bool doubleSize_ = false;
    // A file load sets 0.5 for double size, otherwise 2 when the high-resolution file was used,
    // otherwise 1.
    float scale_ = 1.0f;
    const uint32_t* pixelArray_ = nullptr; // borrowed, never read again
    bool arrayFlag1_ = false, arrayFlag2_ = false;
    bool retainFlag_ = false;
};

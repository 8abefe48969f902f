/*
 * Declares an abstract drawing contract in which an implementing class supplies everything but the
 * destructor. Filtering, wrapping and alpha mode are set through separate calls, because the draws
 * have no parameters for them and a caller must set them beforehand. Blits name the source area
 * first and the destination after it. A trailing F marks variants whose dx and dy are float where
 * the plain form takes int.
 */
#pragma once
// The engine's picture interface: one texture with its size, its blit colour and the
// render state every draw of it uses. The order of the operations is the engine's own
// and must not change.
#include <cstdint>
#include <memory>

// A triangle mesh drawn through a matrix; the draw writes outputPositions.
struct KMesh {
    // KMesh frees none of its arrays, so whoever fills it in has to keep them alive until the draw
    // returns.
    const float* sourcePositions = nullptr; // x, y pairs
    // Needs room for 2 * vertexCount floats before the draw: 4 vertices take 8.
    float* outputPositions = nullptr;       // x, y pairs, one per vertex
    // Four bytes for each vertex, so 4 vertices take 16 bytes.
    const uint8_t* colours = nullptr;       // r, g, b, a per vertex
    const float* texCoords = nullptr;       // u, v pairs
    const int32_t* indices = nullptr;
    // The arrays carry no length, so both counts must agree with what the pointers really hold.
    int32_t vertexCount = 0;
    int32_t indexCount = 0;
};

// 32-bit pixels owned by the caller of readPixels/getPixels.
using KPixels = std::unique_ptr<uint32_t[]>;

// Default arguments on virtual functions come from the static type of the pointer, so an override
// declaring different defaults would act differently when called through KGraphic. Keep them equal
// in both places.
class KGraphic {
public:
    // Lets an implementation be deleted through a KGraphic pointer with its own destructor
    // running.
    virtual ~KGraphic() = default;

    // Channels are bytes here, while setBlitColor and the fills take floats; a 0.5f passed here
    // would be cut to 0.
    virtual void setColorKey(bool on, uint8_t r, uint8_t g, uint8_t b) = 0;
    virtual void setOptionFlag(bool flag) = 0;
    virtual void setMipmapping(bool on) = 0;
    virtual void setDoubleSize(bool on) = 0;
    // The flags are positional, so changing flagB alone still means writing out flagA.
    virtual bool loadPicture(const char* fileName, bool flagA = true, bool flagB = true, bool ignoredA = false,
                             int ignoredB = 0, int ignoredC = 0) = 0;
    // Nothing has a default here, unlike in loadPicture, and size is a signed long, so a size_t
    // length is converted on the way in.
    virtual bool loadPictureFromPtr(const unsigned char* data, long size, bool flagA, bool flagB, bool ignoredA,
                                    int ignoredB, int ignoredC, int ignoredD) = 0;
    // Has one flag where loadPicture has two: a second bool lands in ignoredA.
    virtual bool loadPictureWithMask(const char* imageFile, const char* maskFile, bool flag = true,
                                     bool ignoredA = false, int ignoredB = 0, int ignoredC = 0) = 0;
    // All six trailing arguments must be given, and ignoredB is a bool here but an int in
    // loadPictureWithMask.
    virtual bool loadPictureWithMaskFromPtr(const unsigned char* imageData, long imageSize,
                                            const unsigned char* maskData, long maskSize, bool flag, bool ignoredA,
                                            bool ignoredB, int ignoredC, int ignoredD, int ignoredE) = 0;
    // The array carries no length; width and height alone describe it, so 64 x 32 stands for 2048
    // pixels.
    virtual bool makePictureFromArray(const uint32_t* pixels, int width, int height, bool flag1, bool flag2,
                                      int ignoredA = 0, int ignoredB = 0) = 0;
    virtual void pollArray() = 0;
    virtual void freePicture() = 0;
    virtual bool makeRenderTarget(int width, int height, bool ignoredA = false, bool ignoredB = false,
                                  bool ignoredC = false) = 0;
    virtual void setRetainFlag() = 0;
    virtual void beginRenderToTarget() = 0;
    virtual void endRenderToTarget() = 0;
    virtual bool isRenderTargetLost() = 0;
    virtual bool grabBackBuffer(int x, int y, int flags) = 0;
    virtual float getWidth() = 0;
    virtual float getHeight() = 0;
    virtual float getSurfaceWidth() = 0;
    virtual float getSurfaceHeight() = 0;
    virtual void setLinearFiltering(bool on) = 0;
    virtual void setAlphaMode(int mode) = 0;
    virtual void setAlphaOp(int source, int destination) = 0;
    virtual void setTextureWrap(int mode) = 0;
    virtual void setBlitColor(float r, float g, float b, float a) = 0;
    virtual void resetBlitColor() = 0;

    virtual void plotPixel(float x, float y, float r, float g, float b, float a) = 0;
    virtual void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) = 0;
    virtual void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) = 0;
    // The four corners come first and the four colours after them, paired by number: r1 to a1
    // belong to x1, y1.
    virtual void fillQuadGradient(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                  float r1, float g1, float b1, float a1, float r2, float g2, float b2, float a2,
                                  float r3, float g3, float b3, float a3, float r4, float g4, float b4, float a4) = 0;
    virtual void fillQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float r,
                          float g, float b, float a) = 0;
    // dx and dy are int, so a float position loses its fraction on the way in: 10.7 becomes 10 and
    // -0.5 becomes 0. blitRectF accepts the fraction.
    virtual void blitRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX = false,
                          bool flipY = false) = 0;
    // cx and cy follow both flips, so giving them means spelling out flipX and flipY too.
    virtual void blitRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees, float zoom,
                            bool flipX = false, bool flipY = false, float cx = 0, float cy = 0) = 0;
    virtual void blitAlphaRect(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool flipX = false,
                               bool flipY = false) = 0;
    // alpha sits where blitRectFx has flipX. A call changed from one to the other still compiles
    // with true in that place, but then means alpha 1 and no flip.
    virtual void blitAlphaRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees, float zoom,
                                 float alpha, bool flipX = false, bool flipY = false, float cx = 0, float cy = 0) = 0;
    // Source and destination are both given corner by corner, so neither has to be an upright
    // rectangle.
    virtual int blitArbitraryQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4,
                                  float sy4, float dx1, float dy1, float dx2, float dy2, float dx3, float dy3,
                                  float dx4, float dy4) = 0;
    // ignoredA stands between alpha and the flips. Passing true right after alpha sets ignoredA to
    // 1 and leaves flipX false, so a flip needs a filler value first.
    virtual void blitStretchRect(float sx1, float sy1, float sx2, float sy2, float dx1, float dy1, float dx2, float dy2,
                                 float alpha, float ignoredA = 0, bool flipX = false, bool flipY = false,
                                 float ignoredB = 0, float ignoredC = 0) = 0;
    virtual void blitRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX = false,
                           bool flipY = false) = 0;
    virtual void blitRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees, float zoom,
                             bool flipX = false, bool flipY = false, float cx = 0, float cy = 0) = 0;
    virtual void blitAlphaRectF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool flipX = false,
                                bool flipY = false) = 0;
    virtual void blitAlphaRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees,
                                  float zoom, float alpha, bool flipX = false, bool flipY = false, float cx = 0,
                                  float cy = 0) = 0;
    // Two zooms replace the single one of blitAlphaRectFxF, which moves alpha and everything after
    // it one place along.
    virtual void blitAlphaRectFxXYF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees,
                                    float zoomX, float zoomY, float alpha, bool flipX = false, bool flipY = false,
                                    float cx = 0, float cy = 0) = 0;
    // Each colour points at four floats r, g, b, a.
    virtual void blitRectMatrixCorners(float sx1, float sy1, float sx2, float sy2, float m0, float m1, float m2,
                                       float m3, float m4, float m5, float alpha, const float* colour1,
                                       const float* colour2, const float* colour3, const float* colour4) = 0;
    // There is no dx, dy, degrees or zoom, so placement has to be expressed in m0 to m5.
    virtual void blitAlphaRectMatrix(float sx1, float sy1, float sx2, float sy2, float m0, float m1, float m2, float m3,
                                     float m4, float m5, float alpha) = 0;
    // alpha comes last, behind three ignored floats; in blitAlphaRectMatrix it directly follows
    // m5, the place x1 has here.
    virtual void blitQuadMatrix(float sx1, float sy1, float sx2, float sy2, float m0, float m1, float m2, float m3,
                                float m4, float m5, float x1, float y1, float x2, float y2, float x3, float y3,
                                float x4, float y4, float ignoredA, float ignoredB, float ignoredC, float alpha) = 0;
    // The source positions are reached through a const pointer, so one mesh can be drawn again
    // with another matrix; each draw overwrites outputPositions.
    virtual int drawMeshMatrix(KMesh* mesh, float m0, float m1, float m2, float m3, float m4, float m5) = 0;
    // The mask is a plain pointer, so no ownership passes with it. Flips and centre have no
    // defaults here.
    virtual void blitAlphaRectMaskedF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees,
                                      float zoom, float alpha, bool flipX, bool flipY, float cx, float cy,
                                      KGraphic* mask, int maskMode) = 0;
    virtual bool saveImageFile(const char* fileName, int type) = 0;
    // A KPixels can be null and does not know its length, so the caller has to keep track of the
    // extent separately.
    virtual KPixels getPixels() = 0;
    virtual float get3dUDivider() = 0;
    virtual float get3dVDivider() = 0;
    virtual bool queryFlag() = 0;
    // Each of the four spliced forms takes the same parameters in the same order as the form
    // without Spliced in its name.
    virtual void blitSplicedRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees,
                                   float zoom, bool flipX = false, bool flipY = false, float cx = 0, float cy = 0) = 0;
    virtual void blitSplicedAlphaRectFx(float sx1, float sy1, float sx2, float sy2, int dx, int dy, float degrees,
                                        float zoom, float alpha, bool flipX = false, bool flipY = false, float cx = 0,
                                        float cy = 0) = 0;
    virtual void blitSplicedRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees,
                                    float zoom, bool flipX = false, bool flipY = false, float cx = 0, float cy = 0) = 0;
    virtual void blitSplicedAlphaRectFxF(float sx1, float sy1, float sx2, float sy2, float dx, float dy, float degrees,
                                         float zoom, float alpha, bool flipX = false, bool flipY = false, float cx = 0,
                                         float cy = 0) = 0;
    virtual KPixels readPixels() = 0;
    virtual void setIgnored(int value) = 0;
};

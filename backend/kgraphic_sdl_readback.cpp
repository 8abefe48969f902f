// Reading a picture's pixels back and saving them to a file: the texture is drawn
// into a temporary target of the wanted format and read from there.
#include "backend/kgraphic_sdl.h"

#include "backend/kgraphic_sdl_detail.h"
#include "backend/kptk.h"

#include <stb/stb_image_write.h>

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace {

// Puts back whatever was being drawn into (a picture or the window) and drops the
// temporary target, on every path.
class TemporaryTarget {
public:
    // The target in force is remembered here, so this object has to exist before copyIntoTarget
    // switches the renderer to texture_.
    explicit TemporaryTarget(SDL_Renderer* renderer)
        : renderer_(renderer), previous_(renderer ? SDL_GetRenderTarget(renderer) : nullptr)
    {
    }
    ~TemporaryTarget()
    {
        // copyIntoTarget stores the texture before it switches targets, so a null one means there
        // is nothing to put back.
        if (!texture_)
            return;
        // The old target is bound again before the texture goes, so the renderer is not left
        // drawing into a destroyed one. A null previous_ selects the window.
        SDL_SetRenderTarget(renderer_, previous_);
        SDL_DestroyTexture(texture_);
    }
    TemporaryTarget(const TemporaryTarget&) = delete;
    TemporaryTarget& operator=(const TemporaryTarget&) = delete;

    SDL_Texture* texture_ = nullptr;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
};

// Steps common to reading and saving; false after logging what failed.
bool copyIntoTarget(SDL_Renderer* renderer, SDL_Texture* picture, Uint32 format, TemporaryTarget& target, int& w,
                    int& h)
{
    // Fills w and h, which size the target as well as the callers' buffers and row pitch. SDL
    // reports an error for a null picture, so callers pass usableTexture() unchecked.
    if (SDL_QueryTexture(picture, nullptr, nullptr, &w, &h) != 0) {
        KPTK::logText("Failed querying texture: %s\n", SDL_GetError());
        return false;
    }
    target.texture_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target.texture_) {
        KPTK::logText("Failed creating render texture: %s\n", SDL_GetError());
        return false;
    }
    if (SDL_SetRenderTarget(renderer, target.texture_) != 0) {
        KPTK::logText("Failed setting render target: %s\n", SDL_GetError());
        return false;
    }
    // A new target's contents are undefined and the copy may blend with them, so it starts as
    // transparent black.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    if (SDL_RenderCopy(renderer, picture, nullptr, nullptr) != 0) {
        KPTK::logText("Failed copying texture data: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// stb hands over its output together with the context pointer it was given, here the vector's
// address. Appending keeps the pieces in order.
void appendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// The written count is not looked at here; writeJpeg asks ferror afterwards instead.
void writeToFile(void* context, void* data, int size)
{
    std::fwrite(data, 1, static_cast<size_t>(size), static_cast<FILE*>(context));
}

// The picture is encoded in memory first and the file is opened only if that succeeded, so a
// failed encoding leaves an existing file of that name untouched.
bool writePng(const char* fileName, const unsigned char* rgba, int w, int h)
{
    std::vector<unsigned char> encoded;
    FILE* file = nullptr;
    const bool ok = stbi_write_png_to_func(&appendBytes, &encoded, w, h, 4, rgba, w * 4) != 0 &&
                    (file = std::fopen(fileName, "wb")) != nullptr &&
                    std::fwrite(encoded.data(), 1, encoded.size(), file) == encoded.size();
    // fclose flushes what stdio still buffers, so its failure counts as a failed save.
    const bool closed = !file || std::fclose(file) == 0;
    if (ok && closed)
        return true;
    KPTK::logText("Failed stbi_write_png\n");
    return false;
}

// Encodes straight into the open file at quality 85. JPEG has no alpha, so that channel is
// dropped.
bool writeJpeg(const char* fileName, const unsigned char* rgba, int w, int h)
{
    FILE* file = std::fopen(fileName, "wb");
    bool ok = file && stbi_write_jpg_to_func(&writeToFile, file, w, h, 4, rgba, 85) != 0 && !std::ferror(file);
    // The file is closed before any removal, and a failing last flush turns success into failure.
    if (file && std::fclose(file) != 0)
        ok = false;
    if (ok)
        return true;
    // Half a file would pass for a picture elsewhere.
    if (file)
        std::remove(fileName);
    KPTK::logText("Failed stbi_write_jpg\n");
    return false;
}

bool writeBmp(const char* fileName, const unsigned char* rgba, int w, int h)
{
    if (stbi_write_bmp(fileName, w, h, 4, rgba) != 0)
        return true;
    KPTK::logText("Failed stbi_write_bmp\n");
    return false;
}

} // namespace

// An empty result means the copy or the allocation failed; a failed read is logged and the buffer
// still returned.
KPixels KGraphicSDL::readPixels()
{
    SDL_Renderer* renderer = kgraphic::renderer();
    TemporaryTarget target(renderer);
    int w = 0, h = 0;
    if (!copyIntoTarget(renderer, usableTexture(), SDL_PIXELFORMAT_ARGB8888, target, w, h))
        return {};
    // The trailing () zeroes the buffer, so it holds defined values even if the read fails.
    // Widening w to size_t first keeps the product out of int.
    KPixels pixels(new (std::nothrow) uint32_t[static_cast<size_t>(w) * h]());
    if (!pixels) {
        KPTK::logText("Failed allocating memory\n");
        return {};
    }
    // The pitch is in bytes: a picture 640 pixels wide has rows of 2560.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.get(), w * 4) != 0)
        KPTK::logText("Failed reading pixel data: %s\n", SDL_GetError());
    return pixels;
}

KPixels KGraphicSDL::getPixels()
{
    return readPixels();
}

// Type 3 writes PNG, 1 JPEG and 0 BMP. A null or empty name is refused only after the read, with
// the same message as a failed write; an unknown type returns false without a log line.
bool KGraphicSDL::saveImageFile(const char* fileName, int type)
{
    SDL_Renderer* renderer = kgraphic::renderer();
    TemporaryTarget target(renderer);
    int w = 0, h = 0;
    if (!copyIntoTarget(renderer, usableTexture(), SDL_PIXELFORMAT_ABGR8888, target, w, h))
        return false;
    std::unique_ptr<unsigned char[]> rgba(new (std::nothrow) unsigned char[static_cast<size_t>(w) * h * 4]);
    if (!rgba) {
        KPTK::logText("Failed allocating memory\n");
        return false;
    }
    // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in memory as
    // R, G, B, A, the order stb expects.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.get(), w * 4) != 0) {
        KPTK::logText("Failed reading pixel data: %s\n", SDL_GetError());
        return false;
    }
    // The surface borrows rgba's memory instead of copying it. Being declared later, it is
    // destroyed first.
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) {
        KPTK::logText("Failed creating new surface: %s\n", SDL_GetError());
        return false;
    }
    const unsigned char* data = static_cast<const unsigned char*>(surface->pixels);
    const bool named = fileName && *fileName;
    switch (type) {
    case 3:
        return named ? writePng(fileName, data, w, h) : (KPTK::logText("Failed stbi_write_png\n"), false);
    case 1:
        return named ? writeJpeg(fileName, data, w, h) : (KPTK::logText("Failed stbi_write_jpg\n"), false);
    case 0:
        return named ? writeBmp(fileName, data, w, h) : (KPTK::logText("Failed stbi_write_bmp\n"), false);
    default:
        return false;
    }
}

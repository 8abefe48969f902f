// Making a picture's texture: from a picture file, a file plus an alpha mask, or the
// caller's pixels.
#include "backend/kgraphic_sdl.h"

#include "backend/kgraphic_sdl_detail.h"
#include "backend/kptk.h"
#include "platform/image_limits.h"

#include <stb/stb_image.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Pixels from stb_image go back through its own stbi_image_free, not through delete.
struct StbFree {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};
using StbPixels = std::unique_ptr<unsigned char, StbFree>;

// Frees the surface but not the pixels under it: surfaces made over existing pixels do not own
// them, so the pixel buffer still needs its own release.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// One decoded image. The unique_ptr frees the pixels on each way out of a load, so the struct must
// outlive a surface laid over them.
struct Decoded {
    StbPixels pixels;
    int width = 0, height = 0;
    int channels = 0; // the file's own; the buffer holds the forced count when one was asked
};

// The mipmap hint only concerns the texture made by one load.
class MipmapHint {
public:
    // The hint stays on for this object's lifetime, so the object must exist until the texture is
    // made.
    explicit MipmapHint(bool on) : on_(on)
    {
        if (on_)
            SDL_SetHint("SDL_RENDER_FILTER_MIPMAP", "1");
    }
    // Being a destructor, this also runs on the early returns of a failed load, so the hint does
    // not stay on for the next one.
    ~MipmapHint()
    {
        if (on_)
            SDL_SetHint("SDL_RENDER_FILTER_MIPMAP", "0");
    }
    MipmapHint(const MipmapHint&) = delete;
    MipmapHint& operator=(const MipmapHint&) = delete;

private:
    bool on_;
};

// stb_image gives null when it has recorded no failure, and a std::string must not be built from
// null.
std::string stbReason()
{
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown reason";
}

// Takes long long because the sides in a PNG header are 32-bit unsigned values, which an int
// cannot always hold.
std::string sizeRefusal(long long w, long long h)
{
    return "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large";
}

// stb_image refuses the largest PNG sizes itself but then reports them as of unknown
// type; the size of a PNG stands at a fixed place in its header.
bool pngHeaderAcceptable(FILE* file, std::string& reason)
{
    // Room for the 8-byte signature, the first chunk's length at 8, its name at 12, the width at
    // 16 and the height at 20.
    unsigned char header[24];
    const size_t got = std::fread(header, 1, sizeof header, file);
    // The decoder reads from the same FILE afterwards and must find it at the start.
    std::rewind(file);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A short file or one of another format counts as acceptable here; whether it can be decoded
    // is settled by stb_image afterwards.
    if (got < sizeof header || std::memcmp(header, signature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return true;
    // Joins four bytes with the highest first: 0, 0, 1, 0 gives 256. The first byte is widened
    // before the shift, since 0x80 or more moved up by 24 bits would not fit an int.
    auto bigEndian = [&](int at) {
        return static_cast<long long>(header[at]) << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    if (pictureSizeAcceptable(bigEndian(16), bigEndian(20)))
        return true;
    reason = sizeRefusal(bigEndian(16), bigEndian(20));
    return false;
}

// The header's size is checked before any pixel is allocated, so a damaged or hostile
// file cannot make the decoder ask for gigabytes.
bool readAndDecode(const char* path, int forcedChannels, Decoded& out, std::string& reason)
{
    // Closes the file on each return below. The deleter is not called for a null pointer, so a
    // failed fopen needs no care.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    if (!file) {
        reason = "can't fopen";
        return false;
    }
    if (!pngHeaderAcceptable(file.get(), reason))
        return false;
    int w = 0, h = 0, channels = 0;
    // Reads only the header and puts the file position back, so the full decode below starts at
    // the beginning again.
    if (!stbi_info_from_file(file.get(), &w, &h, &channels)) {
        reason = stbReason();
        return false;
    }
    if (!pictureSizeAcceptable(w, h)) {
        reason = sizeRefusal(w, h);
        return false;
    }
    // With forcedChannels 0 the buffer keeps the file's own channel count. With 4 it holds four
    // bytes a pixel, while out.channels still reports what the file had.
    out.pixels.reset(stbi_load_from_file(file.get(), &out.width, &out.height, &out.channels, forcedChannels));
    if (!out.pixels) {
        reason = stbReason();
        return false;
    }
    return true;
}

// The decoder's reasons ("unknown image type") do not say which file they are about.
bool decodeFile(const char* path, int forcedChannels, Decoded& out, std::string& reason)
{
    if (readAndDecode(path, forcedChannels, out, reason))
        return true;
    reason = reason + ": " + path;
    return false;
}

std::string hiResName(const char* path)
{
    char name[4096];
    makeHiResName(name, sizeof name, path);
    return name;
}

// The high-resolution file first when the window asks for it, then the file itself.
bool decodeWithHiRes(const char* path, int forcedChannels, Decoded& out, bool& usedHiRes, std::string& reason)
{
    usedHiRes = false;
    // A failure here is not final: the plain file is tried next, and if that fails too its reason
    // replaces this one, so the log names the plain file.
    if (KWindowSDL::current && KWindowSDL::current->isHighResolution() &&
        decodeFile(hiResName(path).c_str(), forcedChannels, out, reason)) {
        usedHiRes = true;
        return true;
    }
    return decodeFile(path, forcedChannels, out, reason);
}

// Lays a surface over the pixels without copying them, so they must stay alive as long as it does.
// Rows are packed without padding: 100 RGB pixels take a pitch of 300 bytes.
SurfacePtr surfaceOver(unsigned char* pixels, int width, int height, int channels)
{
    // Every count other than 3 is treated as four bytes a pixel, so callers must pass 3 or 4.
    const bool rgb = channels == 3;
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, rgb ? 24 : 32, width * channels,
                                                         rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_ABGR8888));
}

// The first byte of each mask pixel (grey, or red) becomes the picture's alpha there.
void takeAlphaFromMask(unsigned char* rgba, const unsigned char* mask, int maskChannels, long long pixelCount)
{
    // With a mask of 3 channels, pixel 2 reads mask byte 6 and writes rgba byte 11. An alpha the
    // image brought along is overwritten.
    for (long long i = 0; i < pixelCount; ++i)
        rgba[i * 4 + 3] = mask[i * maskChannels];
}

} // namespace

bool KGraphicSDL::loadPicture(const char* fileName, bool, bool, bool, int, int)
{
    // A named object, so it lives to the end of the method and covers the texture's creation.
    MipmapHint hint(mipmapping_);
    freePicture();
    if (!fileName)
        fileName = "";
    Decoded decoded;
    bool hiRes = false;
    std::string reason;
    const bool ok = decodeWithHiRes(fileName, 0, decoded, hiRes, reason);
    // Set before the result is checked, so a failed load changes scale_ too. Double size wins over
    // high resolution.
    scale_ = doubleSize_ ? 0.5f : (hiRes ? 2.0f : 1.0f);
    if (!ok) {
        KPTK::logText("Loading image failed: %s", reason.c_str());
        return false;
    }
    // No conversion was asked for, so grey files, with 1 or 2 channels, end here.
    if (decoded.channels != 3 && decoded.channels != 4) {
        KPTK::logText("Unknown file format: %s", fileName);
        return false;
    }
    // The surface borrows decoded's pixels. It is declared later and so destroyed first, before
    // the buffer is freed.
    SurfacePtr surface = surfaceOver(decoded.pixels.get(), decoded.width, decoded.height, decoded.channels);
    if (!surface) {
        KPTK::logText("Creating surface failed: %s: %s", SDL_GetError(), fileName);
        return false;
    }
    // SDL copies the pixels into the texture, so the surface and the buffer may go at the return.
    // Without an open window the renderer is null, SDL makes no texture and the load fails just
    // below.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(kgraphic::renderer(), surface.get());
    if (!texture) {
        KPTK::logText("Unable to create texture from %s! SDL Error: %s\n", fileName, SDL_GetError());
        return false;
    }
    adoptTexture(texture, surface->w, surface->h);
    // SDL chose a blend mode from the surface's format; this replaces it with the picture's own.
    SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode_));
    return true;
}

bool KGraphicSDL::loadPictureWithMask(const char* imageFile, const char* maskFile, bool, bool, int, int)
{
    MipmapHint hint(mipmapping_);
    freePicture();
    if (!imageFile)
        imageFile = "";
    if (!maskFile)
        maskFile = "";
    Decoded image;
    bool hiRes = false;
    std::string reason;
    // Forces four channels, so an image without alpha also has a fourth byte for the mask to fill.
    const bool ok = decodeWithHiRes(imageFile, 4, image, hiRes, reason);
    scale_ = doubleSize_ ? 0.5f : (hiRes ? 2.0f : 1.0f);
    if (!ok) {
        KPTK::logText("Loading image failed: %s", reason.c_str());
        return false;
    }
    Decoded mask;
    // The mask follows the image's choice of resolution with no fallback, since their sizes must
    // match. The temporary name lives until the whole condition is evaluated, which covers the
    // call.
    if (!decodeFile(hiRes ? hiResName(maskFile).c_str() : maskFile, 0, mask, reason)) {
        KPTK::logText("Loading mask image failed: %s", reason.c_str());
        return false;
    }
    // One pixel count walks both buffers below, so a smaller mask would be read past its end.
    if (mask.width != image.width || mask.height != image.height) {
        KPTK::logText("Image and mask size don't match: %s", imageFile);
        return false;
    }
    if (mask.channels < 1 || mask.channels > 4) {
        KPTK::logText("Unknown file format: %s", maskFile);
        return false;
    }
    takeAlphaFromMask(image.pixels.get(), mask.pixels.get(), mask.channels,
                      static_cast<long long>(image.width) * image.height);
    // Passes 4 and not image.channels, which still holds the file's own count, perhaps 3.
    SurfacePtr surface = surfaceOver(image.pixels.get(), image.width, image.height, 4);
    if (!surface) {
        KPTK::logText("Creating surface failed: %s: %s", SDL_GetError(), imageFile);
        return false;
    }
    // SDL gives a texture made from a surface with alpha its blending itself.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(kgraphic::renderer(), surface.get());
    if (!texture) {
        KPTK::logText("Unable to create texture from %s! SDL Error: %s\n", imageFile, SDL_GetError());
        return false;
    }
    adoptTexture(texture, surface->w, surface->h);
    return true;
}

bool KGraphicSDL::makePictureFromArray(const uint32_t* pixels, int width, int height, bool flag1, bool flag2, int, int)
{
    freePicture();
    // Kept even when the call fails below.
    arrayFlag1_ = flag1;
    arrayFlag2_ = flag2;
    // The size check precedes the pitch of width * 4, so it also stands before the surface is
    // made.
    if (!pixels || !pictureSizeAcceptable(width, height)) {
        KPTK::logText("Creating surface failed: %s", pixels ? "picture size out of range" : "no pixels");
        return false;
    }
    // SDL only reads the caller's pixels while it makes the texture.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32, width * 4,
                                                          SDL_PIXELFORMAT_ABGR8888));
    if (!surface) {
        KPTK::logText("Creating surface failed: %s", SDL_GetError());
        return false;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(kgraphic::renderer(), surface.get());
    if (!texture) {
        KPTK::logText("Unable to create texture ! SDL Error: %s\n", SDL_GetError());
        return false;
    }
    // Stored only once the texture exists; a failed call returns before this line.
    pixelArray_ = pixels;
    adoptTexture(texture, surface->w, surface->h);
    return true;
}

// Every format other than PNG and JPEG (BMP, TGA, GIF's first frame, ...) through
// stb_image, whose implementation comes with the system's stb library.
#include "platform/image_limits.h"
#include "platform/kimage_formats.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace {

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

std::string stbReason()
{
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown reason";
}

} // namespace

bool decodeWithStb(const unsigned char* data, size_t size, DecodedPicture& out, std::string& error)
{
    if (size > static_cast<size_t>(INT_MAX)) {
        error = "picture data too large";
        return false;
    }
    int length = static_cast<int>(size);
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        error = "not a picture in a known format (" + stbReason() + ")";
        return false;
    }
    if (!pictureSizeAcceptable(width, height)) {
        error = pictureSizeRefusal(width, height);
        return false;
    }
    std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4));
    if (!pixels) {
        error = "picture could not be decoded (" + stbReason() + ")";
        return false;
    }
    // The copy below trusts the size the decoder reports, so that size must pass the
    // limit too, not only the one its header announced.
    if (!pictureSizeAcceptable(width, height)) {
        error = pictureSizeRefusal(width, height);
        return false;
    }
    out.width = width;
    out.height = height;
    out.channels = channels;
    out.pixels.resize(static_cast<size_t>(width) * height);
    std::memcpy(out.pixels.data(), pixels.get(), out.pixels.size() * 4);
    return true;
}

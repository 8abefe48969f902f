/*
 * Encodes test pictures in memory with stb_image_write, in the format named by the file's ending,
 * and can rewrite the size a finished PNG claims. Failures are reported to the running test and
 * give empty bytes.
 */
#include "tests/support/picture_files.h"

#include "tests/support/test_folder.h"

#include <stb/stb_image_write.h>

#include <cstring>

namespace {

constexpr int kBestJpegQuality = 100;

// Where the PNG signature and the first chunk, IHDR, lie.
constexpr size_t kIhdrType = 12;
constexpr size_t kIhdrWidth = 16;
constexpr size_t kIhdrHeight = 20;
constexpr size_t kIhdrCrc = 29;
// Four bytes of type and 13 of data. The checksum follows them, at 12 + 17 = 29.
constexpr size_t kIhdrTypeAndData = 17;

// The encoder may deliver a picture in several pieces, so each is added at the end.
void appendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<Bytes*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

uint32_t crc32Of(const unsigned char* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

} // namespace

Bytes encodePicture(const Picture& picture, const std::string& format, int channels)
{
    const Bytes samples = picture.bytes(channels);
    const int w = picture.width, h = picture.height;
    Bytes out;
    int ok = 0;
    if (format == "png")
        ok = stbi_write_png_to_func(appendBytes, &out, w, h, channels, samples.data(), w * channels);
    else if (format == "bmp")
        ok = stbi_write_bmp_to_func(appendBytes, &out, w, h, channels, samples.data());
    else if (format == "tga")
        ok = stbi_write_tga_to_func(appendBytes, &out, w, h, channels, samples.data());
    else if (format == "jpg")
        ok = stbi_write_jpg_to_func(appendBytes, &out, w, h, channels, samples.data(), kBestJpegQuality);
    // An unknown format also ends here, since no encoder ran.
    if (!ok) {
        ADD_FAILURE() << "stb_image_write could not write a " << w << " x " << h << " " << format;
        return {};
    }
    return out;
}

std::string writePicture(const std::string& path, const Picture& picture, int channels)
{
    const size_t dot = path.rfind('.');
    const std::string format = dot == std::string::npos ? "" : path.substr(dot + 1);
    writeFile(path, encodePicture(picture, format, channels));
    return path;
}

void setPngSize(Bytes& png, uint32_t width, uint32_t height)
{
    if (png.size() < kIhdrCrc + 4 || std::memcmp(&png[kIhdrType], "IHDR", 4) != 0) {
        ADD_FAILURE() << "not a PNG with IHDR first";
        return;
    }
    // The pixel data stays as it was; only the checksum is renewed, so that the header still
    // passes as intact.
    putBigEndian(&png[kIhdrWidth], width);
    putBigEndian(&png[kIhdrHeight], height);
    putBigEndian(&png[kIhdrCrc], crc32Of(&png[kIhdrType], kIhdrTypeAndData));
}

#include "tests/platform/test_pictures.h"

#include <stb/stb_image_write.h>

#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

void appendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<Bytes*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

Bytes reduceChannels(const Rgba& picture, int channels)
{
    Bytes out;
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
        const unsigned char* p = &picture.pixels[i];
        switch (channels) {
        case 1: out.push_back(p[0]); break;
        case 2: out.insert(out.end(), {p[0], p[3]}); break;
        case 3: out.insert(out.end(), {p[0], p[1], p[2]}); break;
        default: out.insert(out.end(), p, p + 4); break;
        }
    }
    return out;
}

uint32_t crc32Of(const unsigned char* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(unsigned char* at, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * (bytes - 1 - i)));
}

size_t findMarker(const Bytes& jpeg, unsigned char marker)
{
    for (size_t i = 2; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == marker)
            return i;
    throw std::runtime_error("JPEG marker not found");
}

void writePngBytes(png_structp png, png_bytep data, png_size_t size)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Writes one PNG whose rows are `rowBytes` apart in `samples`; `prepare` sets up
// what the colour type needs (palette, transparency) before the header is written.
template <typename Prepare>
Bytes writePng(int width, int height, int colourType, int bitDepth, bool interlaced, const Bytes& samples,
               size_t rowBytes, Prepare prepare)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not write the test picture");
    }
    png_set_write_fn(png, &out, writePngBytes, nullptr);
    png_set_IHDR(png, info, width, height, bitDepth, colourType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    prepare(png, info);
    png_write_info(png, info);
    if (bitDepth < 8)
        png_set_packing(png);
    if (bitDepth == 16)
        png_set_swap(png);   // samples are given little-endian
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(samples.data() + y * rowBytes);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes writeJpeg(int width, int height, int components, J_COLOR_SPACE space, const Bytes& samples)
{
    jpeg_compress_struct jpeg {};
    jpeg_error_mgr errors {};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = components;
    jpeg.in_color_space = space;
    jpeg_set_defaults(&jpeg);
    jpeg_set_colorspace(&jpeg, space);   // keep CMYK as CMYK, with Adobe's marker
    jpeg_set_quality(&jpeg, 100, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + jpeg.next_scanline * width * components);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

} // namespace

Rgba patternPicture(int width, int height)
{
    Rgba picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.insert(picture.pixels.end(),
                                  {static_cast<unsigned char>(10 + x * 40), static_cast<unsigned char>(20 + y * 70),
                                   static_cast<unsigned char>((x + y) * 25), static_cast<unsigned char>(255 - x * 30)});
    return picture;
}

Rgba blockPicture(int blocksAcross, int blocksDown)
{
    static const unsigned char colours[][3] = {{200, 30, 30}, {30, 200, 30}, {30, 30, 200},
                                               {220, 220, 40}, {40, 220, 220}, {128, 128, 128}};
    Rgba picture{blocksAcross * 8, blocksDown * 8, {}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned char* c = colours[(y / 8 * blocksAcross + x / 8) % 6];
            picture.pixels.insert(picture.pixels.end(), {c[0], c[1], c[2], 255});
        }
    return picture;
}

Bytes encodeStb(const Rgba& picture, int channels, const std::string& format)
{
    Bytes samples = reduceChannels(picture, channels);
    Bytes out;
    int w = picture.width, h = picture.height;
    bool ok = false;
    if (format == "png")
        ok = stbi_write_png_to_func(appendBytes, &out, w, h, channels, samples.data(), w * channels);
    else if (format == "bmp")
        ok = stbi_write_bmp_to_func(appendBytes, &out, w, h, channels, samples.data());
    else if (format == "tga")
        ok = stbi_write_tga_to_func(appendBytes, &out, w, h, channels, samples.data());
    else if (format == "jpg")
        ok = stbi_write_jpg_to_func(appendBytes, &out, w, h, channels, samples.data(), 100);
    if (!ok)
        throw std::runtime_error("stb_image_write could not write " + format);
    return out;
}

Bytes encodePalettePng(int width, int height, const Bytes& indices, const std::vector<Rgba8>& palette,
                       int bitDepth, bool withTransparency, bool interlaced)
{
    return writePng(width, height, PNG_COLOR_TYPE_PALETTE, bitDepth, interlaced, indices, width,
                    [&](png_structp png, png_infop info) {
                        std::vector<png_color> colours;
                        Bytes alphas;
                        for (const Rgba8& entry : palette) {
                            colours.push_back({entry[0], entry[1], entry[2]});
                            alphas.push_back(entry[3]);
                        }
                        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
                        if (withTransparency)
                            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
                    });
}

Bytes encodePng16(const Rgba& picture)
{
    Bytes samples;
    for (unsigned char value : reduceChannels(picture, 3)) {
        unsigned wide = value * 257u;
        samples.insert(samples.end(), {static_cast<unsigned char>(wide & 0xFF), static_cast<unsigned char>(wide >> 8)});
    }
    return writePng(picture.width, picture.height, PNG_COLOR_TYPE_RGB, 16, false, samples, picture.width * 6,
                    [](png_structp, png_infop) {});
}

Bytes encodeJpegGrey(int width, int height, const Bytes& grey)
{
    return writeJpeg(width, height, 1, JCS_GRAYSCALE, grey);
}

Bytes encodeJpegCmykInverted(int width, int height, const Bytes& cmyk)
{
    return writeJpeg(width, height, 4, JCS_CMYK, cmyk);
}

void setPngSize(Bytes& png, uint32_t width, uint32_t height)
{
    if (png.size() < 33 || std::memcmp(&png[12], "IHDR", 4) != 0)
        throw std::runtime_error("not a PNG with IHDR first");
    putBigEndian(&png[16], width, 4);
    putBigEndian(&png[20], height, 4);
    putBigEndian(&png[29], crc32Of(&png[12], 17), 4);   // over type and data
}

void setJpegSize(Bytes& jpeg, uint16_t width, uint16_t height)
{
    size_t sof = findMarker(jpeg, 0xC0);
    putBigEndian(&jpeg[sof + 5], height, 2);
    putBigEndian(&jpeg[sof + 7], width, 2);
}

void setBmpSize(Bytes& bmp, int32_t width, int32_t height)
{
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = static_cast<unsigned char>(static_cast<uint32_t>(width) >> (8 * i));
        bmp[22 + i] = static_cast<unsigned char>(static_cast<uint32_t>(height) >> (8 * i));
    }
}

void scrambleJpegScan(Bytes& jpeg)
{
    size_t sos = findMarker(jpeg, 0xDA);
    size_t scanStart = sos + 2 + (jpeg[sos + 2] << 8 | jpeg[sos + 3]);
    Bytes garbage = pseudoRandomBytes(jpeg.size() - 2 - scanStart, 7);
    std::copy(garbage.begin(), garbage.end(), jpeg.begin() + scanStart);
}

Bytes pseudoRandomBytes(size_t count, uint32_t seed)
{
    Bytes out(count);
    uint32_t state = seed * 2654435761u + 1;
    for (auto& byte : out) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<unsigned char>(state >> 24);
    }
    return out;
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

std::string testFolder()
{
    const char* home = std::getenv("HOME");
    return home ? home : "/tmp";
}

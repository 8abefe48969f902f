/*
 * Makes PNG and JPEG files in memory and damages image files for the decoding tests. The encoders
 * pass unpadded samples to one of two writers, one around libpng and one around libjpeg, and get
 * the finished file back as bytes. The damaging functions overwrite bytes in place, at a marker
 * they search for or at fixed header offsets, and leave the file's length alone, so they run after
 * encoding. Calls share no changing state and random bytes depend on the seed alone, so a failing
 * test can be repeated.
 */
#include "tests/platform/test_pictures.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

namespace {

// Writes the highest byte first: 300 in two bytes becomes 0x01, 0x2C. Bits above the given byte
// count are dropped, and the count may be at most 4, the size of the value.
void putBigEndian(unsigned char* at, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * (bytes - 1 - i)));
}

// Returns the index of the 0xFF byte, not of the code after it, so callers add their offsets from
// there. The search starts behind the two-byte start marker. A missing marker throws, which lets
// callers use the index unchecked.
size_t findMarker(const Bytes& jpeg, unsigned char marker)
{
    for (size_t i = 2; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == marker)
            return i;
    throw std::runtime_error("JPEG marker not found");
}

// libpng delivers the file in pieces, which are appended in the order they come. The io pointer is
// the Bytes object handed to png_set_write_fn.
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
    // libpng reports an error by jumping back here, where setjmp then returns non-zero. The
    // structs are freed and the failure goes on as a C++ exception. The jump point has to be set
    // before the calls below, as they may use it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not write the test picture");
    }
    png_set_write_fn(png, &out, writePngBytes, nullptr);
    png_set_IHDR(png, info, width, height, bitDepth, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Runs after png_set_IHDR because libpng checks a palette against the colour type already set.
    prepare(png, info);
    png_write_info(png, info);
    // Samples come one to a byte even at 1, 2 or 4 bits, and libpng packs them. The row distance
    // therefore counts unpacked bytes.
    if (bitDepth < 8)
        png_set_packing(png);
    if (bitDepth == 16)
        png_set_swap(png); // samples are given little-endian
    // The rows point into the samples without copying, so samples must hold height * rowBytes
    // bytes. For an interlaced picture png_write_image goes over these rows once per pass.
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(samples.data() + y * rowBytes);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Expects one byte per component and rows of width * components bytes without padding. The same
// colour space serves for input and file, so no colours are converted.
Bytes writeJpeg(int width, int height, int components, J_COLOR_SPACE space, const Bytes& samples)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which can already report
    // errors. The standard handler ends the process on a fatal one.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // A null buffer of size 0 makes libjpeg allocate and grow the memory itself. Ownership passes
    // to this function, which copies the result and then frees it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = components;
    jpeg.in_color_space = space;
    // Picks its defaults from in_color_space, so that has to be set before.
    jpeg_set_defaults(&jpeg);
    jpeg_set_colorspace(&jpeg, space); // keep CMYK as CMYK, with Adobe's marker
    // Baseline tables and the default sequential mode give the file the 0xC0 frame marker that
    // setJpegSize looks for.
    jpeg_set_quality(&jpeg, 100, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and picks the next
    // row.
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + jpeg.next_scanline * width * components);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    // The last bytes are flushed here, so buffer and size are final only after this call.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

} // namespace

// Pixel (2, 1) gets 90, 90, 75 and alpha 195. The casts wrap modulo 256, so in a wider picture red
// goes from 250 at x = 6 to 34 at x = 7.
Picture patternPicture(int width, int height)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.set(x, y,
                        {static_cast<uint8_t>(10 + x * 40), static_cast<uint8_t>(20 + y * 70),
                         static_cast<uint8_t>((x + y) * 25), static_cast<uint8_t>(255 - x * 30)});
    return picture;
}

Picture blockPicture(int blocksAcross, int blocksDown)
{
    static const Rgba colours[] = {{200, 30, 30, 255},  {30, 200, 30, 255},  {30, 30, 200, 255},
                                   {220, 220, 40, 255}, {40, 220, 220, 255}, {128, 128, 128, 255}};
    constexpr int kBlock = 8;
    Picture picture(blocksAcross * kBlock, blocksDown * kBlock);
    // Blocks are numbered row by row and take the six colours in turn. With three across, pixel
    // (17, 9) lies in block 1 * 3 + 2 = 5, the grey one, and the next row starts again at the
    // first colour.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.set(x, y, colours[(y / kBlock * blocksAcross + x / kBlock) % std::size(colours)]);
    return picture;
}

// Indices take one byte each at any bit depth, so the width is also the row distance. The two
// vectors filled in the callback may end with it, since libpng copies the palette and the alphas.
Bytes encodePalettePng(int width, int height, const Bytes& indices, const std::vector<Rgba>& palette, int bitDepth,
                       bool withTransparency, bool interlaced)
{
    return writePng(width, height, PNG_COLOR_TYPE_PALETTE, bitDepth, interlaced, indices, width,
                    [&](png_structp png, png_infop info) {
                        std::vector<png_color> colours;
                        Bytes alphas;
                        for (const Rgba& entry : palette) {
                            colours.push_back({entry.r, entry.g, entry.b});
                            alphas.push_back(entry.a);
                        }
                        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
                        if (withTransparency)
                            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
                    });
}

Bytes encodePng16(const Picture& picture)
{
    Bytes samples;
    for (unsigned char value : picture.bytes(3)) {
        // Multiplying by 257 repeats the byte in both halves: 0x12 becomes 0x1212 and 255 becomes
        // 65535. Three such samples make the 6 bytes per pixel passed below.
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

// The samples are stored as given; the caller has to pass them already inverted.
Bytes encodeJpegCmykInverted(int width, int height, const Bytes& cmyk)
{
    return writeJpeg(width, height, 4, JCS_CMYK, cmyk);
}

void setJpegSize(Bytes& jpeg, uint16_t width, uint16_t height)
{
    // From the marker come two bytes of code, two of length and one of precision, then the height
    // at 5 and the width at 7. The scan data still describes the old size.
    size_t sof = findMarker(jpeg, 0xC0);
    putBigEndian(&jpeg[sof + 5], height, 2);
    putBigEndian(&jpeg[sof + 7], width, 2);
}

void setBmpSize(Bytes& bmp, int32_t width, int32_t height)
{
    // BMP fields are little-endian. The cast to unsigned keeps a negative height's bit pattern: -2
    // is written as FE FF FF FF.
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = static_cast<unsigned char>(static_cast<uint32_t>(width) >> (8 * i));
        bmp[22 + i] = static_cast<unsigned char>(static_cast<uint32_t>(height) >> (8 * i));
    }
}

void scrambleJpegScan(Bytes& jpeg)
{
    size_t sos = findMarker(jpeg, 0xDA);
    // The length field counts its own two bytes but not the marker's, hence the 2. A grey scan
    // header has length 8, so its data starts 10 bytes after the marker.
    size_t scanStart = sos + 2 + (jpeg[sos + 2] << 8 | jpeg[sos + 3]);
    // The last two bytes of the file are left out, which keeps the end marker.
    Bytes garbage = pseudoRandomBytes(jpeg.size() - 2 - scanStart, 7);
    std::copy(garbage.begin(), garbage.end(), jpeg.begin() + scanStart);
}

Bytes pseudoRandomBytes(size_t count, uint32_t seed)
{
    Bytes out(count);
    // The state wraps modulo 2^32. Each output is its top byte, because the low bits of such a
    // generator repeat after few steps. With the same seed a shorter result is the beginning of a
    // longer one.
    uint32_t state = seed * 2654435761u + 1;
    for (auto& byte : out) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<unsigned char>(state >> 24);
    }
    return out;
}

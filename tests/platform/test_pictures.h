#pragma once
// Picture files made on the spot for the decoding tests, plus the header surgery
// that turns them into the damaged and hostile files a player might feed us.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;
using Rgba8 = std::array<unsigned char, 4>;   // R, G, B, A

// RGBA bytes, 4 per pixel, rows top to bottom.
struct Rgba {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

// A small picture whose every pixel differs, so a swapped channel, a wrong stride or
// a flipped row shows.
Rgba patternPicture(int width, int height);
// Flat 8 x 8 blocks of distinct colours, which JPEG keeps nearly exact.
Rgba blockPicture(int blocksAcross, int blocksDown);

// The picture reduced to `channels` (1 grey from red, 2 grey and alpha, 3, 4) and
// encoded by stb_image_write. Format: "png", "bmp", "tga" or "jpg" (quality 100).
Bytes encodeStb(const Rgba& picture, int channels, const std::string& format);

// Through libpng: a palette picture (indices into palette; the
// alpha values go into a tRNS chunk when withTransparency), optionally interlaced.
Bytes encodePalettePng(int width, int height, const Bytes& indices, const std::vector<Rgba8>& palette,
                       int bitDepth, bool withTransparency, bool interlaced);
// A 16-bit RGB PNG whose samples are the picture's bytes times 257.
Bytes encodePng16(const Rgba& picture);

// Through libjpeg: 1 component grey, or 4 components CMYK stored the Adobe way (inverted).
Bytes encodeJpegGrey(int width, int height, const Bytes& grey);
Bytes encodeJpegCmykInverted(int width, int height, const Bytes& cmyk);

// Header surgery on encoded files.
void setPngSize(Bytes& png, uint32_t width, uint32_t height);   // IHDR with a valid CRC
void setJpegSize(Bytes& jpeg, uint16_t width, uint16_t height); // the SOF marker
void setBmpSize(Bytes& bmp, int32_t width, int32_t height);
// Everything after the scan header replaced by deterministic garbage; EOI kept.
void scrambleJpegScan(Bytes& jpeg);
Bytes pseudoRandomBytes(size_t count, uint32_t seed);

void writeFile(const std::string& path, const Bytes& bytes);
// A fresh folder of the current test (its private HOME).
std::string testFolder();

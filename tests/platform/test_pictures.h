#pragma once
// Picture files made on the spot for the decoding tests, plus the header surgery
// that turns them into the damaged and hostile files a player might feed us. The
// plain stb encodings and the PNG size surgery are shared with the other pixel tests
// (tests/support/picture_files.h).
#include "tests/support/picture_files.h"
#include "tests/support/pixels.h"
#include "tests/support/test_folder.h"

#include <cstdint>
#include <string>
#include <vector>

// A small picture whose every pixel differs, so a swapped channel, a wrong stride or
// a flipped row shows.
Picture patternPicture(int width, int height);
// Flat 8 x 8 blocks of distinct colours, which JPEG keeps nearly exact.
Picture blockPicture(int blocksAcross, int blocksDown);

// Through libpng: a palette picture (indices into palette; the
// alpha values go into a tRNS chunk when withTransparency), optionally interlaced.
Bytes encodePalettePng(int width, int height, const Bytes& indices, const std::vector<Rgba>& palette, int bitDepth,
                       bool withTransparency, bool interlaced);
// A 16-bit RGB PNG whose samples are the picture's bytes times 257.
Bytes encodePng16(const Picture& picture);

// Through libjpeg: 1 component grey, or 4 components CMYK stored the Adobe way (inverted).
Bytes encodeJpegGrey(int width, int height, const Bytes& grey);
Bytes encodeJpegCmykInverted(int width, int height, const Bytes& cmyk);

// Header surgery on encoded files.
void setJpegSize(Bytes& jpeg, uint16_t width, uint16_t height); // the SOF marker
void setBmpSize(Bytes& bmp, int32_t width, int32_t height);
// Everything after the scan header replaced by deterministic garbage; EOI kept.
void scrambleJpegScan(Bytes& jpeg);
Bytes pseudoRandomBytes(size_t count, uint32_t seed);

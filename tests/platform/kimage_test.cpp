/*
 * Decodes pictures with KImage from memory and from files and compares the result with pixels
 * worked out separately. One table pairs an encoder with the expected RGBA bytes, another pairs
 * damaged data with part of the error text; each row becomes a test of its own through a
 * parameterised fixture. Pixels are expected as four bytes each, while getChannels reports what
 * the source held. After a failure the image must be empty and carry a reason, also when it held a
 * picture before.
 */
#include "platform/kimage.h"

#include "tests/platform/test_pictures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <ostream>

namespace {

// What a decode must give for a picture stored with `channels` channels.
Bytes expectedRgba(const Picture& picture, int channels)
{
    Bytes out = picture.bytes();
    // A pixel {10, 20, 30, 40} comes back as {10, 10, 10, 255} from one channel, {10, 10, 10, 40}
    // from two, {10, 20, 30, 255} from three and unchanged from four. Grey is the red value, not a
    // weighted mix.
    for (size_t i = 0; i < out.size(); i += 4) {
        if (channels <= 2)
            out[i + 1] = out[i + 2] = out[i];
        if (channels == 1 || channels == 3)
            out[i + 3] = 255;
    }
    return out;
}

void expectPixels(const KImage& image, const Bytes& expected, int tolerance)
{
    // The null and size checks use ASSERT because the loop below reads expected.size() bytes from
    // the image. An ASSERT leaves only this helper, not the test that called it, and the one in
    // the loop stops at the first wrong byte, so a bad picture gives one message instead of
    // hundreds.
    ASSERT_NE(image.getPixels(), nullptr);
    ASSERT_EQ(expected.size(), static_cast<size_t>(image.getWidth()) * image.getHeight() * 4);
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.getPixels());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_LE(std::abs(bytes[i] - expected[i]), tolerance)
            << "pixel " << i / 4 << " byte " << i % 4 << " (R, G, B, A)";
}

void expectEmpty(const KImage& image)
{
    EXPECT_TRUE(image.isEmpty());
    EXPECT_EQ(image.getWidth(), 0);
    EXPECT_EQ(image.getHeight(), 0);
    EXPECT_EQ(image.getChannels(), 0);
    EXPECT_EQ(image.getPixels(), nullptr);
}

// One index per byte, 0 to 3, in a pattern shifted by two on each row: row 0 begins 0, 1, 2, 3 and
// row 1 begins 2, 3, 0, 1. The values fit a 2-bit palette image as well as an 8-bit one.
Bytes paletteIndices(int width, int height)
{
    Bytes indices;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            indices.push_back(static_cast<unsigned char>((x + 2 * y) % 4));
    return indices;
}

Picture palettePicture(int width, int height, const std::vector<Rgba>& palette, bool withTransparency)
{
    Picture picture(width, height);
    const Bytes indices = paletteIndices(width, height);
    for (size_t i = 0; i < indices.size(); ++i) {
        Rgba c = palette[indices[i]];
        // Without transparency in the file the palette's own alpha values are lost, so every pixel
        // must decode as opaque.
        if (!withTransparency)
            c.a = 255;
        picture.pixels[i] = c;
    }
    return picture;
}

const std::vector<Rgba> kPalette = {{250, 10, 10, 255}, {10, 250, 10, 128}, {10, 10, 250, 0}, {90, 80, 70, 30}};

// Stored inverted, as Adobe's CMYK files are: 255 - ink. A fifth of black ink darkens
// each block colour to 200/255 of itself.
Bytes cmykOf(const Picture& picture)
{
    Bytes cmyk;
    for (const Rgba& c : picture.pixels)
        cmyk.insert(cmyk.end(), {c.r, c.g, c.b, 200});
    return cmyk;
}

Bytes darkened(const Picture& picture)
{
    Bytes out = picture.bytes();
    // Integer arithmetic that truncates: 255 becomes 200, and 100 becomes 20000 / 255 = 78. Alpha
    // is left as it is. The lost fraction is far below the tolerance of the CMYK case.
    for (size_t i = 0; i < out.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            out[i + c] = static_cast<unsigned char>(out[i + c] * 200 / 255);
    return out;
}

Bytes greyOf(const Picture& picture)
{
    return picture.bytes(1);
}

// Two pixels, red then blue, in a two-colour GIF (hand-packed LZW: clear, 0, 1, end).
Bytes tinyGif()
{
    return {'G', 'I',  'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, 255,  0,    0, 0,   0,
            255, 0x2C, 0,   0,   0,   0,   2, 0, 1, 0, 0,    2, 2, 0x44, 0x0A, 0, 0x3B};
}

// One row of the decode table. The bytes and the expected pixels are functions, so they are built
// when the test runs and not while the table is being initialised.
struct DecodeCase {
    const char* name;
    std::function<Bytes()> encode;
    // The channels are those getChannels must report, not the bytes per decoded pixel. A palette
    // counts as 3, or 4 with transparency, and CMYK counts as 3.
    int width, height, channels;
    std::function<Bytes()> expected;
    int tolerance; // JPEG is lossy; the rest must be exact
};

const Picture kPattern = patternPicture(5, 3);
// Three by two blocks give 24 x 16 pixels, so each flat colour fills an 8 x 8 square, the unit
// JPEG transforms. That keeps the loss small enough for a tolerance of 8.
const Picture kBlocks = blockPicture(3, 2);

const DecodeCase kDecodeCases[] = {
    {"PngRgba", [] { return encodePicture(kPattern, "png", 4); }, 5, 3, 4, [] { return expectedRgba(kPattern, 4); }, 0},
    {"PngRgb", [] { return encodePicture(kPattern, "png", 3); }, 5, 3, 3, [] { return expectedRgba(kPattern, 3); }, 0},
    {"PngGrey", [] { return encodePicture(kPattern, "png", 1); }, 5, 3, 1, [] { return expectedRgba(kPattern, 1); }, 0},
    {"PngGreyAlpha", [] { return encodePicture(kPattern, "png", 2); }, 5, 3, 2,
     [] { return expectedRgba(kPattern, 2); }, 0},
    {"PngPaletteTransparentInterlaced",
     [] { return encodePalettePng(9, 7, paletteIndices(9, 7), kPalette, 8, true, true); }, 9, 7, 4,
     [] { return palettePicture(9, 7, kPalette, true).bytes(); }, 0},
    {"PngPalette2Bit", [] { return encodePalettePng(9, 7, paletteIndices(9, 7), kPalette, 2, false, false); }, 9, 7, 3,
     [] { return palettePicture(9, 7, kPalette, false).bytes(); }, 0},
    {"Png16BitRgb", [] { return encodePng16(kPattern); }, 5, 3, 3, [] { return expectedRgba(kPattern, 3); }, 0},
    {"JpegColour", [] { return encodePicture(kBlocks, "jpg", 3); }, 24, 16, 3, [] { return kBlocks.bytes(); }, 8},
    {"JpegGrey", [] { return encodeJpegGrey(24, 16, greyOf(kBlocks)); }, 24, 16, 1,
     [] { return expectedRgba(kBlocks, 1); }, 8},
    {"JpegAdobeCmyk", [] { return encodeJpegCmykInverted(24, 16, cmykOf(kBlocks)); }, 24, 16, 3,
     [] { return darkened(kBlocks); }, 8},
    {"BmpRgb", [] { return encodePicture(kPattern, "bmp", 3); }, 5, 3, 3, [] { return expectedRgba(kPattern, 3); }, 0},
    {"BmpRgba", [] { return encodePicture(kPattern, "bmp", 4); }, 5, 3, 4, [] { return expectedRgba(kPattern, 4); }, 0},
    {"TgaRgba", [] { return encodePicture(kPattern, "tga", 4); }, 5, 3, 4, [] { return expectedRgba(kPattern, 4); }, 0},
    {"Gif", tinyGif, 2, 1, 4, [] { return Bytes{255, 0, 0, 255, 0, 0, 255, 255}; }, 0},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecodeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << c.name;
}

class KImageDecodes : public testing::TestWithParam<DecodeCase> {};

TEST_P(KImageDecodes, ToRgbaWithTheSourceChannels)
{
    const DecodeCase& c = GetParam();
    Bytes encoded = c.encode();
    KImage image;
    ASSERT_TRUE(image.decodeMemory(encoded.data(), encoded.size())) << image.getError();
    EXPECT_EQ(image.getWidth(), c.width);
    EXPECT_EQ(image.getHeight(), c.height);
    EXPECT_EQ(image.getChannels(), c.channels);
    EXPECT_STREQ(image.getError(), "");
    expectPixels(image, c.expected(), c.tolerance);
}

// The row's name becomes part of the test name, so names must be unique within the table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formats, KImageDecodes, testing::ValuesIn(kDecodeCases),
                         [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// One row of damaged data. The reason is matched as a substring; where it is just "PNG: " or
// "JPEG: " the test fixes which decoder refused, not its exact words.
struct BadCase {
    const char* name;
    std::function<Bytes()> make;
    const char* reason; // part of the error text
};

// Noise does not compress, so cutting the file in half cuts into the pixel data
// rather than the header.
Bytes noiseEncoded(int channels, const char* format)
{
    // 64 * 64 * 4 = 16384 bytes, one for each channel of each pixel.
    const Bytes bytes = pseudoRandomBytes(64 * 64 * 4, 3);
    Picture noise(64, 64);
    for (size_t i = 0; i < noise.pixels.size(); ++i)
        noise.pixels[i] = {bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2], bytes[4 * i + 3]};
    return encodePicture(noise, format, channels);
}

Bytes noisePng()
{
    return noiseEncoded(4, "png");
}

// Takes its argument by value, so the caller's bytes keep their length. An odd size rounds down:
// 101 bytes become 50.
Bytes firstHalf(Bytes bytes)
{
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// The file still holds the 5 x 3 pixel data; only the header announces the given size.
Bytes pngSized(uint32_t width, uint32_t height)
{
    Bytes png = encodePicture(kPattern, "png", 4);
    setPngSize(png, width, height);
    return png;
}

// JPEG stores its sides in 16 bits, so the huge case uses 60000 here and not the 100000 of the PNG
// and BMP cases.
Bytes jpegSized(uint16_t width, uint16_t height)
{
    Bytes jpeg = encodePicture(kBlocks, "jpg", 3);
    setJpegSize(jpeg, width, height);
    return jpeg;
}

// The size cases reach different rules: 100000 x 100000 is too large in every respect, while 16385
// x 1 has few pixels and fails only because one side is longer than 16384.
const BadCase kBadCases[] = {
    {"NoData", [] { return Bytes{}; }, "no picture data"},
    {"RandomBytes", [] { return pseudoRandomBytes(256, 1); }, "not a picture in a known format"},
    {"PngSignatureThenGarbage",
     [] {
         // A correct signature gets the data past format detection, so the refusal has to come
         // from the PNG decoder and not from the unknown-format check.
         Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
         Bytes noise = pseudoRandomBytes(200, 2);
         bytes.insert(bytes.end(), noise.begin(), noise.end());
         return bytes;
     },
     "PNG: "},
    {"PngTruncated", [] { return firstHalf(noisePng()); }, "truncated"},
    {"PngHugeHeader", [] { return pngSized(100000, 100000); }, "100000 x 100000"},
    {"PngWiderThanAllowed", [] { return pngSized(16385, 1); }, "16385 x 1"},
    {"PngZeroWidth", [] { return pngSized(0, 3); }, "no pixels (0 x 3)"},
    {"PngHeaderCrcWrong",
     [] {
         Bytes png = encodePicture(kPattern, "png", 4);
         // The width is a big-endian number in bytes 16 to 19, after the 8-byte signature and the
         // chunk's length and type, so byte 19 is its lowest byte.
         png[19] = 6; // width 6, CRC still that of width 5
         return png;
     },
     "CRC"},
    {"JpegTruncated", [] { return firstHalf(noiseEncoded(3, "jpg")); }, "Premature end"},
    {"JpegScrambledScan",
     [] {
         Bytes jpeg = encodePicture(blockPicture(8, 8), "jpg", 3);
         scrambleJpegScan(jpeg);
         return jpeg;
     },
     "JPEG: "},
    {"JpegHugeHeader", [] { return jpegSized(60000, 60000); }, "60000 x 60000"},
    {"JpegZeroHeight", [] { return jpegSized(24, 0); }, "JPEG: "},
    {"JpegSignatureOnly",
     [] {
         return Bytes{0xFF, 0xD8, 0xFF};
     },
     "JPEG: "},
    {"BmpHugeHeader",
     [] {
         Bytes bmp = encodePicture(kPattern, "bmp", 3);
         setBmpSize(bmp, 100000, 100000);
         return bmp;
     },
     "100000 x 100000"},
};

void PrintTo(const BadCase& c, std::ostream* out)
{
    *out << c.name;
}

class KImageRefuses : public testing::TestWithParam<BadCase> {};

// Under AddressSanitizer an attempt to allocate what a hostile header announces ends
// the process, so a pass also shows the size was refused before any allocation.
TEST_P(KImageRefuses, BadDataWithAReasonAndStaysEmpty)
{
    const BadCase& c = GetParam();
    Bytes bytes = c.make();
    KImage image;
    EXPECT_FALSE(image.decodeMemory(bytes.data(), bytes.size()));
    EXPECT_NE(std::string(image.getError()).find(c.reason), std::string::npos) << image.getError();
    expectEmpty(image);
}

INSTANTIATE_TEST_SUITE_P(Damaged, KImageRefuses, testing::ValuesIn(kBadCases),
                         [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(KImageFile, FormatIsToldBySignatureNotByName)
{
    struct Named {
        const char* file;
        Bytes bytes;
        int channels;
    } files[] = {
        {"art.jpg", encodePicture(kPattern, "png", 4), 4},
        {"art.png", encodePicture(kBlocks, "jpg", 3), 3},
        {"art.tga", encodePicture(kPattern, "bmp", 3), 3},
    };
    // Every name promises another format than the bytes hold. A decoder chosen by extension would
    // fail on all three.
    for (const Named& named : files) {
        std::string path = testFolder() + named.file;
        writeFile(path, named.bytes);
        KImage image;
        EXPECT_TRUE(image.decodeFile(path.c_str())) << named.file << ": " << image.getError();
        EXPECT_EQ(image.getChannels(), named.channels) << named.file;
    }
}

TEST(KImageFile, RefusesWhatIsNotAPictureFile)
{
    std::string folder = testFolder();
    writeFile(folder + "empty.png", {});
    writeFile(folder + "half.png", firstHalf(noisePng()));
    mkdir((folder + "folder.png").c_str(), 0700);
    // The reasons cover separate stages: opening the path, checking what was opened, and decoding.
    // The half.png row also requires the file name to stand directly before the decoder's own
    // message.
    struct Bad {
        std::string path;
        const char* reason;
    } cases[] = {
        {folder + "missing.png", "No such file"},
        {folder + "empty.png", "is empty"},
        {folder + "folder.png", "not a regular file"},
        {folder + "half.png", "half.png: PNG: "},
        {"", "no picture file named"},
    };
    for (const Bad& bad : cases) {
        KImage image;
        EXPECT_FALSE(image.decodeFile(bad.path.c_str())) << bad.path;
        EXPECT_NE(std::string(image.getError()).find(bad.reason), std::string::npos)
            << bad.path << ": " << image.getError();
        expectEmpty(image);
    }
    // A null path has to be refused like the empty one above.
    KImage image;
    EXPECT_FALSE(image.decodeFile(nullptr));
}

TEST(KImage, FailedDecodeDropsThePreviousPicture)
{
    Bytes good = encodePicture(kPattern, "png", 4);
    Bytes bad = firstHalf(noisePng());
    KImage image;
    ASSERT_TRUE(image.decodeMemory(good.data(), good.size()));
    // The same object is used three times. The failure must release the first picture instead of
    // leaving its pixels behind the error, and the next success must clear the error text again.
    EXPECT_FALSE(image.decodeMemory(bad.data(), bad.size()));
    expectEmpty(image);
    ASSERT_TRUE(image.decodeMemory(good.data(), good.size()));
    EXPECT_STREQ(image.getError(), "");
}

} // namespace

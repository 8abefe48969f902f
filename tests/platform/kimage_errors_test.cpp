// A picture file that does not decode is named in the reason, whatever is wrong with it.
#include "platform/kimage.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kSide = 16;
constexpr int kJpegQuality = 90;

// Output callback for stb_image_write. The writer may call it several times for one picture, so
// each piece is added at the end of the Bytes that context points to.
void append(void* context, void* data, int size)
{
    auto* bytes = static_cast<unsigned char*>(data);
    static_cast<Bytes*>(context)->insert(static_cast<Bytes*>(context)->end(), bytes, bytes + size);
}

// A green square, encoded as PNG or JPEG.
Bytes encoded(bool png)
{
    Bytes rgb;
    for (int i = 0; i < kSide * kSide; ++i)
        rgb.insert(rgb.end(), {0, 255, 0});
    Bytes out;
    // The last argument differs: PNG takes the bytes per row, 16 * 3 = 48, while JPEG takes a
    // quality.
    const int written = png ? stbi_write_png_to_func(append, &out, kSide, kSide, 3, rgb.data(), kSide * 3)
                            : stbi_write_jpg_to_func(append, &out, kSide, kSide, 3, rgb.data(), kJpegQuality);
    EXPECT_NE(written, 0);
    return out;
}

// A count beyond the end gives the whole input instead of reading past it.
Bytes firstBytes(const Bytes& bytes, size_t count)
{
    return Bytes(bytes.begin(), bytes.begin() + static_cast<long>(std::min(count, bytes.size())));
}

} // namespace

TEST(KImageErrors, EveryFailedFileIsNamed)
{
    const Bytes png = encoded(true);
    // Three kinds of damage: no known signature, a PNG cut halfway, and a JPEG cut at 40 bytes,
    // inside its headers.
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"garbage.png", Bytes(300, 'x')},
        {"truncated.png", firstBytes(png, png.size() / 2)},
        {"truncated.jpg", firstBytes(encoded(false), 40)},
    };
    for (const Case& c : cases) {
        const std::string path = testFolder() + c.name;
        writeFile(path, c.bytes);
        KImage image;
        EXPECT_FALSE(image.decodeFile(path.c_str())) << c.name;
        // The whole path must appear, folder included, not only the file name.
        EXPECT_NE(std::string(image.getError()).find(path), std::string::npos) << image.getError();
        EXPECT_TRUE(image.isEmpty()) << c.name;
    }
}

/*
 * Checks applyAlphaMask, which writes the first byte of each mask pixel into the alpha byte of a
 * colour picture, in place. Both pictures are built in memory, encoded as PNG and decoded through
 * KImage, so the mask arrives as a decoded file would. Two further tests expect a refusal, with a
 * reason stored in the picture, when the sizes differ or when either image is empty.
 */
#include "platform/kimage.h"

#include "tests/platform/test_pictures.h"

#include <gtest/gtest.h>

namespace {

KImage decoded(const Bytes& bytes)
{
    KImage image;
    EXPECT_TRUE(image.decodeMemory(bytes.data(), bytes.size())) << image.getError();
    return image;
}

const unsigned char* bytesOf(const KImage& image)
{
    return reinterpret_cast<const unsigned char*>(image.getPixels());
}

// A mask whose red, green, blue and alpha all differ, so using the wrong byte shows.
Picture maskPicture()
{
    Picture mask = patternPicture(5, 3);
    // Fifteen pixels step by 20 and wrap past 255: i = 12 gives 243, i = 13 gives 263 - 256 = 7.
    // No value repeats, so an alpha taken from the wrong pixel shows too.
    for (size_t i = 0; i < mask.pixels.size(); ++i)
        mask.pixels[i].r = static_cast<uint8_t>(3 + i * 20);
    return mask;
}

class AlphaMask : public testing::TestWithParam<int> {};

TEST_P(AlphaMask, FirstByteOfEachMaskPixelBecomesAlpha)
{
    const Picture source = patternPicture(5, 3);
    KImage image = decoded(encodePicture(source, "png", 3));
    const Picture mask = maskPicture();
    KImage maskImage = decoded(encodePicture(mask, "png", GetParam()));

    ASSERT_TRUE(applyAlphaMask(image, maskImage)) << image.getError();
    const unsigned char* out = bytesOf(image);
    for (size_t i = 0; i < source.pixels.size(); ++i) {
        EXPECT_EQ(out[4 * i], source.pixels[i].r);
        EXPECT_EQ(out[4 * i + 1], source.pixels[i].g);
        EXPECT_EQ(out[4 * i + 2], source.pixels[i].b);
        EXPECT_EQ(out[4 * i + 3], mask.pixels[i].r) << "pixel " << i;
    }
    EXPECT_EQ(image.getChannels(), 4); // the colour picture now has alpha
}

// Grey, grey with alpha, RGB and RGBA masks. The first decoded byte is the red value in all four,
// since grey is spread over red, green and blue.
INSTANTIATE_TEST_SUITE_P(MaskChannels, AlphaMask, testing::Values(1, 2, 3, 4));

TEST(AlphaMaskRefuses, MaskOfAnotherSizeAndLeavesThePictureAlone)
{
    KImage image = decoded(encodePicture(patternPicture(5, 3), "png", 4));
    KImage mask = decoded(encodePicture(patternPicture(3, 5), "png", 1));
    // A copy of the 5 * 3 * 4 = 60 bytes, because the mask is applied in place.
    Bytes before(bytesOf(image), bytesOf(image) + 5 * 3 * 4);

    EXPECT_FALSE(applyAlphaMask(image, mask));
    std::string error = image.getError();
    EXPECT_NE(error.find("5 x 3"), std::string::npos) << error;
    EXPECT_NE(error.find("3 x 5"), std::string::npos) << error;
    EXPECT_EQ(Bytes(bytesOf(image), bytesOf(image) + before.size()), before);
}

TEST(AlphaMaskRefuses, EmptyPictureOrMask)
{
    KImage picture = decoded(encodePicture(patternPicture(5, 3), "png", 3));
    KImage empty;
    // In both calls the reason is read from the first argument, whichever of the two is empty.
    EXPECT_FALSE(applyAlphaMask(picture, empty));
    EXPECT_STRNE(picture.getError(), "");
    EXPECT_EQ(picture.getChannels(), 3);
    EXPECT_FALSE(applyAlphaMask(empty, picture));
    EXPECT_STRNE(empty.getError(), "");
}

} // namespace

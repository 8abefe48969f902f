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
Rgba maskPicture()
{
    Rgba mask = patternPicture(5, 3);
    for (size_t i = 0; i < mask.pixels.size(); i += 4)
        mask.pixels[i] = static_cast<unsigned char>(3 + i * 5);
    return mask;
}

class AlphaMask : public testing::TestWithParam<int> {};

TEST_P(AlphaMask, FirstByteOfEachMaskPixelBecomesAlpha)
{
    Rgba source = patternPicture(5, 3);
    KImage image = decoded(encodeStb(source, 3, "png"));
    Rgba mask = maskPicture();
    KImage maskImage = decoded(encodeStb(mask, GetParam(), "png"));

    ASSERT_TRUE(applyAlphaMask(image, maskImage)) << image.getError();
    const unsigned char* out = bytesOf(image);
    for (size_t i = 0; i < source.pixels.size(); i += 4) {
        EXPECT_EQ(out[i], source.pixels[i]);
        EXPECT_EQ(out[i + 1], source.pixels[i + 1]);
        EXPECT_EQ(out[i + 2], source.pixels[i + 2]);
        EXPECT_EQ(out[i + 3], mask.pixels[i]) << "pixel " << i / 4;
    }
    EXPECT_EQ(image.getChannels(), 4);   // the colour picture now has alpha
}

INSTANTIATE_TEST_SUITE_P(MaskChannels, AlphaMask, testing::Values(1, 2, 3, 4));

TEST(AlphaMaskRefuses, MaskOfAnotherSizeAndLeavesThePictureAlone)
{
    KImage image = decoded(encodeStb(patternPicture(5, 3), 4, "png"));
    KImage mask = decoded(encodeStb(patternPicture(3, 5), 1, "png"));
    Bytes before(bytesOf(image), bytesOf(image) + 5 * 3 * 4);

    EXPECT_FALSE(applyAlphaMask(image, mask));
    std::string error = image.getError();
    EXPECT_NE(error.find("5 x 3"), std::string::npos) << error;
    EXPECT_NE(error.find("3 x 5"), std::string::npos) << error;
    EXPECT_EQ(Bytes(bytesOf(image), bytesOf(image) + before.size()), before);
}

TEST(AlphaMaskRefuses, EmptyPictureOrMask)
{
    KImage picture = decoded(encodeStb(patternPicture(5, 3), 3, "png"));
    KImage empty;
    EXPECT_FALSE(applyAlphaMask(picture, empty));
    EXPECT_STRNE(picture.getError(), "");
    EXPECT_EQ(picture.getChannels(), 3);
    EXPECT_FALSE(applyAlphaMask(empty, picture));
    EXPECT_STRNE(empty.getError(), "");
}

} // namespace

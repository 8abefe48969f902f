// Reading a picture's pixels back and saving them to files.
#include "backend/kgraphic_sdl.h"
#include "tests/backend/render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <filesystem>

class PictureReadbackTest : public PictureTest {};

TEST_F(PictureReadbackTest, ReadPixelsGivesARGBRowsTopDown)
{
    Picture source(3, 2, kWhite);
    source.set(0, 0, kRed);
    source.set(2, 1, kBlue);
    KGraphicSDL* picture = pictureOf(source);
    const KPixels pixels = picture->getPixels();
    ASSERT_TRUE(pixels);
    // A pixel is found at y * 3 + x, so the blue one at (2, 1) is number 5, the last. Rows read
    // from the bottom up would put the red one at 3 instead.
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    EXPECT_EQ(pixels[1], 0xFFFFFFFFu);
    EXPECT_EQ(pixels[5], 0xFF0000FFu);
}

TEST_F(PictureReadbackTest, ReadingLeavesTheCurrentTargetInPlace)
{
    KGraphicSDL* target = newPicture();
    ASSERT_TRUE(target->makeRenderTarget(8, 8));
    KGraphicSDL* picture = pictureOf(Picture(2, 2, kRed));
    // Reading draws the picture into a target of its own, so it has to put back the one that was
    // set. This is tried inside a render to a target and again outside, where null stands for the
    // window.
    target->beginRenderToTarget();
    EXPECT_TRUE(picture->readPixels());
    EXPECT_EQ(SDL_GetRenderTarget(window->getRenderer()), target->texture());
    target->endRenderToTarget();
    EXPECT_TRUE(picture->readPixels());
    EXPECT_EQ(SDL_GetRenderTarget(window->getRenderer()), nullptr);
}

TEST_F(PictureReadbackTest, EmptyPicturesReadNothing)
{
    KGraphicSDL* picture = newPicture();
    LogCapture log;
    EXPECT_FALSE(picture->readPixels());
    EXPECT_TRUE(log.contains("Failed querying texture: "));
    EXPECT_FALSE(picture->saveImageFile((folder + "empty.png").c_str(), 3));
    // The save must fail before it creates the file, not leave an empty one behind.
    EXPECT_FALSE(std::filesystem::exists(folder + "empty.png"));
}

TEST_F(PictureReadbackTest, SavedFilesHoldThePicture)
{
    const Picture source = quadrants(8, 8);
    KGraphicSDL* picture = pictureOf(source);
    struct Case {
        int type;
        const char* name;
        int tolerance; // JPEG is lossy
    } cases[] = {{3, "saved.png", 0}, {0, "saved.bmp", 0}, {1, "saved.jpg", 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + c.name;
        ASSERT_TRUE(picture->saveImageFile(path.c_str(), c.type));
        int w = 0, h = 0, n = 0;
        // The last argument asks for four channels whatever the file holds, so i * 4 below fits
        // the JPEG and the BMP too.
        unsigned char* loaded = stbi_load(path.c_str(), &w, &h, &n, 4);
        ASSERT_NE(loaded, nullptr) << stbi_failure_reason();
        EXPECT_EQ(w, 8);
        EXPECT_EQ(h, 8);
        // The corners of the 8 x 8 picture, one in each quadrant: 7 ends the first row, and 56 = 7
        // * 8 starts the last.
        for (int i : {0, 7, 56, 63}) {
            const Rgba got{loaded[i * 4], loaded[i * 4 + 1], loaded[i * 4 + 2], loaded[i * 4 + 3]};
            EXPECT_TRUE(nearColour(got, source.pixels[i], c.tolerance)) << i;
        }
        stbi_image_free(loaded);
    }
}

TEST_F(PictureReadbackTest, UnknownTypesAndUnwritablePathsSaveNothing)
{
    KGraphicSDL* picture = pictureOf(quadrants(4, 4));
    LogCapture log;
    EXPECT_FALSE(picture->saveImageFile((folder + "two.png").c_str(), 2));
    EXPECT_FALSE(std::filesystem::exists(folder + "two.png"));
    // A type it does not know is refused without a word. This has to be checked before the loop
    // below fills the same log.
    EXPECT_TRUE(log.lines().empty());

    struct Case {
        int type;
        const char* message;
    } cases[] = {{3, "Failed stbi_write_png"}, {1, "Failed stbi_write_jpg"}, {0, "Failed stbi_write_bmp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The folders in this path do not exist, so the writer cannot create the file. Each type
        // has its own message, so one log can serve all three.
        EXPECT_FALSE(picture->saveImageFile((folder + "no/such/folder/x").c_str(), c.type));
        EXPECT_TRUE(log.contains(c.message));
    }
}

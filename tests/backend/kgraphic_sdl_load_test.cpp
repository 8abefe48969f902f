// Making pictures from files, masks and pixel arrays, and what bad files do.
#include "backend/kgraphic_sdl.h"
#include "tests/backend/render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A real PNG whose header then claims another size.
void claimSize(const std::string& path, uint32_t width, uint32_t height)
{
    Bytes png = readFile(path);
    setPngSize(png, width, height);
    writeFile(path, png);
}

} // namespace

class PictureLoadTest : public PictureTest {};

TEST_F(PictureLoadTest, PngsWithColourLoadAndDrawTheirPixels)
{
    for (int channels : {3, 4}) {
        SCOPED_TRACE(channels);
        // The passes draw at the same place, so without this the second could pass on what the
        // first left on the screen.
        clear(kBlack);
        KGraphicSDL* picture = newPicture();
        // Nearest sampling keeps the colours at the corners exact, with nothing blended in from a
        // neighbouring texel or quadrant.
        picture->setLinearFiltering(false);
        ASSERT_TRUE(picture->loadPicture(writePicture(folder + "colour.png", quadrants(8, 6), channels).c_str()));
        EXPECT_EQ(picture->getWidth(), 8);
        EXPECT_EQ(picture->getHeight(), 6);
        EXPECT_EQ(picture->scale(), 1.0f);
        picture->blitAlphaRect(0, 0, 8, 6, 20, 30);
        // The 8 x 6 picture at (20, 30) covers columns 20 to 27 and rows 30 to 35, so these four
        // are its corners, one in each quadrant. The box below ends one past them, at 28 and 36.
        EXPECT_EQ(pixel(20, 30), kRed);
        EXPECT_EQ(pixel(27, 30), kGreen);
        EXPECT_EQ(pixel(20, 35), kBlue);
        EXPECT_EQ(pixel(27, 35), kYellow);
        EXPECT_EQ(paintedBox(), (Box{20, 30, 28, 36}));
    }
}

TEST_F(PictureLoadTest, GreyPngsAreRefusedButLoadAsTheImageOfAMask)
{
    // The alpha of 200 differs from the mask's 77, so the check at the end can tell which of the
    // two the picture took.
    const Picture grey(4, 4, Rgba{100, 100, 100, 200});
    const std::string mask = writePicture(folder + "mask.png", Picture(4, 4, Rgba{77, 0, 0, 255}), 1);
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const std::string path = writePicture(folder + "grey.png", grey, channels);
        LogCapture log;
        KGraphicSDL* plain = newPicture();
        EXPECT_FALSE(plain->loadPicture(path.c_str()));
        EXPECT_TRUE(log.contains("Unknown file format: " + path));
        // A refused file must leave neither a texture nor a size behind.
        EXPECT_EQ(plain->texture(), nullptr);
        EXPECT_EQ(plain->getWidth(), 0);

        KGraphicSDL* masked = newPicture();
        ASSERT_TRUE(masked->loadPictureWithMask(path.c_str(), mask.c_str()));
        const KPixels pixels = masked->readPixels();
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels[0] >> 24, 77u); // the mask's byte is the alpha
    }
}

TEST_F(PictureLoadTest, MaskGivesItsFirstByteAsAlphaWhateverItsChannels)
{
    const std::string image = writePicture(folder + "image.png", Picture(3, 2, kWhite), 3);
    // In each of the three pixels the first byte differs from the other three, so a mask read from
    // any other channel would give a wrong alpha.
    Picture mask(3, 2, Rgba{0, 9, 9, 9});
    mask.set(0, 0, Rgba{255, 1, 2, 3});
    mask.set(1, 0, Rgba{128, 1, 2, 3});
    for (int channels = 1; channels <= 4; ++channels) {
        SCOPED_TRACE(channels);
        KGraphicSDL* picture = newPicture();
        picture->setBlitColor(1, 1, 1, 1);
        const std::string maskPath = writePicture(folder + "m.png", mask, channels);
        ASSERT_TRUE(picture->loadPictureWithMask(image.c_str(), maskPath.c_str()));
        // Copied onto a transparent target with blending, colour comes back times alpha.
        const KPixels pixels = picture->readPixels();
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels[0], 0xFFFFFFFFu);
        // Only the top byte is compared here, because white at half alpha comes back darkened. The
        // opaque pixel before it keeps its full colour and can be compared whole.
        EXPECT_EQ(pixels[1] >> 24, 128u);
        EXPECT_EQ(pixels[2] >> 24, 0u);
    }
}

// As the image maps use it: a JPEG with its alpha in a BMP beside it.
TEST_F(PictureLoadTest, JpegTakesItsAlphaFromABmpMask)
{
    writePicture(folder + "art.jpg", Picture(4, 4, kWhite), 3);
    Picture mask(4, 4, kBlack);
    // Only the left two columns of the mask are white. In the first row pixel 0 lies inside them
    // and must be opaque, while pixel 3 is in the last column and must be transparent.
    mask.fill(0, 0, 2, 4, kWhite);
    writePicture(folder + "artmask.bmp", mask, 3);
    KGraphicSDL* picture = newPicture();
    ASSERT_TRUE(picture->loadPictureWithMask((folder + "art.jpg").c_str(), (folder + "artmask.bmp").c_str()));
    const KPixels pixels = picture->readPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels[0] >> 24, 255u);
    EXPECT_EQ(pixels[3] >> 24, 0u);
}

TEST_F(PictureLoadTest, MaskFailuresAreReportedAndLeaveThePictureEmpty)
{
    const std::string image = writePicture(folder + "image.png", Picture(4, 4, kWhite));
    // One row short of the image's 4 x 4, and a valid file in itself, so only the comparison of
    // the sizes can refuse it.
    const std::string smallMask = writePicture(folder + "small.png", Picture(4, 3, kWhite), 1);
    struct Case {
        // The message is searched for as a part of the log, so the last two cases give only its
        // beginning. A size mismatch is reported under the image's path, not the mask's.
        std::string image, mask, message;
    } cases[] = {
        {image, smallMask, "Image and mask size don't match: " + image},
        {image, folder + "nomask.png", "Loading mask image failed: "},
        {folder + "noimage.png", smallMask, "Loading image failed: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LogCapture log;
        KGraphicSDL* picture = newPicture();
        EXPECT_FALSE(picture->loadPictureWithMask(c.image.c_str(), c.mask.c_str()));
        EXPECT_TRUE(log.contains(c.message));
        EXPECT_EQ(picture->texture(), nullptr);
        EXPECT_EQ(picture->getWidth(), 0);
    }
}

TEST_F(PictureLoadTest, BadFilesAreReportedAndLeaveThePictureEmpty)
{
    const Bytes pngBytes = encodePicture(quadrants(64, 64), "png");
    // The signature and the header chunk take the first 33 bytes of a PNG. With 60 the size is
    // still readable and the failure comes from the data after it.
    writeFile(folder + "truncated.png", Bytes(pngBytes.begin(), pngBytes.begin() + 60));
    const Bytes jpgBytes = encodePicture(quadrants(64, 64), "jpg", 3);
    // 40 bytes end among the leading segments of a JPEG, well before its image data.
    writeFile(folder + "truncated.jpg", Bytes(jpgBytes.begin(), jpgBytes.begin() + 40));
    writeFile(folder + "garbage.png", Bytes(300, 'x'));

    for (const char* name : {"missing.png", "truncated.png", "truncated.jpg", "garbage.png"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        KGraphicSDL* picture = newPicture();
        EXPECT_FALSE(picture->loadPicture((folder + name).c_str()));
        EXPECT_TRUE(log.contains("Loading image failed: "));
        EXPECT_EQ(picture->texture(), nullptr);
        EXPECT_EQ(picture->getWidth(), 0);
        EXPECT_EQ(picture->getHeight(), 0);
    }
}

// The decoder must not even try to allocate what the header announces.
TEST_F(PictureLoadTest, AbsurdSizesInTheHeaderAreRefusedBeforeDecoding)
{
    struct Case {
        // 100000 x 100000 is 10^10 pixels, more than 32 bits can count. 20000 x 20 is only 400,000
        // pixels, so there the long side alone must be enough for a refusal. 16384 x 4097 is a
        // single row more than 2^26 pixels.
        uint32_t width, height;
    } cases[] = {{100000, 100000}, {20000, 20}, {16384, 4097}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::string path = writePicture(folder + "huge.png", quadrants(4, 4));
        claimSize(path, c.width, c.height);
        LogCapture log;
        KGraphicSDL* picture = newPicture();
        EXPECT_FALSE(picture->loadPicture(path.c_str()));
        // This has to be an ASSERT, since the next checks index the first line, which an empty log
        // does not have.
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(log.lines()[0].find("Loading image failed: "), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("too large"), std::string::npos) << log.lines()[0];
        EXPECT_EQ(picture->texture(), nullptr);

        KGraphicSDL* masked = newPicture();
        // The image is a good one, so the load gets as far as the mask and the oversized header is
        // met there.
        const std::string image = writePicture(folder + "image.png", quadrants(4, 4));
        EXPECT_FALSE(masked->loadPictureWithMask(image.c_str(), path.c_str()));
        // The same log still holds the failure of the plain load, but that line lacks the word
        // mask and cannot satisfy this check.
        EXPECT_TRUE(log.contains("Loading mask image failed: "));
    }
}

TEST_F(PictureLoadTest, DoubleSizeAndHighResolutionSetTheLogicalSize)
{
    const std::string path = writePicture(folder + "art.png", quadrants(64, 32));
    // The ipad3res_ files lie beside the plain ones at twice their size. The loads below are
    // always given the plain path, so finding these is up to the picture.
    writePicture(folder + "ipad3res_art.png", quadrants(128, 64));
    const std::string mask = writePicture(folder + "artmask.png", Picture(64, 32, kWhite), 1);
    writePicture(folder + "ipad3res_artmask.png", Picture(128, 64, kWhite), 1);
    struct Case {
        bool highResolution, doubleSize, withMask;
        // The scale is the number of texture pixels to a logical one. The plain file doubled is 64
        // / 128 = 0.5, the ipad3res_ file alone is 128 / 64 = 2, and that file doubled is 128 /
        // 256 = 0.5.
        float width, height, scale;
    } cases[] = {
        {false, true, false, 128, 64, 0.5f}, {true, false, false, 64, 32, 2.0f}, {true, false, true, 64, 32, 2.0f},
        {true, true, false, 256, 128, 0.5f}, {false, false, true, 64, 32, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.highResolution << c.doubleSize << c.withMask);
        // Both settings are made before the load, which picks the file and works out the size from
        // them. The window is shared by all the cases, so each sets its own value even when it is
        // false.
        window->setHighResolution(c.highResolution);
        KGraphicSDL* picture = newPicture();
        picture->setDoubleSize(c.doubleSize);
        ASSERT_TRUE(c.withMask ? picture->loadPictureWithMask(path.c_str(), mask.c_str())
                               : picture->loadPicture(path.c_str()));
        EXPECT_EQ(picture->getWidth(), c.width);
        EXPECT_EQ(picture->getHeight(), c.height);
        EXPECT_EQ(picture->scale(), c.scale);
    }
}

TEST_F(PictureLoadTest, HighResolutionFallsBackToThePlainFile)
{
    window->setHighResolution(true);
    KGraphicSDL* picture = newPicture();
    // There is no ipad3res_plain.png here. The scale must follow the file that was really loaded
    // and stay 1, or the picture would come out at 8 x 4.
    ASSERT_TRUE(picture->loadPicture(writePicture(folder + "plain.png", quadrants(16, 8)).c_str()));
    EXPECT_EQ(picture->getWidth(), 16);
    EXPECT_EQ(picture->scale(), 1.0f);
}

// Only loadPicture gives the new texture the blend mode chosen before it.
TEST_F(PictureLoadTest, AlphaModeBeforeTheLoadOnlyActsOnPlainLoads)
{
    const std::string path = writePicture(folder + "p.png", quadrants(4, 4));
    const std::string mask = writePicture(folder + "pmask.png", Picture(4, 4, kWhite), 1);
    const std::vector<uint32_t> words = quadrants(4, 4).words();
    struct Case {
        const char* name;
        std::function<bool(KGraphicSDL*)> make;
        SDL_BlendMode expected;
    } cases[] = {
        {"loadPicture", [&](KGraphicSDL* p) { return p->loadPicture(path.c_str()); }, SDL_BLENDMODE_ADD},
        {"loadPictureWithMask", [&](KGraphicSDL* p) { return p->loadPictureWithMask(path.c_str(), mask.c_str()); },
         SDL_BLENDMODE_BLEND},
        {"makePictureFromArray", [&](KGraphicSDL* p) { return p->makePictureFromArray(words.data(), 4, 4, 1, 1); },
         SDL_BLENDMODE_BLEND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KGraphicSDL* picture = newPicture();
        // There is no texture yet, so the picture can only remember the mode until a load makes
        // one.
        picture->setAlphaMode(0);
        EXPECT_EQ(picture->blendMode(), SDL_BLENDMODE_ADD);
        ASSERT_TRUE(c.make(picture));
        SDL_BlendMode mode;
        // SDL is asked about the texture itself, because the picture's own blendMode() may differ
        // from what the texture was given.
        ASSERT_EQ(SDL_GetTextureBlendMode(picture->texture(), &mode), 0);
        EXPECT_EQ(mode, c.expected);
    }
}

TEST_F(PictureLoadTest, MipmapHintIsOnlyOnDuringTheLoad)
{
    KGraphicSDL* picture = newPicture();
    picture->setMipmapping(true);
    ASSERT_TRUE(picture->loadPicture(writePicture(folder + "m.png", quadrants(4, 4)).c_str()));
    // SDL hints hold for the whole process, so one left on would reach the textures made after
    // this one. The failed load below must switch it off again as well.
    EXPECT_STREQ(SDL_GetHint("SDL_RENDER_FILTER_MIPMAP"), "0");
    EXPECT_FALSE(picture->loadPicture((folder + "missing.png").c_str()));
    EXPECT_STREQ(SDL_GetHint("SDL_RENDER_FILTER_MIPMAP"), "0");
}

TEST_F(PictureLoadTest, ArrayPicturesCopyTheCallersPixels)
{
    Picture source = quadrants(4, 2);
    std::vector<uint32_t> words = source.words();
    KGraphicSDL* picture = newPicture();
    ASSERT_TRUE(picture->makePictureFromArray(words.data(), 4, 2, true, false));
    std::fill(words.begin(), words.end(), 0u); // the caller may reuse its array at once
    EXPECT_EQ(picture->getWidth(), 4);
    EXPECT_EQ(picture->getHeight(), 2);
    const KPixels pixels = picture->readPixels();
    ASSERT_TRUE(pixels);
    // The array is 4 x 2, so indices 0 and 3 are the ends of the first row and 4 and 7 those of
    // the second, one for each quadrant.
    EXPECT_EQ(pixels[0], 0xFFFF0000u); // red, as 0xAARRGGBB
    EXPECT_EQ(pixels[3], 0xFF00FF00u);
    EXPECT_EQ(pixels[4], 0xFF0000FFu);
    EXPECT_EQ(pixels[7], 0xFFFFFF00u);
}

TEST_F(PictureLoadTest, ArraysWithoutPixelsOrSizeAreRefused)
{
    const uint32_t one = 0xFFFFFFFFu;
    struct Case {
        const uint32_t* pixels;
        // The last case announces 10^10 pixels but points at a single one, so it must be refused
        // before anything is read. The two before it have a valid pointer and fail by their size
        // alone.
        int width, height;
    } cases[] = {{nullptr, 4, 4}, {&one, 0, 1}, {&one, 1, -1}, {&one, 100000, 100000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        LogCapture log;
        KGraphicSDL* picture = newPicture();
        EXPECT_FALSE(picture->makePictureFromArray(c.pixels, c.width, c.height, false, false));
        EXPECT_TRUE(log.contains("Creating surface failed: "));
        EXPECT_EQ(picture->getWidth(), 0);
        EXPECT_EQ(picture->texture(), nullptr);
    }
}

// Loading again replaces the texture; a failed load empties the picture.
TEST_F(PictureLoadTest, LoadingAgainReplacesThePicture)
{
    KGraphicSDL* picture = newPicture();
    ASSERT_TRUE(picture->loadPicture(writePicture(folder + "a.png", quadrants(8, 8)).c_str()));
    ASSERT_TRUE(picture->loadPicture(writePicture(folder + "b.png", quadrants(16, 4)).c_str()));
    // The second file is 16 wide against the first one's 8, so the size shows that the picture was
    // really replaced.
    EXPECT_EQ(picture->getWidth(), 16);
    EXPECT_FALSE(picture->loadPicture((folder + "missing.png").c_str()));
    EXPECT_EQ(picture->getWidth(), 0);
    EXPECT_EQ(picture->texture(), nullptr);
}

// The window's renderer takes its textures with it; the pictures must not use them after.
TEST_F(PictureLoadTest, PicturesOutlivingTheWindowLetGoOfTheirTexture)
{
    KGraphicSDL* picture = pictureOf(quadrants(4, 4));
    ASSERT_NE(picture->texture(), nullptr);
    window.reset();
    EXPECT_EQ(picture->texture(), nullptr);
    // These calls have no result to check. They only have to get through without touching the
    // texture that went with the renderer.
    picture->setAlphaMode(0);
    picture->setLinearFiltering(true);
    picture->blitAlphaRect(0, 0, 4, 4, 0, 0);
    EXPECT_FALSE(picture->readPixels());
    // The renderer has already destroyed the texture, so freeing the picture must not destroy it a
    // second time.
    picture->freePicture();

    // Nor when another window has opened since.
    KGraphicSDL* older = newPicture();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    window.reset(KPTK::newWindow(0));
    ASSERT_TRUE(window->openWindow(kSize, kSize, -1, true, "first", 0));
    const std::vector<uint32_t> words = quadrants(4, 4).words();
    // This ties the older picture's texture to the first window's renderer, which is gone before
    // the second window opens.
    ASSERT_TRUE(older->makePictureFromArray(words.data(), 4, 4, false, false));
    window.reset();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    window.reset(KPTK::newWindow(0));
    ASSERT_TRUE(window->openWindow(kSize, kSize, -1, true, "second", 0));
    // A renderer exists again by now, so checking for one is not enough: the picture has to know
    // that its texture belonged to another.
    EXPECT_EQ(older->texture(), nullptr);
    // Dropping the old pictures must leave the second renderer alone, which the draw of the fresh
    // one then shows.
    pictures.clear();
    KGraphicSDL* fresh = pictureOf(quadrants(4, 4));
    fresh->blitAlphaRect(0, 0, 4, 4, 0, 0);
    EXPECT_EQ(pixel(0, 0), kRed);
}

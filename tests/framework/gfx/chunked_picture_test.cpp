/*
 * Builds pictures from chunks listed in an XML file, or from whole images through addImage, then
 * draws them and checks colours and painted bounds on the screen. The fixture writes the source
 * picture and the chunk file into the test folder before a test runs. An image in a ChunkedPicture
 * has a map with cells and a list of positions, and the two are parallel: cell i is drawn at
 * position i. Scaled drawing starts from the picture's own size, so empty pictures and empty
 * targets are tried as well.
 */
#include "framework/gfx/chunked_picture.h"

#include "tests/framework/gfx/render_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Three 16 x 16 blocks side by side: red, green, blue.
Picture blocks()
{
    Picture picture(48, 16, kRed);
    // The picture starts out red, and the fills cover the middle and right thirds; their right and
    // bottom edges are exclusive.
    picture.fill(16, 0, 32, 16, kGreen);
    picture.fill(32, 0, 48, 16, kBlue);
    return picture;
}

class ChunkedPictureTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        writePicture(folder + "blocks.png", blocks());
        // Just the first and third chunks are usable: the second lacks dstY, the note is no chunk,
        // and the second file has no name. The green block is used by nothing but entries to be
        // skipped, so green on the screen gives a wrongly accepted one away.
        writeText(folder + "chunks.xml", R"(<picture width="60" height="40">
          <file name="blocks">
            <chunk srcX1="0" srcY1="0" srcX2="16" srcY2="16" dstX="0" dstY="0"/>
            <chunk srcX1="16" srcY1="0" srcX2="32" srcY2="16" dstX="40"/>
            <chunk srcX1="32" srcY1="0" srcX2="48" srcY2="16" dstX="20" dstY="10"/>
            <note srcX1="16" srcY1="0" srcX2="32" srcY2="16" dstX="40" dstY="0"/>
          </file>
          <file><chunk srcX1="0" srcY1="0" srcX2="16" srcY2="16" dstX="0" dstY="0"/></file>
          <extra name="blocks"/>
        </picture>)");
    }

    bool anyGreen()
    {
        // A near match counts, so a block whose colour shifted a little on its way to the screen
        // is still found.
        for (const Rgba& p : readScreen().pixels)
            if (channelDifference(p, kGreen) <= 60)
                return true;
        return false;
    }

    ChunkedPicture picture;
};

} // namespace

TEST_F(ChunkedPictureTest, ChunkWithoutDestinationIsSkippedAndTheRestStayPaired)
{
    picture.load(folder, "chunks.xml");
    EXPECT_EQ(picture.getWidth(), 60);
    EXPECT_EQ(picture.getHeight(), 40);
    ASSERT_EQ(picture.getImageCount(), 1) << "the file without name is skipped";
    ImageMap* map = picture.getImage(0);
    ASSERT_TRUE(map->isLoaded());
    ASSERT_EQ(map->getCellCount(), 2);
    // Cell 1 starts at x 32, the blue block: the skipped chunk took neither a cell nor a position.
    // Had it taken just one of them, blue would be drawn at the wrong place.
    EXPECT_EQ(map->getCellRect(1)->x1, 32);
    const auto& positions = picture.getPositions(0);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[1].x, 20);
    EXPECT_EQ(positions[1].y, 10);

    // Drawn at (10, 20), the red chunk covers 10 to 25 across and 20 to 35 down. The blue one adds
    // its position (20, 10) and covers 30 to 45 both ways.
    picture.draw(10, 20, 1.0f);
    EXPECT_TRUE(nearColour(pixel(10, 20), kRed, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(25, 35), kRed, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(30, 30), kBlue, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(45, 45), kBlue, kLossyTolerance));
    // The box's right and bottom lie one past the last painted pixel: 10 + 20 + 16 = 46 and 20 +
    // 10 + 16 = 46.
    const Box box = paintedBox();
    EXPECT_EQ(box.right, 46);
    EXPECT_EQ(box.bottom, 46);
    EXPECT_FALSE(anyGreen()) << "the skipped chunk is drawn nowhere";
}

TEST_F(ChunkedPictureTest, ScaledDrawScalesSizesAndPositions)
{
    picture.load(folder, "chunks.xml");
    // A 60 x 40 picture in 120 x 80 is doubled. The blue chunk moves from (20, 10) to (40, 20) and
    // grows from 16 to 32 pixels, so it ends at 72 and 52.
    picture.drawScaled(0, 0, 120, 80, 1.0f);
    // The points lie at least two pixels inside the chunks, so blending at the scaled edges does
    // not matter.
    EXPECT_TRUE(nearColour(pixel(2, 2), kRed, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(29, 29), kRed, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(43, 23), kBlue, kLossyTolerance));
    EXPECT_TRUE(nearColour(pixel(69, 49), kBlue, kLossyTolerance));
    const Box box = paintedBox();
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 72);
    EXPECT_EQ(box.bottom, 52);
}

TEST_F(ChunkedPictureTest, ColourTintsEveryChunk)
{
    writePicture(folder + "white.png", Picture(8, 8, kWhite));
    picture.addImage(folder, "white");
    // Set after the image was added, so the colour has to reach images already held. White
    // multiplied by a colour gives that colour.
    picture.setColour(0, 1, 0, 1);
    picture.draw(0, 0, 1.0f);
    EXPECT_TRUE(nearColour(pixel(4, 4), kGreen, kLossyTolerance));
}

TEST_F(ChunkedPictureTest, AddImageTwiceKeepsBothAndTheSecondSize)
{
    writePicture(folder + "small.png", Picture(8, 8, kRed));
    writePicture(folder + "wide.png", Picture(20, 10, kBlue));
    picture.addImage(folder, "wide");
    picture.addImage(folder, "small");
    EXPECT_EQ(picture.getImageCount(), 2);
    // The size is that of the image added last, not the largest one: 8 x 8, although the first is
    // 20 x 10.
    EXPECT_EQ(picture.getWidth(), 8);
    EXPECT_EQ(picture.getHeight(), 8);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(picture.getImage(i)->getCellCount(), 1);
        EXPECT_EQ(picture.getPositions(i).size(), 1u);
    }
    // Both images lie at the origin. The small one covers 0 to 7, so (4, 4) shows its red and (15,
    // 4) the blue beside it.
    picture.draw(0, 0, 1.0f);
    EXPECT_TRUE(nearColour(pixel(4, 4), kRed, kLossyTolerance)) << "drawn in order, the second on top";
    EXPECT_TRUE(nearColour(pixel(15, 4), kBlue, kLossyTolerance));

    picture.clear();
    EXPECT_EQ(picture.getImageCount(), 0);
    EXPECT_EQ(picture.getImage(0), nullptr);
}

// Nothing to scale from: no division by a zero size.
TEST_F(ChunkedPictureTest, EmptyPicturesDrawNothing)
{
    // This file exists but does not decode, which takes another path through the loader than a
    // missing file.
    writeText(folder + "broken.png", "not a picture");
    struct Case {
        const char* what;
        std::function<void(ChunkedPicture&)> make;
    };
    const Case cases[] = {
        {"missing chunk file", [&](ChunkedPicture& p) { p.load(folder, "nothing.xml"); }},
        {"missing picture", [&](ChunkedPicture& p) { p.addImage(folder, "nothing"); }},
        {"undecodable picture", [&](ChunkedPicture& p) { p.addImage(folder, "broken"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh picture for each case, so nothing carries over. The screen needs no clearing in
        // between, since a case must leave it empty.
        ChunkedPicture empty;
        c.make(empty);
        empty.draw(0, 0, 1.0f);
        empty.drawScaled(0, 0, 200, 200, 1.0f);
        EXPECT_TRUE(paintedBox().empty());
    }
    // The other way round: a picture with content, drawn into a target of zero size.
    picture.load(folder, "chunks.xml");
    picture.drawScaled(0, 0, 0, 0, 1.0f);
    EXPECT_TRUE(paintedBox().empty());
}

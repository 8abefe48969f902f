// The picture's place on the screen and its regions' buttons, worked by hand.
#include "screens/online/ad_placement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* what;
    float pictureWidth, pictureHeight, screenWidth, screenHeight;
    AdPlacement placed;
};

TEST(AdPlacement, ThePictureFillsNinetyEightPercentOfTheScreenAlongItsLongerSide)
{
    // In the first row the width decides: 1280 * 0.98 / 1000 gives the scale 1.2544. The picture
    // becomes 1254.4 x 627.2, and halving the space left over gives margins of 12.8 and 198.4.
    const PlacementCase cases[] = {
        {"wider than the screen", 1000, 500, 1280, 1024, {1.2544f, 12.8f, 198.4f, 1267.2f, 825.6f}},
        {"taller than the screen", 500, 1000, 1024, 768, {0.75264f, 323.84f, 7.68f, 700.16f, 760.32f}},
        {"the screen's shape", 512, 384, 1024, 768, {1.96f, 10.24f, 7.68f, 1013.76f, 760.32f}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        AdPlacement placed;
        ASSERT_TRUE(placeAd(c.pictureWidth, c.pictureHeight, c.screenWidth, c.screenHeight, placed));
        EXPECT_NEAR(placed.scale, c.placed.scale, 1e-5);
        EXPECT_NEAR(placed.left, c.placed.left, 1e-3);
        EXPECT_NEAR(placed.top, c.placed.top, 1e-3);
        EXPECT_NEAR(placed.right, c.placed.right, 1e-3);
        EXPECT_NEAR(placed.bottom, c.placed.bottom, 1e-3);
    }
}

TEST(AdPlacement, APictureOrScreenWithoutAreaHasNoPlace)
{
    // Each row spoils one of the four sizes, three with zero and the last with a negative height,
    // so every argument is refused on its own account.
    const float sizes[][4] = {{0, 500, 1024, 768}, {500, 0, 1024, 768}, {500, 500, 0, 768}, {500, 500, 1024, -1}};
    for (const auto& size : sizes) {
        AdPlacement placed;
        EXPECT_FALSE(placeAd(size[0], size[1], size[2], size[3], placed));
    }
}

// Margins and sizes are rounded half up, each on its own.
TEST(AdPlacement, ARegionScalesAndMovesWithThePicture)
{
    AdPlacement placed;
    ASSERT_TRUE(placeAd(1000, 500, 1280, 1024, placed));
    SplashAdButton region;
    region.x2 = 500;
    region.y2 = 250;
    // At scale 1.2544 the region measures 627.2 x 313.6, rounded to 627 x 314. Its corner lies on
    // the picture's, so 12.8 and 198.4 become 13 and 198.
    const AdRegionRect rect = placeRegion(region, placed);
    EXPECT_EQ(rect.x, 13);
    EXPECT_EQ(rect.y, 198);
    EXPECT_EQ(rect.width, 627);
    EXPECT_EQ(rect.height, 314);
}

} // namespace

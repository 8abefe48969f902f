/*
 * Draws sprites on the test screen and reads pixels back to check size, choice of picture, shadow,
 * blending, pixel alignment and mirroring. The fixture makes and owns the image maps, a sprite is
 * given plain pointers to them, and TestView turns world positions into screen pixels. Pictures
 * are mostly single colours, so one pixel tells which was drawn. Tests with several cases clear
 * the screen before each, because leftovers would count as painted.
 */
#include "framework/gfx/sprite.h"

#include "framework/gfx/animation_def.h"
#include "framework/gfx/image_map.h"
#include "tests/framework/gfx/render_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A view of the whole test screen whose world origin is the screen's top-left corner,
// with the given screen pixels per world unit.
constexpr int kScreen = 256; // the render fixture's screen

// The view's zoom is world units per pixel, the inverse of scale. At scale 2 it is 0.5, so the
// screen shows 128 units, and centring the view on (64, 64) puts world (0, 0) in the top-left
// corner. World x 64 then lands on pixel 128.
ViewTransform TestView(double scale = 1.0)
{
    const double zoom = 1.0 / scale;
    const double half = kScreen * zoom * 0.5;
    ViewTransform view;
    view.setupUnscaled(ViewPoint{Vector2(half, half), zoom}, 0, 0, kScreen, kScreen);
    return view;
}

class SpriteDrawTest : public DrawTest {
protected:
    // A loaded map of the picture, with one cell per rectangle given (default: the
    // whole picture). mapWidth stands in for the width "imagemaps.xml" would give.
    ImageMap* map(const std::string& name, const Picture& picture, std::vector<CellRect> cells = {}, int mapWidth = -1)
    {
        writePicture(folder + name + ".png", picture);
        auto made = std::make_unique<ImageMap>(folder, name);
        made->setAlwaysNeeded(true);
        made->ensureLoaded();
        made->takeTextureSize();
        // Comes after takeTextureSize, so the given width replaces the picture's own. An 8 x 8
        // picture can thus pass for a map 512 wide without a large file.
        if (mapWidth > 0)
            made->setSize(mapWidth, picture.height);
        // The default cell follows the real picture, not mapWidth, and so stays inside its pixels.
        if (cells.empty())
            cells.emplace_back(0, 0, picture.width, picture.height);
        for (const CellRect& c : cells)
            made->addCell(c.x1, c.y1, c.x2, c.y2);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(made->isLoaded()) << name;
        // The vector holds pointers, so its growth does not move the maps, and what earlier calls
        // returned stays valid until TearDown.
        maps.push_back(std::move(made));
        return maps.back().get();
    }

    ImageMap* solid(const std::string& name, int w, int h, Rgba colour, int mapWidth = -1)
    {
        return map(name, Picture(w, h, colour), {}, mapWidth);
    }

    void TearDown() override
    {
        // The maps hold pictures made on the renderer, so they go before the base class takes the
        // renderer down.
        maps.clear();
        DrawTest::TearDown();
    }

    std::vector<std::unique_ptr<ImageMap>> maps;
};

// Left half red, right half green.
Picture halves(int w, int h)
{
    // The split is at w / 2: for a width of 20, texels 0 to 9 are red and 10 to 19 green.
    Picture picture(w, h, kRed);
    picture.fill(w / 2, 0, w, h, kGreen);
    return picture;
}

} // namespace

// Size is the drawn width in world units: 10 at view scale 2 is 20 pixels, half of the 40-pixel
// cell, so the height of 20 is halved to 10 as well. An explicit scale multiplies the cell instead
// and the size plays no part: 4 x 3 x 2 = 24.
TEST_F(SpriteDrawTest, DrawnWidthFollowsTheSizeOrTheExplicitScale)
{
    struct Case {
        const char* what;
        int cellW, cellH;
        double viewScale, size, scale; // scale 0: none set
        int width, height;
    };
    const Case cases[] = {
        {"size 10 at view scale 2 over a 40 x 20 cell: zoom 0.5", 40, 20, 2.0, 10, 0, 20, 10},
        {"size 64 at view scale 1 over a 16 x 8 cell: zoom 4", 16, 8, 1.0, 64, 0, 64, 32},
        {"scale 3 at view scale 2 whatever the size: zoom 6", 4, 4, 2.0, 500, 3, 24, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(kBlack);
        Sprite sprite;
        sprite.setImage(solid("cell", c.cellW, c.cellH, kWhite));
        // Dividing by the view scale keeps the sprite centred on pixel 128 in every case.
        sprite.setPosition({128 / c.viewScale, 128 / c.viewScale});
        sprite.setSize(c.size);
        if (c.scale > 0)
            sprite.setScale(c.scale);
        sprite.draw(TestView(c.viewScale));
        const Box box = paintedBox();
        EXPECT_EQ(box.width(), c.width) << box;
        EXPECT_EQ(box.height(), c.height) << box;
        EXPECT_EQ((box.left + box.right) / 2, 128) << "centred on its position";
    }
}

// The maps claim widths of 512, 256 and 128, and the choice goes by that claim. For a drawing 200
// wide, 512 and 256 are enough and the smaller one wins. When none is enough, the first entry that
// is not null is used.
TEST_F(SpriteDrawTest, SizeImageIsTheSmallestAtLeastAsWideAsTheDrawing)
{
    ImageMap* red = solid("large", 8, 8, kRed, 512);
    ImageMap* green = solid("medium", 8, 8, kGreen, 256);
    ImageMap* blue = solid("small", 8, 8, kBlue, 128);
    struct Case {
        const char* what;
        std::vector<ImageMap*> images;
        double width;
        Rgba shown;
    };
    const Case cases[] = {
        {"200 wide: the 256 picture", {red, green, blue}, 200, kGreen},
        {"600 wide: none is enough, the first", {red, green, blue}, 600, kRed},
        {"100 wide: the 128 picture", {red, green, blue}, 100, kBlue},
        {"256 wide: exactly enough", {red, green, blue}, 256, kGreen},
        {"an empty entry is passed over", {red, nullptr, blue}, 200, kRed},
        {"an empty first entry is passed over", {nullptr, green, blue}, 600, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(kBlack);
        Sprite sprite;
        // White is expected in no case, so seeing it would mean that the plain image was drawn in
        // place of a size image.
        sprite.setImage(solid("plain", 8, 8, kWhite));
        // Makes the slots, which stay empty until setImageAt fills them, so it has to come first.
        sprite.setImageCount(static_cast<int>(c.images.size()));
        for (size_t i = 0; i < c.images.size(); ++i)
            sprite.setImageAt(c.images[i], static_cast<int>(i));
        sprite.setPosition({128, 128});
        // At view scale 1 the size is also the drawn width in pixels, which is what the map widths
        // are compared with.
        sprite.setSize(c.width);
        sprite.draw(TestView());
        EXPECT_TRUE(nearColour(pixel(128, 128), c.shown, kRoundingTolerance));
    }
}

// All three picture sources are set, each in its own colour, so the pixel shows which one takes
// precedence.
TEST_F(SpriteDrawTest, AnimationFrameWinsOverThePlainAndTheSizeImages)
{
    // Declared before the sprite and so destroyed after it, as the sprite is only given its
    // address.
    AnimationDef def;
    def.addFrame(solid("frame", 8, 8, kBlue), 0, 1, false, false);
    Sprite sprite;
    sprite.setImage(solid("plain", 8, 8, kRed));
    sprite.setImageCount(1);
    sprite.setImageAt(solid("sized", 8, 8, kGreen, 512), 0);
    sprite.setAnimation(&def, nullptr);
    sprite.setPosition({128, 128});
    sprite.setSize(16);
    sprite.draw(TestView());
    EXPECT_TRUE(nearColour(pixel(128, 128), kBlue, kRoundingTolerance));
}

// Most cases also set a good plain image. A broken animation or an empty set of size images must
// not fall back on it, so the screen stays black.
TEST_F(SpriteDrawTest, NothingIsDrawnWithoutAPictureOrACellToShow)
{
    // Cell 1 has equal left and right edges, hence width 0. The map has no other cells than 0 and
    // 1, so 5 and -1 are out of range.
    ImageMap* picture = map("cells", Picture(16, 8, kWhite), {{0, 0, 8, 8}, {8, 0, 8, 8}});
    AnimationDef blank, empty;
    blank.addFrame(nullptr, 0, 1, false, false);
    struct Case {
        const char* what;
        std::function<void(Sprite&)> setUp;
    };
    const Case cases[] = {
        {"no image and no animation", [](Sprite&) {}},
        {"a frame without image map",
         [&](Sprite& s) {
             s.setImage(picture);
             s.setAnimation(&blank, nullptr);
         }},
        {"an animation without frames",
         [&](Sprite& s) {
             s.setImage(picture);
             s.setAnimation(&empty, nullptr);
         }},
        {"a cell of width 0",
         [&](Sprite& s) {
             s.setImage(picture);
             s.setCell(1);
         }},
        {"a cell the map does not have",
         [&](Sprite& s) {
             s.setImage(picture);
             s.setCell(5);
         }},
        {"a cell the map does not have, scaled",
         [&](Sprite& s) {
             s.setImage(picture);
             s.setCell(-1);
             // With an explicit scale the zoom does not depend on the cell's width, so the missing
             // cell has to be caught apart from the sizing.
             s.setScale(2);
         }},
        {"size images all empty",
         [&](Sprite& s) {
             s.setImage(picture);
             s.setImageCount(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(kBlack);
        Sprite sprite;
        c.setUp(sprite);
        sprite.setPosition({128, 128});
        // The shadow is on in all cases, so it too has to stay away when there is no picture to
        // cast it.
        sprite.setShadow(true, 4, 4);
        sprite.draw(TestView());
        EXPECT_TRUE(paintedBox().empty());
    }
}

TEST_F(SpriteDrawTest, ShadowIsBlackAtAThirdOfTheAlphaBehindTheSprite)
{
    ImageMap* red = solid("red", 8, 8, kRed);
    for (bool subPixel : {true, false}) {
        SCOPED_TRACE(subPixel ? "sub-pixel" : "whole pixels");
        // White, because a black shadow would not show on the usual black screen.
        clear(kWhite);
        // 16 x 16 around (100, 100): the sprite covers 92..107, its shadow 97..112.
        Sprite sprite;
        sprite.setImage(red);
        sprite.setPosition({100, 100});
        sprite.setSize(16);
        sprite.setColour(1, 1, 1, 0.8f);
        sprite.setShadow(true, 5, 5);
        sprite.setSubPixel(subPixel);
        sprite.draw(TestView());
        // Black at alpha 0.28 over white; the sprite's red at 0.8 over white.
        const Rgba shadowOnly{184, 184, 184, 255};
        // The shadow leaves 255 x 0.72 = 184 of the white in each channel, the sprite 255 x 0.2 =
        // 51 in green and blue. The samples avoid the overlap from 97 to 107: 94 is sprite alone,
        // 110 shadow alone, and 114 lies beyond both.
        const Rgba spriteOnly{255, 51, 51, 255};
        EXPECT_TRUE(nearColour(pixel(110, 110), shadowOnly, kRoundingTolerance));
        EXPECT_TRUE(nearColour(pixel(94, 94), spriteOnly, kRoundingTolerance));
        EXPECT_EQ(pixel(114, 114), kWhite) << "the shadow is no larger than the sprite";
    }
}

// Red added to blue gives magenta, while red blended at full alpha hides the blue. The additive
// sprite is drawn first, so a blend mode left behind would turn the second one magenta too.
TEST_F(SpriteDrawTest, AdditiveSpriteAddsToWhatIsBehindAndTheNextOneBlendsAgain)
{
    ImageMap* red = solid("red", 8, 8, kRed);
    clear(kBlue);
    Sprite glow, plain;
    for (Sprite* s : {&glow, &plain}) {
        s->setImage(red);
        s->setSize(32);
    }
    glow.setAdditive(true);
    // The sprites are 32 wide and cover about 48 to 80 and 176 to 208, so neither touches the
    // other's sample.
    glow.setPosition({64, 128});
    plain.setPosition({192, 128});
    glow.draw(TestView());
    plain.draw(TestView());
    EXPECT_TRUE(nearColour(pixel(64, 128), {255, 0, 255, 255}, kRoundingTolerance));
    EXPECT_TRUE(nearColour(pixel(192, 128), kRed, kRoundingTolerance));
}

TEST_F(SpriteDrawTest, WithoutSubPixelsTheCellLandsOnWholePixels)
{
    // A 20-pixel cell centred at x 100.5: whole pixels put its left edge at 91, so pixel
    // 100 shows texel 9 alone; sub-pixels put it at 90.5, and pixel 100 falls between
    // texels 9 and 10, one red and one green.
    ImageMap* cell = map("halves", halves(20, 8));
    struct Case {
        bool subPixel;
        Rgba shown;
    };
    // The sub-pixel colour is the even mix of both texels, 255 / 2 in red and in green.
    const Case cases[] = {{false, kRed}, {true, {128, 128, 0, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subPixel ? "sub-pixel" : "whole pixels");
        clear(kBlack);
        Sprite sprite;
        sprite.setImage(cell);
        sprite.setPosition({100.5, 64});
        sprite.setSize(20);
        sprite.setSubPixel(c.subPixel);
        sprite.draw(TestView());
        // A tolerance of 16 leaves room for rounding in the texture filter, yet is far less than
        // the 128 that separates the two cases.
        EXPECT_TRUE(nearColour(pixel(100, 64), c.shown, 16));
    }
}

// The frame carries the flip, not the sprite. The 32-pixel cell is drawn 64 wide, from 96 to 160,
// so the samples at 108 and 148 lie 20 pixels to either side of the seam at 128 and swap colours
// when the cell is mirrored.
TEST_F(SpriteDrawTest, FrameFlipsMirrorTheCell)
{
    ImageMap* cell = map("halves", halves(32, 8));
    struct Case {
        const char* what;
        bool flipX;
        Rgba left, right;
    };
    const Case cases[] = {{"as drawn", false, kRed, kGreen}, {"flipped in x", true, kGreen, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(kBlack);
        AnimationDef def;
        def.addFrame(cell, 0, 1, c.flipX, false);
        Sprite sprite;
        // No plain image is set here: the frame alone supplies both the picture and its cell.
        sprite.setAnimation(&def, nullptr);
        sprite.setPosition({128, 128});
        sprite.setSize(64);
        sprite.draw(TestView());
        EXPECT_TRUE(nearColour(pixel(108, 128), c.left, kRoundingTolerance));
        EXPECT_TRUE(nearColour(pixel(148, 128), c.right, kRoundingTolerance));
    }
}

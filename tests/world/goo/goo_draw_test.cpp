// The goo on the screen, in both art sets: its parts where the goo is, the new art's
// shadow, and the target indicator's arrow at the rim in the prey's colour.
#include "tests/support/picture_files.h"
#include "tests/support/render_fixture.h"
#include "tests/world/goo/goo_fixture.h"

#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "framework/gfx/view_transform.h"
#include "framework/ui/key_index.h"
#include "world/goo/visual_rep_goo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kScreen = 256;
constexpr double kCentre = kScreen / 2;

// A disc of that colour filling a square picture of side size, clear around it.
void drawDisc(Picture& picture, int left, int top, int size, Rgba colour)
{
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::hypot(x + 0.5 - r, y + 0.5 - r) <= r)
                picture.set(left + x, top + y, colour);
}

Picture disc(int size, Rgba colour)
{
    Picture picture(size, size, kClear);
    drawDisc(picture, 0, 0, size, colour);
    return picture;
}

double centreX(const Box& box)
{
    return (box.left + box.right) / 2.0;
}

double centreY(const Box& box)
{
    return (box.top + box.bottom) / 2.0;
}

bool isGrey(const Rgba& c)
{
    return c.r > 100 && std::abs(c.r - c.g) < 10 && std::abs(c.g - c.b) < 10;
}
bool isGreen(const Rgba& c)
{
    return c.g > 150 && c.r < 100 && c.b < 100;
}
bool isYellow(const Rgba& c)
{
    return c.r > 150 && c.g > 150 && c.b < 100;
}
bool isRed(const Rgba& c)
{
    return c.r > 200 && c.g < 60 && c.b < 60;
}

// The goo of 120 x 120 at the origin, drawn on a 256-pixel screen at one world unit
// per pixel, so it sits at the screen's centre.
class GooDrawTest : public GooListTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openHeadlessWindow(kScreen, window));
        GooListTest::SetUp();
        const std::string folder = testFolder();
        // The definitions have read the art lists already; they are read again with
        // every picture loaded.
        ImageMaps::destroy();
        AnimationDefs::destroy();
        writeGooArt(folder, "alwaysneeded=\"true\"");
        writePictures(folder);
        useDefs(kCreatures);
        view.setupUnscaled(camera, 0, 0, kScreen, kScreen);
        clearScreen(window->getRenderer(), kBlack);
    }

    // The textures go with the image maps, before the window takes the renderer.
    void TearDown() override
    {
        GooListTest::TearDown();
        window.reset();
    }

    static void writePictures(const std::string& folder)
    {
        writePicture(folder + "parts.png", Picture(64, 32, kWhite));
        writePicture(folder + "things.png", Picture(128, 64, kClear));
        writePicture(folder + "classicgoo.png", disc(128, kWhite));
        writePicture(folder + "body.png", disc(200, kWhite));
        Picture look(256, 64, kClear); // the head stays clear
        drawDisc(look, 64, 0, 40, kGreen);
        drawDisc(look, 128, 0, 12, kBlue);
        drawDisc(look, 192, 0, 64, kWhite);
        writePicture(folder + "look.png", look);
        writePicture(folder + "eye.png", disc(64, kYellow));
        writePicture(folder + "pupil.png", disc(16, kBlue));
        writePicture(folder + "arrow.png", Picture(32, 8, kWhite));
        writePicture(folder + "reticle.png", Picture(8, 8, kClear));
    }

    void drawGoo(GreyGoo& goo, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            clearScreen(window->getRenderer(), kBlack);
            goo.draw(&view);
        }
    }

    Picture screen() { return readPixels(window->getRenderer(), kScreen, kScreen); }

    std::unique_ptr<KWindowSDL> window;
    ViewTransform view;
};

} // namespace

TEST_F(GooDrawTest, TheNewArtsFaceSitsOnTheGoo)
{
    GreyGoo* goo = addGoo();
    frames(1);
    drawGoo(*goo);
    const Picture shot = screen();
    const Box body = shot.boxWhere(isGrey);
    EXPECT_NEAR(centreX(body), kCentre, 1.5) << body;
    EXPECT_NEAR(centreY(body), kCentre, 1.5) << body;
    EXPECT_NEAR(body.width(), 100, 3) << "the body fills 1 / 1.2 of the goo's width";
    // The eyes sit 0.17 of the body's 100 pixels ahead of the centre, along the head.
    const double head = goo->getLook()->getHeadAngle();
    const Box eyes = shot.boxWhere(isGreen);
    ASSERT_FALSE(eyes.empty());
    EXPECT_NEAR(centreX(eyes), kCentre + 17 * std::cos(head * M_PI / 180), 1.5) << eyes << " head " << head;
    EXPECT_NEAR(centreY(eyes), kCentre - 17 * std::sin(head * M_PI / 180), 1.5) << eyes << " head " << head;
    EXPECT_FALSE(shot.boxWhere([](const Rgba& c) { return c.b > 150 && c.r < 100; }).empty()) << "pupils";
}

TEST_F(GooDrawTest, TheNewArtsShadowLiesUnderTheGooUnlessRIsHeld)
{
    GreyGoo* goo = addGoo();
    goo->setShadow(true, 0, 0);
    frames(1);
    // 125 pixels across, shifted 6 right and down: below the body's rim it shows alone,
    // white at 0.22 over black.
    const int x = 134, y = 134 + 57;
    const Rgba shadow{56, 56, 56, 255};
    drawGoo(*goo);
    EXPECT_TRUE(nearColour(screen().at(x, y), shadow, 4));
    EXPECT_TRUE(nearColour(screen().at(134 - 57, 134), shadow, 4));
    EXPECT_TRUE(nearColour(screen().at(128, 128 - 57), kBlack, 2)) << "not above the goo";

    input.keys = {keyIndex(engineLetterKey('R'))};
    drawGoo(*goo);
    EXPECT_TRUE(nearColour(screen().at(x, y), kBlack, 2)) << "R hides it";
    input.keys.clear();
    goo->setShadow(false, 0, 0);
    drawGoo(*goo);
    EXPECT_TRUE(nearColour(screen().at(x, y), kBlack, 2)) << "nor without the level's shadow";
}

TEST_F(GooDrawTest, TheClassicEyesSitOnTheGoosSprite)
{
    settings.newGraphics = false;
    GreyGoo* goo = addGoo();
    frames(1);
    drawGoo(*goo);
    const Picture shot = screen();
    const Box body = shot.boxWhere(isGrey);
    EXPECT_NEAR(centreX(body), kCentre, 1.5) << body;
    EXPECT_NEAR(body.width(), 120, 3) << "the sprite is as wide as the goo";
    const Box eyes = shot.boxWhere(isYellow);
    // Eyes 0.27 of the width, 0.232 apart, a touch left of and below the centre.
    EXPECT_NEAR(centreX(eyes), kCentre - 0.002 * 120, 1.5) << eyes;
    EXPECT_NEAR(centreY(eyes), kCentre + 0.02 * 120, 1.5) << eyes;
    EXPECT_NEAR(eyes.width(), (0.232 + 0.27) * 120, 3) << eyes;
    EXPECT_NEAR(eyes.height(), 0.27 * 120, 3) << eyes;
}

// Prey of a quarter of the goo's area 100 units to the right: an arrow 16 long whose
// near end is at the rim, in the prey's effect colour.
TEST_F(GooDrawTest, TheArrowPointsFromTheRimInThePreysColour)
{
    def("spore")->effectColour = {1, 0, 0, 1};
    GreyGoo* goo = addGoo();
    add("spore", {100, 0}, kGooArea / 4);
    frames(1);
    const double length = 13 + 19 * (0.5 - 0.4) / 0.6;
    for (bool newArt : {true, false}) {
        SCOPED_TRACE(newArt ? "new art" : "classic art");
        settings.newGraphics = newArt;
        const double rim = goo->getRadius() * 0.75 * 0.9 * (newArt ? goo->getBodyScale() : 1.0);
        drawGoo(*goo, 4);
        const Box arrow = screen().boxWhere(isRed);
        ASSERT_FALSE(arrow.empty());
        EXPECT_NEAR(centreX(arrow), kCentre + rim + length / 2, 1.5) << arrow;
        EXPECT_NEAR(centreY(arrow), kCentre, 1.5) << arrow;
        EXPECT_NEAR(arrow.width(), length, 2) << arrow;
    }
}

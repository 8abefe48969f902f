// The advertisement window as the main menu opens it on the second run: the picture
// fitted to the screen with its regions, the moment in which input counts for
// nothing, the ways back to the menu, the link that quits the game, and the picture
// freed once the window is gone.
#include "framework/ui/transition.h"
#include "screens/game_setup.h"
#include "screens/screen_transitions.h"
#include "tests/screens/online/advert_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/render_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ScreenCase {
    int width, height;
    AdPlacement placed;
    AdRegionRect continueRegion, linkRegion;
};

// The 200 x 100 picture is wider than either screen, so its width decides the scale.
const ScreenCase kScreens[] = {
    {1024, 768, {5.0176f, 10.24f, 133.12f, 1013.76f, 634.88f}, {10, 133, 502, 502}, {512, 133, 502, 502}},
    {800, 600, {3.92f, 8.0f, 104.0f, 792.0f, 496.0f}, {8, 104, 392, 392}, {400, 104, 392, 392}},
};

void PrintTo(const ScreenCase& screen, std::ostream* out)
{
    *out << screen.width << "x" << screen.height;
}

class AdvertOnScreen : public AdvertTest, public testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override { startSecondRunAt(GetParam().width, GetParam().height); }
};

void expectRegionAt(const OGUI::Button* button, const AdRegionRect& rect)
{
    EXPECT_EQ(button->getScreenLeft(), rect.x);
    EXPECT_EQ(button->getScreenTop(), rect.y);
    EXPECT_EQ(button->getScreenRight() - button->getScreenLeft(), rect.width);
    EXPECT_EQ(button->getScreenBottom() - button->getScreenTop(), rect.height);
}

TEST_P(AdvertOnScreen, ThePictureFillsTheScreenAndItsRegionsScaleWithIt)
{
    const ScreenCase& screen = GetParam();
    waitForTheAdvert();
    EXPECT_EQ(SplashAds::instance()->getState(), SplashAds::Shown);
    EXPECT_FALSE(menu->isVisible());
    const AdPlacement& placed = advert->getPlacement();
    EXPECT_NEAR(placed.scale, screen.placed.scale, 1e-4);
    EXPECT_NEAR(placed.left, screen.placed.left, 1e-3);
    EXPECT_NEAR(placed.top, screen.placed.top, 1e-3);
    EXPECT_NEAR(placed.right, screen.placed.right, 1e-3);
    EXPECT_NEAR(placed.bottom, screen.placed.bottom, 1e-3);

    // The feed dropped the region whose link is a file.
    ASSERT_EQ(advert->getRegionButtons().size(), 2u);
    expectRegionAt(region(0), screen.continueRegion);
    expectRegionAt(region(1), screen.linkRegion);

    // Red where the picture lies, black backdrop round it.
    SDL_Renderer* renderer = window->getRenderer();
    clearScreen(renderer, kBlue);
    advert->draw();
    const Picture drawn = readPixels(renderer, screen.width, screen.height);
    const Box red = drawn.boxWhere([](const Rgba& c) { return channelDifference(c, kRed) <= kLossyTolerance; });
    EXPECT_NEAR(red.left, placed.left, 1);
    EXPECT_NEAR(red.top, placed.top, 1);
    EXPECT_NEAR(red.right, placed.right, 1);
    EXPECT_NEAR(red.bottom, placed.bottom, 1);
    EXPECT_TRUE(nearColour(drawn.at(2, 2), kBlack, kRoundingTolerance));
    EXPECT_TRUE(nearColour(drawn.at(screen.width - 3, screen.height - 3), kBlack, kRoundingTolerance));
}

INSTANTIATE_TEST_SUITE_P(Screens, AdvertOnScreen, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(AdvertTest, ClicksAndEscapeCountOnlyOnceThePictureHasBeenUpAMoment)
{
    waitForTheAdvert();
    EXPECT_LE(advert->getShownTime(), kStep + 1e-9) << "counted from the end of the fade";
    pressKey(KeyEscape);
    click(region(0));
    stepFor(SplashAdWindow::kInputGuardSeconds - 0.1);
    pressKey(KeyEscape);
    click(region(1));
    EXPECT_TRUE(settled(advert));
    EXPECT_TRUE(advert->keepsFocus());
    EXPECT_FALSE(advert->isLinkChosen());

    passTheGuard();
    pressKey(KeyEscape);
    EXPECT_NE(advert->getTransition(), nullptr);
    // A second Escape during the fade changes nothing.
    pressKey(KeyEscape);
    ASSERT_TRUE(stepUntil([this] { return settled(menu) && !advert->isVisible(); }));
}

// Escape and a continuing region both lead back to the menu, which takes the
// keyboard again; the picture is freed and nothing is opened at exit.
TEST_F(AdvertTest, EscapeOrAContinuingRegionReturnsToTheMainMenu)
{
    for (bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "the continuing region");
        if (!byEscape) {
            // The same advertisement again, as on a later run.
            SplashAds::destroy();
            rememberOneEarlierRun();
            SplashAds::instance();
        }
        waitForTheAdvert();
        passTheGuard();
        if (byEscape)
            pressKey(KeyEscape);
        else
            click(region(0));
        EXPECT_FALSE(advert->keepsFocus());
        EXPECT_TRUE(menu->keepsFocus());
        ASSERT_TRUE(stepUntil([this] { return settled(menu) && !advert->isVisible(); }));
        EXPECT_TRUE(pictureReleased());
        EXPECT_EQ(SplashAds::instance()->getState(), SplashAds::Done);
        EXPECT_FALSE(window->isQuitRequested());
    }
    openPendingUrl();
    EXPECT_TRUE(opener.calls().empty());
}

TEST_F(AdvertTest, ALinkRegionQuitsTheGameAndTheLinkOpensAtExit)
{
    waitForTheAdvert();
    passTheGuard();
    click(region(1));
    EXPECT_TRUE(advert->isLinkChosen());
    EXPECT_FALSE(advert->keepsFocus());
    EXPECT_FALSE(window->isQuitRequested()) << "the window fades out first";
    ASSERT_TRUE(stepUntil([this] { return !advert->isVisible(); }));
    EXPECT_TRUE(window->isQuitRequested());
    EXPECT_TRUE(pictureReleased());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(opener.calls().empty()) << "nothing opens while the game runs";

    const double before = wallClockSeconds();
    openPendingUrl();
    const double after = wallClockSeconds();
    const std::vector<OpenedLink> opened = opener.calls(1, 5.0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].address, kAdLink);
    EXPECT_GE(after - opened[0].at, 1.9) << "the game waits after handing the link over";
    EXPECT_LT(after - before, 4.0);
    // Opened once: a second teardown opens nothing more.
    openPendingUrl();
    EXPECT_EQ(opener.calls().size(), 1u);
}

// A pressed region is shaded dark and a highlighted one light, most at its centre;
// the other states leave the picture as it is.
TEST_F(AdvertTest, PressedAndHighlightedRegionsAreShaded)
{
    struct StateCase {
        int state;
        int brightness; // against the plain picture: -1 darker, 1 lighter, 0 the same
    };
    const StateCase cases[] = {
        {OGUI::Button::Up, 0},
        {OGUI::Button::Down, -1},
        {OGUI::Button::Highlighted, 1},
        {OGUI::Button::Disabled, 0},
    };
    waitForTheAdvert();
    SDL_Renderer* renderer = window->getRenderer();
    OGUI::Button* button = region(0);
    const int cx = (button->getScreenLeft() + button->getScreenRight()) / 2;
    const int cy = (button->getScreenTop() + button->getScreenBottom()) / 2;
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.state);
        button->setState(c.state);
        clearScreen(renderer, kBlack);
        advert->draw();
        const Rgba centre = readPixel(renderer, cx, cy);
        const Rgba other = readPixel(renderer, (region(1)->getScreenLeft() + region(1)->getScreenRight()) / 2, cy);
        if (c.brightness == 0)
            EXPECT_TRUE(nearColour(centre, other, kRoundingTolerance));
        else if (c.brightness < 0)
            EXPECT_LT(centre.brightness() + 20, other.brightness());
        else
            EXPECT_GT(centre.brightness(), other.brightness() + 20);
    }
}

// Opened with nothing to show (no feed picture), the window draws only its backdrop,
// says so in the log and still lets the player go back with Escape.
using AdvertWithoutPicture = ScreenTest;

TEST_F(AdvertWithoutPicture, OnlyEscapeLeavesIt)
{
    MainMenu* menu = add<MainMenu>();
    SplashAdWindow* advert = add<SplashAdWindow>();
    LogCapture log;
    advert->layoutAd();
    EXPECT_TRUE(log.contains("no picture to show"));
    EXPECT_TRUE(advert->getRegionButtons().empty());
    advert->setTransition(screen_transitions::fadeFromBlack(screen_transitions::kSwitchSeconds));
    advert->setKeepFocus(true);
    ASSERT_TRUE(stepUntil([advert] { return settled(advert); }));
    step();
    stepFor(SplashAdWindow::kInputGuardSeconds + kStep);
    click(advert);
    EXPECT_TRUE(settled(advert));
    pressKey(KeyEscape);
    EXPECT_TRUE(stepUntil([menu, advert] { return settled(menu) && !advert->isVisible(); }));
}

} // namespace

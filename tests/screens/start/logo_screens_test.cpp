// The opening logo over the game's real services: its timing, the click that skips
// it, the hand-over to the main menu, its picture's lifetime and its place on a
// screen larger than the window.
#include "screens/start/logo_screens.h"

#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/transition.h"
#include "screens/screen_names.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using OGUI::TransitionType;

// A shipped picture that nothing else keeps loaded stands in for the logo, so the
// tests do not wait for the logo's own art.
constexpr const char* kStandInLogo = "backdrop_lab";
constexpr const char* kMissingLogo = "nosuchlogomap";

constexpr double kLogoSeconds = 4.0;
constexpr double kLogoFadeSeconds = 0.5;
// The show and hide transitions last at least this long each.
constexpr double kTransitionSeconds = OGUI::Transition::kMinimumDuration;
constexpr double kMenuFadeSeconds = 0.5;

// The main menu as the logo screens see it: a window of that name that counts the
// transitions it is given.
class FakeMainMenu : public OGUI::Window {
public:
    FakeMainMenu() { setName(screen_names::kMainMenu); }

    void setTransition(OGUI::Transition* t) override
    {
        if (t) {
            ++transitionsGiven;
            lastType = t->getType();
            lastDuration = t->getDuration();
        }
        OGUI::Window::setTransition(t);
    }

    int transitionsGiven = 0;
    int lastType = -1;
    double lastDuration = 0;
};

class LogoScreensTest : public ScreenTest {
protected:
    // As the set-up starts the sequence: shown at once, with the shortest transition.
    static void showAsTheSetUpDoes(LogoScreens* logo)
    {
        auto* show = new OGUI::Transition;
        show->setType(TransitionType::Show);
        show->setDuration(0);
        logo->setTransition(show);
    }

    // Steps until the condition holds; the seconds that took, or -1.
    double secondsUntil(const std::function<bool()>& done, double limit)
    {
        int steps = 0;
        while (!done()) {
            if (steps * kStep > limit)
                return -1;
            step();
            ++steps;
        }
        return steps * kStep;
    }

    void releaseAt(const OGUI::Window* w, bool down)
    {
        button(down, (w->getScreenLeft() + w->getScreenRight()) / 2, (w->getScreenTop() + w->getScreenBottom()) / 2);
    }

    // Long after the hand-over: the menu was given exactly one fade-in from black and
    // the logo stayed hidden.
    void expectHandedOverOnce(const LogoScreens* logo, const FakeMainMenu* menu)
    {
        stepFor(1.0);
        EXPECT_FALSE(logo->isVisible());
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->transitionsGiven, 1);
        EXPECT_EQ(menu->lastType, TransitionType::FadeIn);
        EXPECT_DOUBLE_EQ(menu->lastDuration, kMenuFadeSeconds);
    }
};

TEST_F(LogoScreensTest, BuiltAsTheOpeningScreen)
{
    auto* logo = add<LogoScreens>();
    EXPECT_EQ(logo->getName(), screen_names::kLogo);
    EXPECT_FALSE(logo->keepsFocus());
    ASSERT_EQ(logo->getLogoCount(), 1);
    EXPECT_EQ(logo->getLogo(0).getImageMap(), ImageMaps::findMap(LogoScreens::kLogoMap));
    EXPECT_DOUBLE_EQ(logo->getLogo(0).getTotalTime(), kLogoSeconds);
}

TEST_F(LogoScreensTest, WithoutAClickTheMenuFadesInAfterTheLogo)
{
    auto* menu = add<FakeMainMenu>();
    auto* logo = add<LogoScreens>(kStandInLogo);
    ASSERT_NE(logo->getLogo(0).getImageMap(), nullptr);
    showAsTheSetUpDoes(logo);

    struct Sample {
        double at;
        double alpha;
    };
    // Halfway through the fade-in, the hold, halfway through the fade-out.
    const Sample samples[] = {{0.25, 0.5}, {2.0, 1.0}, {3.75, 0.5}};
    std::vector<double> alphaAt;
    int steps = 0;
    bool clearedEveryStep = true;
    while (!menu->isVisible() && steps * kStep < kLogoSeconds + 1) {
        step();
        ++steps;
        if (logo->isVisible())
            clearedEveryStep = clearedEveryStep && GuiManager::instance()->isClearRequested();
        alphaAt.push_back(logo->getLogo(0).getAlpha());
    }
    const double seconds = steps * kStep;
    EXPECT_GE(seconds, kLogoSeconds);
    EXPECT_LE(seconds, kLogoSeconds + 2 * kTransitionSeconds + kStep / 2);
    EXPECT_TRUE(clearedEveryStep);
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        const size_t index = static_cast<size_t>(std::lround(s.at / kStep)) - 1;
        ASSERT_LT(index, alphaAt.size());
        EXPECT_NEAR(alphaAt[index], s.alpha, kStep / kLogoFadeSeconds);
    }
    expectHandedOverOnce(logo, menu);
}

TEST_F(LogoScreensTest, AClickDuringTheHoldEndsTheLogoAtOnce)
{
    auto* menu = add<FakeMainMenu>();
    auto* logo = add<LogoScreens>(kStandInLogo);
    showAsTheSetUpDoes(logo);
    stepFor(2.0);
    ASSERT_DOUBLE_EQ(logo->getLogo(0).getAlpha(), 1.0);

    click(logo);
    // The logo never fades out: it is at full strength until it is gone.
    double lowestAlpha = logo->getLogo(0).getAlpha();
    const double seconds = secondsUntil(
        [&] {
            if (logo->isVisible())
                lowestAlpha = std::min(lowestAlpha, logo->getLogo(0).getAlpha());
            return menu->isVisible() && !logo->isVisible();
        },
        1.0);
    EXPECT_GE(seconds, 0);
    EXPECT_LE(seconds, kTransitionSeconds);
    EXPECT_DOUBLE_EQ(lowestAlpha, 1.0);
    expectHandedOverOnce(logo, menu);
}

TEST_F(LogoScreensTest, AClickWhileTheLogoAppearsCountsRightAfter)
{
    auto* menu = add<FakeMainMenu>();
    auto* logo = add<LogoScreens>(kStandInLogo);
    showAsTheSetUpDoes(logo);
    releaseAt(logo, true);
    ASSERT_NE(logo->getTransition(), nullptr) << "the press came after the show transition";
    releaseAt(logo, false);
    EXPECT_FALSE(menu->isVisible());

    const double seconds = secondsUntil([&] { return menu->isVisible(); }, 1.0);
    EXPECT_GE(seconds, 0);
    EXPECT_LE(seconds, 2 * kTransitionSeconds);
    expectHandedOverOnce(logo, menu);
}

TEST_F(LogoScreensTest, ClicksAfterTheHandOverChangeNothing)
{
    auto* menu = add<FakeMainMenu>();
    auto* logo = add<LogoScreens>(kStandInLogo);
    showAsTheSetUpDoes(logo);
    stepFor(1.0);
    click(logo);
    // A second click at once, while the logo is still on its way out, and a third.
    releaseAt(logo, true);
    releaseAt(logo, false);
    click(logo);
    expectHandedOverOnce(logo, menu);
}

TEST_F(LogoScreensTest, AMissingLogoCountsAsDone)
{
    LogCapture log;
    auto* menu = add<FakeMainMenu>();
    auto* logo = add<LogoScreens>(kMissingLogo);
    EXPECT_TRUE(log.contains(kMissingLogo));
    EXPECT_EQ(logo->getLogo(0).getImageMap(), nullptr);
    showAsTheSetUpDoes(logo);

    const double seconds = secondsUntil([&] { return menu->isVisible(); }, 1.0);
    EXPECT_GE(seconds, 0);
    EXPECT_LE(seconds, 2 * kTransitionSeconds);
    expectHandedOverOnce(logo, menu);
}

TEST_F(LogoScreensTest, WithoutAMainMenuTheLogoOnlyHides)
{
    LogCapture log;
    auto* logo = add<LogoScreens>(kStandInLogo);
    showAsTheSetUpDoes(logo);
    stepFor(1.0);
    click(logo);
    EXPECT_GE(secondsUntil([&] { return !logo->isVisible(); }, 1.0), 0);
    EXPECT_TRUE(log.contains(screen_names::kMainMenu));
    stepFor(1.0);
    EXPECT_FALSE(logo->isVisible());
}

TEST_F(LogoScreensTest, ThePictureIsLoadedOnlyWhileTheLogoIsUp)
{
    add<FakeMainMenu>();
    ImageMap* picture = ImageMaps::findMap(kStandInLogo);
    ASSERT_NE(picture, nullptr);
    auto* logo = add<LogoScreens>(kStandInLogo);
    step();
    EXPECT_FALSE(picture->isLoaded()) << "loaded before the logo was shown";

    showAsTheSetUpDoes(logo);
    EXPECT_TRUE(picture->isLoaded());
    stepFor(1.0);
    EXPECT_TRUE(picture->isLoaded());

    click(logo);
    ASSERT_GE(secondsUntil([&] { return !logo->isVisible(); }, 1.0), 0);
    EXPECT_FALSE(picture->isLoaded());
    EXPECT_EQ(picture->getNeeded(), 0);
}

// A screen wider and taller than the logo screens' own 800 x 600.
class LogoScreensOnALargeScreenTest : public LogoScreensTest {
protected:
    static constexpr int kScreenWidth = 1366;
    static constexpr int kScreenHeight = 768;

    void SetUp() override { startAt(kScreenWidth, kScreenHeight); }
};

TEST_F(LogoScreensOnALargeScreenTest, TheLogoIsCentredOnTheScreenAtItsOwnSize)
{
    auto* logo = add<LogoScreens>(kStandInLogo);
    showAsTheSetUpDoes(logo);
    stepFor(2.0);
    const ImageMap* picture = logo->getLogo(0).getImageMap();
    ASSERT_NE(picture, nullptr);
    const CellRect* cell = picture->getCellRect(0);
    ASSERT_NE(cell, nullptr);
    const int width = cell->x2 - cell->x1;
    const int height = cell->y2 - cell->y1;
    Box expected;
    expected.left = (kScreenWidth - width) / 2;
    expected.top = (kScreenHeight - height) / 2;
    expected.right = expected.left + width;
    expected.bottom = expected.top + height;

    const LogoItem::Position at = logo->getLogo(0).screenPosition();
    EXPECT_EQ(at.x, expected.left);
    EXPECT_EQ(at.y, expected.top);

    // Drawn over a colour the art does not use, nothing lands outside the cell.
    SDL_Renderer* renderer = window->getRenderer();
    const Rgba background{255, 0, 255, 255};
    clearScreen(renderer, background);
    logo->draw();
    const Box painted = readPixels(renderer, kScreenWidth, kScreenHeight).paintedBox(background);
    EXPECT_EQ(painted, expected);
}

} // namespace

// The dialog frame drawn with the game's own art, as the build ships it.
#include "framework/ui/widgets/fancy_window.h"

#include "tests/framework/ui/widgets/widget_render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The orange of the inner part of each band; the outer part is black. Probes allow a difference of
// 6 per channel.
const Rgba kOrange{0xca, 0x60, 0x03, 255};
const Rgba kFill{0xe3, 0xe5, 0xef, 255};
const Rgba kGround{20, 60, 160, 255}; // what lies under the frame

// Frames on a 256 x 256 screen whose configured display mode is the same size.
class FancyWindowTest : public WidgetRenderTest {
protected:
    void SetUp() override
    {
        WidgetRenderTest::SetUp();
        // Whether a frame spans the screen is tested with windows of kSize, so the configured mode
        // has to match the real target.
        host.configuredWidth = host.configuredHeight = kSize;
    }

    // The fixture owns the window and the tree only refers to it. Since the vector holds pointers,
    // the returned reference stays valid when more windows are made.
    OGUI::FancyWindow& make(int x, int y, int w, int h)
    {
        windows.push_back(std::make_unique<OGUI::FancyWindow>(1, false, ""));
        place(*windows.back(), x, y, w, h);
        return *windows.back();
    }

    // Layout is updated first, then the frame is drawn over a known ground colour, so a pixel
    // still showing kGround was not painted. The result is copied into `screen`.
    void drawFrame()
    {
        root.updateAll();
        clear(kGround);
        root.draw();
        screen = readScreen();
    }

    // Reads the last snapshot, not the live screen. After changing a window, call drawFrame()
    // again before probing.
    Rgba at(int x, int y) const { return screen.at(x, y); }

    // Pixels that differ from `colour` inside the rectangle.
    int countUnlike(Rgba colour, int x1, int y1, int x2, int y2) const
    {
        // Right and bottom are excluded: (40, 50, 200, 170) looks at 160 x 120 pixels. The
        // tolerance of 6 matches that of expectPixels.
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                n += (channelDifference(at(x, y), colour) <= 6) ? 0 : 1;
        return n;
    }

    // Windows stay here after they are taken out of the root, so references from make() hold for
    // the whole test.
    std::vector<std::unique_ptr<OGUI::FancyWindow>> windows;
    // Overwritten by each drawFrame(); copy it to compare two drawings.
    Picture screen;
};

// Compares exactly, without the tolerance the probes use, so it suits only two drawings made in
// the same way.
bool sameScreen(const Picture& a, const Picture& b)
{
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

struct Probe {
    int x, y;
    Rgba want;
    const char* what;
};

// A wrong pixel doesn't stop the loop, so one run lists each failing spot with its name and
// position.
void expectPixels(const Picture& screen, const std::vector<Probe>& probes)
{
    for (const Probe& p : probes) {
        const Rgba got = screen.at(p.x, p.y);
        EXPECT_TRUE(nearColour(got, p.want, 6)) << p.what << " at " << p.x << "," << p.y;
    }
}

} // namespace

TEST_F(FancyWindowTest, AFrameInsideTheScreenHasBandsFillAndMirroredCorners)
{
    // Without this cell the frame falls back to square corners, and the curve probes below would
    // fail without showing the cause.
    ASSERT_NE(ImageMaps::findCell("gui_window_bigtopleft"), nullptr);
    make(20, 30, 200, 160); // L 20, T 30, R 220, B 190
    drawFrame();
    // Each band is 7 pixels deep, 2 black outside and 5 orange inside. From the top at 30, rows 30
    // and 31 are black, 32 to 36 orange and 37 is fill. Right and bottom edges are exclusive, so
    // the last painted column is 219 and the last row 189.
    expectPixels(screen, {
                             {120, 30, kBlack, "top black"},
                             {120, 31, kBlack, "top black"},
                             {120, 32, kOrange, "top orange"},
                             {120, 36, kOrange, "top orange"},
                             {120, 37, kFill, "fill"},
                             {120, 187, kOrange, "bottom orange"},
                             {120, 188, kBlack, "bottom black"},
                             {120, 189, kBlack, "bottom black"},
                             {21, 110, kBlack, "left black"},
                             {26, 110, kOrange, "left orange"},
                             {27, 110, kFill, "fill"},
                             {219, 110, kBlack, "right black"},
                             {213, 110, kOrange, "right orange"},
                             // Each corner rounds off: clear at the very corner, orange on the
                             // curve, the fill inside it.
                             {20, 30, kGround, "top-left outside"},
                             {25, 45, kOrange, "top-left curve"},
                             {32, 42, kFill, "top-left inside"},
                             {219, 30, kGround, "top-right outside"},
                             {214, 45, kOrange, "top-right curve"},
                             {219, 189, kGround, "bottom-right outside"},
                             {214, 174, kOrange, "bottom-right curve"},
                             {20, 189, kGround, "bottom-left outside"},
                             {25, 174, kOrange, "bottom-left curve"},
                             {19, 110, kGround, "outside"},
                             {220, 110, kGround, "outside"},
                         });
    // The corners mirror one another: the frame is the same seen from each corner.
    for (int d = 0; d < 32; ++d) {
        // The walk goes one pixel down for every two across. At d = 8 it compares (28, 34) with
        // (211, 34), (211, 185) and (28, 185).
        const Rgba tl = at(20 + d, 30 + d / 2);
        EXPECT_TRUE(nearColour(at(219 - d, 30 + d / 2), tl, 6)) << d;
        EXPECT_TRUE(nearColour(at(219 - d, 189 - d / 2), tl, 6)) << d;
        EXPECT_TRUE(nearColour(at(20 + d, 189 - d / 2), tl, 6)) << d;
    }
}

TEST_F(FancyWindowTest, AWindowAsTallAsTheScreenKeepsOnlyItsSideBandsUnlessAlwaysFull)
{
    // A height equal to the screen's already counts as spanning it. The side bands then run
    // straight to both edges, and the top band, bottom band and rounded corners are dropped.
    OGUI::FancyWindow& w = make(40, 0, 150, kSize);
    drawFrame();
    expectPixels(screen, {
                             {40, 0, kBlack, "side band to the top"},
                             {44, 0, kOrange, "side band to the top"},
                             {40, 255, kBlack, "side band to the bottom"},
                             {100, 1, kGround, "no top band"},
                             {100, 254, kGround, "no bottom band"},
                             {100, 100, kFill, "fill"},
                         });

    // Forces the corners and bands back at the same size. The curve probe at (45, 15) has the same
    // offset from the window's corner, 5 across and 15 down, as (25, 45) has in the first test.
    w.setAlwaysFullFrame(true);
    drawFrame();
    expectPixels(screen, {
                             {40, 0, kGround, "corner outside"},
                             {100, 1, kBlack, "top band"},
                             {100, 254, kBlack, "bottom band"},
                             {45, 15, kOrange, "corner curve"},
                         });
}

TEST_F(FancyWindowTest, AWindowAsWideAsTheScreenKeepsOnlyItsTopAndBottomBands)
{
    // The same rule turned sideways: the top and bottom bands reach both screen edges, and the
    // fill or ground shows no upright bands.
    make(0, 50, kSize, 100);
    drawFrame();
    expectPixels(screen, {
                             {0, 50, kBlack, "top band to the edge"},
                             {255, 54, kOrange, "top band to the edge"},
                             {0, 149, kBlack, "bottom band"},
                             {1, 100, kGround, "no side band"},
                             {254, 100, kGround, "no side band"},
                         });
}

TEST_F(FancyWindowTest, AnOversizedBorderCountsOnlyWhenItIsFourteenPixelsLarger)
{
    // 262 high: spans the 256 screen, but not once 14 pixels come off.
    OGUI::FancyWindow& w = make(20, 0, 200, 262);
    drawFrame();
    EXPECT_TRUE(nearColour(at(120, 1), kGround, 6)) << "spans the screen: no top band";
    // Now 262 - 14 = 248 is compared with 256, so the window no longer spans the screen and gets
    // its top band.
    w.setOversized(true);
    drawFrame();
    EXPECT_TRUE(nearColour(at(120, 1), kBlack, 6)) << "oversized: the whole frame";
    // 270 - 14 = 256 equals the screen height, and equality counts as spanning.
    w.setSize(200, 270);
    drawFrame();
    EXPECT_TRUE(nearColour(at(120, 1), kGround, 6)) << "14 larger than the screen: spans it again";
}

TEST_F(FancyWindowTest, WithoutFillTheInsideStaysClearAndHalfAlphaHalvesEverything)
{
    OGUI::FancyWindow& w = make(20, 30, 200, 160);
    w.setFillBackground(false);
    drawFrame();
    // The rectangle keeps 20 pixels away from each side of the window, well inside the 7-pixel
    // bands.
    EXPECT_EQ(countUnlike(kGround, 40, 50, 200, 170), 0) << "nothing drawn inside the frame";
    EXPECT_TRUE(nearColour(at(27, 110), kGround, 6)) << "nor just inside the bands";
    EXPECT_TRUE(nearColour(at(32, 42), kGround, 6)) << "the corner picture is clear inside";
    EXPECT_TRUE(nearColour(at(120, 33), kOrange, 6));

    w.setFillBackground(true);
    w.setAlpha(0.5);
    drawFrame();
    // The expected colour is the average with the ground. For the fill's red that is (227 + 20) /
    // 2 = 123, and the rounding disappears in the tolerance.
    const auto half = [](Rgba c) {
        return Rgba{uint8_t((c.r + kGround.r) / 2), uint8_t((c.g + kGround.g) / 2), uint8_t((c.b + kGround.b) / 2),
                    255};
    };
    // Half alpha also shows whether parts overlap. If the fill lay under the corner's curve, the
    // orange there would have a red of about 162 instead of 111.
    expectPixels(screen, {
                             {120, 100, half(kFill), "fill"},
                             {120, 33, half(kOrange), "band"},
                             {120, 30, half(kBlack), "band"},
                             {25, 45, half(kOrange), "corner"},
                             {214, 174, half(kOrange), "corner"},
                         });
}

TEST_F(FancyWindowTest, TitlesAreCapitalisedWhenSetAndShownOnlyWhenNotEmpty)
{
    struct Case {
        const char* given;
        std::string stored;
        bool shown;
    };
    const Case cases[] = {{"Options", "OPTIONS", true}, {"paused 2x!", "PAUSED 2X!", true}, {"", "", false}};
    OGUI::FancyWindow w(1, false, "");
    EXPECT_FALSE(w.isTitleShown());
    // One window goes through the cases in order, so the empty title at the end must also hide the
    // one set before it. Digits and punctuation are stored unchanged.
    for (const Case& c : cases) {
        w.setTitle(c.given);
        EXPECT_EQ(w.getTitle(), c.stored) << c.given;
        EXPECT_EQ(w.isTitleShown(), c.shown) << c.given;
    }
    // The constructor keeps its title as it is given.
    EXPECT_EQ(OGUI::FancyWindow(1, true, "mixed Case").getTitle(), "mixed Case");
}

TEST_F(FancyWindowTest, TheTitleIsDrawnNearTheTopAsItIsStored)
{
    // Without a title the upper part of the fill is untouched.
    OGUI::FancyWindow& plain = make(20, 30, 200, 160);
    drawFrame();
    // This is the baseline for the count further down. The region starts at row 38, just below the
    // 7-pixel top band, so anything unlike the fill there must come from a title.
    EXPECT_EQ(countUnlike(kFill, 40, 38, 200, 90), 0);
    // Taken out of the tree so that it isn't drawn together with the titled windows placed on the
    // same spot.
    root.removeChild(&plain);

    // Set through setTitle, "title" is drawn as "TITLE"; passed to the constructor it is not.
    const auto drawn = [&](OGUI::FancyWindow* w) {
        place(*w, 20, 30, 200, 160);
        drawFrame();
        root.removeChild(w);
        return screen;
    };
    OGUI::FancyWindow viaSetter(1, false, "");
    viaSetter.setTitle("title");
    OGUI::FancyWindow capitals(1, true, "TITLE");
    OGUI::FancyWindow lower(1, true, "title");
    const Picture a = drawn(&viaSetter);
    // These counts read the shared snapshot, so they must run before the next call of drawn()
    // replaces it.
    EXPECT_GT(countUnlike(kFill, 40, 38, 200, 90), 30) << "the title shows";
    EXPECT_EQ(countUnlike(kFill, 40, 100, 200, 180), 0) << "only near the top";
    const Picture b = drawn(&capitals);
    const Picture c = drawn(&lower);
    // Equal pixels mean that drawing uses the stored text and does no capitalising of its own;
    // otherwise the lower-case title would match as well.
    EXPECT_TRUE(sameScreen(a, b));
    EXPECT_FALSE(sameScreen(a, c));
}

TEST_F(FancyWindowTest, WithoutItsCornerPictureTheFrameClosesInSquareCorners)
{
    // The art is removed and the log captured before the window is made, because the missing
    // picture is reported from the constructor.
    useArt("");
    LogCapture log;
    OGUI::FancyWindow w(1, false, "");
    EXPECT_TRUE(log.contains("FancyWindow: no picture gui_window_bigtopleft"));
    place(w, 20, 30, 200, 160);
    drawFrame();
    // (20, 30) is black here, where the rounded corner leaves the ground showing. The bands meet
    // in the corner with the same layers, so 4 pixels in both ways is orange.
    expectPixels(screen, {
                             {20, 30, kBlack, "corner"},
                             {25, 30, kBlack, "black runs round the corner"},
                             {20, 35, kBlack, "black runs round the corner"},
                             {24, 34, kOrange, "orange corner"},
                             {219, 189, kBlack, "corner"},
                             {214, 184, kOrange, "orange corner"},
                             {120, 31, kBlack, "band"},
                             {120, 100, kFill, "fill"},
                         });
}

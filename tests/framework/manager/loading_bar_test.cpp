// The loading bar the image maps draw between maps while the game starts: a frame
// near the bottom of a black screen, filled a little more every 31st call.
#include "framework/manager/gui_manager.h"

#include "backend/kwindow_sdl.h"
#include "framework/gfx/image_maps.h"
#include "framework/manager/game_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// Where the bar lies on that screen: 750 x 20, centred, 40 pixels from the bottom.
constexpr int kBarLeft = kScreenWidth / 2 - 375;
constexpr int kBarTop = kScreenHeight - 40;
constexpr int kBarWidth = 750;
constexpr int kBarMiddle = kBarTop + 10;
constexpr int kInnerWidth = 748;

constexpr Uint32 kFrameGrey = 0xFF878787u;
constexpr Uint32 kFillGrey = 0xFFE4E4E4u;
constexpr Uint32 kBlack = 0xFF000000u;
constexpr Uint32 kBlue = 0xFF0000FFu;

constexpr int kCallsPerDraw = 31;
constexpr int kCallsForFullBar = 300;

// The game's part of the bar is the "Loading" text over it.
class LoadingGame : public GameHost {
public:
    void drawLoadingText(float r, float g, float b) override
    {
        ++texts;
        textGrey = r;
    }
    int texts = 0;
    float textGrey = 0;
};

// The manager made as the set-up makes it, still loading: no set-up has ended the
// loading, and no image map draws the bar behind the test's back.
class LoadingBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        GuiManager::setGameHost(&game);
        ImageMaps::setProgressCallback(nullptr);
        GuiManager::loadingFinished = false;
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        manager = GuiManager::instance();
        renderer = manager->getWindow()->getRenderer();
        ASSERT_NE(renderer, nullptr);
        paint(kBlue);
    }

    void TearDown() override
    {
        GuiManager::destroyInstance();
        GuiManager::setGameHost(nullptr);
    }

    static void call(int times)
    {
        for (int i = 0; i < times; ++i)
            GuiManager::drawLoadingBar();
    }

    void paint(Uint32 argb)
    {
        SDL_SetRenderDrawColor(renderer, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, 0xFF);
        SDL_RenderClear(renderer);
    }

    // 0xAARRGGBB, read back after the bar's present.
    std::vector<Uint32> row(int x, int y, int width)
    {
        std::vector<Uint32> pixels(static_cast<size_t>(width));
        SDL_Rect r{x, y, width, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4), 0)
            << SDL_GetError();
        return pixels;
    }
    Uint32 pixelAt(int x, int y) { return row(x, y, 1)[0]; }

    // Pixels of the light progress, counted along the middle of the bar.
    int filledLength()
    {
        int filled = 0;
        for (Uint32 p : row(kBarLeft, kBarMiddle, kBarWidth))
            filled += p == kFillGrey;
        return filled;
    }

    LoadingGame game;
    GuiManager* manager = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(LoadingBarTest, TheFirstThirtyCallsDrawNothing)
{
    call(kCallsPerDraw - 1);
    EXPECT_EQ(game.texts, 0);
    EXPECT_EQ(pixelAt(10, 10), kBlue);
    EXPECT_EQ(pixelAt(kBarLeft + 10, kBarMiddle), kBlue);
}

TEST_F(LoadingBarTest, TheThirtyFirstCallDrawsABarAboutATenthFull)
{
    call(kCallsPerDraw);
    EXPECT_EQ(game.texts, 1);
    EXPECT_FLOAT_EQ(game.textGrey, 0x87 / 255.0f) << "the text in the frame's grey";
    EXPECT_EQ(pixelAt(10, 10), kBlack) << "the whole screen is filled black first";
    EXPECT_EQ(pixelAt(kBarLeft - 1, kBarMiddle), kBlack);
    EXPECT_EQ(pixelAt(kBarLeft, kBarMiddle), kFrameGrey);
    EXPECT_EQ(pixelAt(kBarLeft + 10, kBarTop), kFrameGrey) << "top edge of the frame";
    // 31 / 300 of the 748 inner pixels, rounded: 77.
    const int expected = static_cast<int>(std::lround(kInnerWidth * double(kCallsPerDraw) / kCallsForFullBar));
    EXPECT_EQ(filledLength(), expected);
    EXPECT_EQ(pixelAt(kBarLeft + 1, kBarMiddle), kFillGrey);
    EXPECT_EQ(pixelAt(kBarLeft + expected, kBarMiddle), kFillGrey);
    EXPECT_EQ(pixelAt(kBarLeft + expected + 1, kBarMiddle), kFrameGrey);
    EXPECT_EQ(pixelAt(kBarLeft + kBarWidth - 1, kBarMiddle), kFrameGrey);
}

TEST_F(LoadingBarTest, EveryThirtyFirstCallDrawsTheBarFullerUntilItIsFull)
{
    int previous = 0;
    for (int draw = 1; draw <= 11; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        call(kCallsPerDraw - 1);
        EXPECT_EQ(game.texts, draw - 1) << "nothing between two draws";
        call(1);
        EXPECT_EQ(game.texts, draw);
        const double progress = std::min(1.0, double(draw * kCallsPerDraw) / kCallsForFullBar);
        const int filled = filledLength();
        EXPECT_EQ(filled, static_cast<int>(std::lround(kInnerWidth * progress)));
        EXPECT_GE(filled, previous);
        previous = filled;
    }
    EXPECT_EQ(previous, kInnerWidth) << "full after 300 calls";
}

TEST_F(LoadingBarTest, NothingIsDrawnOnceLoadingHasEnded)
{
    call(kCallsPerDraw - 5);
    manager->cacheSpecialWindows();
    call(kCallsPerDraw * 3);
    EXPECT_EQ(game.texts, 0);
    EXPECT_EQ(pixelAt(10, 10), kBlue);
    EXPECT_EQ(pixelAt(kBarLeft + 10, kBarMiddle), kBlue);
}

} // namespace

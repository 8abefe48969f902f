// Full screen in a size the display has no mode for: the picture is scaled onto the
// whole desktop between even bars, and the pointer reads in the game's coordinates
// where the picture shows them. The headless display lists no mode of any size, so
// every size but the desktop's own is one it lacks.
#include "backend/engine_input.h"
#include "tests/backend/kwindow_sdl_fixture.h"
#include "tests/support/log_capture.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace {

constexpr int kMarker = 8; // game pixels
constexpr int kPointerSlack = 1;

std::vector<EngineEvent> received;

bool record(const EngineEvent* event)
{
    received.push_back(*event);
    return true;
}

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

std::ostream& operator<<(std::ostream& out, const Size& s)
{
    return out << s.width << "x" << s.height;
}

Size desktopSize()
{
    SDL_DisplayMode mode;
    EXPECT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0) << SDL_GetError();
    return {mode.w, mode.h};
}

bool isColour(const Rgba& got, const Rgba& want)
{
    return channelDifference(got, want) <= kRoundingTolerance;
}

class FullscreenTest : public KWindowSDLTest {
protected:
    bool openFullscreen(Size game)
    {
        return window->openWindow(game.width, game.height, -1, false, "Glomworld test", 0);
    }

    // White over the whole game, a red marker in its top-left corner and a green one
    // in its bottom-right corner, drawn in the game's coordinates.
    void drawPicture(Size game)
    {
        SDL_Renderer* renderer = window->getRenderer();
        window->setClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        window->setView(0.0f, 0.0f, 0.0f, 1.0f, true);
        fill(renderer, {0, 0, game.width, game.height}, kWhite);
        fill(renderer, {0, 0, kMarker, kMarker}, kRed);
        fill(renderer, {game.width - kMarker, game.height - kMarker, kMarker, kMarker}, kGreen);
    }

    Size windowSize() const
    {
        Size size;
        SDL_GetWindowSize(window->getSDLWindow(), &size.width, &size.height);
        return size;
    }

    Size logicalSize() const
    {
        Size size;
        SDL_RenderGetLogicalSize(window->getRenderer(), &size.width, &size.height);
        return size;
    }

    // Everything the window shows, bars included.
    Picture readWholeWindow()
    {
        SDL_Renderer* renderer = window->getRenderer();
        int logicalWidth = 0, logicalHeight = 0, width = 0, height = 0;
        SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
        SDL_GetRendererOutputSize(renderer, &width, &height);
        SDL_RenderSetLogicalSize(renderer, 0, 0);
        Picture shown = readPixels(renderer, width, height);
        SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
        return shown;
    }

    // Puts the pointer on a window pixel and clicks there, as the windowing system
    // reports it (the headless driver gives no window the pointer, so its own motion
    // is replaced); returns where the engine's events said the click was.
    SDL_Point clickAt(int x, int y)
    {
        SDL_WarpMouseInWindow(window->getSDLWindow(), x, y);
        SDL_FlushEvent(SDL_MOUSEMOTION);
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.windowID = SDL_GetWindowID(window->getSDLWindow());
        click.button.button = SDL_BUTTON_LEFT;
        click.button.state = SDL_PRESSED;
        click.button.x = x;
        click.button.y = y;
        EXPECT_EQ(SDL_PushEvent(&click), 1) << SDL_GetError();
        received.clear();
        window->setEventCallback(&record);
        window->pumpEvents();
        for (const EngineEvent& e : received) {
            if (e.type == EngineEvent::ButtonDown)
                return {e.x, e.y};
        }
        ADD_FAILURE() << "no click arrived";
        return {-1, -1};
    }

    // The pointer on the middle of a marker the window shows reads as the marker's
    // middle in the game, in the clicks and in the mouse state alike.
    void expectPointerOn(const Box& marker, int gameX, int gameY)
    {
        SCOPED_TRACE(testing::Message() << "marker " << marker);
        ASSERT_FALSE(marker.empty());
        const SDL_Point clicked = clickAt((marker.left + marker.right) / 2, (marker.top + marker.bottom) / 2);
        EXPECT_LE(std::abs(clicked.x - gameX), kPointerSlack) << clicked.x;
        EXPECT_LE(std::abs(clicked.y - gameY), kPointerSlack) << clicked.y;
        EXPECT_LE(std::abs(KInput::getMouseX() - gameX), kPointerSlack) << KInput::getMouseX();
        EXPECT_LE(std::abs(KInput::getMouseY() - gameY), kPointerSlack) << KInput::getMouseY();
    }

    // The game's picture fills the desktop one way and sits between even bars the
    // other, its corners where the pointer reads as the game's corners.
    void expectScaledOntoTheDesktop(Size game)
    {
        drawPicture(game);
        const Picture shown = readWholeWindow();
        const Size desktop = desktopSize();
        ASSERT_EQ(shown.width, desktop.width);
        ASSERT_EQ(shown.height, desktop.height);

        const Box picture = shown.paintedBox();
        ASSERT_FALSE(picture.empty());
        EXPECT_LE(std::abs(picture.left - (shown.width - picture.right)), 1) << picture;
        EXPECT_LE(std::abs(picture.top - (shown.height - picture.bottom)), 1) << picture;
        EXPECT_TRUE(picture.width() == shown.width || picture.height() == shown.height) << picture;
        // The game's shape kept, to a pixel.
        EXPECT_LE(std::abs(picture.width() * game.height - picture.height() * game.width),
                  std::max(game.width, game.height))
            << picture;

        const Box topLeft = shown.boxWhere([](const Rgba& p) { return isColour(p, kRed); });
        const Box bottomRight = shown.boxWhere([](const Rgba& p) { return isColour(p, kGreen); });
        EXPECT_EQ(topLeft.left, picture.left);
        EXPECT_EQ(topLeft.top, picture.top);
        EXPECT_EQ(bottomRight.right, picture.right);
        EXPECT_EQ(bottomRight.bottom, picture.bottom);

        expectPointerOn(topLeft, kMarker / 2, kMarker / 2);
        expectPointerOn(bottomRight, game.width - kMarker / 2, game.height - kMarker / 2);
        KInput::warpMouseToWindowCentre();
        EXPECT_LE(std::abs(KInput::getMouseX() - game.width / 2), kPointerSlack);
        EXPECT_LE(std::abs(KInput::getMouseY() - game.height / 2), kPointerSlack);
    }

private:
    static void fill(SDL_Renderer* renderer, const SDL_Rect& rect, Rgba colour)
    {
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(renderer, &rect);
    }
};

TEST_F(FullscreenTest, AModeTheDisplayLacksIsScaledOntoTheDesktopBetweenEvenBars)
{
    const Size desktop = desktopSize();
    const struct {
        const char* what;
        Size game;
    } cases[] = {
        {"the desktop's shape, smaller", {desktop.width * 25 / 32, desktop.height * 25 / 32}},
        {"narrower: bars left and right", {desktop.width * 5 / 8, desktop.height * 25 / 32}},
        {"wider: bars above and below", {desktop.width, desktop.height * 25 / 32}},
        {"larger than the desktop", {desktop.width * 5 / 4, desktop.height * 4 / 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ": " << c.game.width << "x" << c.game.height << " on "
                                        << desktop.width << "x" << desktop.height);
        window.reset(); // ends SDL
        ASSERT_TRUE(startSdl());
        window.reset(KPTK::newWindow(0));
        LogCapture log;
        ASSERT_TRUE(openFullscreen(c.game));
        EXPECT_TRUE(log.contains("The display has no "));
        EXPECT_EQ(window->getWidth(), c.game.width);
        EXPECT_EQ(window->getHeight(), c.game.height);
        EXPECT_TRUE(SDL_GetWindowFlags(window->getSDLWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);

        expectScaledOntoTheDesktop(c.game);
    }
}

TEST_F(FullscreenTest, TheDisplaysOwnModeSwitchesToItUnscaled)
{
    const Size desktop = desktopSize();
    LogCapture log;
    ASSERT_TRUE(openFullscreen(desktop));
    EXPECT_FALSE(log.contains("The display has no "));
    const Uint32 flags = SDL_GetWindowFlags(window->getSDLWindow());
    EXPECT_TRUE(flags & SDL_WINDOW_FULLSCREEN);
    EXPECT_NE(flags & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);

    drawPicture(desktop);
    const Picture shown = readWholeWindow();
    EXPECT_EQ(shown.paintedBox(), (Box{0, 0, desktop.width, desktop.height}));
    EXPECT_EQ(shown.boxWhere([](const Rgba& p) { return isColour(p, kRed); }), (Box{0, 0, kMarker, kMarker}));
}

TEST_F(FullscreenTest, AWindowSwitchedToFullScreenCoversTheDesktopScaledAndLeavingRestoresIt)
{
    const Size desktop = desktopSize();
    const Size game{desktop.width * 5 / 8, desktop.height * 25 / 32};
    ASSERT_TRUE(window->openWindow(game.width, game.height, -1, true, "Glomworld test", 0));

    // The headless driver keeps drawing into a surface of the size the window opened
    // with, so only the sizes are checked here; the drawing is checked above.
    ASSERT_TRUE(window->setFullscreen(true));
    EXPECT_EQ(windowSize(), desktop);
    EXPECT_EQ(logicalSize(), game);
    KInput::warpMouseToWindowCentre();
    EXPECT_LE(std::abs(KInput::getMouseX() - game.width / 2), kPointerSlack);
    EXPECT_LE(std::abs(KInput::getMouseY() - game.height / 2), kPointerSlack);

    ASSERT_TRUE(window->setFullscreen(false));
    EXPECT_EQ(SDL_GetWindowFlags(window->getSDLWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_EQ(windowSize(), game);
    EXPECT_EQ(logicalSize(), Size{});
    drawPicture(game);
    const Picture shown = readWholeWindow();
    EXPECT_EQ(shown.width, game.width);
    EXPECT_EQ(shown.height, game.height);
    EXPECT_EQ(shown.boxWhere([](const Rgba& p) { return isColour(p, kRed); }), (Box{0, 0, kMarker, kMarker}));
}

} // namespace

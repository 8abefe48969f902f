// The loading bar drawn between image maps while the game starts.
#include "framework/manager/gui_manager.h"

#include "backend/kgraphic_sdl.h"
#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "framework/core/math_helpers.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/manager/game_host.h"

namespace {
KGraphicSDL* loadingBarPicture = nullptr;
int callCount = 0;
int skipCount = 0;

constexpr int kCallsForFullBar = 300;
constexpr int kCallsBetweenDraws = 30;
// The frame of the bar, centred near the bottom of the screen, and the progress
// inside it one pixel in from every edge.
constexpr int kBarWidth = 750;
constexpr int kBarHeight = 20;
constexpr int kBarTopFromBottom = 40;
constexpr int kBarBorder = 1;
} // namespace

// A manager made after this one (tests make several) starts an empty bar.
void GuiManager::freeLoadingBar()
{
    delete loadingBarPicture;
    loadingBarPicture = nullptr;
    callCount = 0;
    skipCount = 0;
}

void GuiManager::drawLoadingBar()
{
    if (loadingFinished)
        return;
    ++callCount;
    if (skipCount < kCallsBetweenDraws) {
        ++skipCount;
        return;
    }
    skipCount = 0;

    double progress = static_cast<double>(callCount) / kCallsForFullBar;
    clampDouble(progress, 0.0, 1.0);
    const DisplaySettings display = game().displaySettings();
    const int width = display.width;
    const int height = display.height;
    const int x0 = width / 2 - kBarWidth / 2;
    const int y0 = height - kBarTopFromBottom;

    if (!loadingBarPicture)
        loadingBarPicture = KPTK::newGraphic();
    ShapeDrawer* shapes = ShapeDrawer::instance();
    shapes->fillRect(0, 0, width, height, 0, 0, 0, 1);
    float r, g, b;
    parseHexColour("878787", r, g, b);
    game().drawLoadingText(r, g, b);
    shapes->fillRect(x0, y0, x0 + kBarWidth, y0 + kBarHeight, r, g, b, 1);
    const int filled = roundToInt((kBarWidth - 2 * kBarBorder) * progress);
    parseHexColour("e4e4e4", r, g, b);
    shapes->fillRect(x0 + kBarBorder, y0 + kBarBorder, x0 + kBarBorder + filled, y0 + kBarHeight - kBarBorder, r, g, b,
                     1);
    if (engineWindow)
        engineWindow->present(0);
}

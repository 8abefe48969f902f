/*
 * Draws a panel from the back to the front: fill, bands, corner pictures, title, then the
 * children. The frame is worked out anew at each draw from the window's screen edges, and
 * comparing its size with the configured screen decides which sides get bands and whether corners
 * appear. A style other than 1 goes straight to the children.
 */
#include "framework/ui/widgets/fancy_window.h"

#include "backend/kptk.h"
#include "framework/core/text_format.h"
#include "framework/gfx/colour.h"
#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/ui/window_host.h"

namespace OGUI {

namespace {

constexpr const char* kCornerName = "gui_window_bigtopleft";
constexpr int kOversize = 14;
constexpr int kTitleFont = 7;

void fill(int x1, int y1, int x2, int y2, const Colour& c, double alpha)
{
    ShapeDrawer::instance()->fillRect(x1, y1, x2, y2, c.r, c.g, c.b, c.a * alpha);
}

} // namespace

FancyWindow::FancyWindow(int style, bool showTitle, std::string title)
    : style_(style), showTitle_(showTitle), title_(std::move(title))
{
    if (style_ == 1) {
        // Looked up once, so a missing picture is logged once per window and not at every draw.
        cornerCell_ = ImageMaps::findCell(kCornerName);
        if (!cornerCell_)
            KPTK::logText("FancyWindow: no picture %s, drawing square corners\n", kCornerName);
    }
}

FancyWindow::~FancyWindow() = default;

void FancyWindow::setTitle(const std::string& title)
{
    // Overrides the constructor's choice: a panel built with its title hidden shows one as soon as
    // it gets text here.
    showTitle_ = !title.empty();
    title_ = toUpper(title);
}

void FancyWindow::draw()
{
    drawFrame();
    Window::draw();
}

void FancyWindow::drawFrame()
{
    if (style_ == 1)
        drawLargeFrame();
}

void FancyWindow::drawLargeFrame()
{
    const Rect s{getScreenLeft(), getScreenTop(), getScreenRight(), getScreenBottom()};
    const double alpha = getEffectiveAlpha();
    int w = getWidth(), h = getHeight();
    // Only the comparison below uses the reduced size; drawing keeps the real edges. On a 768
    // pixel high screen a 782 pixel window counts as 768 and so as spanning it.
    if (oversized_) {
        w -= kOversize;
        h -= kOversize;
    }
    // Height is tested first, so a window that spans the screen both ways counts as tall and keeps
    // just its left and right bands.
    const bool tall = !alwaysFullFrame_ && h >= host()->configuredScreenHeight();
    const bool wide = !alwaysFullFrame_ && !tall && w >= host()->configuredScreenWidth();

    // Without its picture the frame still closes: the bands meet in square corners.
    int cw = 0, ch = 0;
    if (cornerCell_ && cornerCell_->getMap()) {
        // The cell must be current before its size is read from the map.
        cornerCell_->select();
        cw = cornerCell_->getMap()->getCellWidth();
        ch = cornerCell_->getMap()->getCellHeight();
    }

    if (fillBackground_)
        fill(s.l + Border, s.t + Border, s.r - Border, s.b - Border, Colour("e3e5ef"), alpha);
    drawBands(s, tall, wide, cw, ch, alpha);
    if (!tall && !wide)
        drawCorners(s, cw, ch, alpha);
    if (showTitle_)
        drawTitle(s, alpha);
}

void FancyWindow::drawBands(const Rect& s, bool tall, bool wide, int cw, int ch, double alpha) const
{
    const Colour black("000000"), orange("ca6003");
    const int b = BlackBand;
    // Neither flag gives all four bands, tall gives only the side ones, wide only the top and
    // bottom ones.
    const bool across = wide || !tall, down = tall || !wide;
    // Bands stop where the corner pictures begin: from 100 to 500 with 20 pixel corners they run
    // from 120 to 480. Along a spanned direction there are no corners, so they run the full
    // length.
    const int x1 = wide ? s.l : s.l + cw, x2 = wide ? s.r : s.r - cw;
    const int y1 = tall ? s.t : s.t + ch, y2 = tall ? s.b : s.b - ch;
    // Orange before black: where bands cross (square corners, when the corner picture
    // is missing) the black outline stays unbroken.
    if (across) {
        // Orange takes the 5 pixels between the 2 pixel black band and the 7 pixel border line.
        fill(x1, s.t + b, x2, s.t + Border, orange, alpha);
        fill(x1, s.b - Border, x2, s.b - b, orange, alpha);
    }
    if (down) {
        fill(s.l + b, y1, s.l + Border, y2, orange, alpha);
        fill(s.r - Border, y1, s.r - b, y2, orange, alpha);
    }
    if (across) {
        fill(x1, s.t, x2, s.t + b, black, alpha);
        fill(x1, s.b - b, x2, s.b, black, alpha);
    }
    if (down) {
        fill(s.l, y1, s.l + b, y2, black, alpha);
        fill(s.r - b, y1, s.r, y2, black, alpha);
    }
}

void FancyWindow::drawCorners(const Rect& s, int cw, int ch, double alpha) const
{
    // A positive cw also proves that the cell has a map, since the caller sets it only then.
    if (!cornerCell_ || cw <= 0 || ch <= 0)
        return;
    ImageMap* map = cornerCell_->getMap();
    map->resetColour();
    cornerCell_->select();
    const float a = static_cast<float>(alpha);
    // One top left picture serves all four corners; the last two arguments mirror it across and
    // down.
    map->drawCell(s.l, s.t, 0, 1, a, false, false);
    map->drawCell(s.r - cw, s.t, 0, 1, a, true, false);
    map->drawCell(s.r - cw, s.b - ch, 0, 1, a, true, true);
    map->drawCell(s.l, s.b - ch, 0, 1, a, false, true);
}

void FancyWindow::drawTitle(const Rect& s, double alpha) const
{
    Font* font = Fonts::get(kTitleFont);
    if (!font)
        return;
    // A darker copy one pixel up and left, then the title itself: an engraved look.
    font->setColour(0.534, 0.54, 0.564, 1.0 * alpha);
    font->drawCentred(title_, s.l - 1, s.r - 1, s.t + titleY_ - 1);
    font->setColour(0.712, 0.72, 0.752, 0.8 * alpha);
    font->drawCentred(title_, s.l, s.r, s.t + titleY_);
}

} // namespace OGUI

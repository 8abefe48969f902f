/*
 * Glides a shown fraction toward a target and draws it as a bar made of pictures. setValue moves
 * only the target, update steps the shown value by the frame time, and filledWidth turns it into
 * the pixels that the filled bar covers. Each bar is put together from blits on image maps, whose
 * clip rectangle and colour are reset after every blit so that they don't carry over to the next
 * one.
 */
#include "framework/ui/widgets/progress_bar.h"

#include "framework/core/frame_timer.h"
#include "framework/core/math_helpers.h"
#include "framework/gfx/image_maps.h"

#include <algorithm>

namespace OGUI {

namespace {

// Far below any screen: the clip rectangles only cut across.
constexpr int kNoBottom = 10000;
// The shown value moves at this many times its distance per second, plus a floor
// that lets it arrive instead of creeping ever closer.
constexpr double kGlideRate = 4;
constexpr double kGlideFloor = 0.1;

// NaN gives 0 rather than passing the clamp.
double clampUnit(double v)
{
    // The negated test is what catches NaN, for which every ordered comparison is false.
    if (!(v >= 0))
        return 0;
    return v > 1 ? 1 : v;
}

// A cell whose map is gone counts as missing.
const ImageCell* findBarCell(const std::string& name)
{
    const ImageCell* cell = ImageMaps::findCell(name);
    return cell && cell->getMap() ? cell : nullptr;
}

int cellWidth(const ImageCell* cell)
{
    cell->select();
    return cell->getMap()->getCellWidth();
}

void blit(const ImageCell* cell, int x, int y, double alpha)
{
    // The caller sets the clip rectangle before this call; it is switched off again below.
    cell->select();
    ImageMap* map = cell->getMap();
    map->setColour(1, 1, 1, static_cast<float>(alpha));
    map->blitCell(x, y, false, false);
    map->setClipRect(false, 0, 0, 0, 0);
    map->resetColour();
}

void blitUnclipped(const ImageCell* cell, int x, int y, double alpha)
{
    cell->getMap()->setClipRect(false, 0, 0, 0, 0);
    blit(cell, x, y, alpha);
}

void blitClipped(const ImageCell* cell, int x, int y, int left, int top, int right, double alpha)
{
    cell->getMap()->setClipRect(true, left, top, right, kNoBottom);
    blit(cell, x, y, alpha);
}

} // namespace

ProgressBar::ProgressBar() = default;
ProgressBar::~ProgressBar() = default;

void ProgressBar::setValue(double v)
{
    target_ = clampUnit(v);
}

void ProgressBar::setValueImmediately(double v)
{
    target_ = shown_ = clampUnit(v);
}

int ProgressBar::filledWidth() const
{
    return std::max(0, roundToInt(getWidth() * shown_));
}

void ProgressBar::update()
{
    const double dt = FrameTimer::instance()->delta();
    const double d = target_ - shown_;
    // At a distance of 0.5 the rate is 4 * 0.5 + 0.1 = 2.1 per second. On the target it is still
    // 0.1, and the clamp below takes that step back.
    const double rate = d >= 0 ? kGlideRate * d + kGlideFloor : kGlideRate * d - kGlideFloor;
    shown_ += rate * dt;
    // It never passes the target.
    if (rate > 0)
        shown_ = std::clamp(shown_, 0.0, target_);
    else
        shown_ = std::clamp(shown_, target_, 1.0);
    Window::update();
}

GraphicProgressBar::GraphicProgressBar() = default;
GraphicProgressBar::~GraphicProgressBar() = default;

void GraphicProgressBar::setImages(const std::string& fillLeft, const std::string& fillMiddle,
                                   const std::string& fillRight, const std::string& backLeft,
                                   const std::string& backMiddle, const std::string& backRight)
{
    fillLeft_ = findBarCell(fillLeft);
    fillMiddle_ = findBarCell(fillMiddle);
    fillRight_ = findBarCell(fillRight);
    // A back name that is given but not found still replaces the old cell with null, and the back
    // bar is then no longer drawn.
    if (!backLeft.empty())
        backLeft_ = findBarCell(backLeft);
    if (!backMiddle.empty())
        backMiddle_ = findBarCell(backMiddle);
    if (!backRight.empty())
        backRight_ = findBarCell(backRight);
}

void GraphicProgressBar::draw()
{
    const int left = getScreenLeft(), top = getScreenTop();
    drawBar(left, getScreenRight(), top, backLeft_, backMiddle_, backRight_);
    drawBar(left, left + filledWidth(), top, fillLeft_, fillMiddle_, fillRight_);
}

void GraphicProgressBar::drawBar(int x1, int x2, int y, const ImageCell* left, const ImageCell* middle,
                                 const ImageCell* right)
{
    if (!left || !middle || !right)
        return;
    const double alpha = getEffectiveAlpha();
    const int lw = cellWidth(left), mw = cellWidth(middle), rw = cellWidth(right);
    if (x2 - x1 >= lw + rw) {
        blitUnclipped(left, x1, y, alpha);
        const int from = x1 + lw, to = x2 - rw;
        // A middle without width could never fill the span.
        if (mw > 0) {
            // Rounded up so that the span has no gap: 80 pixels with a 30 pixel middle take 3
            // copies, the last cut off at the right end. When the width divides evenly, the extra
            // copy is clipped away whole.
            const int copies = (to - from) / mw + 1;
            for (int i = 0; i < copies; ++i)
                blitClipped(middle, from + i * mw, y, from, 0, to, alpha);
        }
        blitUnclipped(right, to, y, alpha);
        return;
    }
    // Each end gives up half of what does not fit.
    const int excess = lw + rw - (x2 - x1);
    const int a = std::clamp(lw - excess / 2, 0, 1000);
    const int b = std::clamp(rw - (excess - excess / 2), 0, 1000);
    blitClipped(left, x1, y, x1, y, x1 + a, alpha);
    // Placed so that its right edge meets the bar's end; the clip then hides its inner side.
    blitClipped(right, x1 + a + b - rw, y, x1 + a, y, x1 + a + b, alpha);
}

} // namespace OGUI

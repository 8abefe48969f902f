// The draws of an image map's current cell.
#include "framework/gfx/image_map.h"

#include "backend/kgraphic_sdl.h"
#include "framework/core/math_helpers.h"

#include <cstdint>

namespace {

// The engine reads integer destinations as 16-bit values.
int16_t toDestination(double value)
{
    // The fraction goes first, then the value is narrowed; only positions from -32768 to 32767
    // come through unchanged.
    return static_cast<int16_t>(truncateToInt(value));
}

} // namespace

// A picture whose file did not decode has no size, and the texture coordinates of
// every draw divide by it.
const CellRect* ImageMap::drawableCell() const
{
    if (!picture_ || picture_->getWidth() <= 0 || picture_->getHeight() <= 0)
        return nullptr;
    // Null as well when no existing cell is current, as after a load that reset it to -1, so each
    // cell draw needs this one check.
    return getCellRect(currentCell_);
}

// Cuts the cell at its unzoomed size against the clip rectangle, moving source and destination
// together. A 32-wide cell from 0 at x = 90, clipped to 100 to 110, loses 10 pixels on the left
// and 12 on the right: source 10 to 20, drawn at 100.
bool ImageMap::clip(const CellRect& cell, int x, int y, Clipped& out) const
{
    int sx1 = cell.x1, sy1 = cell.y1, sx2 = cell.x2, sy2 = cell.y2;
    int left = x, top = y;
    const int right = x + (cell.x2 - cell.x1);
    const int bottom = y + (cell.y2 - cell.y1);
    if (clipOn_) {
        if (left < clipLeft_) {
            sx1 += clipLeft_ - left;
            left = clipLeft_;
        }
        // Cutting the right or bottom edge shortens only the source; the destination is a top-left
        // corner and does not move.
        if (right > clipRight_)
            sx2 -= right - clipRight_;
        if (top < clipTop_) {
            sy1 += clipTop_ - top;
            top = clipTop_;
        }
        if (bottom > clipBottom_)
            sy2 -= bottom - clipBottom_;
    }
    // True when nothing is left to show, and also for an empty or reversed cell with clipping off.
    // out is not written then, so callers must return without using it.
    if (sx1 >= sx2 || sy1 >= sy2)
        return false;
    out = {
        static_cast<float>(sx1), static_cast<float>(sy1), static_cast<float>(sx2), static_cast<float>(sy2), left, top};
    return true;
}

void ImageMap::blitCell(int x, int y, bool flipX, bool flipY)
{
    const CellRect* cell = drawableCell();
    Clipped c;
    if (!cell || !clip(*cell, x, y, c))
        return;
    // Uses the clipped corner directly, with no rotation, zoom or alpha.
    picture_->blitAlphaRect(c.sx1, c.sy1, c.sx2, c.sy2, toDestination(c.x), toDestination(c.y), flipX, flipY);
}

void ImageMap::drawCell(int x, int y, float degrees, float zoom, float alpha, bool flipX, bool flipY)
{
    const CellRect* cell = drawableCell();
    Clipped c;
    if (!cell || !clip(*cell, x, y, c))
        return;
    // The destination is the corner of the clipped part, so a partly clipped cell is placed by
    // what remains of it, unlike in drawCellF() and drawCellAnchored().
    picture_->blitAlphaRectFx(c.sx1, c.sy1, c.sx2, c.sy2, toDestination(c.x), toDestination(c.y), degrees, zoom, alpha,
                              flipX, flipY, 0, 0);
}

// The clipped part stays centred where the whole cell's centre would be.
void ImageMap::drawCellF(float x, float y, float degrees, float zoom, float alpha, bool flipX, bool flipY)
{
    const CellRect* cell = drawableCell();
    Clipped c;
    // clip() works in whole pixels, so the rounded position only decides what is cut off; the draw
    // below keeps the fraction of x and y.
    if (!cell || !clip(*cell, roundToInt(x), roundToInt(y), c))
        return;
    // Half the cell's width is an integer division, so an unclipped 33-wide cell lands at x + 16 -
    // 16.5, half a pixel left of x, and an even one exactly at x.
    const float dx = x + static_cast<float>((cell->x2 - cell->x1) / 2) - (c.sx2 - c.sx1) * 0.5f;
    const float dy = y + static_cast<float>((cell->y2 - cell->y1) / 2) - (c.sy2 - c.sy1) * 0.5f;
    picture_->blitAlphaRectFxF(c.sx1, c.sy1, c.sx2, c.sy2, dx, dy, degrees, zoom, alpha, flipX, flipY, 0, 0);
}

void ImageMap::drawCellAnchored(int x, int y, float degrees, float zoom, float alpha, bool flipX, bool flipY)
{
    const CellRect* cell = drawableCell();
    Clipped c;
    if (!cell || !clip(*cell, x, y, c))
        return;
    // The same centring as drawCellF(), but the result is cut to a whole pixel for the integer
    // blit: a 33-wide cell at x = 10 gives 9.5 and is drawn at 9.
    const double dx = x + (cell->x2 - cell->x1) / 2 - (c.sx2 - c.sx1) * 0.5;
    const double dy = y + (cell->y2 - cell->y1) / 2 - (c.sy2 - c.sy1) * 0.5;
    picture_->blitAlphaRectFx(c.sx1, c.sy1, c.sx2, c.sy2, toDestination(dx), toDestination(dy), degrees, zoom, alpha,
                              flipX, flipY, 0, 0);
}

void ImageMap::drawCentred(float x, float y, float degrees, float zoom, float alpha, bool flipX, bool flipY)
{
    drawCentredXY(x, y, degrees, zoom, zoom, alpha, flipX, flipY);
}

void ImageMap::drawCentredXY(float x, float y, float degrees, float zoomX, float zoomY, float alpha, bool flipX,
                             bool flipY)
{
    // The clip rectangle is not consulted here, so the whole cell is drawn.
    const CellRect* cell = drawableCell();
    if (!cell)
        return;
    const float w = static_cast<float>(cell->x2 - cell->x1);
    const float h = static_cast<float>(cell->y2 - cell->y1);
    // x and y name the centre, while the engine takes the unzoomed top-left corner: a 32-wide cell
    // centred at 100 is passed as 84, whatever the zoom.
    picture_->blitAlphaRectFxXYF(cell->x1, cell->y1, cell->x2, cell->y2, x - w / 2, y - h / 2, degrees, zoomX, zoomY,
                                 alpha, flipX, flipY, 0, 0);
}

void ImageMap::drawCentredPadded(float x, float y, float degrees, float zoom, float alpha, bool flipX, bool flipY,
                                 bool pad)
{
    const CellRect* cell = drawableCell();
    // The pad is one screen pixel, 1 / zoom picture pixels; no zoom draws nothing anyway.
    if (!cell || zoom <= 0)
        return;
    const int w = cell->x2 - cell->x1;
    const int h = cell->y2 - cell->y1;
    if (pad) {
        // At zoom 2, e is 0.5: a 32-wide cell reads 33 picture pixels, which zoom to 66 screen
        // pixels instead of 64, one more on each side. The corner moves out by the same e, so the
        // centre stays at x, y. The extra strip is read from beyond the cell's edge in the
        // picture.
        const float e = 1.0f / zoom;
        picture_->blitAlphaRectFxXYF(cell->x1 - e, cell->y1 - e, cell->x2 + e, cell->y2 + e, x - (e + w / 2.0f),
                                     y - (e + h / 2.0f), degrees, zoom, zoom, alpha, flipX, flipY, 0, 0);
        return;
    }
    // Odd sizes turn about the true centre, half a pixel off the integer one.
    const float pivotX = w / 2.0f - static_cast<float>(w / 2);
    // Width 33 gives 16.5 - 16 = 0.5; even sizes give 0.
    const float pivotY = h / 2.0f - static_cast<float>(h / 2);
    picture_->blitAlphaRectFxXYF(cell->x1, cell->y1, cell->x2, cell->y2, x - w / 2.0f, y - h / 2.0f, degrees, zoom,
                                 zoom, alpha, flipX, flipY, pivotX, pivotY);
}

void ImageMap::drawCellStretched(float x1, float y1, float x2, float y2, float ignored, float alpha, bool flipX,
                                 bool flipY)
{
    const CellRect* cell = drawableCell();
    if (!cell)
        return;
    // The destination is given by two corners, so the size follows from them and not from a zoom;
    // the clip rectangle plays no part.
    picture_->blitStretchRect(cell->x1, cell->y1, cell->x2, cell->y2, x1, y1, x2, y2, alpha, ignored, flipX, flipY, 0,
                              0);
}

// Source corners beyond the picture's size repeat it, with the wrap mode on repeat.
void ImageMap::drawTiled(double x1, double y1, double x2, double y2, int nx, int ny)
{
    if (!picture_ || picture_->getWidth() <= 0 || picture_->getHeight() <= 0)
        return;
    // Pictures are created with wrap mode 0, so repeating has to be turned on before the quad is
    // drawn.
    picture_->setTextureWrap(1);
    // With nx = 3, a 64-wide picture gets a source 192 wide, which the rectangle then shows as
    // three copies.
    const float w = picture_->getWidth() * nx;
    const float h = picture_->getHeight() * ny;
    const float left = static_cast<float>(x1), top = static_cast<float>(y1);
    const float right = static_cast<float>(x2), bottom = static_cast<float>(y2);
    // Source corners and destination corners are listed in the same order, clockwise from the top
    // left; changing one list alone would twist or mirror the picture. The current cell and the
    // clip rectangle are not used.
    picture_->blitArbitraryQuad(0, 0, w, 0, w, h, 0, h, left, top, right, top, right, bottom, left, bottom);
}

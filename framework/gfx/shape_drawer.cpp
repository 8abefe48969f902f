/*
 * Draws plain shapes by reducing them to filled rectangles, lines and pixel plots on a single
 * picture object. Frames are built from fillRect, outlines and filled circles from drawLine, and
 * circle outlines from plotPoint. Those three calls fetch the picture through picture() and do
 * nothing while there is none. One shared drawer lives in a static slot that can be emptied and
 * filled again.
 */
#include "framework/gfx/shape_drawer.h"

#include "backend/kgraphic_sdl.h"
#include "backend/kptk.h"

#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

std::unique_ptr<ShapeDrawer>& drawer()
{
    static std::unique_ptr<ShapeDrawer> slot;
    return slot;
}

float f(double v)
{
    return static_cast<float>(v);
}

// Half the width of a row of a circle, rounded; 0 where the row misses it.
int halfChord(double radius, double offset)
{
    // Radius 5 at offset 3 gives 25 - 9 = 16 and so 4. The test also keeps a negative value away
    // from sqrt.
    const double squared = radius * radius - offset * offset;
    return squared > 0 ? static_cast<int>(std::sqrt(squared) + 0.5) : 0;
}

} // namespace

ShapeDrawer* ShapeDrawer::instance()
{
    if (!drawer())
        drawer() = std::make_unique<ShapeDrawer>();
    return drawer().get();
}

void ShapeDrawer::destroyInstance()
{
    // Pointers from an earlier instance() call dangle after this; the next call makes a new
    // drawer.
    drawer().reset();
}

ShapeDrawer::ShapeDrawer() : picture_(KPTK::newGraphic())
{
}

ShapeDrawer::~ShapeDrawer()
{
    delete picture_;
}

// The engine only makes pictures once its window exists; a drawer made earlier gets
// its picture at the first draw.
KGraphicSDL* ShapeDrawer::picture()
{
    if (!picture_)
        picture_ = KPTK::newGraphic();
    return picture_;
}

void ShapeDrawer::fillRect(double x1, double y1, double x2, double y2, double r, double g, double b, double a)
{
    if (KGraphicSDL* p = picture())
        p->fillRect(f(x1), f(y1), f(x2), f(y2), f(r), f(g), f(b), f(a));
}

void ShapeDrawer::drawLine(double x1, double y1, double x2, double y2, double r, double g, double b, double a)
{
    if (KGraphicSDL* p = picture())
        p->drawLine(f(x1), f(y1), f(x2), f(y2), f(r), f(g), f(b), f(a));
}

void ShapeDrawer::drawRect(double x1, double y1, double x2, double y2, double r, double g, double b, double a)
{
    drawLine(x1, y1, x2, y1, r, g, b, a);
    drawLine(x1, y2, x2, y2, r, g, b, a);
    drawLine(x1, y1, x1, y2, r, g, b, a);
    drawLine(x2, y1, x2, y2, r, g, b, a);
}

void ShapeDrawer::fillFrame(double ox1, double oy1, double ox2, double oy2, double ix1, double iy1, double ix2,
                            double iy2, double r, double g, double b, double a)
{
    // The side strips take the full height and the other two only the width between them, so no
    // corner is filled twice and a translucent frame stays even. This needs the inner rectangle to
    // lie within the outer one.
    fillRect(ox1, oy1, ix1, oy2, r, g, b, a);
    fillRect(ix2, oy1, ox2, oy2, r, g, b, a);
    fillRect(ix1, oy1, ix2, iy1, r, g, b, a);
    fillRect(ix1, iy2, ix2, oy2, r, g, b, a);
}

void ShapeDrawer::fillCircle(int cx, int cy, int radius, double r, double g, double b, double a)
{
    // Wide arithmetic: an absurd radius must not overflow the row count.
    const long long rows = 2LL * radius;
    // Radius 2 gives four rows, cy - 2 to cy + 1, with half widths 0, 2, 2 and 2. A radius of zero
    // or less gives none.
    for (long long k = 0; k < rows; ++k) {
        const double y = static_cast<double>(cy) - radius + k;
        const int w = halfChord(radius, static_cast<double>(radius) - k);
        drawLine(static_cast<double>(cx) - w, y, static_cast<double>(cx) + w, y, r, g, b, a);
    }
}

void ShapeDrawer::drawCircle(int cx, int cy, int radius, double r, double g, double b, double a)
{
    // Skips a circle that lies wholly left of or above the origin; the sums are widened so that
    // they cannot overflow.
    if (static_cast<long long>(cx) + radius < 0 || static_cast<long long>(cy) + radius < 0)
        return;
    for (long long k = 0;; ++k) {
        // The radius is taken as it is at k = 0 because halfChord squares it: a negative radius
        // would come back positive, whereas here c < k ends the loop at once.
        const long long c = k == 0 ? radius : halfChord(radius, static_cast<double>(k));
        // Past the diagonal the swapped pair already covers the points. For radius 5, c runs 5, 5,
        // 5, 4 for k = 0 to 3, then 3 < 4 stops it.
        if (c < k)
            break;
        const double px[] = {static_cast<double>(k), static_cast<double>(c)};
        const double py[] = {static_cast<double>(c), static_cast<double>(k)};
        for (int i = 0; i < 2; ++i) {
            for (double sx : {1.0, -1.0}) {
                for (double sy : {1.0, -1.0})
                    plotPoint(f(cx + sx * px[i]), f(cy + sy * py[i]), r, g, b, a);
            }
        }
    }
}

void ShapeDrawer::plotPoint(float x, float y, double r, double g, double b, double a)
{
    if (KGraphicSDL* p = picture())
        p->plotPixel(x, y, f(r), f(g), f(b), f(a));
}

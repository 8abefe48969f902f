/*
 * Lays one picture out four times in a row: the New set, then the Old, each on a light and then a
 * dark checkerboard. contactSheet picks a whole-number zoom, renders each set once and has
 * pastePreview draw that rendering twice through one cairo context. eyeSample builds a small
 * picture definition of the kind contactSheet takes.
 */
#include "content/tool/contact_sheet.h"

#include "content/tool/eyes.h"

#include <algorithm>

namespace art {

namespace {

constexpr int gap = 8;
constexpr int checker = 8;
constexpr int previewSize = 384; // the longer side of an enlarged picture, at most
constexpr int maxZoom = 8;

void setColour(cairo_t* cr, Rgba c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// The picture enlarged without smoothing over a checkerboard, placed at (left, top).
void pastePreview(cairo_t* cr, const Canvas& picture, int zoom, int left, int top, Rgba light, Rgba dark)
{
    const int w = picture.width() * zoom, h = picture.height() * zoom;
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    setColour(cr, light);
    cairo_paint(cr);
    // Squares may overrun the right and bottom edges; the clip trims them.
    for (int y = 0; y < h; y += checker)
        for (int x = (y / checker) % 2 == 0 ? checker : 0; x < w; x += 2 * checker)
            cairo_rectangle(cr, x, y, checker, checker);
    setColour(cr, dark);
    cairo_fill(cr);
    // Scaling waits until the checkerboard is filled, so its squares stay 8 sheet pixels at any
    // zoom.
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    // The filter belongs to the current source pattern, so it must follow the call that sets the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

Canvas contactSheet(const PictureDef& picture)
{
    // A longer side of 48 gives 384 / 48 = 8 and one of 100 gives 3; above 384 the quotient is 0
    // and the clamp raises it to 1. The 1 inside max prevents division by zero.
    const int zoom = std::clamp(previewSize / std::max({picture.width, picture.height, 1}), 1, maxZoom);
    const int w = picture.width * zoom, h = picture.height * zoom;
    Canvas sheet(4 * w + 5 * gap, h + 2 * gap);
    const CairoContext cr(cairo_create(sheet.surface()));
    int left = gap;
    for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
        const Canvas art = renderPicture(picture, set);
        pastePreview(cr.get(), art, zoom, left, gap, hex(0xf4f6f9), hex(0xdde3ea));
        pastePreview(cr.get(), art, zoom, left + w + gap, gap, hex(0x2e3a48), hex(0x3a4858));
        left += 2 * (w + gap);
    }
    return sheet;
}

PictureDef eyeSample()
{
    const Shape goo = blob({{8, 30}, {10, 17}, {20, 9}, {33, 10}, {41, 19}, {42, 31}, {34, 40}, {17, 40}});
    std::vector<Item> items{{goo, Look{hex(0x9aa3ad)}.as(Finish::Dome).shadowed()}};
    addEye(items, {{19, 20}, 5.2f, {0.5f, 0.2f}});
    addEye(items, {{30, 20}, 5.2f, {0.5f, 0.2f}});
    items.push_back(
        {polyline({{20, 30}, {24.5f, 32.5f}, {29, 30}}, 1.4f), Look{hex(0x3b4450)}.as(Finish::Flat).bare()});
    return singleCellPicture("eyesample", 48, 48, std::move(items));
}

} // namespace art

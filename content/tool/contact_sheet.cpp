#include "content/tool/contact_sheet.h"

#include "content/tool/eyes.h"

#include <algorithm>

namespace art {

namespace {

constexpr int gap = 8;
constexpr int checker = 8;

// Nearest-neighbour enlargement of the picture over a checkerboard, placed at (left, top).
void pastePreview(Canvas& sheet, const Canvas& picture, int zoom, int left, int top, Rgba light, Rgba dark)
{
    for (int y = 0; y < picture.height() * zoom; ++y) {
        for (int x = 0; x < picture.width() * zoom; ++x) {
            const bool odd = ((x / checker) + (y / checker)) % 2 == 1;
            const Premul ground = premultiply(odd ? dark : light);
            sheet.blend(left + x, top + y, over(picture.at(x / zoom, y / zoom), ground));
        }
    }
}

} // namespace

Canvas contactSheet(const PictureDef& picture)
{
    const int zoom = std::clamp(384 / std::max({picture.width, picture.height, 1}), 1, 8);
    const int w = picture.width * zoom, h = picture.height * zoom;
    Canvas sheet(4 * w + 5 * gap, h + 2 * gap);
    int left = gap;
    for (ArtSet set : {ArtSet::New, ArtSet::Old}) {
        const Canvas art = renderPicture(picture, set);
        pastePreview(sheet, art, zoom, left, gap, hex(0xf4f6f9), hex(0xdde3ea));
        pastePreview(sheet, art, zoom, left + w + gap, gap, hex(0x2e3a48), hex(0x3a4858));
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
    items.push_back({polyline({{20, 30}, {24.5f, 32.5f}, {29, 30}}, 1.4f), Look{hex(0x3b4450)}.as(Finish::Flat).bare()});
    return singleCellPicture("eyesample", 48, 48, std::move(items));
}

} // namespace art

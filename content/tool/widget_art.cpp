/*
 * Cuts widget models into cells and packs the cells into one sheet. cutStrip and cutNine work out
 * the windows, and cut copies the whole model shifted so that its window starts at (0, 0).
 * packedPicture then gives each cell its place on the sheet by changing only its bounds, so the
 * items stay in the cell's own coordinates. guiSheet gathers the groups in a fixed order, which
 * settles the layout.
 */
#include "content/tool/widget_art.h"

#include "content/tool/catalogue.h"

#include <algorithm>

namespace art {

namespace widgets {

namespace {

constexpr int packGap = 2;

std::vector<Item> movedItems(const std::vector<Item>& items, Vec2 by)
{
    std::vector<Item> out;
    out.reserve(items.size());
    for (const Item& item : items)
        out.push_back({moved(item.shape, by), item.look});
    return out;
}

} // namespace

Shape moved(Shape shape, Vec2 by)
{
    shape.centre = shape.centre + by;
    for (Vec2& p : shape.points)
        p = p + by;
    // Parts carry their own coordinates, so each must be shifted too, down through every level.
    for (Shape& part : shape.parts)
        part = moved(part, by);
    return shape;
}

Shape box(float x1, float y1, float x2, float y2, float corner)
{
    return roundRect({(x1 + x2) / 2, (y1 + y2) / 2}, (x2 - x1) / 2, (y2 - y1) / 2, corner);
}

void addSoftShadow(std::vector<Item>& items, const Shape& shape, Vec2 offset, float spread, float strength)
{
    constexpr int layers = 6;
    const float each = strength / layers;
    for (int i = 0; i < layers; ++i) {
        Shape layer = moved(shape, offset);
        // Growth runs from -0.35 to 0.65 of `spread`: with 7, from -2.45 to 4.55. All six layers
        // overlap in the middle and fewer reach outwards, which makes the soft edge.
        layer.inflate += spread * (static_cast<float>(i) / (layers - 1) - 0.35f);
        items.push_back({layer, newOnly(flat(withAlpha(palette::shade, each)))});
    }
}

CellDef cut(const std::vector<Item>& model, std::string name, int x, int y, int w, int h)
{
    const Vec2 by{-static_cast<float>(x), -static_cast<float>(y)};
    return {0, 0, w, h, std::move(name), movedItems(model, by)};
}

std::vector<CellDef> cutStrip(const std::vector<Item>& model, const std::string& prefix, const StripSizes& s,
                              const char* leftName, const char* middleName, const char* rightName)
{
    // The large button, 200 wide with a tile of 16, takes its tile from x 92.
    const int middleX = (s.width - s.middle) / 2;
    return {
        cut(model, prefix + leftName, 0, 0, s.left, s.height),
        cut(model, prefix + middleName, middleX, 0, s.middle, s.height),
        cut(model, prefix + rightName, s.width - s.right, 0, s.right, s.height),
    };
}

std::vector<CellDef> cutNine(const std::vector<Item>& model, const std::string& prefix, const NineSizes& s,
                             bool withFill)
{
    // A model of 200 with corners of 24 and tiles of 8 gives far 176 and mid 96.
    const int c = s.corner, far = s.model - s.corner, mid = (s.model - s.tile) / 2;
    std::vector<CellDef> cells = {
        cut(model, prefix + "topleft", 0, 0, c, c),         cut(model, prefix + "topright", far, 0, c, c),
        cut(model, prefix + "bottomright", far, far, c, c), cut(model, prefix + "bottomleft", 0, far, c, c),
        cut(model, prefix + "top", mid, 0, s.tile, c),      cut(model, prefix + "right", far, mid, c, s.tile),
        cut(model, prefix + "bottom", mid, far, s.tile, c), cut(model, prefix + "left", 0, mid, c, s.tile),
    };
    if (withFill)
        cells.push_back(cut(model, prefix + "fill", mid, mid, s.tile, s.tile));
    return cells;
}

PictureDef packedPicture(std::string name, int width, std::vector<CellDef> cells)
{
    int x = 0, y = 0, shelf = 0;
    for (CellDef& cell : cells) {
        const int w = cell.x2 - cell.x1, h = cell.y2 - cell.y1;
        // A cell that would cross the right edge opens a new shelf below the tallest cell so far.
        // On the 256 sheet the first big check box, 28 wide, comes at x 252 and so moves to (0,
        // 102), under the 100 high buttons. The x > 0 test keeps a first cell from opening another
        // shelf, so no cell may be wider than the sheet.
        if (x > 0 && x + w > width) {
            x = 0;
            y += shelf + packGap;
            shelf = 0;
        }
        cell.x1 = x;
        cell.y1 = y;
        cell.x2 = x + w;
        cell.y2 = y + h;
        x += w + packGap;
        shelf = std::max(shelf, h);
    }
    PictureDef picture{std::move(name), width, y + shelf, true, FileKind::Png, std::move(cells)};
    return picture;
}

} // namespace widgets

PictureDef guiSheet()
{
    using namespace widgets;
    std::vector<CellDef> cells;
    // Elements of a braced list are const, so each group is copied by value before its cells can
    // be moved out.
    for (std::vector<CellDef> group : {buttonCells(), smallButtonCells(), checkBoxCells(), scrollCells(), sliderCells(),
                                       windowCornerCells(), groupBoxCells()})
        for (CellDef& cell : group)
            cells.push_back(std::move(cell));
    return packedPicture("gui", 256, std::move(cells));
}

} // namespace art

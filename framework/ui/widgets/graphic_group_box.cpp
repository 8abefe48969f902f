/*
 * Paints a resizable box from fixed-size pictures: the middle first, then corners and edges over
 * it, then the children. Cells are looked up once in the constructor and measured at each draw.
 * Corners are placed whole, while edges and a pictured middle repeat their cell and clip the
 * surplus. A missing cell measures 0 by 0, so its part is left out and the rest still draws.
 */
#include "framework/ui/widgets/graphic_group_box.h"

#include "framework/gfx/image_maps.h"
#include "framework/gfx/shape_drawer.h"

#include <algorithm>
#include <string>

namespace OGUI {

namespace {

// Zero in both directions means there is nothing to draw.
struct CellSize {
    int width = 0, height = 0;
};

// A cell that is not in the registry, or whose map lacks it, has no size and draws nothing.
CellSize sizeOf(const ImageCell* cell)
{
    if (!cell || !cell->getMap())
        return {};
    const CellRect* rect = cell->getMap()->getCellRect(cell->getIndex());
    if (!rect)
        return {};
    return {rect->x2 - rect->x1, rect->y2 - rect->y1};
}

// Makes the cell current and clears any tint left on its map. Null tells the caller to draw
// nothing.
ImageMap* prepare(const ImageCell* cell)
{
    if (!cell || !cell->getMap())
        return nullptr;
    cell->select();
    cell->getMap()->resetColour();
    return cell->getMap();
}

void drawPart(const ImageCell* cell, int x, int y, float alpha)
{
    if (ImageMap* map = prepare(cell))
        map->drawCell(x, y, 0, 1, alpha, false, false);
}

// Copies edge to edge from the start: enough to cover the distance, none for a cell
// without size (which would never cover it).
int tileCount(int distance, int cellSize)
{
    if (cellSize <= 0)
        return 0;
    // A distance of 100 with 32 pixel cells gives 3 + 1 = 4 copies, 128 pixels, and the clip cuts
    // the last 28. An exact 96 also gives 4, the fourth falling wholly outside the clip. A
    // distance of -100 gives -3 + 1 = -2, raised to 0.
    return std::max(0, distance / cellSize + 1);
}

// An edge has a single copy across its thickness and repeats along its length; the middle repeats
// both ways.
struct Tiling {
    int x, y;         // where the first copy goes
    int across, down; // copies in each direction
    int clipLeft, clipTop, clipRight, clipBottom;
};

void drawTiles(const ImageCell* cell, const Tiling& t, float alpha)
{
    // Returning before the clip is set means that it never needs undoing for a missing cell.
    ImageMap* map = prepare(cell);
    if (!map)
        return;
    const CellSize size = sizeOf(cell);
    map->setClipRect(true, t.clipLeft, t.clipTop, t.clipRight, t.clipBottom);
    for (int row = 0; row < t.down; ++row)
        for (int column = 0; column < t.across; ++column)
            map->drawCell(t.x + column * size.width, t.y + row * size.height, 0, 1, alpha, false, false);
    // The clip would stay on the map and cut whatever is drawn from it next, such as a corner.
    map->setClipRect(false, 0, 0, 0, 0);
}

// Style 0 looks for names such as groupbox_topleft, the others for gui_groupbox_topleft.
const ImageCell* lookUp(int style, const char* part)
{
    const std::string prefix = style == 0 ? "groupbox_" : "gui_groupbox_";
    return ImageMaps::findCell(prefix + part);
}

} // namespace

// The initialisers read the parameter and not style_, so they do not depend on the order of the
// members. Style 0 gets no fill cell because drawMiddle paints it a plain colour.
GraphicGroupBox::GraphicGroupBox(int style)
    : style_(style),
      topLeftCell_(lookUp(style, "topleft")),
      topRightCell_(lookUp(style, "topright")),
      bottomRightCell_(lookUp(style, "bottomright")),
      bottomLeftCell_(lookUp(style, "bottomleft")),
      topCell_(lookUp(style, "top")),
      rightCell_(lookUp(style, "right")),
      bottomCell_(lookUp(style, "bottom")),
      leftCell_(lookUp(style, "left")),
      fillCell_(style == 0 ? nullptr : lookUp(style, "fill")),
      inset_(style == 0 ? 14 : 10)
{
}

GraphicGroupBox::~GraphicGroupBox() = default;

void GraphicGroupBox::draw()
{
    const Rect box{getScreenLeft(), getScreenTop(), getScreenRight(), getScreenBottom()};
    const float alpha = static_cast<float>(getEffectiveAlpha());
    // Drawn first so that border pictures thicker than the inset cover the rim of the middle.
    drawMiddle(box, alpha);
    drawPart(topLeftCell_, box.left, box.top, alpha);
    // Right and bottom parts are placed by their own size, so they end exactly on the box's edge.
    drawPart(topRightCell_, box.right - sizeOf(topRightCell_).width, box.top, alpha);
    drawTopEdge(box, alpha);
    drawPart(bottomRightCell_, box.right - sizeOf(bottomRightCell_).width, box.bottom - sizeOf(bottomRightCell_).height,
             alpha);
    drawPart(bottomLeftCell_, box.left, box.bottom - sizeOf(bottomLeftCell_).height, alpha);
    drawRightEdge(box, alpha);
    drawBottomEdge(box, alpha);
    drawLeftEdge(box, alpha);
    Window::draw();
}

void GraphicGroupBox::drawMiddle(const Rect& box, float alpha)
{
    // With an inset of 10, a box from 0 to 200 has its middle from 10 to 190. Cells 64 pixels wide
    // then need 180 / 64 + 1 = 3 copies, which reach 202 and are clipped at 190.
    const Rect inside{box.left + inset_, box.top + inset_, box.right - inset_, box.bottom - inset_};
    if (style_ == 0) {
        // A box smaller than twice the inset has no middle to fill.
        if (inside.left < inside.right && inside.top < inside.bottom)
            ShapeDrawer::instance()->fillRect(inside.left, inside.top, inside.right, inside.bottom, 0.55, 0.56, 0.73,
                                              alpha);
        return;
    }
    const CellSize fill = sizeOf(fillCell_);
    drawTiles(fillCell_,
              {inside.left, inside.top, tileCount(inside.right - inside.left, fill.width),
               tileCount(inside.bottom - inside.top, fill.height), inside.left, inside.top, inside.right,
               inside.bottom},
              alpha);
}

// Each edge runs between the corners at its ends and is clipped there, so it never
// paints over them.
void GraphicGroupBox::drawTopEdge(const Rect& box, float alpha)
{
    // From 100 to 400 with 20 pixel corners the edge runs from 120 to 380. A 50 pixel cell is
    // drawn 260 / 50 + 1 = 6 times and clipped at 380. A missing corner has no width, so the edge
    // then reaches the box's side.
    const int from = box.left + sizeOf(topLeftCell_).width;
    const int to = box.right - sizeOf(topRightCell_).width;
    drawTiles(topCell_, {from, box.top, tileCount(to - from, sizeOf(topCell_).width), 1, from, box.top, to, box.bottom},
              alpha);
}

void GraphicGroupBox::drawRightEdge(const Rect& box, float alpha)
{
    const CellSize edge = sizeOf(rightCell_);
    // Side edges are bounded by the heights of the corners above and below them, top and bottom
    // edges by the widths.
    const int from = box.top + sizeOf(topRightCell_).height;
    const int to = box.bottom - sizeOf(bottomRightCell_).height;
    drawTiles(rightCell_,
              {box.right - edge.width, from, 1, tileCount(to - from, edge.height), box.left, from, box.right, to},
              alpha);
}

void GraphicGroupBox::drawBottomEdge(const Rect& box, float alpha)
{
    const CellSize edge = sizeOf(bottomCell_);
    // Measured from the bottom corners, which may differ in width from the top ones.
    const int from = box.left + sizeOf(bottomLeftCell_).width;
    const int to = box.right - sizeOf(bottomRightCell_).width;
    drawTiles(bottomCell_,
              {from, box.bottom - edge.height, tileCount(to - from, edge.width), 1, from, box.top, to, box.bottom},
              alpha);
}

void GraphicGroupBox::drawLeftEdge(const Rect& box, float alpha)
{
    // The left edge needs no width of its own for its position, as it starts at the box's left
    // side.
    const int from = box.top + sizeOf(topLeftCell_).height;
    const int to = box.bottom - sizeOf(bottomLeftCell_).height;
    drawTiles(leftCell_,
              {box.left, from, 1, tileCount(to - from, sizeOf(leftCell_).height), box.left, from, box.right, to},
              alpha);
}

} // namespace OGUI

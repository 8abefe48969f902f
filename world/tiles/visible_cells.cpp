#include "world/tiles/visible_cells.h"

#include "framework/core/math_helpers.h"
#include "framework/gfx/world_rect.h"

namespace {

// The cell under the near edge, and one past the cell under the far edge, each
// truncated toward zero and kept inside the grid.
void spanOf(double nearEdge, double farEdge, double origin, int tileSize, int cells, int& first, int& end)
{
    first = truncateToInt((nearEdge - origin) / tileSize);
    end = truncateToInt((farEdge - origin) / tileSize + 1.0);
    clampInt(first, 0, cells);
    clampInt(end, 0, cells);
}

} // namespace

CellSpan visibleCells(const WorldRect& visible, double originX, double originY, const TileLayerSize& size)
{
    CellSpan span;
    if (size.tileWidth <= 0 || size.tileHeight <= 0)
        return span;
    spanOf(visible.left, visible.right, originX, size.tileWidth, size.tilesWide, span.firstColumn, span.endColumn);
    spanOf(visible.top, visible.bottom, originY, size.tileHeight, size.tilesHigh, span.firstRow, span.endRow);
    return span;
}

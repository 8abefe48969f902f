#pragma once
// Which cells of a layer a view can show, so a large layer costs no more to draw than
// the screen it fills.
#include "world/tiles/tile_layer_size.h"

struct WorldRect;

// Columns firstColumn .. endColumn - 1 and rows firstRow .. endRow - 1.
struct CellSpan {
    int firstColumn = 0;
    int endColumn = 0;
    int firstRow = 0;
    int endRow = 0;

    bool empty() const { return endColumn <= firstColumn || endRow <= firstRow; }
};

// visible: the view's world rectangle; (originX, originY): where the top-left corner
// of cell (0, 0) lies. Nothing for a layer whose tiles have no width or height.
CellSpan visibleCells(const WorldRect& visible, double originX, double originY, const TileLayerSize& size);

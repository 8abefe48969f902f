/*
 * Checks a layer's size before its grid is allocated, logging the reason for a refusal.
 */
#include "world/tiles/tile_layer_size.h"

#include "backend/kptk.h"

bool isAcceptable(const TileLayerSize& size)
{
    // This must come before the cell count: -2 x -2 would give 4 cells and pass.
    if (size.tilesWide < 0 || size.tilesHigh < 0) {
        KPTK::logText("Tiles: a tile layer of %d x %d cells is refused; the layer stays empty", size.tilesWide,
                      size.tilesHigh);
        return false;
    }
    // The product is a long long, so 100000 x 100000 gives 10000000000 instead of overflowing int.
    if (size.cellCount() > kMaxTileCells) {
        KPTK::logText("Tiles: a tile layer of %d x %d cells is more than %lld cells; the layer stays empty",
                      size.tilesWide, size.tilesHigh, kMaxTileCells);
        return false;
    }
    if (size.tileWidth < 0 || size.tileHeight < 0 || size.tileWidth > kMaxTileSize || size.tileHeight > kMaxTileSize) {
        KPTK::logText("Tiles: tiles of %d x %d world units are refused (0 to %d); the layer stays empty",
                      size.tileWidth, size.tileHeight, kMaxTileSize);
        return false;
    }
    return true;
}

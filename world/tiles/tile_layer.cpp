/*
 * Fills and empties a layer's grid and passes preloading and animation steps on to its tiles. The
 * uniform flag that drawing relies on is worked out once, at the end of fill, so it holds only
 * while the tiles stay as fill left them.
 */
#include "world/tiles/tile_layer.h"

#include "world/tiles/tile.h"
#include "world/tiles/tile_layers.h"

TileLayer::TileLayer(TileLayers& layers) : layers_(layers)
{
}

TileLayer::~TileLayer()
{
    clear();
}

// The on-top mark is not reset here.
void TileLayer::clear()
{
    size_ = TileLayerSize();
    uniform_ = false;
    grid_ = TileGrid();
}

bool TileLayer::fill(const TileLayerSize& size, const MakeTile& make)
{
    // Clearing before the check is what leaves a refused layer empty.
    clear();
    if (!isAcceptable(size))
        return false;
    size_ = size;
    grid_ = TileGrid(size.tilesWide, size.tilesHigh);
    for (int row = 0; row < size.tilesHigh; ++row)
        for (int column = 0; column < size.tilesWide; ++column)
            grid_.set(column, row, make(column, row));
    uniform_ = holdsOnePlainTile();
    return true;
}

// Every cell filled with the same definition, none of them mirrored, turned or
// tinted: then the layer looks the same drawn as one repeated picture.
bool TileLayer::holdsOnePlainTile() const
{
    // Also null for a grid without cells, so a uniform layer is sure to have a tile at (0, 0),
    // which drawUniform uses without a check.
    const Tile* first = grid_.at(0, 0);
    if (!first)
        return false;
    for (int row = 0; row < size_.tilesHigh; ++row) {
        for (int column = 0; column < size_.tilesWide; ++column) {
            const Tile* tile = grid_.at(column, row);
            if (!tile || tile->getDef() != first->getDef() || !tile->getLook().isPlain())
                return false;
        }
    }
    return true;
}

void TileLayer::preload() const
{
    grid_.forEachTile([](Tile& tile) { tile.preload(); });
}

void TileLayer::updateAnimations() const
{
    grid_.forEachTile([](Tile& tile) { tile.updateAnimation(); });
}

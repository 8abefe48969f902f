/*
 * Keeps a layer's cells in one vector that owns the tiles. Both at and set test contains before
 * calling indexOf, which checks nothing itself.
 */
#include "world/tiles/tile_grid.h"

#include "world/tiles/tile.h"

#include <utility>

TileGrid::TileGrid() = default;

TileGrid::TileGrid(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<size_t>(columns) * static_cast<size_t>(rows))
{
}

// The destructor and moves are defaulted here, where Tile is complete, because they may delete
// tiles.
TileGrid::~TileGrid() = default;
TileGrid::TileGrid(TileGrid&&) noexcept = default;
TileGrid& TileGrid::operator=(TileGrid&&) noexcept = default;

bool TileGrid::contains(int column, int row) const
{
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

// In a grid 5 columns wide, column 2 of row 3 is at 2 + 3 * 5 = 17.
size_t TileGrid::indexOf(int column, int row) const
{
    return static_cast<size_t>(column) + static_cast<size_t>(row) * static_cast<size_t>(columns_);
}

Tile* TileGrid::at(int column, int row) const
{
    return contains(column, row) ? cells_[indexOf(column, row)].get() : nullptr;
}

// The tile that was in the cell is freed; a tile meant for outside the grid is freed with the
// parameter.
void TileGrid::set(int column, int row, std::unique_ptr<Tile> tile)
{
    if (contains(column, row))
        cells_[indexOf(column, row)] = std::move(tile);
}

#pragma once
// The cells of one layer, row by row: each holds a tile or nothing.
#include <memory>
#include <vector>

class Tile;

class TileGrid {
public:
    TileGrid();
    // Every cell empty. The layer checks the size first (tile_layer_size.h).
    TileGrid(int columns, int rows);
    ~TileGrid();
    TileGrid(TileGrid&&) noexcept;
    TileGrid& operator=(TileGrid&&) noexcept;

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    // Null for an empty cell and for a cell outside the grid.
    Tile* at(int column, int row) const;
    // Ignored outside the grid.
    void set(int column, int row, std::unique_ptr<Tile> tile);

    // Every tile, empty cells skipped.
    template <class Visit> void forEachTile(Visit visit) const
    {
        for (const std::unique_ptr<Tile>& tile : cells_)
            if (tile)
                visit(*tile);
    }

private:
    bool contains(int column, int row) const;
    size_t indexOf(int column, int row) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::unique_ptr<Tile>> cells_;
};

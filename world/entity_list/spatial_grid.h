#pragma once
// One level of the entity list's grid: square cells over the level rectangle, each
// listing (not owning) the entities filed in it this frame. The levels are chained from
// coarse to fine; an entity sits in the finest level whose cells are at least as large
// as its diagonal, so touching entities of one level are in the same or neighbouring
// cells, and a larger entity finds the smaller ones by scanning the finer levels under
// it.
#include <cstddef>
#include <vector>

class Entity;

// A block of cells, bounds inclusive and inside the grid.
struct CellBox {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class SpatialGrid {
public:
    // However long and thin the level, a level never has more cells than this: a finer
    // cell size is coarsened until it fits.
    static constexpr double kMostCells = 65536.0;

    // width x height from (originX, originY), the top-left corner. A cell size that
    // is no size, or one too fine for kMostCells, is coarsened; a width or height
    // that is no size covers one cell.
    SpatialGrid(double width, double height, double originX, double originY, double cellSize);
    SpatialGrid(const SpatialGrid&) = delete;
    SpatialGrid& operator=(const SpatialGrid&) = delete;
    ~SpatialGrid();

    // The cell size a grid of width x height gets when wanted is asked for: wanted
    // itself, doubled as often as it takes to stay within kMostCells.
    static double fitCellSize(double width, double height, double wanted);

    void setFinerLevel(SpatialGrid* finer) { finer_ = finer; }
    SpatialGrid* getFinerLevel() const { return finer_; }
    void setPlayer(Entity* player) { player_ = player; }
    Entity* getPlayer() const { return player_; }

    void clear();
    // False when e's diagonal is larger than a cell (or no number); otherwise e joins
    // the cell of its position, clamped into the grid.
    bool insert(Entity* e);
    // Every cell's dead entities go; the others keep their order.
    void removeDead();

    // The collision pass of this level: each entity against the later ones of its
    // cell, the four forward neighbour cells and, through collideRange, the finer
    // levels under it.
    void collideAll();
    // e against every entity of that cell; a cell outside the grid is skipped.
    void collideCell(Entity* e, int column, int row);
    // e against every entity of the cells under the box (offsets from the origin),
    // widened by one cell, on this level and every finer one.
    void collideRange(Entity* e, double left, double right, double top, double bottom);

    // The cells under a box given as offsets from the origin, widened by one cell on
    // each side and clamped into the grid.
    CellBox boxAround(double left, double right, double top, double bottom) const;
    // visit for every entity of the cells under the world rectangle (widened as
    // boxAround), rows from the top, columns from the left, each cell in filing order;
    // true as soon as visit returns true.
    template <typename Visit> bool scan(double left, double right, double top, double bottom, Visit&& visit) const
    {
        const CellBox box = boxAround(left - originX_, right - originX_, top - originY_, bottom - originY_);
        for (int row = box.top; row <= box.bottom; ++row) {
            const std::vector<Entity*>* cell = &cells_[index(box.left, row)];
            for (int column = box.left; column <= box.right; ++column, ++cell) {
                if (cell->empty())
                    continue;
                for (std::size_t i = 0; i < cell->size(); ++i) {
                    if (visit((*cell)[i]))
                        return true;
                }
            }
        }
        return false;
    }

    // Cell coordinates of a world point, clamped into the grid.
    int columnOf(double x) const;
    int rowOf(double y) const;
    const std::vector<Entity*>& cellAt(int column, int row) const { return cells_[index(column, row)]; }
    // The entities filed in all cells.
    int countFiled() const;
    bool holds(const Entity* e) const;

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    double getCellSize() const { return cellSize_; }
    double getWidth() const { return width_; }
    double getHeight() const { return height_; }
    double getOriginX() const { return originX_; }
    double getOriginY() const { return originY_; }

private:
    std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
    }
    bool isCell(int column, int row) const { return column >= 0 && column < columns_ && row >= 0 && row < rows_; }
    void collideFiled(Entity* a, int column, int row, std::size_t place);

    std::vector<std::vector<Entity*>> cells_;
    double width_ = 0.0;
    double height_ = 0.0;
    double cellSize_ = 0.0;
    int columns_ = 1;
    int rows_ = 1;
    double originX_ = 0.0;
    double originY_ = 0.0;
    SpatialGrid* finer_ = nullptr;
    Entity* player_ = nullptr;
};

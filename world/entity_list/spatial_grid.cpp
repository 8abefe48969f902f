/*
 * Divides the level rectangle into square cells and files entity pointers in them by position, so
 * that a search needs to look at a few cells only. The constructor settles the cell size first and
 * derives the column and row counts from it; after that the code here changes only the cells'
 * contents. Filing, point lookups and boxes share one clamping conversion, so positions outside
 * the level land in the border cells.
 */
#include "world/entity_list/spatial_grid.h"

#include "framework/core/math_helpers.h"
#include "world/entities/entity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A side that is no size (zero, negative, NaN or endless) counts as none.
double usableSide(double side)
{
    return std::isfinite(side) && side > 0.0 ? side : 0.0;
}

// At least one cell along a side, and never a plain cast of a huge quotient.
double cellsAlong(double side, double cellSize)
{
    return std::max(1.0, std::ceil(usableSide(side) / cellSize));
}

// Positions far outside the level, or NaN, saturate before the clamp.
int clampedCell(double offset, double cellSize, int count, int widenBy)
{
    // Added in 64 bits, so that widening a saturated int by one cannot overflow; offset 250 with
    // cells of 100 and widenBy -1 gives cell 1.
    const int64_t cell = static_cast<int64_t>(truncateToInt(offset / cellSize)) + widenBy;
    return static_cast<int>(std::clamp<int64_t>(cell, 0, count - 1));
}

} // namespace

SpatialGrid::SpatialGrid(double width, double height, double originX, double originY, double cellSize)
    : width_(width),
      height_(height),
      cellSize_(fitCellSize(width, height, cellSize)),
      originX_(originX),
      originY_(originY)
{
    columns_ = static_cast<int>(cellsAlong(width, cellSize_));
    rows_ = static_cast<int>(cellsAlong(height, cellSize_));
    cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
}

SpatialGrid::~SpatialGrid() = default;

// Doubling ends: the quotients shrink until both sides take one cell.
double SpatialGrid::fitCellSize(double width, double height, double wanted)
{
    double size = wanted;
    if (!std::isfinite(size) || !(size > 0.0)) {
        const double span = std::max(usableSide(width), usableSide(height));
        size = span > 0.0 ? span : 1.0;
    }
    // A 10000 by 10000 level asked for cells of 10 would need 1000000 cells; doubling to 20 gives
    // 250000 and to 40 gives 62500, which fits.
    while (cellsAlong(width, size) * cellsAlong(height, size) > kMostCells)
        size *= 2.0;
    return size;
}

void SpatialGrid::clear()
{
    for (auto& cell : cells_)
        cell.clear();
}

bool SpatialGrid::insert(Entity* e)
{
    // Written as a negated <= so that a NaN diagonal is refused too; a plain > would let it in.
    if (!(e->getDiagonal() <= cellSize_))
        return false;
    const Vector2 position = e->getPosition();
    cells_[index(columnOf(position.x), rowOf(position.y))].push_back(e);
    return true;
}

void SpatialGrid::removeDead()
{
    // Reads each entity through its pointer, so this must run before dead entities are deleted.
    for (auto& cell : cells_) {
        if (!cell.empty())
            cell.erase(std::remove_if(cell.begin(), cell.end(), [](const Entity* e) { return e->isDead(); }),
                       cell.end());
    }
}

int SpatialGrid::columnOf(double x) const
{
    return clampedCell(x - originX_, cellSize_, columns_, 0);
}

int SpatialGrid::rowOf(double y) const
{
    return clampedCell(y - originY_, cellSize_, rows_, 0);
}

CellBox SpatialGrid::boxAround(double left, double right, double top, double bottom) const
{
    CellBox box;
    box.left = clampedCell(left, cellSize_, columns_, -1);
    box.right = clampedCell(right, cellSize_, columns_, 1);
    box.top = clampedCell(top, cellSize_, rows_, -1);
    box.bottom = clampedCell(bottom, cellSize_, rows_, 1);
    return box;
}

int SpatialGrid::countFiled() const
{
    size_t count = 0;
    for (const auto& cell : cells_)
        count += cell.size();
    return static_cast<int>(count);
}

bool SpatialGrid::holds(const Entity* e) const
{
    for (const auto& cell : cells_) {
        if (std::find(cell.begin(), cell.end(), e) != cell.end())
            return true;
    }
    return false;
}

#include "world/entity_list/spatial_grid.h"

#include "world/entities/entity.h"
#include "world/entity_list/contact_pair.h"

namespace {

// The forward neighbours of a cell: with the later entities of the cell itself they
// meet every pair of one level exactly once.
struct CellStep {
    int dc;
    int dr;
};
constexpr CellStep kForwardNeighbours[] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}};

} // namespace

// The cells are indexed afresh each time: nothing a reaction does files or unfiles an
// entity, but an index never outlives a change the way an iterator would.
void SpatialGrid::collideAll()
{
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const size_t cell = index(column, row);
            for (size_t place = 0; place < cells_[cell].size(); ++place)
                collideFiled(cells_[cell][place], column, row, place);
        }
    }
}

// An eaten or dead entity touches nothing, so its turn is skipped.
void SpatialGrid::collideFiled(Entity* a, int column, int row, size_t place)
{
    if (a->isDead() || a->isBeingEaten())
        return;
    if (a->isGooReactionOnly()) {
        reactWithPlayer(a, player_);
        return;
    }
    const std::vector<Entity*>& cell = cells_[index(column, row)];
    for (size_t later = cell.size(); later-- > place + 1;)
        reactPair(a, cell[later], player_);
    for (const CellStep& step : kForwardNeighbours)
        collideCell(a, column + step.dc, row + step.dr);
    if (finer_) {
        const Vector2 position = a->getPosition();
        const double reach = a->getRadius();
        finer_->collideRange(a, position.x - reach - originX_, position.x + reach - originX_,
                             position.y - reach - originY_, position.y + reach - originY_);
    }
}

void SpatialGrid::collideCell(Entity* e, int column, int row)
{
    if (!isCell(column, row))
        return;
    const std::vector<Entity*>& cell = cells_[index(column, row)];
    for (size_t i = 0; i < cell.size(); ++i)
        reactPair(e, cell[i], player_);
}

void SpatialGrid::collideRange(Entity* e, double left, double right, double top, double bottom)
{
    const CellBox box = boxAround(left, right, top, bottom);
    for (int row = box.top; row <= box.bottom; ++row) {
        for (int column = box.left; column <= box.right; ++column)
            collideCell(e, column, row);
    }
    if (finer_)
        finer_->collideRange(e, left, right, top, bottom);
}

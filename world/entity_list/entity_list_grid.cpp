#include "world/entity_list/entity_list.h"

#include "backend/kptk.h"
#include "world/entity_list/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace {

bool isLevelSide(double side)
{
    return std::isfinite(side) && side > 0.0;
}

} // namespace

// A very long, thin level would want millions of fine cells. Each level is kept within
// SpatialGrid::kMostCells by coarsening its cells; a level coarsened to the size of
// the one above it would hold nothing, so it and the finer ones are left out. Fewer,
// coarser levels cost time but lose no pair: an entity still sits in the finest level
// whose cells take it.
bool EntityList::buildGrid(double levelWidth, double levelHeight)
{
    levels_.clear();
    oversize_.clear();
    if (!isLevelSide(levelWidth) || !isLevelSide(levelHeight)) {
        KPTK::logText("EntityList: the level size %g x %g is no size; it gets no grid and nothing in it collides",
                      levelWidth, levelHeight);
        return false;
    }
    const double originX = -levelWidth / 2;
    const double originY = -levelHeight / 2;
    double wanted = std::min(levelWidth, levelHeight);
    for (int level = 0; level < kGridLevels; ++level, wanted /= 2) {
        const double cellSize = SpatialGrid::fitCellSize(levelWidth, levelHeight, wanted);
        if (!levels_.empty() && !(cellSize < levels_.back()->getCellSize()))
            break;
        levels_.push_back(std::make_unique<SpatialGrid>(levelWidth, levelHeight, originX, originY, cellSize));
    }
    for (size_t i = 0; i + 1 < levels_.size(); ++i)
        levels_[i]->setFinerLevel(levels_[i + 1].get());
    if (levels_.size() < static_cast<size_t>(kGridLevels) ||
        levels_[0]->getCellSize() > std::min(levelWidth, levelHeight))
        KPTK::logText(
            "EntityList: the level of %g x %g is too long and thin for the full grid; it has %d coarser levels",
            levelWidth, levelHeight, getLevelCount());
    return true;
}

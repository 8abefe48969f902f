#pragma once
// The walk the list's searches share, for the files that define them.
#include "world/entity_list/entity_list.h"
#include "world/entity_list/spatial_grid.h"

// The entities too large for the grid count as one level above the coarsest.
template <typename Visit>
bool EntityList::scanNear(double left, double right, double top, double bottom, Visit&& visit) const
{
    for (Entity* e : oversize_) {
        if (visit(e))
            return true;
    }
    for (const auto& level : levels_) {
        if (level->scan(left, right, top, bottom, visit))
            return true;
    }
    return false;
}

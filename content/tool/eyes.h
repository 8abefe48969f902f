// The friendly eye every creature of the game shares: white, a dark pupil looking
// somewhere, and a spark of light that makes it alive.
#pragma once

#include "content/tool/style.h"

#include <vector>

namespace art {

struct Eye {
    Vec2 centre;
    float radius = 4;
    Vec2 look;          // direction the pupil leans, length 0..1
    float pupil = 0.5f; // pupil radius as a fraction of the eye's
};

// Appends the items of one eye.
void addEye(std::vector<Item>& items, const Eye& eye);

} // namespace art

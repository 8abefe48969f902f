/*
 * Decides whether a look changes nothing, with nearlyEqual allowing for small float differences.
 */
#include "world/tiles/tile_look.h"

#include "framework/core/math_helpers.h"

bool TileLook::isPlain() const
{
    return !flipX && !flipY && nearlyEqual(angle, 0.0f) && nearlyEqual(r, 1.0f) && nearlyEqual(g, 1.0f) &&
           nearlyEqual(b, 1.0f) && nearlyEqual(a, 1.0f);
}

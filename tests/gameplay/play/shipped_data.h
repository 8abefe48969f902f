#pragma once
// Points the art lists, strings, tiles and definitions back at the game's shipped data
// in the build's data folder, in place of the small lists a fixture wrote for itself.
#include "framework/data/string_table.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "world/entities/entity_defs.h"
#include "world/tiles/tile_defs.h"

inline void useShippedData()
{
    ImageMaps::destroy();
    ImageMaps::setSource("", "");
    AnimationDefs::destroy();
    AnimationDefs::setSource("");
    StringTable::destroyInstance();
    StringTable::instance();
    TileDefs::setSource("");
    EntityDefs::setSourceFolder("");
}

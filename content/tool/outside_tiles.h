// The garden's ground and litter tiles, and the pictures beside its levels' tips.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/picture.h"

#include <vector>

namespace art::outside {

// "outside_soil" and "outside_moss" fill their own pictures, so a layer of one of them
// alone repeats it; the litter ("outside_pebble", "outside_root", ...) shares the sheet
// "outside_tiles" and lies over a ground layer.
PictureDef soilTile();
PictureDef mossTile();
PictureDef litterSheet();
std::vector<TileDefinition> tileDefinitions();

// "outside_tip_litter", "outside_tip_trail", "outside_tip_beetle" and
// "outside_tip_spider", each loaded only for its level.
std::vector<PictureDef> tipPictures();

} // namespace art::outside

// The pieces the sky hands to the catalogue: its kinds, the skies and cloud banks its
// levels are laid with, and the pictures beside its tips.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/entity_definitions.h"
#include "content/tool/picture.h"

#include <vector>

namespace art::sky {

std::vector<EntityDefinition> creatureDefinitions();

// The open sky at four heights, each a tile filling its own picture, so that a layer of
// one of them is drawn as its picture repeated: "sky_dawn" (low, at sunrise),
// "sky_day", "sky_high" (deep blue) and "sky_stratosphere" (indigo, the first stars).
std::vector<PictureDef> skyFillTiles();
// A bank of cloud to lie under the flyers: the fill "sky_cloudbank" of its own and its
// edges and corners in the sheet "sky_cloudtiles", named as the laboratory's are.
PictureDef cloudBankTile();
PictureDef cloudBankSheet();
std::vector<TileDefinition> tileDefinitions();

// The pictures beside the sky's tips: "sky_tip_flocks", "sky_tip_gliders",
// "sky_tip_storms", "sky_tip_airliners", "sky_tip_fighters" and "sky_tip_balloons".
std::vector<PictureDef> tipPictures();

} // namespace art::sky

// The city's people, vehicles, trees and buildings, each a picture of its own, loaded
// only for the levels that have them. Whatever drives or walks faces +x and is seen
// from above, its front to the right; trees and buildings are seen from straight
// above and never turn.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/entity_definitions.h"
#include "content/tool/lab_creatures.h"
#include "content/tool/picture.h"

#include <vector>

namespace art::city {

using lab::CreatureArt;
using lab::stillPicture;

CreatureArt pedestrianArt();
CreatureArt carArt();
CreatureArt busArt();
CreatureArt policeCarArt();
CreatureArt fireTruckArt();
CreatureArt waterJetArt();
CreatureArt treeArt();
CreatureArt kioskArt();
CreatureArt houseArt();
CreatureArt towerArt();

std::vector<CreatureArt> creatureArt();

// The ground: asphalt, the pavement blocks laid on it and, for the city seen from
// high up at night, a roofscape.
std::vector<PictureDef> tilePictures();
std::vector<TileDefinition> tileDefinitions();

// The pictures beside the city levels' tips, "city_tip_streets" and the others.
std::vector<PictureDef> tipPictures();

std::vector<EntityDefinition> creatureDefinitions();

} // namespace art::city

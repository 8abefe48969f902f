// The picnic table's food and visitors, each a picture of its own, loaded only for the
// levels that have them. Those that turn to face where they go face +x and are seen
// from above; those that never turn look out of the picture. Each picture is as wide
// as the thing's box, its height following the kind's aspect.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/entity_definitions.h"
#include "content/tool/lab_creatures.h"
#include "content/tool/picture.h"

#include <vector>

namespace art::picnic {

using lab::CreatureArt;
using lab::stillPicture;

// The food: crumbs, grapes, cheese cubes, sandwiches and watermelon slices.
CreatureArt crumbArt();
CreatureArt grapeArt();
CreatureArt cheeseArt();
CreatureArt sandwichArt();
CreatureArt watermelonArt();

// The visitors: the fly that flees and the wasp that hunts.
CreatureArt flyArt();
CreatureArt waspArt();

// The dangers: the bread knife, the swatting hand and the gust of its swat.
CreatureArt knifeArt();
CreatureArt handArt();
CreatureArt swatArt();

std::vector<CreatureArt> creatureArt();
std::vector<EntityDefinition> creatureDefinitions();

// The cloth, the spilt juice, the plates and the bread board (picnic_tiles.h).
std::vector<PictureDef> tilePictures();
std::vector<TileDefinition> tileDefinitions();

// The pictures beside the area's tips (picnic_tip_art.cpp).
std::vector<PictureDef> tipPictures();

} // namespace art::picnic

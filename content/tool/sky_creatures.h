// The sky's creatures and things, each a picture of its own, loaded only for the levels
// that have them. The flyers that turn to face where they go face +x and are seen from
// above, as the aircraft are; the drifters (kites, balloons, clouds) never turn and look
// out of the picture. Each picture is as wide as the thing's box, its height following
// the kind's aspect.
#pragma once

#include "content/tool/lab_creatures.h"

#include <vector>

namespace art::sky {

using lab::CreatureArt;

// The kinds' pictures, smallest first.
CreatureArt starlingsArt();
CreatureArt kiteArt();
CreatureArt hotAirBalloonArt();
CreatureArt gliderArt();
CreatureArt cloudArt();
CreatureArt airlinerArt();
CreatureArt stormCellArt();
CreatureArt fighterArt();
CreatureArt flareArt();
CreatureArt weatherBalloonArt();

std::vector<CreatureArt> creatureArt();

// Brings a creature's items in towards the middle of its cell until their rims and
// shadows stay clear of the cell's edges, where a filtered draw would cut them off.
void fitInCell(std::vector<Item>& items, int width, int height);

// A still picture of one named cell, loaded only when a level needs it.
PictureDef stillPicture(const char* map, const char* cell, int width, int height, std::vector<Item> items);

} // namespace art::sky

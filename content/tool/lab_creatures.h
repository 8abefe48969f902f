// The laboratory's creatures and things, each a picture of its own, loaded only for the
// levels that have them. Those that turn to face where they go face +x and are seen
// from above, eyes at the front; those that never turn look out of the picture. Each
// picture is as wide as the thing's box, its height following the kind's aspect.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/picture.h"

#include <optional>
#include <vector>

namespace art::lab {

// A kind's picture, and the animation it plays when it has one (the first frame is
// then also its still picture).
struct CreatureArt {
    PictureDef picture;
    std::optional<AnimationDefinition> animation;
};

// An animation of `frames` cells named <name>1, <name>2, ... in a sheet <map>.
CreatureArt animatedCreature(const std::string& map, const std::string& name, int width, int height, int frames,
                             double seconds, std::vector<Item> (*draw)(float phase));

// A picture of one named cell, loaded only when a level needs it.
PictureDef stillPicture(const char* map, const char* cell, int width, int height, std::vector<Item> items);
// The same with the cell named as the picture.
PictureDef stillPicture(const char* map, int width, int height, std::vector<Item> items);

CreatureArt sporeArt();
CreatureArt bacteriumArt();
CreatureArt parameciumArt();
CreatureArt amoebaArt();
CreatureArt dustMiteArt();
CreatureArt tardigradeArt();
CreatureArt whiteBloodCellArt();
CreatureArt antisepticDropArt();
CreatureArt pipetteTipArt();
CreatureArt clayArt();

std::vector<CreatureArt> creatureArt();

} // namespace art::lab

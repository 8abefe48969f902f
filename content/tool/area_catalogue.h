// The art of each area after the laboratory: its pictures (creatures, tiles, backdrop,
// tip pictures), the tiles and animations made of them and its kinds of thing. Each
// area keeps its art in files of its own, named after it, and hands it over here.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/entity_definitions.h"
#include "content/tool/picture.h"

#include <vector>

namespace art {

struct AreaArt {
    std::vector<PictureDef> pictures;
    std::vector<TileDefinition> tiles;
    std::vector<AnimationDefinition> animations;
    std::vector<EntityDefinition> entities;
};

AreaArt outsideArt(); // the garden soil: "bugs1" to "bugs5"
AreaArt picnicArt();  // the picnic table: "table1" to "table7"
AreaArt oceanArt();   // the sea: "fish1" to "fish3"
AreaArt parkArt();    // the park: "grass1" to "grass6"
AreaArt cityArt();    // the city: "city1" to "city8"
AreaArt skyArt();     // the sky: "sky1" to "sky7"
AreaArt orbitArt();   // orbit: "space1" to "space10"
AreaArt cosmosArt();  // the cosmos: "space11" to "space19" and "end"

std::vector<AreaArt> everyAreaArt();

} // namespace art

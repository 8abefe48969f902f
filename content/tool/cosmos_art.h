// The cosmos's things, from motes of stardust to the superclusters of galaxies, each a
// picture of its own loaded only for the levels that have them. The shots of the
// quasars face +x, the way they fly; everything else looks out of the picture, its top
// up. Each picture is as wide as the thing's box, its height following the kind's
// aspect.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/lab_creatures.h"
#include "content/tool/picture.h"

#include <vector>

namespace art::cosmos {

using lab::CreatureArt;
using lab::stillPicture;

// The great things (cosmos_giant_art.cpp): black holes, quasars and their jets,
// galaxies and the three gatherings of galaxies the game makes glow.
std::vector<CreatureArt> giantArt();

// Every kind: the small things (cosmos_star_art.cpp), stardust, stars, pulsars, nebulae
// and star clusters, then the great ones.
std::vector<CreatureArt> creatureArt();

// The ground of every cosmos level, its scattered far lights and the tips' pictures.
std::vector<PictureDef> tilePictures();
std::vector<TileDefinition> tileDefinitions();
std::vector<PictureDef> tipPictures();

} // namespace art::cosmos

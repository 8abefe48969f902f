// The tile list's entries for the tile pictures: each tile names the picture and the
// cell it shows, and the animation it plays when it has one.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/picture.h"

#include <string>
#include <vector>

namespace art::tiles {

// A still tile for every cell of these pictures, in their order, each named after its
// cell.
std::vector<TileDefinition> stillTiles(const std::vector<PictureDef>& pictures);

// A tile `name` that plays the animation of the same name through `frames`, a picture
// each; where the animation is missing it lies still, in its first frame.
TileDefinition animatedTile(const std::string& name, const std::vector<PictureDef>& frames);
// That animation: one cycle through the frames every `seconds`, over and over.
AnimationDefinition frameAnimation(const std::string& name, double seconds, const std::vector<PictureDef>& frames);

} // namespace art::tiles

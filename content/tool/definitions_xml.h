// The texts of "tiledefs.xml" and "animationdefs.xml".
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/picture.h"

#include <optional>
#include <string>
#include <vector>

namespace art {

// The number of the named cell in the named picture, as the game counts them.
std::optional<int> cellIndex(const std::vector<PictureDef>& pictures, const std::string& map, const std::string& cell);

// The game reads a tile's cell by its number, worked out here from the pictures. A
// tile naming a picture or cell that is not drawn gives no text and a message on
// stderr: the art tables need mending.
std::optional<std::string> tileDefsXml(const std::vector<TileDefinition>& tiles,
                                       const std::vector<PictureDef>& pictures);

std::string animationDefsXml(const std::vector<AnimationDefinition>& animations);

} // namespace art

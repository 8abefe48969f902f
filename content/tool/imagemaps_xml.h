// The text of "imagemaps.xml", which tells the game every picture and its cells.
#pragma once

#include "content/tool/picture.h"

#include <string>
#include <vector>

namespace art {

std::string imageMapsXml(const std::vector<PictureDef>& pictures);

} // namespace art

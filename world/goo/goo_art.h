#pragma once
// The goo's art and sounds found by name. What is missing is logged once per lookup and
// comes back null; the goo then goes without it.
#include <string>

class AnimationDef;
class ImageCell;
class ImageMap;
class WorldSound;

namespace GooArt {

ImageMap* findMap(const std::string& name);
ImageCell* findCell(const std::string& name);
AnimationDef* findAnimation(const std::string& name);
WorldSound* findSound(const std::string& name);

} // namespace GooArt

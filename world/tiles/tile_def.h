#pragma once
// One kind of tile as "tiledefs.xml" names it: a cell of a picture, or an animation
// whose frames take the picture's place. Owned by the level's TileDefs.
#include <string>

class AnimationDef;
class ImageMap;

struct TileDef {
    std::string name;
    ImageMap* imageMap = nullptr;      // not owned; null when the file named no known map
    AnimationDef* animation = nullptr; // not owned; null when the file named no known animation
    int cell = 0;
};

// What the game builds from the pictures: tile kinds ("tiledefs.xml") and frame
// animations ("animationdefs.xml"). Both name cells by their names, so they stay
// right when a sheet is laid out anew; the tile list's cell numbers are worked out
// when it is written.
#pragma once

#include <string>
#include <vector>

namespace art {

struct TileDefinition {
    std::string name;
    std::string imageMap;  // the picture
    std::string cell;      // a named cell of that picture
    std::string animation; // empty for a still tile; else it plays over the picture
};

struct AnimationFrame {
    std::string cell;  // a named cell of any picture
    double weight = 1; // the frame's share of the cycle, relative to the others
    bool flipX = false;
    bool flipY = false;
};

struct AnimationDefinition {
    std::string name;
    double seconds = 1; // one whole cycle
    bool looping = false;
    std::vector<AnimationFrame> frames;
};

} // namespace art

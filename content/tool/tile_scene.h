// A preview for judging tiles: a small level laid out from them and drawn as the game
// draws it, at half the pictures' size with filtering, both art sets side by side.
#pragma once

#include "content/tool/catalogue.h"

#include <string>
#include <vector>

namespace art {

// The level as the corners of its tiles, one string per row of corners: '.' is floor,
// 'W' wall, '~' water. Each tile takes the piece its four corners call for, as a
// level's author would choose it.
struct SceneLayout {
    std::vector<std::string> corners;
};

SceneLayout labSceneLayout();

// The names of the tiles the layout calls for, row by row.
std::vector<std::vector<std::string>> sceneTiles(const SceneLayout& layout);

Canvas tileScene(const Catalogue& content, const SceneLayout& layout);

} // namespace art

// Writes every picture of both art sets and "imagemaps.xml" into a data folder.
#pragma once

#include "content/tool/picture.h"

#include <string>
#include <vector>

namespace art {

constexpr int jpegQuality = 90;

// The files one picture becomes in one set's folder, relative to the graphics folder.
std::vector<std::string> pictureFiles(const PictureDef& picture, ArtSet set);

// Writes below <assetsFolder>/graphics/; false when any file could not be written.
// `written` receives every file written, relative to the graphics folder.
bool writeContent(const std::string& assetsFolder, const std::vector<PictureDef>& pictures,
                  std::vector<std::string>& written);

} // namespace art

// Writes every picture of both art sets, the full-screen pictures' chunks with their
// lists, the comic pages, "imagemaps.xml", "tiledefs.xml",
// "animationdefs.xml" and "entitydefs.xml" into a data folder.
#pragma once

#include "content/tool/catalogue.h"

#include <string>
#include <vector>

namespace art {

constexpr int jpegQuality = 90;

// The files one picture becomes in one set's folder, relative to the graphics folder.
std::vector<std::string> pictureFiles(const PictureDef& picture, ArtSet set);

// The chunk files of a full-screen picture in one set's folder, relative to the
// graphics folder; its list of chunks lies in the graphics folder itself.
std::vector<std::string> screenFiles(const ScreenPicture& picture, ArtSet set);

// The one file a picture shipped whole becomes in one set's folder, relative to the
// graphics folder.
std::string pageFile(const ScreenPicture& page, ArtSet set);

// What writeContent did, file by file, relative to the graphics folder.
struct ContentReport {
    bool ok = true;                     // false when any file could not be written
    std::vector<std::string> written;   // made, or replaced because its bytes differed
    std::vector<std::string> unchanged; // already held exactly what the tool makes
};

// Brings every file below <assetsFolder>/graphics/ up to date. Only files whose bytes
// differ are written, so the build can run the tool every time: a deleted or damaged
// picture comes back and the others keep their time stamps.
ContentReport writeContent(const std::string& assetsFolder, const Catalogue& content);

} // namespace art

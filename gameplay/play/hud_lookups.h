#pragma once
// The art and texts the heads-up windows and the tip window look up by name. Data
// that lacks one of them still gives a window that works: a missing cell draws
// nothing and a missing text shows "#####", and either is written to the log once
// per lookup, naming who asked, so a broken data folder is easy to find.
#include <string>

class ImageCell;
class ImageMap;

namespace hud {

// Null when the art holds no cell of that name or its map is gone.
const ImageCell* findCell(const std::string& name, const char* user);
// Null when the art holds no map of that name.
ImageMap* findMap(const std::string& name, const char* user);
// The string table's text of the key.
std::string text(const std::string& key, const char* user);

} // namespace hud

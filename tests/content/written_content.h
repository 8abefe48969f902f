// What the tool writes into a data folder, read back the way the game reads it, for
// the tests that check one file against another.
#pragma once

#include "tests/content/xml_scan.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace written {

// The test's own data folder, inside its fresh user folder.
std::filesystem::path freshAssets();

std::string readText(const std::filesystem::path& path);

// A file of <freshAssets>/graphics/, which must be well formed.
xmlscan::Document readGraphics(const std::string& file);

struct Cell {
    std::string map;
    int index = 0;
};

// The image maps by name, and every named cell.
struct Maps {
    std::map<std::string, xmlscan::ListedMap> byName;
    std::map<std::string, Cell> namedCells;
};
Maps readMaps(const xmlscan::Document& imageMaps);

struct Animation {
    bool looping = false;
    std::vector<std::string> cells; // the frames' cell names, in order
};
std::map<std::string, Animation> readAnimations(const xmlscan::Document& animationDefs);

// "strings.xml" as the string table reads it: the first worksheet's first table, a key
// and a text a row.
std::map<std::string, std::string> readStrings(const std::filesystem::path& path);

// The data folder the build lays out beside the test program, as the game ships it.
std::filesystem::path shippedAssets();

// The element's index in its document, to ask for its children.
int indexOf(const xmlscan::Document& doc, const xmlscan::Element* element);

} // namespace written

/*
 * Finds a test's data folders and reduces the XML files in them to maps keyed by name. Text goes
 * from readText through xmlscan::scan into a Document, which readMaps, readAnimations and
 * readStrings then pick apart from the root downwards. children() takes an index but hands out
 * pointers, so indexOf turns each found element back into an index for the next step down.
 * Malformed XML is reported as a non-fatal test failure and the caller still gets a result.
 */
#include "tests/content/written_content.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace written {

std::filesystem::path freshAssets()
{
    return std::filesystem::path(std::getenv("HOME")) / "assets";
}

std::string readText(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty string; scan then finds no elements, so
    // wellFormed() is false although problem is empty.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

xmlscan::Document readGraphics(const std::string& file)
{
    xmlscan::Document doc = xmlscan::scan(readText(freshAssets() / "graphics" / file));
    EXPECT_TRUE(doc.wellFormed()) << file << ": " << doc.problem;
    return doc;
}

std::filesystem::path shippedAssets()
{
    // The link names the running program, so the result does not depend on the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::map<std::string, std::string> readStrings(const std::filesystem::path& path)
{
    std::map<std::string, std::string> texts;
    const xmlscan::Document table = xmlscan::scan(readText(path));
    EXPECT_TRUE(table.wellFormed()) << path << ": " << table.problem;
    if (!table.wellFormed())
        return texts;
    const std::vector<const xmlscan::Element*> sheets = table.children(0, "Worksheet");
    if (sheets.empty())
        return texts;
    const std::vector<const xmlscan::Element*> tables = table.children(indexOf(table, sheets[0]), "Table");
    if (tables.empty())
        return texts;
    for (const xmlscan::Element* row : table.children(indexOf(table, tables[0]), "Row")) {
        std::vector<std::string> data;
        for (const xmlscan::Element* cell : table.children(indexOf(table, row), "Cell"))
            for (const xmlscan::Element* d : table.children(indexOf(table, cell), "Data"))
                data.push_back(d->text);
        // A row with a key alone gets an empty text, a row without a key is skipped, and a
        // repeated key keeps its last text.
        if (!data.empty() && !data[0].empty())
            texts[data[0]] = data.size() >= 2 ? data[1] : std::string();
    }
    return texts;
}

int indexOf(const xmlscan::Document& doc, const xmlscan::Element* element)
{
    // Holds only for a pointer into this document's own elements, not into a copy's.
    return static_cast<int>(element - doc.elements.data());
}

Maps readMaps(const xmlscan::Document& imageMaps)
{
    Maps maps;
    for (const xmlscan::ListedMap& map : xmlscan::listedMaps(imageMaps)) {
        const std::string& name = map.attributes.at("name");
        for (std::size_t i = 0; i < map.cells.size(); ++i) {
            const auto cell = map.cells[i].find("name");
            // The index counts unnamed cells too: in a map with cells a, unnamed, b, the cell b
            // gets 2. A name used twice keeps its last place.
            if (cell != map.cells[i].end())
                maps.namedCells[cell->second] = {name, static_cast<int>(i)};
        }
        maps.byName[name] = map;
    }
    return maps;
}

std::map<std::string, Animation> readAnimations(const xmlscan::Document& animationDefs)
{
    std::map<std::string, Animation> animations;
    for (const xmlscan::Element* a : animationDefs.children(0, "animationdef")) {
        // A repeated name finds the same entry, so its frames are appended to the earlier ones.
        Animation& animation = animations[a->attributes.at("name")];
        animation.looping = a->attributes.at("looping") == "true";
        for (const xmlscan::Element* frame : animationDefs.children(indexOf(animationDefs, a), "frame"))
            animation.cells.push_back(frame->attributes.at("cellname"));
    }
    return animations;
}

} // namespace written

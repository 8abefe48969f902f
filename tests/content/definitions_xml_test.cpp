// "tiledefs.xml" and "animationdefs.xml" as the tool writes them: well formed, and
// naming only maps, cells and animations that the written files hold.
#include "content/tool/asset_writer.h"
#include "content/tool/definitions_xml.h"
#include "tests/content/xml_scan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace art;

namespace {

namespace fs = std::filesystem;

fs::path freshAssets()
{
    return fs::path(std::getenv("HOME")) / "assets";
}

// Scans a written file from the graphics folder. Problems are recorded with EXPECT, because ASSERT
// cannot be used in a function that returns a value; tests that go on to index the elements
// therefore assert well-formedness again.
xmlscan::Document readBack(const std::string& file)
{
    std::ifstream in(freshAssets() / "graphics" / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    xmlscan::Document doc = xmlscan::scan(text.str());
    EXPECT_TRUE(doc.wellFormed()) << file << ": " << doc.problem;
    return doc;
}

bool isNumber(const std::string& text, double& value)
{
    std::istringstream in(text);
    // The classic locale fixes the decimal point as a dot, whatever the global locale. The whole
    // text must then be used up: "0.5" passes, while "0.5s" and "0,5" leave characters behind and
    // fail.
    in.imbue(std::locale::classic());
    return static_cast<bool>(in >> value) && in.peek() == std::char_traits<char>::eof();
}

bool isBool(const std::string& text)
{
    return text == "true" || text == "false";
}

// What the written image map list offers: each map's cells, and every named cell.
struct Offered {
    std::map<std::string, std::vector<std::string>> mapCells; // map -> cell names by index
    std::set<std::string> namedCells;
};

Offered offered(const xmlscan::Document& imageMaps)
{
    Offered out;
    for (const xmlscan::ListedMap& map : xmlscan::listedMaps(imageMaps)) {
        // The subscript creates the entry even for a map without cells, so such a map still counts
        // as known.
        std::vector<std::string>& cells = out.mapCells[map.attributes.at("name")];
        for (const auto& cell : map.cells) {
            const auto name = cell.find("name");
            // Unnamed cells keep their place with an empty name. If they were left out, the names
            // after them would slide down and a tile's cell number would point at the wrong one.
            cells.push_back(name == cell.end() ? "" : name->second);
            if (name != cell.end())
                out.namedCells.insert(name->second);
        }
    }
    return out;
}

} // namespace

class DefinitionFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running on files that were not written.
        ASSERT_TRUE(writeContent(freshAssets().string(), content).ok);
        // Taken from the file on disk, not from the catalogue, so the definitions are checked
        // against what was really written.
        maps = offered(readBack("imagemaps.xml"));
    }

    // Initialised when the fixture is constructed, hence before SetUp writes it out.
    Catalogue content = contentCatalogue();
    Offered maps;
};

TEST_F(DefinitionFiles, AnimationsPlayOnlyCellsThatExist)
{
    const xmlscan::Document doc = readBack("animationdefs.xml");
    ASSERT_TRUE(doc.wellFormed());
    EXPECT_EQ(doc.elements[0].name, "animationdefs");
    std::set<std::string> names;
    const std::vector<const xmlscan::Element*> animations = doc.children(0, "animationdef");
    EXPECT_EQ(animations.size(), content.animations.size());
    for (const xmlscan::Element* animation : animations) {
        const std::string name = animation->attributes.at("name");
        EXPECT_TRUE(names.insert(name).second) << "animation written twice: " << name;
        double seconds = 0;
        EXPECT_TRUE(isNumber(animation->attributes.at("time"), seconds) && seconds > 0) << name;
        EXPECT_TRUE(isBool(animation->attributes.at("looping"))) << name;
        // Children are looked up by their parent's index. The pointers lead into the document's
        // element array, so subtracting its start gives that index, and the document must outlive
        // them.
        const std::vector<const xmlscan::Element*> frames =
            doc.children(static_cast<int>(animation - doc.elements.data()), "frame");
        ASSERT_FALSE(frames.empty()) << name;
        double total = 0;
        for (const xmlscan::Element* frame : frames) {
            const auto& a = frame->attributes;
            EXPECT_EQ(maps.namedCells.count(a.at("cellname")), 1u) << name << " plays " << a.at("cellname");
            // A frame may have a time of 0, but not all of them: times of 0 and 1 pass, while 0
            // and 0 fail the check on the total below.
            double weight = -1;
            EXPECT_TRUE(isNumber(a.at("time"), weight) && weight >= 0) << name;
            total += weight;
            for (const char* flip : {"flipx", "flipy"}) {
                // The flips are optional; only one that is present has to be a proper true or
                // false.
                if (a.count(flip)) {
                    EXPECT_TRUE(isBool(a.at(flip))) << name << " " << flip;
                }
            }
        }
        EXPECT_GT(total, 0) << name << ": its frames share no time";
    }
}

TEST_F(DefinitionFiles, TilesShowTheCellsAndAnimationsTheyAreMeantTo)
{
    std::set<std::string> animations;
    const xmlscan::Document animationDoc = readBack("animationdefs.xml");
    for (const xmlscan::Element* a : animationDoc.children(0, "animationdef"))
        animations.insert(a->attributes.at("name"));
    const xmlscan::Document doc = readBack("tiledefs.xml");
    ASSERT_TRUE(doc.wellFormed());
    EXPECT_EQ(doc.elements[0].name, "tiledefs");
    // Holds pointers into the scanned document, which therefore stays in a local variable to the
    // end of the test.
    std::map<std::string, const xmlscan::Element*> written;
    for (const xmlscan::Element* tile : doc.children(0, "tiledef"))
        EXPECT_TRUE(written.emplace(tile->attributes.at("name"), tile).second) << tile->attributes.at("name");
    // Equal counts, with every catalogue tile found by name below, leave no room for an extra tile
    // in the file.
    ASSERT_EQ(written.size(), content.tiles.size());
    for (const TileDefinition& tile : content.tiles) {
        ASSERT_EQ(written.count(tile.name), 1u) << tile.name;
        const auto& a = written.at(tile.name)->attributes;
        ASSERT_EQ(maps.mapCells.count(a.at("imagemap")), 1u) << tile.name << " shows map " << a.at("imagemap");
        const std::vector<std::string>& cells = maps.mapCells.at(a.at("imagemap"));
        double cell = -1;
        // Has to be fatal, because the number is used as an index right after. Starting at -1
        // keeps an unset value out of range.
        ASSERT_TRUE(isNumber(a.at("cell"), cell) && cell >= 0 && cell < cells.size()) << tile.name;
        // The number the game reads must land on the cell the table names.
        EXPECT_EQ(cells[static_cast<std::size_t>(cell)], tile.cell) << tile.name;
        // A tile without an animation must lack the attribute altogether; an empty one would fail.
        if (tile.animation.empty()) {
            EXPECT_EQ(a.count("animationdef"), 0u) << tile.name;
            continue;
        }
        ASSERT_EQ(a.count("animationdef"), 1u) << tile.name;
        EXPECT_EQ(animations.count(a.at("animationdef")), 1u) << tile.name << " plays " << a.at("animationdef");
    }
}

// A tile table naming a cell nobody draws stops the build rather than shipping a list
// whose tiles show the wrong picture.
TEST(DefinitionFilesFailure, ATileNamingAMissingCellFailsTheRun)
{
    Catalogue content = contentCatalogue();
    // Only this test's own copy of the catalogue gains the bad tile; its cell name is in no
    // picture.
    content.tiles.push_back({"labmystery", "labtiles", "labwall_nowhere", ""});
    EXPECT_FALSE(tileDefsXml(content.tiles, content.pictures));
    // The same bad table goes through the full run, which must pass the failure on in its report.
    const ContentReport report = writeContent(freshAssets().string(), content);
    EXPECT_FALSE(report.ok);
    EXPECT_FALSE(fs::exists(freshAssets() / "graphics" / "tiledefs.xml"));
    // The failure concerns the tile list alone, so the animation list is still expected on disk.
    EXPECT_TRUE(fs::exists(freshAssets() / "graphics" / "animationdefs.xml"));
}

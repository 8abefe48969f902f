// The art and texts of the screens around a level: the cells the endurance menu, the
// gallery and the comic look up, written into a map that is always loaded; the comic
// pages a level names and the end page, written where the comic window's loader finds
// them; and every text those screens show, in the string table.
#include "content/tool/asset_writer.h"
#include "content/tool/catalogue.h"
#include "tests/content/written_content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

using namespace art;

namespace {

namespace fs = std::filesystem;

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
};

Size pictureSize(const fs::path& path)
{
    Size size;
    int channels = 0;
    if (!stbi_info(path.c_str(), &size.width, &size.height, &channels))
        return {};
    return size;
}

const PictureDef* holderOf(const std::vector<PictureDef>& pictures, const std::string& cell)
{
    for (const PictureDef& picture : pictures)
        for (const CellDef& c : picture.cells)
            if (c.name == cell)
                return &picture;
    return nullptr;
}

// The comic window's page size: the layout it is drawn in (a small screen stretches it).
constexpr Size kPageSize{1024, 768};

// The page names of the level's "comic" elements, in order, as the level reader
// gathers them: every child's "chunkedfilename".
std::vector<std::string> comicPagesOf(const fs::path& level)
{
    const xmlscan::Document doc = xmlscan::scan(written::readText(level));
    EXPECT_TRUE(doc.wellFormed()) << level << ": " << doc.problem;
    std::vector<std::string> pages;
    if (!doc.wellFormed())
        return pages;
    for (const xmlscan::Element* comic : doc.children(0, "comic"))
        for (int i = written::indexOf(doc, comic) + 1; i < static_cast<int>(doc.elements.size()); ++i)
            if (doc.elements[i].parent == written::indexOf(doc, comic)) {
                const auto name = doc.elements[i].attributes.find("chunkedfilename");
                pages.push_back(name == doc.elements[i].attributes.end() ? std::string() : name->second);
            }
    return pages;
}

} // namespace

TEST(ResultArt, EveryCellTheResultScreensLookUpIsAlwaysLoadedAtItsSize)
{
    struct Case {
        const char* cell;
        Size size;
    };
    // The endurance menu sets its three buttons 148 pixels apart with their titles 134
    // below their tops; the gallery's arrows and the comic's fit under their windows.
    const Case cases[] = {
        {"endurance_bacteria", {128, 128}}, {"endurance_fish", {128, 128}},      {"endurance_space", {128, 128}},
        {"questionmark", {128, 128}},       {"big_arrow_button_left", {96, 96}}, {"big_arrow_button_right", {96, 96}},
    };
    std::vector<PictureDef> holders;
    const std::vector<PictureDef> pictures = pictureCatalogue();
    for (const Case& c : cases) {
        const PictureDef* holder = holderOf(pictures, c.cell);
        ASSERT_NE(holder, nullptr) << c.cell;
        if (!holderOf(holders, c.cell))
            holders.push_back(*holder);
    }
    Catalogue content;
    content.pictures = holders;
    ASSERT_TRUE(writeContent(written::freshAssets().string(), content).ok);
    const written::Maps maps = written::readMaps(written::readGraphics("imagemaps.xml"));
    for (const Case& c : cases) {
        ASSERT_EQ(maps.namedCells.count(c.cell), 1u) << c.cell;
        const written::Cell& at = maps.namedCells.at(c.cell);
        const xmlscan::ListedMap& map = maps.byName.at(at.map);
        EXPECT_EQ(map.attributes.at("alwaysneeded"), "true") << c.cell << " is looked up before any map is loaded";
        const auto& cell = map.cells[at.index];
        const Size size{std::stoi(cell.at("x2")) - std::stoi(cell.at("x1")),
                        std::stoi(cell.at("y2")) - std::stoi(cell.at("y1"))};
        EXPECT_EQ(size, c.size) << c.cell;
        for (const char* set : {"newgraphics", "oldgraphics"}) {
            const fs::path file = written::freshAssets() / "graphics" / set / (map.attributes.at("filename") + ".png");
            EXPECT_EQ(pictureSize(file),
                      (Size{std::stoi(map.attributes.at("width")), std::stoi(map.attributes.at("height"))}))
                << file;
        }
    }
}

// The comic window loads a page by its bare name from the graphics folder, then from
// the art set's folder: a page must lie only in the set folders, as a picture of the
// page's size, or both sets would show the same one.
TEST(ResultArt, ComicPagesAreWrittenWhereTheComicWindowLoadsThem)
{
    const std::vector<std::string> opening = comicPagesOf(written::shippedAssets() / "levels" / "soil.xml");
    ASSERT_FALSE(opening.empty()) << "the first level opens with its comic";
    std::vector<std::string> pages = opening;
    pages.push_back("comic10ipad"); // what the end of the last level shows
    Catalogue content;
    content.pages = comicPages();
    ASSERT_TRUE(writeContent(written::freshAssets().string(), content).ok);
    const fs::path graphics = written::freshAssets() / "graphics";
    std::set<std::string> seen;
    for (const std::string& page : pages) {
        ASSERT_FALSE(page.empty()) << "a page without a name shows nothing";
        EXPECT_TRUE(seen.insert(page).second) << page << " is shown twice";
        EXPECT_EQ(page.find_first_of("/\\."), std::string::npos) << page << " is a bare name";
        EXPECT_FALSE(fs::exists(graphics / (page + ".png")) || fs::exists(graphics / (page + ".jpg"))) << page;
        for (const char* set : {"newgraphics", "oldgraphics"}) {
            EXPECT_FALSE(fs::exists(graphics / set / (page + ".png"))) << "a PNG would be found before the page";
            EXPECT_EQ(pictureSize(graphics / set / (page + ".jpg")), kPageSize) << set << "/" << page;
        }
        EXPECT_NE(written::readText(graphics / "newgraphics" / (page + ".jpg")),
                  written::readText(graphics / "oldgraphics" / (page + ".jpg")))
            << page << " looks the same in both sets";
    }
}

TEST(ResultArt, EveryTextTheResultScreensShowIsInTheStringTable)
{
    const std::map<std::string, std::string> texts = written::readStrings(written::shippedAssets() / "strings.xml");
    // Each key with the placeholders the screen fills in.
    struct Case {
        const char* key;
        std::vector<const char*> placeholders;
    };
    const Case cases[] = {
        {"victorywindowtitle", {}},
        {"totaleaten", {}},
        {"continue", {}},
        {"victorycontinuetip", {}},
        {"failurewindowtitle", {}},
        {"failureeaten", {}},
        {"failuretimeout", {}},
        {"failurenothingsmaller", {}},
        {"retry", {}},
        {"retrytip", {}},
        {"gamepausedtitle", {}},
        {"resume", {}},
        {"resumetip", {}},
        {"restart", {}},
        {"restarttip", {}},
        {"options", {}},
        {"pauselevelselect", {}},
        {"pauselevelselecttip", {}},
        {"mainmenu", {}},
        {"mainmenutip", {}},
        {"endurancetitle", {}},
        {"enduranceamoeba", {}},
        {"enduranceocean", {}},
        {"endurancespace", {}},
        {"complete", {}},
        {"incomplete", {}},
        {"galleryemptytitle", {}},
        {"gallerytitle", {"%1%"}},
        {"gallerypagenumber", {"%1%", "%2%"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(texts.count(c.key), 1u) << c.key << " has no row in strings.xml";
        const std::string& text = texts.at(c.key);
        EXPECT_FALSE(text.empty()) << c.key;
        for (const char* placeholder : c.placeholders)
            EXPECT_NE(text.find(placeholder), std::string::npos) << c.key << " lacks " << placeholder;
    }
    // The credits roll is thirty-five lines; blank ones space it out, but it starts
    // and ends with words.
    for (int i = 1; i <= 35; ++i) {
        const std::string key = "credits" + std::to_string(i);
        ASSERT_EQ(texts.count(key), 1u) << key << " would roll as the missing-text mark";
    }
    EXPECT_FALSE(texts.at("credits1").empty());
    EXPECT_FALSE(texts.at("credits35").empty());
    EXPECT_EQ(texts.count("credits36"), 0u) << "the window rolls only thirty-five";
}
